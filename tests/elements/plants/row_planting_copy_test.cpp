// A row planting and its copies in its project (one made by Assign, one
// written and read back) draw the same picture: after the original was
// drawn, had its plant, the plant's record, its age, kind or width changed in
// memory and was selected or unselected, every copy made then draws what the
// original draws, pixel for pixel, and so does the original drawn again. (A
// copy outside any project draws by the default drawing settings - detail,
// growth - and may differ from one drawn by its project's.)
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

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
};

}  // namespace

TEST(RowPlantingCopy, CopiesDrawWhatTheOriginalDraws) {
    const tPripad pripady[] = {
        {"another plant", 1, [](tRadovaVysadba& r, tZahrada&) { r.r->Rost = kJehlicnan; }},
        {"another plant of a hedge", 2, [](tRadovaVysadba& r, tZahrada&) { r.r->Rost = kJehlicnan; }},
        {"older plant", 1, [](tRadovaVysadba& r, tZahrada&) { r.r->Vek = 2; }},
        {"older hedge", 3, [](tRadovaVysadba& r, tZahrada&) { r.r->Vek = 2; }},
        {"own width", 2, [](tRadovaVysadba& r, tZahrada&) { r.r->Sirka = 90; }},
        {"another symbol", 1, [](tRadovaVysadba& r, tZahrada&) { r.r->Znacka = 0; }},
        {"clipped narrower", 3, [](tRadovaVysadba& r, tZahrada&) { r.OmezSirka = 40; }},
        {"plain outline", 2, [](tRadovaVysadba& r, tZahrada&) { r.JednoduchyObrys = true; }},
        {"the record wider and needled", 2, [](tRadovaVysadba&, tZahrada& g) {
             tDrevina d;
             g.banka.bank->RStrom(kListnac, d);
             d.Cha.Typ = 0;
             d.Cha.Sirka = 1100;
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
        for (const bool vybrat : {true, false}) {
            SCOPED_TRACE(testing::Message() << p.nazev << (vybrat ? ", selected" : ", unselected"));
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
            r->Sel = !vybrat;
            const QImage pred = Obrazek(g.pr, *r);
            ASSERT_GT(Nebilych(pred), 100);
            p.zmen(*r, g);
            r->Sel = vybrat;
            const QImage po = Obrazek(g.pr, *r);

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
