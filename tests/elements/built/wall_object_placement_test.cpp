// The placing rules of wall objects on their side: moving and stretching
// stop at the nearest copy of another object whose height band overlaps
// (touching does not count) or at the side's edge; a repeated object never
// stretches wider than its column step; stretching leftwards keeps the
// right edge; no room gives the message and leaves the object alone;
// centring and the hit test; and the naming rule of new objects.
#include <gtest/gtest.h>

#include <memory>

#include "elements/built/wall_object_placement.h"
#include "elements/built/wall_objects.h"

namespace {

/// A wall object without a frame, one copy unless asked.
std::unique_ptr<tObjektNaZdi> Okno(double x, double sirka = 1.2, double y = 0.8, double vyska = 1.4) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->LevyDolniX = x;
    o->LevyDolniY = y;
    o->Sirka = sirka;
    o->Vyska = vyska;
    return o;
}

struct tPripadZarovnani {
    const char* co;
    double delka;                 ///< the side's length
    double x, sirka;              ///< the object
    int32_t sloupce;              ///< its columns (step 2)
    double ramy;                  ///< each side frame
    std::vector<double> sousede;  ///< left edges of 1.2 wide neighbours
    double yOstatnich;            ///< their bottom (the object's is 0.8, height 1.4)
    tSmerZarovnani smer;
    bool roztahnout;
    double ocekX, ocekSirka;
    const char* zprava;
};

}  // namespace

TEST(WallObjectPlacement, MovesAndStretchesFollowTheRulesOfTheTable) {
    using S = tSmerZarovnani;
    const char* mista = "Pro posun objektu není volné místo.";
    const char* sirka = "Objekt není možné roztáhnout - šířka by vyšla menší než 0.";
    const tPripadZarovnani pripady[] = {
        {"+x to the side's end", 6, 1, 1.2, 1, 0, {}, 0.8, S::Doprava, false, 4.8, 1.2, nullptr},
        {"-x to the side's start", 6, 1, 1.2, 1, 0, {}, 0.8, S::Doleva, false, 0, 1.2, nullptr},
        {"+x to a neighbour", 6, 1, 1.2, 1, 0, {4}, 0.8, S::Doprava, false, 2.8, 1.2, nullptr},
        {"+x stretched to a neighbour", 6, 1, 1.2, 1, 0, {4}, 0.8, S::Doprava, true, 1, 3.0, nullptr},
        {"a neighbour lower down does not count", 6, 1, 1.2, 1, 0, {4}, -0.6, S::Doprava, false, 4.8, 1.2, nullptr},
        {"a neighbour overlapping by a little counts",
         6,
         1,
         1.2,
         1,
         0,
         {4},
         -0.5,
         S::Doprava,
         false,
         2.8,
         1.2,
         nullptr},
        {"three columns stretch to their step", 10, 0, 1.2, 3, 0, {}, 0.8, S::Doprava, true, 0, 2.0, nullptr},
        {"-x stretched keeps the right edge", 6, 2, 1.2, 1, 0, {}, 0.8, S::Doleva, true, 0, 3.2, nullptr},
        {"-x to a neighbour", 6, 3, 1.2, 1, 0, {0.5}, 0.8, S::Doleva, false, 1.7, 1.2, nullptr},
        {"frames wider than the room", 6, 5.2, 0.8, 1, 0.5, {}, 0.8, S::Doprava, true, 5.2, 0.8, sirka},
        {"an overlapping neighbour leaves no room", 6, 1, 1.2, 1, 0, {1.5}, 0.8, S::Doprava, false, 1, 1.2, mista},
        {"already beyond the end", 6, 6, 1.2, 1, 0, {}, 0.8, S::Doprava, false, 6, 1.2, nullptr},
        {"right edge at 0", 6, -1.2, 1.2, 1, 0, {}, 0.8, S::Doleva, false, -1.2, 1.2, nullptr},
    };
    for (const tPripadZarovnani& p : pripady) {
        auto o = Okno(p.x, p.sirka);
        o->PocetX = p.sloupce;
        o->KrokX = 2;
        o->RamSirkaVlevo = o->RamSirkaVpravo = p.ramy;
        std::vector<std::unique_ptr<tObjektNaZdi>> sousede;
        std::vector<const tObjektNaZdi*> ostatni{o.get()};  // the object itself is never its own obstacle
        for (double x : p.sousede) {
            sousede.push_back(Okno(x, 1.2, p.yOstatnich));
            ostatni.push_back(sousede.back().get());
        }
        const tVysledekZarovnani v = ZarovnejObjektNaZdi(*o, ostatni, p.delka, 2.5, p.smer, p.roztahnout);
        EXPECT_NEAR(o->LevyDolniX, p.ocekX, 1e-12) << p.co;
        EXPECT_NEAR(o->Sirka, p.ocekSirka, 1e-12) << p.co;
        EXPECT_EQ(v.Zprava, p.zprava ? QString::fromUtf8(p.zprava) : QString()) << p.co;
        EXPECT_EQ(v.Zmeneno, !p.zprava && (o->LevyDolniX != p.x || o->Sirka != p.sirka)) << p.co;
    }
}

TEST(WallObjectPlacement, UpAndDownWorkOnTheHeightWithTheirOwnMessage) {
    auto o = Okno(1, 1.2, 0.8, 1.4);
    auto nad = Okno(1.5, 1.0, 2.4, 0.3);  // overlaps the window's band along the side
    const std::vector<const tObjektNaZdi*> ostatni{nad.get()};
    EXPECT_TRUE(ZarovnejObjektNaZdi(*o, ostatni, 6, 3, tSmerZarovnani::Nahoru, false).Zmeneno);
    EXPECT_NEAR(o->LevyDolniY, 1.0, 1e-12);
    EXPECT_TRUE(ZarovnejObjektNaZdi(*o, ostatni, 6, 3, tSmerZarovnani::Dolu, true).Zmeneno);
    EXPECT_NEAR(o->LevyDolniY, 0, 1e-12);
    EXPECT_NEAR(o->Vyska, 2.4, 1e-12);
    o->RamSirkaDole = o->RamSirkaNahore = 0.4;
    o->LevyDolniY = 2.0;
    o->Vyska = 0.1;
    EXPECT_EQ(ZarovnejObjektNaZdi(*o, {}, 6, 2.5, tSmerZarovnani::Nahoru, true).Zprava,
              QString::fromUtf8("Objekt není možné roztáhnout - výška by vyšla menší než 0."));
}

TEST(WallObjectPlacement, CentringAndTheHitTest) {
    auto o = Okno(0.3, 1.2);
    VycentrujObjektVodorovne(*o, 6);
    EXPECT_NEAR(o->LevyDolniX, 2.4, 1e-12);
    o->PocetX = 2;
    o->KrokX = 2;
    VycentrujObjektVodorovne(*o, 6);
    EXPECT_NEAR(o->LevyDolniX, 1.4, 1e-12);
    VycentrujObjektVodorovne(*o, 3);  // wider than the side
    EXPECT_EQ(o->LevyDolniX, 0);
    VycentrujObjektSvisle(*o, 3);
    EXPECT_NEAR(o->LevyDolniY, 0.8, 1e-12);

    auto a = Okno(1, 1.0), b = Okno(2, 1.0);
    const std::vector<const tObjektNaZdi*> oba{a.get(), b.get()};
    EXPECT_EQ(NajdiObjektNaZdiVBode(oba, 2.0, 1.0), a.get());  // the common edge: the first in the list
    EXPECT_EQ(NajdiObjektNaZdiVBode(oba, 2.5, 2.2), b.get());
    EXPECT_EQ(NajdiObjektNaZdiVBode(oba, 2.5, 2.3), nullptr);
    EXPECT_EQ(NajdiObjektNaZdiVBode(oba, 0.5, 1.0), nullptr);
}

TEST(WallObjectPlacement, NewObjectsAreNamedAfterTheirKindAndTheHighestNumber) {
    struct tPripad {
        std::vector<const char*> jmena;
        int druh;
        const char* ocekavano;
    };
    const tPripad pripady[] = {
        {{}, 0, "Okno 1"},           {{"Okno 1", "okno 7"}, 0, "Okno 8"},
        {{"Okno A"}, 0, "Okno 1"},   {{"Okno 3", "Dveře 2"}, 1, "Dveře 3"},
        {{"DVEŘE 4"}, 1, "Dveře 5"}, {{"Pruh 9", "Okno 10"}, 2, "Pruh 10"},
    };
    for (const tPripad& p : pripady) {
        tObjektyNaZdi l;
        for (const char* j : p.jmena) {
            auto o = std::make_unique<tObjektNaZdi>();
            o->Nazev = QString::fromUtf8(j);
            l.Pridej(std::move(o));
        }
        auto n = std::make_unique<tObjektNaZdi>();
        tObjektNaZdi* nove = n.get();
        l.Pridej(std::move(n), p.druh);
        EXPECT_EQ(nove->Nazev, QString::fromUtf8(p.ocekavano)) << p.ocekavano;
    }
}
