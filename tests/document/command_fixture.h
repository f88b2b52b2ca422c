#pragma once
// Shared set-up of the tests of the project's commands: a project with the
// test element kinds, a stand-in view window that counts its redraw
// requests, and helpers that add elements and read back positions and ids.
#include <gtest/gtest.h>

#include <vector>

#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_services.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "plantdb/project_plant_services.h"
#include "support/fake_clipboard.h"
#include "support/fake_command_services.h"
#include "support/fake_drawing_services.h"
#include "support/fake_user_interaction.h"
#include "support/test_elements.h"
#include "support/fake_project_services.h"

/// A view window of a project without a form.
class tTestOkno : public iOknoProjektu {
public:
    explicit tTestOkno(tPrvky* aPrvky, tTypOkna aTyp = tTypOkna::toPudorys) : fPrvky(aPrvky) {
        fZaznam.Info.fTypOkna = aTyp;
        fPlatno.LimX1 = -2.5;
        fPlatno.LimX2 = 2.5;
        fPlatno.LimY1 = -2.5;
        fPlatno.LimY2 = 2.5;
    }
    tOkno* ZaznamOkna() override { return &fZaznam; }
    tPrvky* Prvky() override { return fPrvky; }
    tPlatno* Platno() override { return fBezPlatna ? nullptr : &fPlatno; }
    void VyvolejPrekresleni(tCastiObrazu aOd) override {
        ++fPrekresleni;
        if (fPrekresleni == 1 || aOd < fOd) fOd = aOd;
    }
    void PrepocitejPlatno() override { ++fPrepocitani; }
    tVodiciCary* VodiciCaryRozvrzeni() override { return fVodiciCaryRozvrzeni; }

    tOkno fZaznam;
    tPrvky* fPrvky;
    tPlatno fPlatno;
    bool fBezPlatna = false;
    tVodiciCary* fVodiciCaryRozvrzeni = nullptr;
    int fPrekresleni = 0;
    int fPrepocitani = 0;
    tCastiObrazu fOd = tCastiObrazu::coPopredi;
};

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeSluzbyPrvku().Instaluj(&fP);  // the elements' vertex activation finds it for any window
        FakeProjekt().Instaluj();
        FakePrikazy().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
        FakeClipboard().SetText(QString());
        fP.PrihlasOkno(&fOkno);
    }
    void TearDown() override {
        fP.OdhlasOkno(&fOkno);
        FakeSluzbyPrvku().Odinstaluj();
        FakeProjekt().Odinstaluj();
        FakePrikazy().Odinstaluj();
    }

    /// Adds a point element at (x, y) to the plan with a new id.
    tTestBod* Bod(double x, double y = 0, tProjekt* p = nullptr) {
        tProjekt& pr = p ? *p : fP;
        auto* b = new tTestBod(&pr);
        b->X = x;
        b->Y = y;
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, b, true, ok);
        pr.SetZmeneno(false);
        return b;
    }
    std::vector<double> Xs(const tPrvky& l) const {
        std::vector<double> r;
        for (const tObjektQv* p : l) r.push_back(p->GetX());
        return r;
    }
    std::vector<int32_t> Ids(const tPrvky& l) const {
        std::vector<int32_t> r;
        for (const tObjektQv* p : l) r.push_back(p->IdPrvku());
        return r;
    }
    void Vyber(std::initializer_list<tObjektQv*> prvky) {
        for (tObjektQv* p : prvky) fP.Select(p, &fOkno, true);
    }
    void Undo() { fP.UndoProjektu().Undo(fP.StavOkna(&fOkno)); }
    void Redo() { fP.UndoProjektu().Redo(fP.StavOkna(&fOkno)); }

    tTestElementTypes fTypy;
    tProjekt fP;
    tTestOkno fOkno{&fP.VsechnyPrvky};
};
