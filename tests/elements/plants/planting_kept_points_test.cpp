// The points a row or group planting or a flower bed keeps between drawings
// (its plants' positions, a hedge's band outline, a group's or a bed's
// grid): a drawing after any
// change - a move, a turn, a vertex moved, added or made a curve point, the
// spacing or the kind written as the dialog's OK writes them, the record read
// from a file, an undo, another place or scale of drawing, the selection -
// draws what a new copy of the element draws, and a drawing with nothing
// changed walks nothing again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/stream.h"
#include "document/undo_step.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/row_planting.h"
#include "support/all_element_kinds.h"
#include "support/fake_project_services.h"

using namespace plant_test;

namespace {

/// The calls a new copy of the element (its record read anew: nothing kept)
/// makes drawn at (x, y). The copy is in the element's project, as a paste or
/// an undo puts it: outside any project a row draws by the default drawing
/// settings (its detail, its plants' growth), not by the project's.
template <class T>
QStringList KopieKresli(tZaznam& z, tProjekt& pr, const T& e, double x, double y) {
    auto* kopie = new T(&pr);
    tMemoryStream m;
    e.Put(m);
    m.SetPosition(0);
    kopie->Get(m);
    kopie->Sel = e.Sel;
    bool ok = false;
    pr.PridejPrvek(&pr.VsechnyPrvky, kopie, true, ok);
    const QStringList l = z.Kresli(*kopie, x, y);
    pr.VsechnyPrvky.Remove(kopie);
    delete kopie;
    return l;
}

/// The first call in which two drawings differ ("" when they do not).
QString PrvniRozdil(const QStringList& a, const QStringList& b) {
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return QStringLiteral("%1: %2 | %3").arg(i).arg(a[i], b[i]);
    return a.size() == b.size() ? QString() : QStringLiteral("%1 against %2 calls").arg(a.size()).arg(b.size());
}

/// The centres of the drawn plant marks (unfilled circles).
int Znacek(const QStringList& l) { return int(Zacinajici(l, "Ellipse").size()); }

struct tZmena {
    const char* nazev;
    std::function<void(tRadovaVysadba&, tProjekt&)> proved;
    bool meniAleju = true;  // an avenue shows it too
};

/// A hedge along a bent axis with a circle marking each plant.
tRadovaVysadba* Zivy(tZahrada& g) {
    auto* r = g.Pridej<tRadovaVysadba>(kKer, 2, 1);
    r->OdstranCary();
    const tVrchol osa[3] = {{0, 0, 0}, {6, 0, 0}, {9, 4, 0}};
    r->VytvorCaru(3, osa, 0xF003);
    r->Typ = 2;
    r->Spon = 80;
    r->JednotliveRostliny = 6;
    r->Changed(tTypZmeny::chVlastnosti, 0, 0);
    return r;
}

}  // namespace

TEST(PlantingKeptPoints, RowDrawingFollowsEveryChange) {
    const tZmena zmeny[] = {
        {"moved", [](tRadovaVysadba& r, tProjekt&) {
             r.Move(r.GetX() + 1.25, r.GetY() - 0.5);
             r.Changed(tTypZmeny::chPresun, 1.25, -0.5);
         }},
        {"turned", [](tRadovaVysadba& r, tProjekt&) {
             r.Uhel = 0.4;
             r.Changed(tTypZmeny::chRotace, 0, 0);
         }},
        {"vertex moved", [](tRadovaVysadba& r, tProjekt&) {
             r.ZmenBodCary(0, 1, {}, {5, 1.5, 0});
             r.Changed(tTypZmeny::chPresunBodu, 0, 0);
         }},
        {"vertex added", [](tRadovaVysadba& r, tProjekt&) {
             r.PridejBod2(r.GetX() + 12, r.GetY() + 6, 0, 2, false);
             r.Changed(tTypZmeny::chZmenaBodu, 0, 0);
         }},
        // written in place, told nobody
        {"curve point", [](tRadovaVysadba& r, tProjekt&) { r.DejUkazatelNaVrcholy(0)[1].zp = 1; }},
        {"spacing from the dialog", [](tRadovaVysadba& r, tProjekt&) {
             r.Spon = 130;  // as the dialog's OK writes it
             r.Changed(tTypZmeny::chVlastnosti, 0, 0);
         }},
        {"kind from the dialog", [](tRadovaVysadba& r, tProjekt&) {
             r.Typ = 3;
             r.OmezSirka = 60;
             r.Changed(tTypZmeny::chVlastnosti, 0, 0);
         }},
        {"plain outline from the dialog", [](tRadovaVysadba& r, tProjekt&) {
             r.JednoduchyObrys = true;
             r.Changed(tTypZmeny::chVlastnosti, 0, 0);
         }, false},
        {"another plant", [](tRadovaVysadba& r, tProjekt&) {
             r.r->Rost = kJehlicnan;  // another width and the needled pattern
             r.Changed(tTypZmeny::chVlastnosti, 0, 0);
         }},
        {"another plant in place, selected", [](tRadovaVysadba& r, tProjekt&) {
             r.r->Rost = kJehlicnan;
             r.Sel = true;
         }},
        {"read from a file", [](tRadovaVysadba& r, tProjekt& pr) {
             tRadovaVysadba jina(&pr);
             jina.r->Rost = kKer;
             jina.Typ = 4;
             jina.Spon = 50;
             jina.JednotliveRostliny = 5;
             const tVrchol osa[2] = {{0, 0, 0}, {0, 7, 0}};
             jina.OdstranCary();
             jina.VytvorCaru(2, osa, 0xF003);
             jina.X = r.X;
             jina.Y = r.Y;
             tMemoryStream m;
             jina.Put(m);
             m.SetPosition(0);
             r.Get(m);
         }},
        {"selected", [](tRadovaVysadba& r, tProjekt&) { r.Sel = true; }},
    };
    for (const uint8_t typ : {uint8_t(1), uint8_t(2)}) {  // an avenue, a hedge
        for (const tZmena& z : zmeny) {
            tZahrada g;
            tZaznam kde;
            // the same row twice: one drawn before the change, one first drawn after it
            tRadovaVysadba* r = Zivy(g);
            tRadovaVysadba* novy = Zivy(g);
            r->Typ = novy->Typ = typ;
            const QStringList pred = kde.Kresli(*r);
            const int pozic = r->PocetPruchoduPozic(), pasu = r->PocetPruchoduPasu();
            ASSERT_GT(pozic, 0);
            // drawn again unchanged: nothing walked again
            EXPECT_EQ(PrvniRozdil(kde.Kresli(*r), pred).toStdString(), "");
            EXPECT_EQ(r->PocetPruchoduPozic(), pozic);
            EXPECT_EQ(r->PocetPruchoduPasu(), pasu);
            z.proved(*r, g.pr);
            z.proved(*novy, g.pr);
            const QStringList po = kde.Kresli(*r);
            if (z.meniAleju || typ != 1) {
                EXPECT_TRUE(po != pred) << z.nazev << " " << int(typ);
            }
            EXPECT_EQ(PrvniRozdil(po, kde.Kresli(*novy)).toStdString(), "") << z.nazev << " " << int(typ);
            EXPECT_EQ(PrvniRozdil(po, KopieKresli(kde, g.pr, *r, r->GetX(), r->GetY())).toStdString(), "")
                << z.nazev << " " << int(typ);
        }
    }
}

TEST(PlantingKeptPoints, RowDrawnElsewhereOrAtAnotherScale) {
    tZahrada g;
    tRadovaVysadba* r = Zivy(g);
    tZaznam kde;
    const QStringList doma = kde.Kresli(*r);
    // where a drag draws it, and back
    const QStringList jinde = kde.Kresli(*r, r->GetX() + 3, r->GetY() + 2);
    EXPECT_TRUE(jinde != doma);
    EXPECT_EQ(PrvniRozdil(jinde, KopieKresli(kde, g.pr, *r, r->GetX() + 3, r->GetY() + 2)).toStdString(), "");
    EXPECT_EQ(PrvniRozdil(kde.Kresli(*r), doma).toStdString(), "");
    // a curve point flattened to another scale's tolerance
    r->DejUkazatelNaVrcholy(0)[1].zp = 1;
    const QStringList jemne = kde.Kresli(*r);
    tZaznam hrube(5);
    const QStringList hrubeKresli = hrube.Kresli(*r);
    EXPECT_EQ(PrvniRozdil(hrubeKresli, KopieKresli(hrube, g.pr, *r, r->GetX(), r->GetY())).toStdString(), "");
    EXPECT_EQ(PrvniRozdil(kde.Kresli(*r), jemne).toStdString(), "");
    EXPECT_EQ(PrvniRozdil(jemne, KopieKresli(kde, g.pr, *r, r->GetX(), r->GetY())).toStdString(), "");
}

TEST(PlantingKeptPoints, RowDrawingFollowsAnUndo) {
    FakeProjekt().Instaluj();
    const tVsechnyDruhyPrvku druhy([] { InstalujPrvkyRostlin(); });
    tZahrada g;
    tRadovaVysadba* r = Zivy(g);
    tZaznam kde;
    const QStringList pred = kde.Kresli(*r);
    g.pr.UndoProjektu().Backup1(g.pr.StavPudorysu(), r);
    r->ZmenBodCary(0, 2, {}, {12, -3, 0});
    r->Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_TRUE(kde.Kresli(*r) != pred);
    g.pr.UndoProjektu().Undo(g.pr.StavPudorysu());
    ASSERT_EQ(g.pr.VsechnyPrvky.Count(), 1);
    auto* zpet = dynamic_cast<tRadovaVysadba*>(g.pr.VsechnyPrvky[0]);
    ASSERT_NE(zpet, nullptr);
    zpet->Sel = false;
    EXPECT_EQ(PrvniRozdil(kde.Kresli(*zpet), pred).toStdString(), "");
    // and the redo brings the edited axis back
    g.pr.UndoProjektu().Redo(g.pr.StavPudorysu());
    auto* znovu = dynamic_cast<tRadovaVysadba*>(g.pr.VsechnyPrvky[0]);
    ASSERT_NE(znovu, nullptr);
    znovu->Sel = false;
    EXPECT_EQ(PrvniRozdil(kde.Kresli(*znovu), KopieKresli(kde, g.pr, *znovu, znovu->GetX(), znovu->GetY())).toStdString(), "");
    EXPECT_TRUE(kde.Kresli(*znovu) != pred);
}

TEST(PlantingKeptPoints, GroupGridFollowsEveryChange) {
    const std::function<void(tSkupina&)> zmeny[] = {
        [](tSkupina& s) {
            s.Move(s.GetX() + 0.37, s.GetY() + 0.21);
            s.Changed(tTypZmeny::chPresun, 0.37, 0.21);
        },
        [](tSkupina& s) {
            s.Uhel = 0.3;
            s.Changed(tTypZmeny::chRotace, 0, 0);
        },
        [](tSkupina& s) {
            s.ZmenBodCary(0, 2, {}, {2.5, 2.5, 1});
            s.Changed(tTypZmeny::chPresunBodu, 0, 0);
        },
        [](tSkupina& s) {
            s.Spon = 45;
            s.Changed(tTypZmeny::chVlastnosti, 0, 0);
        },
        [](tSkupina& s) {
            s.TrojSpon = !s.TrojSpon;
            s.Changed(tTypZmeny::chVlastnosti, 0, 0);
        },
        [](tSkupina& s) { s.DejUkazatelNaVrcholy(0)[0].zp = 0; },
    };
    int i = 0;
    for (const auto& zmena : zmeny) {
        tZahrada g;
        tZaznam kde;
        auto* s = g.Pridej<tSkupina>(kKer, 1, 2);
        s->Spon = 60;
        s->JednotliveRostliny = 5;
        s->Changed(tTypZmeny::chVlastnosti, 0, 0);
        const QStringList pred = kde.Kresli(*s);
        ASSERT_GT(Znacek(pred), 10);
        const int rozmisteni = s->PocetRozmisteni();
        EXPECT_EQ(PrvniRozdil(kde.Kresli(*s), pred).toStdString(), "");
        EXPECT_EQ(s->PocetRozmisteni(), rozmisteni);
        zmena(*s);
        const QStringList po = kde.Kresli(*s);
        EXPECT_TRUE(po != pred) << i;
        EXPECT_EQ(PrvniRozdil(po, KopieKresli(kde, g.pr, *s, s->GetX(), s->GetY())).toStdString(), "") << i;
        ++i;
    }
}

namespace {

/// A bed of 5 plants a square metre over a sharp outline with a cross per plant.
tZahon* Zahon(tZahrada& g) {
    auto* z = g.Pridej<tZahon>(kTrvalka, 1, 2);
    const tVrchol obrys[4] = {{-2, -1.5, 0}, {2.5, -1.5, 0}, {2.5, 2, 0}, {-2, 2, 0}};
    z->OdstranCary();
    z->VytvorCaru(4, obrys, 0xF00B);
    z->KsNaM2 = 5;
    z->JednotliveRostliny = 3;
    z->Changed(tTypZmeny::chVlastnosti, 0, 0);
    return z;
}

}  // namespace

TEST(PlantingKeptPoints, BedGridFollowsEveryChange) {
    const std::pair<const char*, std::function<void(tZahon&, tProjekt&)>> zmeny[] = {
        {"moved", [](tZahon& z, tProjekt&) {
             z.Move(z.GetX() + 0.37, z.GetY() + 0.21);
             z.Changed(tTypZmeny::chPresun, 0.37, 0.21);
         }},
        {"turned", [](tZahon& z, tProjekt&) {
             z.Uhel = 0.3;
             z.Changed(tTypZmeny::chRotace, 0, 0);
         }},
        {"vertex moved", [](tZahon& z, tProjekt&) {
             z.ZmenBodCary(0, 1, {}, {3.5, -1, 0});
             z.Changed(tTypZmeny::chPresunBodu, 0, 0);
         }},
        // written in place, told nobody
        {"curve points", [](tZahon& z, tProjekt&) {
             z.DejUkazatelNaVrcholy(0)[1].zp = 1;
             z.DejUkazatelNaVrcholy(0)[2].zp = 1;
         }},
        {"density in place", [](tZahon& z, tProjekt&) { z.KsNaM2 = 9; }},
        {"density from the dialog", [](tZahon& z, tProjekt&) {
             z.KsNaM2 = 3;
             z.Changed(tTypZmeny::chVlastnosti, 0, 0);
         }},
        {"square grid", [](tZahon& z, tProjekt&) {
             z.Trojspon = false;
             z.Changed(tTypZmeny::chVlastnosti, 0, 0);
         }},
        {"read from a file", [](tZahon& z, tProjekt& pr) {
             tZahon jiny(&pr);
             jiny.KsNaM2 = 12;
             jiny.JednotliveRostliny = 6;
             jiny.X = z.X;
             jiny.Y = z.Y;
             tMemoryStream m;
             jiny.Put(m);
             m.SetPosition(0);
             z.Get(m);
         }},
    };
    for (const auto& [nazev, zmena] : zmeny) {
        tZahrada g;
        tZaznam kde;
        tZahon* z = Zahon(g);
        const QStringList pred = kde.Kresli(*z);
        ASSERT_GT(Zacinajici(pred, "Line").size(), 40) << nazev;
        const int rozmisteni = z->PocetRozmisteni();
        ASSERT_GT(rozmisteni, 0);
        EXPECT_EQ(PrvniRozdil(kde.Kresli(*z), pred).toStdString(), "") << nazev;
        EXPECT_EQ(z->PocetRozmisteni(), rozmisteni) << nazev;
        zmena(*z, g.pr);
        const QStringList po = kde.Kresli(*z);
        EXPECT_TRUE(po != pred) << nazev;
        EXPECT_EQ(PrvniRozdil(po, KopieKresli(kde, g.pr, *z, z->GetX(), z->GetY())).toStdString(), "") << nazev;
        // elsewhere (a drag) and back
        const QStringList jinde = kde.Kresli(*z, z->GetX() + 1.3, z->GetY() - 0.7);
        EXPECT_EQ(PrvniRozdil(jinde, KopieKresli(kde, g.pr, *z, z->GetX() + 1.3, z->GetY() - 0.7)).toStdString(), "")
            << nazev;
        EXPECT_EQ(PrvniRozdil(kde.Kresli(*z), po).toStdString(), "") << nazev;
    }
}

TEST(PlantingKeptPoints, BedGridFollowsAnUndoAndARedo) {
    FakeProjekt().Instaluj();
    const tVsechnyDruhyPrvku druhy([] { InstalujPrvkyRostlin(); });
    tZahrada g;
    tZahon* z = Zahon(g);
    tZaznam kde;
    const QStringList pred = kde.Kresli(*z);
    g.pr.UndoProjektu().Backup1(g.pr.StavPudorysu(), z);
    z->ZmenBodCary(0, 0, {}, {-4, -3, 0});
    z->Changed(tTypZmeny::chPresunBodu, 0, 0);
    const QStringList upraveny = kde.Kresli(*z);
    EXPECT_TRUE(upraveny != pred);
    g.pr.UndoProjektu().Undo(g.pr.StavPudorysu());
    ASSERT_EQ(g.pr.VsechnyPrvky.Count(), 1);
    auto* zpet = dynamic_cast<tZahon*>(g.pr.VsechnyPrvky[0]);
    ASSERT_NE(zpet, nullptr);
    zpet->Sel = false;
    EXPECT_EQ(PrvniRozdil(kde.Kresli(*zpet), pred).toStdString(), "");
    g.pr.UndoProjektu().Redo(g.pr.StavPudorysu());
    auto* znovu = dynamic_cast<tZahon*>(g.pr.VsechnyPrvky[0]);
    ASSERT_NE(znovu, nullptr);
    znovu->Sel = false;
    EXPECT_EQ(PrvniRozdil(kde.Kresli(*znovu), upraveny).toStdString(), "");
}
