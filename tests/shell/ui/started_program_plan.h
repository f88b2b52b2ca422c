#pragma once
// A plan for the tests of the started program: free texts, dimensions,
// group plantings and flower beds with their labels all around the origin,
// many reaching into the view from outside it; its plant table written
// through the services of the bank in the given file.
#include <QScopeGuard>
#include <random>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/free_text.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "support/file_bytes.h"

/// Writes the plan of aPrvku elements to aSoubor.
inline void ZapisPlanKolemPocatku(const QString& aBanka, const QString& aSoubor, int aPrvku) {
    const tDreviny banka(aBanka);
    InstalujRostlinneSluzbyProjektu(&banka);
    const auto zpet = qScopeGuard([] { InstalujRostlinneSluzbyProjektu(nullptr); });
    tProjekt pr;
    pr.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = true;
    pr.CislaRostlinProjektu().Cislovani.DruhCislovani = 1;
    std::mt19937 rnd(5);
    std::uniform_real_distribution<double> poloha(-45, 45), uhel(-1, 1);
    for (int i = 0; i < aPrvku; ++i) {
        tObjektQv* e = nullptr;
        switch (i % 4) {
            case 0: {
                auto* t = new tVolnyText(&pr);
                // most of them longer than their box, on lines of their own
                t->Text = QStringLiteral("Tilia cordata 'Greenspire' %1\nvýsadba 2026").arg(i);
                t->Velikost = 0.5 + i % 7 * 0.3;
                t->Zalomit = i % 5 == 0;
                t->MaxSirka = 6;
                t->ZarovnaniX = uint8_t(i % 3);
                e = t;
                break;
            }
            case 1: {
                auto* k = new tKotaVykresu(&pr);
                k->BodyKoty = {{{0, 2}, {-4, 0}, {5, 1}, {0, 0}}};
                e = k;
                break;
            }
            case 2: e = new tSkupina(&pr); break;
            default: e = new tZahon(&pr); break;
        }
        if (auto* v = dynamic_cast<tVysadbaLomenice*>(e)) v->r->Rost = 0;
        e->Move(poloha(rnd), poloha(rnd));
        if (auto* pe = dynamic_cast<tPrvekPudorysu*>(e)) pe->Uhel = uhel(rnd);
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, e, true, ok);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
    tMemoryStream s;
    pr.Put(s);
    ASSERT_TRUE(WriteFileBytes(aSoubor, s.Data()));
}
