#pragma once
// The garden of the budget tests: the five-plant test bank, three
// delivery forms, one price list, limes at four heights (two of 220 cm, one
// of 280, and 400 and 450 cm, which no range of the price list holds), a
// group of five dogwoods, a bed of 50 sages mulched with gravel, an
// existing bed with the same gravel in capitals, an existing pine and a lime
// mulched with bark, a paved area and a sprinkler. The program-wide
// catalogues hold the test's delivery forms and price list while it lives.
#include "elements/built/paved_area.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "irrigation/sprinkler.h"
#include "pricelists/price_lists.h"

namespace budget_test {

using namespace plant_test;

inline tPolozkaCeniku PolozkaRozpoctu(int16_t rost, int16_t spec, int16_t od, int16_t doo, int32_t cena,
                                      int16_t hmotnost, uint8_t kuly, uint8_t delka, int16_t jama) {
    tPolozkaCeniku p;
    p.Rost = rost, p.Spec = spec, p.vOd = od, p.vDo = doo, p.Cena = cena, p.Hmotnost = hmotnost;
    p.PocetKulu = kuly, p.DelkaKulu = delka, p.Jama = jama;
    return p;
}

/// The test's catalogues in the program-wide ones; the defaults back afterwards.
struct tRozpoctoveKatalogy {
    tRozpoctoveKatalogy() {
        tSpecifikaceList& s = SeznamSpecifikaci();
        s.NactiZBajtu(tSpecifikaceList().Bajty());
        tSpecifikaceObj k2, vk;
        k2.Zkratka = QStringLiteral("K2"), k2.Nazev = QStringLiteral("kontejner 2 l"), k2.Ztratne = 500;
        vk.Zkratka = QStringLiteral("VK"), vk.Nazev = QStringLiteral("vysokokmen"), vk.Ztratne = 0;
        s.Pridej(k2);
        s.Pridej(vk);
        s.Ulozit = false;
        Ceniky().Clear();
        auto c = std::make_unique<tCenik>();
        c->Zkratka = QString::fromUtf8("ŠL");
        c->Jmeno = QString::fromUtf8("Školka Lipník");
        c->PorizNaklady = 800;
        c->Pridej(PolozkaRozpoctu(kListnac, 2, 200, 250, 245000, 600, 3, 5, 400));
        c->Pridej(PolozkaRozpoctu(kListnac, 2, 250, 300, 320000, 900, 3, 5, 400));
        c->Pridej(PolozkaRozpoctu(kKer, 1, 40, 60, 11900, 18, 0, 0, 10));
        c->Pridej(PolozkaRozpoctu(kTrvalka, 1, 0, 100, 6900, 4, 0, 0, 0));
        Ceniky().Pridej(std::move(c));
        Ceniky().Ulozit = false;
    }
    ~tRozpoctoveKatalogy() {
        Ceniky().Clear();
        Ceniky().Ulozit = false;
        SeznamSpecifikaci().NactiZBajtu(tSpecifikaceList().Bajty());
        SeznamSpecifikaci().Ulozit = false;
    }
};

struct tRozpoctovaZahrada {
    tRozpoctoveKatalogy katalogy;
    tZahrada z;

    tRostlina* Lipa(int16_t vyska) {
        auto* l = z.Pridej<tRostlina>(kListnac, vyska / 10.0, 0);
        l->r->Par |= tRostlinaObj::kNovaVysadba;
        l->r->Vyska = vyska;
        l->r->Cenik = 1;
        l->r->Spec = 2;
        return l;
    }
    template <class T>
    T* Vysadba(int16_t rost, int pocet, int16_t vyska, bool nova) {
        auto* e = z.Pridej<T>(rost, 0, -10);
        e->OdstranCary();
        const tVrchol v[4] = {{0, -10, 0}, {5, -10, 0}, {5, -8, 0}, {0, -8, 0}};
        e->VytvorCaru(4, v, 0xF00B);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
        e->PocetRostlin = pocet;
        e->r->Vyska = vyska;
        e->r->Cenik = 1;
        e->r->Spec = 1;
        if (nova)
            e->r->Par |= tRostlinaObj::kNovaVysadba;
        else
            e->r->Par &= ~tRostlinaObj::kNovaVysadba;
        return e;
    }

    tRozpoctovaZahrada() {
        tRostlina* prvni = Lipa(220);
        prvni->r->MulcovaniNazevMaterialu = QStringLiteral("Kura borova");
        prvni->r->MulcovaniPolomer = 0.5;
        prvni->r->MulcovaniTloustka = 50;
        Lipa(280);
        Lipa(400);
        Lipa(220);
        Lipa(450);
        Vysadba<tSkupina>(kKer, 5, 50, true);
        auto* zahon = Vysadba<tZahon>(kTrvalka, 50, 40, true);
        zahon->r->MulcovaniNazevMaterialu = QString::fromUtf8("štěrk 8/16");
        zahon->r->MulcovaniTloustka = 50;
        auto* stary = Vysadba<tZahon>(kTrvalka, 20, 40, false);
        stary->r->MulcovaniNazevMaterialu = QString::fromUtf8("ŠTĚRK 8/16");
        stary->r->MulcovaniTloustka = 30;
        auto* borovice = z.Pridej<tRostlina>(kJehlicnan, 20, 20);
        borovice->r->Par &= ~tRostlinaObj::kNovaVysadba;
        borovice->r->MulcovaniNazevMaterialu = QStringLiteral("KURA BOROVA");
        borovice->r->MulcovaniPolomer = 0.5;
        borovice->r->MulcovaniTloustka = 50;
        bool ok = false;
        auto* dlazba = new tZpevnenaPlocha(&z.pr);
        const tVrchol v[4] = {{10, 10, 0}, {14, 10, 0}, {14, 13, 0}, {10, 13, 0}};
        dlazba->VytvorCaru(4, v, 0xF00B);
        z.pr.PridejPrvek(&z.pr.VsechnyPrvky, dlazba, true, ok);
        auto* postrikovac = new tZavlahaPostrikovac(&z.pr);
        postrikovac->X = 3, postrikovac->Y = 3;
        z.pr.PridejPrvek(&z.pr.VsechnyPrvky, postrikovac, true, ok);
    }
};

}  // namespace budget_test
