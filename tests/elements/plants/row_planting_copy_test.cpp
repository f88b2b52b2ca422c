// A row planting and its copies in its project (one made by Assign, one
// written and read back) draw the same picture: after the original was
// drawn, had its plant, the plant's record, its height limit, kind or width changed in
// memory and was selected, unselected or left as it was, every copy made then draws what the
// original draws, pixel for pixel, and so does the original drawn again. (A
// copy outside any project draws by the default drawing settings - detail,
// growth - and may differ from one drawn by its project's.)
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <utility>

#include "core/stream.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/row_planting.h"
#include "support/painter_picture_target.h"

using namespace plant_test;

namespace {

/// The row drawn at its place on a white picture 24 m across around (4, 3).
QImage Obrazek(tProjekt& pr, tRadovaVysadba& e) {
    QImage img(480, 480, QImage::Format_ARGB32_Premultiplied);
    tPlatno k;
    PripravPlatnoNaObrazek(k, img, 4, 3, 20);
    k.Projekt = &pr;
    k.UniCanvas->BeginDraw();
    e.Zobraz(k, e.GetX(), e.GetY(), 0);
    k.UniCanvas->EndDraw();
    return img;
}

/// How many pixels of the two pictures differ.
int Rozdilnych(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

int Nebilych(const QImage& a) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

struct tPripad {
    const char* nazev;
    uint8_t typ;
    std::function<void(tRadovaVysadba&, tZahrada&)> zmen;  // written in place, nobody told
    bool meniVybranou = true;  // a row selected before and after shows it
};

}  // namespace

TEST(RowPlantingCopy, CopiesDrawWhatTheOriginalDraws) {
    const tPripad pripady[] = {
        {"another plant", 1, [](tRadovaVysadba& r, tZahrada&) { r.r->Rost = kJehlicnan; }},
        {"another plant of a hedge", 2, [](tRadovaVysadba& r, tZahrada&) { r.r->Rost = kJehlicnan; }},
        {"a height limit on an avenue", 1, [](tRadovaVysadba& r, tZahrada&) { r.r->OmezenaVyska = 300; }},
        {"a height limit on a hedge", 2, [](tRadovaVysadba& r, tZahrada&) { r.r->OmezenaVyska = 300; }},
        {"clipped narrower", 3, [](tRadovaVysadba& r, tZahrada&) { r.OmezSirka = 40; }},
        {"plain outline", 2, [](tRadovaVysadba& r, tZahrada&) { r.JednoduchyObrys = true; }, false},
        {"the record wider and needled", 2, [](tRadovaVysadba&, tZahrada& g) {
             tDrevina d;
             g.banka.bank->RStrom(kListnac, d);
             d.Cha.Typ = 0;
             d.Cha.Sirka = 1100;
             g.banka.bank->WStrom(kListnac, d);
         }},
        {"the record narrower", 2, [](tRadovaVysadba&, tZahrada& g) {
             tDrevina d;
             g.banka.bank->RStrom(kListnac, d);
             d.Cha.Sirka = 350;
             g.banka.bank->WStrom(kListnac, d);
         }},
        {"the record of an avenue wider", 1, [](tRadovaVysadba&, tZahrada& g) {
             tDrevina d;
             g.banka.bank->RStrom(kListnac, d);
             d.Cha.Sirka = 300;
             g.banka.bank->WStrom(kListnac, d);
         }},
        {"nothing", 4, [](tRadovaVysadba&, tZahrada&) {}},
    };
    for (const tPripad& p : pripady) {
        for (const auto& [predtim, vybrat] : {std::pair{false, false}, {true, true}, {false, true}, {true, false}}) {
            SCOPED_TRACE(testing::Message() << p.nazev << (predtim ? ", selected" : ", unselected") << " before, "
                                            << (vybrat ? "selected" : "unselected") << " after");
            tZahrada g;
            auto* r = g.Pridej<tRadovaVysadba>(kListnac, 1, 2);
            r->OdstranCary();
            const tVrchol osa[3] = {{0, 0, 0}, {7, 0, 1}, {9, 5, 0}};
            r->VytvorCaru(3, osa, 0xF003);
            r->Typ = p.typ;
            r->Spon = p.typ == 1 ? 250 : 60;
            r->OmezSirka = 120;
            r->JednotliveRostliny = 5;
            r->Changed(tTypZmeny::chVlastnosti, 0, 0);
            r->Sel = predtim;
            const QImage pred = Obrazek(g.pr, *r);
            ASSERT_GT(Nebilych(pred), 100);
            p.zmen(*r, g);
            r->Sel = vybrat;
            const QImage po = Obrazek(g.pr, *r);
            // every change shows (unless there is none)
            if (p.typ != 4 && (p.meniVybranou || !predtim || !vybrat)) {
                EXPECT_GT(Rozdilnych(po, pred), 0);
            }

            // both copies in the original's project, as a paste or an undo puts them
            auto* prirazena = new tRadovaVysadba(&g.pr);
            prirazena->Assign(r);
            auto* prectena = new tRadovaVysadba(&g.pr);
            tMemoryStream m;
            r->Put(m);
            m.SetPosition(0);
            prectena->Get(m);
            prectena->Sel = r->Sel;
            bool ok = false;
            g.pr.PridejPrvek(&g.pr.VsechnyPrvky, prirazena, true, ok);
            g.pr.PridejPrvek(&g.pr.VsechnyPrvky, prectena, true, ok);
            EXPECT_EQ(Rozdilnych(Obrazek(g.pr, *prirazena), po), 0) << "assigned";
            EXPECT_EQ(Rozdilnych(Obrazek(g.pr, *prectena), po), 0) << "read";
            // and the original drawn once more draws the same again
            EXPECT_EQ(Rozdilnych(Obrazek(g.pr, *r), po), 0) << "again";
        }
    }
}
