// Plant number labels: the designation's "*" takes the number, "**" stands
// for one star; kinds 3 and 4 join number and inventory code with the
// bracket rules; a plant missing from the numbering shows "?"; labels under
// 2 pixels are not drawn; a placed label with both flags draws neither
// leader nor underline and leaves the pen width; automatic alignment
// right-aligns a leader against the text direction; the automatic label
// sits 5 cm off the centre inside a 1 m crown and 0.6 m off when too wide;
// the label points, the turning handle and its 15 degree snapping; a
// library symbol that keeps labels out puts them beside the crown.
#include <gtest/gtest.h>

#include <numbers>

#include "document/plant_numbering_settings.h"
#include "document/project_plant_numbers.h"
#include "elements/plants/plant_labels.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/symbol_library.h"
#include "plantdb/plant_data.h"

using namespace plant_test;

namespace {

struct tCislovani {
    tProjekt p;
    tRostlinaObj r;
    tCislovaniRostlinUpresneni0 st;
    tCislovani() {
        p.CislaRostlinProjektu().Cislovani.PovolitZobrazeni = true;
        p.CislaRostlinProjektu().Cislovani.DruhCislovani = 1;
        p.CislaRostlinProjektu().Cisla.PridejPolozku(3, 12);
        r.Rost = 3;
        r.KotaUpresneniProZapis().fZapnuto = false;
    }
    QString Text(const QString& oznaceni, const QString& pripona = {}) {
        st.fOznaceni = oznaceni;
        return PlantLabelText(&p, r, st, pripona);
    }
};

}  // namespace

TEST(PlantLabels, DesignationStars) {
    tCislovani c;
    EXPECT_EQ(c.Text(QStringLiteral("č. *")), QStringLiteral("č. 12"));
    EXPECT_EQ(c.Text(QStringLiteral("**X*")), QStringLiteral("*X12"));
    EXPECT_EQ(c.Text(QStringLiteral("**")), QStringLiteral("*"));
    EXPECT_EQ(c.Text(QStringLiteral("*"), QStringLiteral("/25")), QStringLiteral("12/25"));
    // the element's own designation when its override is on
    c.r.KotaUpresneniProZapis().fZapnuto = true;
    c.r.KotaUpresneniProZapis().fOznaceni = QStringLiteral("[*]");
    EXPECT_EQ(c.Text(QStringLiteral("*")), QStringLiteral("[12]"));
    c.r.KotaUpresneniProZapis().fZapnuto = false;
    c.r.Rost = 4;  // not numbered
    EXPECT_EQ(c.Text(QStringLiteral("*")), QStringLiteral("?"));
}

TEST(PlantLabels, NumberAndInventoryCode) {
    tCislovani c;
    c.p.CislaRostlinProjektu().Cisla.Clear();
    c.p.CislaRostlinProjektu().Cisla.PridejPolozku(3, 7);
    struct tCase {
        uint8_t druh;
        const char* inv;
        const char* text;
    } cases[] = {{1, "A1", "7"}, {2, "A1", "A1"}, {3, "A1", "7 (A1)"}, {3, "", "7"}, {4, "A1", "A1 (7)"}, {4, "", "(7)"},
                 {5, "A1", ""}};
    for (const tCase& k : cases) {
        c.p.CislaRostlinProjektu().Cislovani.DruhCislovani = k.druh;
        c.r.InventarizaceProZapis().InvKod = QString::fromUtf8(k.inv);
        EXPECT_EQ(c.Text(QStringLiteral("*")), QString::fromUtf8(k.text)) << int(k.druh) << k.inv;
    }
}

TEST(PlantLabels, TooSmallLabelsAreNotDrawn) {
    tCislovani c;
    tZaznam z;
    c.p.CislaRostlinProjektu().Cislovani.CislovaniNove.fVelikostPisma = 0.014;  // 1.4 pixels
    c.r.Par = tRostlinaObj::kNovaVysadba;
    for (bool sel : {false, true}) DrawPlantLabel(z.kde, &c.p, sel, c.r, 6, 0, 0, 0, 0, 0, 1, {}, false);
    EXPECT_TRUE(z.cv.fCalls.isEmpty());
}

TEST(PlantLabels, PlacedLabels) {
    tCislovani c;
    tZaznam z;
    z.cv.fZapisovatPero = false;
    c.r.Par = tRostlinaObj::kNovaVysadba | tRostlinaObj::kVynesenaKota;
    c.r.Kota.ProZapis().x1 = 0.5;
    c.r.Kota.ProZapis().y1 = 0;
    c.r.Kota.ProZapis().x2 = 2;
    c.r.Kota.ProZapis().y2 = 0;
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 1, 1, 0, 1, {}, false);
    // a leader and an underline from the text point along the text (12 is 0.6 m wide)
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "Line"), (QStringList{"Line 1.5,1 3,1", "Line 3.6,1 3,1"}));
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "Text"), QStringList{"Text '12' at 3,1 box 0x0 size 0.5 angle 0 align 0,1 'Arial'"});
    // a leader against the text direction: the text ends at the point
    z.cv.fCalls.clear();
    c.r.Kota.ProZapis().x2 = -2;
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 1, 1, 0, 1, {}, false);
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "Text"), QStringList{"Text '12' at -1,1 box 0x0 size 0.5 angle 0 align 2,1 'Arial'"});
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "Line"), (QStringList{"Line 1.5,1 -1,1", "Line -1,1 -1.6,1"}));
    // both flags: neither line, and the pen keeps its width
    z.cv.fCalls.clear();
    c.r.Kota.ProZapis().par = 3;
    z.cv.XXPen.SetWidth(7);
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 1, 1, 0, 1, {}, false);
    EXPECT_TRUE(Zacinajici(z.cv.fCalls, "Line").isEmpty());
    EXPECT_EQ(z.cv.XXPen.GetWidth(), 7.0f);
    // the placed points turn with the element about its centre
    z.cv.fCalls.clear();
    c.r.Kota.ProZapis().x2 = 2;
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 0, 0, std::numbers::pi / 2, 1, {}, false);
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "Text"), QStringList{"Text '12' at 0,2 box 0x0 size 0.5 angle 0 align 0,1 'Arial'"});
}

TEST(PlantLabels, AutomaticLabelInsideOrBesideTheCrown) {
    tCislovani c;
    tZaznam z;
    c.p.CislaRostlinProjektu().Cislovani.CislovaniNove.fVelikostPisma = 0.1;
    c.r.Par = tRostlinaObj::kNovaVysadba;
    z.kde.Pozadi = 0xFFFFFF;  // black text on white
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 0, 0, 0, 1, {}, false);
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "DrawText"), QStringList{"DrawText at 0,0.05 colour 000000 xscale 1"});
    z.cv.fCalls.clear();
    c.st.fOznaceni = QStringLiteral("*");
    c.p.CislaRostlinProjektu().Cislovani.CislovaniNove.fOznaceni = QStringLiteral("* a long text");
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 0, 0, 0, 1, {}, false);
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "DrawText"), QStringList{"DrawText at 0,0.6 colour 000000 xscale 1"});
    // always inside, also when too wide
    z.cv.fCalls.clear();
    c.r.KotaVzdyDovnitr = true;
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 0, 0, 0, 1, {}, false);
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "DrawText"), QStringList{"DrawText at 0,0.05 colour 000000 xscale 1"});
    // across the trunk: half the text height below the centre line
    z.cv.fCalls.clear();
    c.p.CislaRostlinProjektu().Cislovani.CislovaniNove.fOznaceni = QStringLiteral("*");
    DrawPlantLabel(z.kde, &c.p, true, c.r, 34, 0, 0, 0, 0, 0, 1, {}, true);
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "DrawText"), QStringList{"DrawText at 0,-0.05 colour 000000 xscale 1"});
}

TEST(PlantLabels, LabelPointsAndTheTurningHandle) {
    tRostlinaObj r;
    r.Kota.ProZapis().x1 = 1;
    r.Kota.ProZapis().y1 = 0;
    r.Kota.ProZapis().x2 = 3;
    r.Kota.ProZapis().y2 = 0;
    r.KotaUhel = std::numbers::pi / 2;
    EXPECT_EQ(PlantLabelPoint(r, 0, 0).v, (tVrchol{1, 0, 0}));
    EXPECT_EQ(PlantLabelPoint(r, 1, 0).kat, 1);
    const tBodCary h = PlantLabelPoint(r, 2, std::numbers::pi / 2);  // turned back by the element's angle
    EXPECT_NEAR(h.v.xx, 6, 1e-12);
    EXPECT_NEAR(h.v.yy, 0, 1e-12);
    EXPECT_EQ(PlantLabelPoint(r, 3, 0).v, (tVrchol{0, 0, 0}));
    // Shift keeps the text point on the ray through the new leader start
    SetPlantLabelPoint(r, 0, Qt::ShiftModifier, {0, 2, 0});
    EXPECT_NEAR(r.Kota->x2, 0, 1e-12);
    EXPECT_NEAR(r.Kota->y2, 3, 1e-12);
    SetPlantLabelPoint(r, 2, Qt::ShiftModifier, {1, 4, 0});  // 45 degrees from the text point (0, 3)
    EXPECT_NEAR(r.KotaUhel, std::numbers::pi / 4, 1e-12);
    SetPlantLabelPoint(r, 2, Qt::ShiftModifier, {std::cos(0.3), 3 + std::sin(0.3), 0});  // 17.2 degrees
    EXPECT_NEAR(r.KotaUhel, std::numbers::pi / 12, 1e-12);
    SetPlantLabelPoint(r, 2, Qt::NoModifier, {std::cos(0.3), 3 + std::sin(0.3), 0});
    EXPECT_NEAR(r.KotaUhel, 0.3, 1e-12);
}

TEST(PlantLabels, LibrarySymbolDecidesWhetherTheLabelMayLieInside) {
    tCislovani c;
    tZaznam z;
    z.kde.Pozadi = 0xFFFFFF;
    c.p.CislaRostlinProjektu().Cislovani.CislovaniNove.fVelikostPisma = 0.1;
    c.r.Par = tRostlinaObj::kNovaVysadba;
    auto zn = VytvorZnacku(tTypZnacky::zn_Normalni);
    zn->id = 5;
    zn->KotovatDovnitr = false;
    UzivatelskeZnacky().push_back(std::move(zn));
    c.r.Znacka = 5;
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 0, 0, 0, 1, {}, false);
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "DrawText"), QStringList{"DrawText at 0,0.6 colour 000000 xscale 1"});
    UzivatelskeZnacky().front()->KotovatDovnitr = true;
    z.cv.fCalls.clear();
    DrawPlantLabel(z.kde, &c.p, false, c.r, 6, 0, 0, 0, 0, 0, 1, {}, false);
    EXPECT_EQ(Zacinajici(z.cv.fCalls, "DrawText"), QStringList{"DrawText at 0,0.05 colour 000000 xscale 1"});
    UzivatelskeZnacky().clear();
}
