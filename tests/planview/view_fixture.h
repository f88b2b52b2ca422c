#pragma once
// A plan view of a real project for the tests of the view's editing,
// handlers and commands, signed in with the project: 800 x 600 pixels at 1:100 (48 pixels a metre: a
// 1920-pixel screen 400 mm wide), the test element classes registered, the user and
// the program settings and the commands' dialogs fresh (none installed), the
// clipboard empty, no drag in progress.
#include <gtest/gtest.h>

#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_services.h"
#include "canvas/canvas_settings.h"
#include "document/project_drawing.h"
#include "planview/drag_state.h"
#include "planview/drawing_services.h"
#include "planview/project_view_adapter.h"
#include "planview/view.h"
#include "planview/view_settings_config.h"
#include "plantdb/project_plant_services.h"
#include "support/fake_clipboard.h"
#include "support/fake_command_services.h"
#include "support/fake_user_interaction.h"
#include "support/test_elements.h"
#include "support/fake_project_services.h"

/// Records what the view asks of its window form.
class tZaznamUi : public iOknoPohleduUi {
public:
    void Invalidate() override { ++fInvalidace; }
    void NastavKurzor(tKurzor k) override { fKurzor = k; }
    void SpustCasovac(int aMs) override { fCasovac = aMs; }
    void ZastavCasovac() override { fCasovac = 0; }
    bool VyberMeritko(double& m) override {
        fNabidnuteMeritko = m;
        if (fVybraneMeritko <= 0) return false;
        m = fVybraneMeritko;
        return true;
    }
    int UkazDialogNovehoPrvku(tObjektQv*, tDalsiParametryPrvku*) override {
        ++fDialogy;
        return fOdpovedDialogu;
    }
    void Varovani(const QString& t) override { fVarovani << t; }
    void Maximalizuj() override { ++fMaximalizace; }

    int fInvalidace = 0;
    tKurzor fKurzor = tKurzor::Vychozi;
    int fCasovac = 0;
    double fNabidnuteMeritko = 0, fVybraneMeritko = 0;
    int fDialogy = 0;
    int fOdpovedDialogu = 1;
    QStringList fVarovani;
    int fMaximalizace = 0;
};

/// A view that lists the operations routed to later parts of the program.
class tTestPohled : public tPohled {
public:
    using tPohled::tPohled;
    void ShowNotAvailable(uint32_t aKod, const char* aOperace) override {
        fNedostupne.push_back({aKod, aOperace});
    }
    std::vector<std::pair<uint32_t, QString>> fNedostupne;
};

class tPohledTest : public ::testing::Test {
protected:
    tPohledTest() {
        InstalujSluzbyPudorysu();
        FakeProjekt().Instaluj();
        FakePrikazy().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeUser().Reset();
        FakeClipboard().SetText(QString());
        NastaveniPohledu() = {};
        NastaveniPohledu().SirkaObrazovkyPx = 1920;
        fSirkaMonitoru = NastaveniKresleni().SirkaMonitoru;
        NastaveniKresleni().SirkaMonitoru = 400;
        Tazeni().Reset();
        fP = std::make_unique<tProjekt>();
        fPP = std::make_unique<tProjektPohledu>(*fP);
        fOkno = std::make_unique<tTestPohled>(fPP.get(), &fP->VsechnyPrvky);
        fOkno->Ui = &fUi;
        fOkno->SirkaPx = 800;
        fOkno->VyskaPx = 600;
        fOkno->Okno.Meritko = 100;
        fOkno->PrepocitejPlatno(false);
    }
    ~tPohledTest() override {
        Tazeni().Reset();
        fOkno.reset();
        fPP.reset();
        fP.reset();
        FakeProjekt().Odinstaluj();
        FakePrikazy().Odinstaluj();
        InstalujPomuckyKresleni(nullptr);
        InstalujSluzbyPrvku(nullptr);
        NastaveniPohledu() = {};
        NastaveniKresleni().SirkaMonitoru = fSirkaMonitoru;
    }

    tProjekt& P() { return *fP; }
    tTestPohled& O() { return *fOkno; }
    /// The plan length of one screen pixel.
    double Px() const { return 1 / fOkno->Platno.fKX; }

    tTestBod* Bod(double x, double y, int aParam = tParam::BodVlozeni) {
        auto* b = new tTestBod(fP.get());
        b->X = x;
        b->Y = y;
        b->fParam = aParam;
        bool ok = false;
        fP->PridejPrvek(&fP->VsechnyPrvky, b, true, ok);
        return b;
    }
    /// A polyline at the origin with the vertices given in plan coordinates.
    tTestLomenice* Lomenice(std::initializer_list<tVrchol> aVrcholy, bool aUzavrena) {
        auto* l = new tTestLomenice(fP.get());
        const std::vector<tVrchol> v(aVrcholy);
        l->VytvorCaru(int32_t(v.size()), v.data(),
                      tTypCaryLomenice::OstreVrcholy | tTypCaryLomenice::Editovatelna2 |
                          (aUzavrena ? tTypCaryLomenice::Uzavrena : 0));
        bool ok = false;
        fP->PridejPrvek(&fP->VsechnyPrvky, l, true, ok);
        return l;
    }
    void Vyber(tObjektQv* p) { fPP->Select(p, fOkno.get(), true); }

    void Stisk(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        fOkno->MouseDown(fOkno->UdalostVBode(x, y, b, b, m));
    }
    void Pohyb(double x, double y, Qt::MouseButtons b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        fOkno->MouseMove(fOkno->UdalostVBode(x, y, Qt::NoButton, b, m));
    }
    void Uvolni(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::MouseButtons zbyva = {},
                Qt::KeyboardModifiers m = {}) {
        fOkno->MouseUp(fOkno->UdalostVBode(x, y, b, zbyva, m));
    }

    double fSirkaMonitoru = 0;
    tTestElementTypes fTypy;
    tZaznamUi fUi;
    std::unique_ptr<tProjekt> fP;
    std::unique_ptr<tProjektPohledu> fPP;
    std::unique_ptr<tTestPohled> fOkno;
};
