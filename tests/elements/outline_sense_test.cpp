// The sense of closed outlines: every kind with vertex lines tells whether
// its area is below zero (what turning its outlines to a sense relies on)
// exactly as its area says, for outlines of straight and curved pieces of
// every size, near-zero areas, crossing outlines and holes among them; and
// an outline turned as a list reads it ends as the initialisation alone
// would turn it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "core/stream.h"
#include "document/element_kind_interface.h"
#include "document/element_types.h"
#include "document/irrigation_interfaces.h"
#include "document/plan_element.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "support/all_element_kinds.h"

namespace {

using tObrysy = std::vector<std::vector<tVrchol>>;

/// Hand-made outlines whose chords and curves pull the area different ways.
tObrysy PevneObrysy(int i) {
    switch (i) {
        case 0: return {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}};                       // counter-clockwise
        case 1: return {{{0, 0}, {0, 3}, {4, 3}, {4, 0}}};                       // clockwise
        case 2: return {{{0, 0, 1}, {0, 3, 1}, {4, 3, 1}, {4, 0, 1}}};           // all curves
        case 3: return {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}};                       // a bow: chords sum to zero
        case 4: return {{{0, 0, 1}, {1, 1, 1}, {1, 0, 1}, {0, 1, 1}}};           // the same bow of curves
        case 5: return {{{0, 0}, {2, 0.001, 1}, {4, 0}, {2, -0.0005, 1}}};       // a sliver decided by its curves
        case 6: return {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {2, 8}, {8, 8}, {8, 2}}};  // a hole
        case 7: return {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {5, 0, 1}, {5, 5}, {0, 5, 1}}};
        case 8: return {{{1e6, 1e6}, {1e6 + 1e-3, 1e6, 1}, {1e6, 1e6 + 1e-3}}};  // far out and tiny
        default: return {{{0, 0}, {0, 0}, {0, 0}}};                              // no area at all
    }
}

/// Random outlines: 1 to 3 lines of 3 to 9 vertices, a third of them curve
/// points, at sizes from a millimetre to a kilometre.
tObrysy NahodneObrysy(std::mt19937& rnd) {
    const double meritko = std::pow(10.0, std::uniform_real_distribution<double>(-3, 3)(rnd));
    std::uniform_real_distribution<double> souradnice(-meritko, meritko);
    tObrysy o(1 + rnd() % 3);
    for (auto& cara : o) {
        cara.resize(3 + rnd() % 7);
        for (tVrchol& v : cara) v = {souradnice(rnd), souradnice(rnd), uint8_t(rnd() % 3 == 0)};
    }
    return o;
}

void NastavObrysy(tLomenice& l, const tObrysy& o) {
    l.OdstranCary();
    for (const auto& cara : o)
        l.VytvorCaru(int32_t(cara.size()), cara.data(), tTypCaryLomenice::Uzavrena | tTypCaryLomenice::Obrys);
}

}  // namespace

TEST(OutlineSense, EveryKindTellsTheSignOfItsAreaAsItsAreaDoes) {
    const tVsechnyDruhyPrvku druhy;
    tProjekt pr;
    std::mt19937 rnd(17);
    int druhuSCarami = 0, obeZnamenka = 0;
    for (uint16_t kod : tVsechnyDruhyPrvku::Kody()) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kod, &pr);
        auto* l = dynamic_cast<tLomenice*>(e.get());
        if (!l) continue;
        ++druhuSCarami;
        int zapornych = 0;
        for (int i = 0; i < 10 + 300; ++i) {
            const tObrysy o = i < 10 ? PevneObrysy(i) : NahodneObrysy(rnd);
            NastavObrysy(*l, o);
            const bool zaporna = l->SpocitejPlochu() < 0;
            zapornych += zaporna;
            ASSERT_EQ(l->ZapornaPlocha(), zaporna)
                << ElementKindDisplayName(int16_t(kod)).toStdString() << " (" << kod << "), outline " << i
                << ", area " << l->SpocitejPlochu();
        }
        // both senses were asked (of the kinds whose area can be negative)
        obeZnamenka += zapornych > 50 && zapornych < 260;
    }
    EXPECT_GE(druhuSCarami, 10);
    EXPECT_GE(obeZnamenka, druhuSCarami - 3);
}

// What the check of protective zones asks of every element: whether its kind
// implements an interface, or derives from a class, answered as the language
// answers it, also the second time for a kind (from what was remembered).
TEST(OutlineSense, AKindsInterfacesAreRememberedAsTheLanguageTellsThem) {
    const tVsechnyDruhyPrvku druhy;
    tProjekt pr;
    int pasem = 0, pudorysnych = 0;
    for (int kolo = 0; kolo < 2; ++kolo)
        for (uint16_t kod : tVsechnyDruhyPrvku::Kody()) {
            std::unique_ptr<tObjektQv> e = CreateElementByType(kod, &pr);
            const bool pasmo = dynamic_cast<const IOchrannePasmo*>(e.get()) != nullptr;
            const bool pudorys = dynamic_cast<const tPrvekPudorysu*>(e.get()) != nullptr;
            EXPECT_EQ(PrvekMaRozhrani<IOchrannePasmo>(*e), pasmo) << kod;
            EXPECT_EQ(PrvekMaRozhrani<tPrvekPudorysu>(*e), pudorys) << kod;
            pasem += pasmo;
            pudorysnych += pudorys;
        }
    EXPECT_GT(pasem, 0);  // the utility lines
    EXPECT_GT(pudorysnych, pasem);
}

// A list that reads an element's record for an opening turns its outlines
// right away (the lines are in memory then, not on the walk after the
// opening), and the initialisation after the opening leaves them: they end as the lines of
// the element read alone and initialised in its list, for every kind with
// vertex lines and outlines of either sense. Lines changed between the read
// and the initialisation (set anew, or one turned through Cara) are turned
// by the initialisation as the lines of an element read alone would be.
TEST(OutlineSense, AListReadTurnsOutlinesAsTheInitialisationAlone) {
    const tVsechnyDruhyPrvku druhy;
    const auto cary = [](const tObjektQv* e) {
        std::vector<std::vector<std::pair<double, double>>> v;
        for (const tLomenaCara& c : dynamic_cast<const tLomenice*>(e)->Cary()) {
            v.emplace_back();
            for (const tVrchol& b : c.Vrcholy) v.back().push_back({double(b.xx), double(b.yy)});
        }
        return v;
    };
    enum tCesta { Otevreni, NoveCary, ObracenaCara };
    int otocenych = 0, pripadu = 0;
    for (uint16_t kod : tVsechnyDruhyPrvku::Kody()) {
        for (int obrys : {0, 1, 2, 6}) {
            tProjekt zdroj;
            std::unique_ptr<tObjektQv> e = CreateElementByType(kod, &zdroj);
            auto* l = dynamic_cast<tLomenice*>(e.get());
            if (!l) break;
            NastavObrysy(*l, PevneObrysy(obrys));
            zdroj.VsechnyPrvky.Add(e.release(), true);
            tMemoryStream s;
            zdroj.VsechnyPrvky.Put(s, true);
            // the element read alone from its record (after the count and its
            // code), with aLines in place of its own when given, initialised in its list
            const auto samotny = [&](tProjekt& pr, const tObjektQv* aCary) {
                s.SetPosition(int64_t(sizeof(int32_t) + sizeof(uint16_t)));
                std::unique_ptr<tObjektQv> r = CreateElementByType(kod, &pr);
                r->Get(s);
                if (aCary) r->Assign(aCary);
                tObjektQv* q = r.get();
                pr.VsechnyPrvky.Add(r.release(), true);
                q->Inicializace(&pr);
                return cary(q);
            };
            tProjekt alone;
            const auto zeZaznamu = samotny(alone, nullptr);
            otocenych += zeZaznamu != cary(zdroj.VsechnyPrvky[0]);

            for (tCesta cesta : {Otevreni, NoveCary, ObracenaCara}) {
                tProjekt pr;
                s.SetPosition(0);
                pr.VsechnyPrvky.Get(s, true);
                ASSERT_EQ(pr.VsechnyPrvky.Count(), 1);
                auto* p = dynamic_cast<tLomenice*>(pr.VsechnyPrvky[0]);
                if (cesta == NoveCary) NastavObrysy(*p, PevneObrysy(obrys));
                if (cesta == ObracenaCara) {
                    tVrcholyCary& v = p->Cara(0)->Vrcholy;
                    std::reverse(v.begin(), v.end());
                }
                tProjekt jinak;
                const auto ocekavane = cesta == Otevreni ? zeZaznamu : samotny(jinak, p);
                p->Inicializace(&pr);
                EXPECT_EQ(cary(p), ocekavane) << ElementKindDisplayName(int16_t(kod)).toStdString() << " (" << kod
                                              << "), outline " << obrys << ", way " << int(cesta);
                ++pripadu;
            }
        }
    }
    EXPECT_GT(otocenych, 10);  // the clockwise outlines were turned
    EXPECT_GT(pripadu, 100);
}
