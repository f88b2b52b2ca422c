// A cross-section placed on a sheet and written as a PDF page: the terrain
// line where its stations and heights put it at the fixed scales, the texts
// of the rows readable as texts, and the profile following its section line
// when the line moves and the terrain when it changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "elements/annotation/annotation_services.h"
#include "elements/annotation/annotation_test_support.h"
#include "layout/layout_services.h"
#include "layout/pdf_export.h"
#include "layout/print_layout_sheet.h"
#include "support/dialog_test_steps.h"
#include "support/hostile_values.h"
#include "support/outside_program.h"
#include "support/painter_pages.h"
#include "terrain/cross_section_elements.h"
#include "terrain_fixture.h"

namespace {

class PrurezNaListu : public TerenFixture {
public:
    void SetUp() override {
        TerenFixture::SetUp();
        InstalujPrvkyRozvrzeni();
        InstalujPrvkyRezu();
        ASSERT_TRUE(fSlozka.isValid());
        // 60 m by 10 m rising 5 % along x: 3 m over the section's length
        auto* a = Bod(0, -5, 0);
        auto* b = Bod(60, -5, 3);
        auto* c = Bod(60, 5, 3);
        auto* d = Bod(0, 5, 0);
        for (auto [p, q] :
             std::initializer_list<std::pair<tBodTerenu*, tBodTerenu*>>{{a, b}, {b, c}, {c, d}, {d, a}, {a, c}})
            Usecka(p, q);
        P.Vykres.AktTerenIndex = 0;
        fCara = new tPrurezTerenem(&P);
        fCara->Oznaceni = QStringLiteral("A");
        Cara(*fCara, {{0, 0}, {60, 0}});
        fCara->SetIdPrvku(77);
        P.VsechnyPrvky.Add(fCara, true);
        // an A3 sheet lying, its centre the origin; the drawing's top left corner at (-200, 100)
        fList = new tRozvrzeniTisku(&P);
        fList->Sirka = MmNaMm4(420);
        fList->Vyska = MmNaMm4(297);
        fList->TisknoutRamecek = false;
        fList->TisknoutHraniceA4 = false;
        fList->PresahZnacky = false;
        P.Rozvrzeni.Add(fList, true);
        fRez = new tPrurezTerenemVTisku(&P);
        fRez->CisloPrurezuTerenem = 77;
        fRez->X = -200;
        fRez->Y = 100;
        fRez->Ramecek = false;
        fList->Prvky.Add(fRez, true);
    }
    /// The sheet as a PDF page without margins, drawn at aDpi.
    QImage Stranka(const QString& aNazev, int aDpi) {
        const QString soubor = fSlozka.filePath(aNazev);
        tMoznostiExportuPdf m;
        m.vyb_OkrajLevyMm = m.vyb_OkrajHorniMm = m.vyb_OkrajPravyMm = m.vyb_OkrajDolniMm = 0;
        QString chyba;
        EXPECT_TRUE(ZapisRozvrzeniDoPdf(soubor, {fList}, &P, m, chyba)) << chyba.toStdString();
        fSoubor = soubor;
        return RenderPdfPage(soubor, aDpi);
    }
    /// Nothing but the terrain line.
    void JenCara() {
        tTerenPrurezParametryZobrazeni& p = fRez->Parametry;
        p.Nadpis.clear();
        p.ZobrazitVyskuNaKoncich = p.ZobrazitKotyTerenu = p.ZobrazitSrovnavaciRovinu = p.ZobrazitStaniceni =
            p.ZobrazitSklonVProcentech = p.ZobrazitDelkyUseku = p.ZobrazitBarevnyPrechod = false;
    }
    /// Whether the page is dark within two pixels of the sheet point (mm, y up, origin at the centre).
    static bool Tmavy(const QImage& img, int dpi, double x, double y) {
        const double px = dpi / 25.4;
        const int xi = int(std::lround((x + 210) * px)), yi = int(std::lround((148.5 - y) * px));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(img.pixel(std::clamp(xi + dx, 0, img.width() - 1),
                                    std::clamp(yi + dy, 0, img.height() - 1))) < 128)
                    return true;
        return false;
    }

    tAnnotationTypes fTypy;
    QTemporaryDir fSlozka;
    QString fSoubor;
    tPrurezTerenem* fCara = nullptr;
    tRozvrzeniTisku* fList = nullptr;
    tPrurezTerenemVTisku* fRez = nullptr;
};

}  // namespace

TEST_F(PrurezNaListu, TheTerrainLineLiesWhereItsStationsAndHeightsPutItOnThePage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    JenCara();
    const int dpi = 150;
    const QImage img = Stranka(QStringLiteral("cara.pdf"), dpi);
    ASSERT_FALSE(img.isNull());
    // 60 m at 1:200 is 300 mm, 3 m at 1:50 is 60 mm, inside the 2 mm margin:
    // from (-198, 38) at station 0 up to (102, 98) at station 60
    EXPECT_NEAR(fRez->SpocitanaSirka, 304, 1e-9);
    EXPECT_NEAR(fRez->SpocitanaVyska, 64, 1e-9);
    for (double t = 0.05; t < 1; t += 0.1) {
        EXPECT_TRUE(Tmavy(img, dpi, -198 + 300 * t, 38 + 60 * t)) << "on the line at " << t;
        EXPECT_FALSE(Tmavy(img, dpi, -198 + 300 * t, 38 + 60 * t + 8)) << "above the line at " << t;
        EXPECT_FALSE(Tmavy(img, dpi, -198 + 300 * t, 38 + 60 * t - 8)) << "below the line at " << t;
    }
    EXPECT_FALSE(Tmavy(img, dpi, 110, 98));  // nothing beyond the section's end
}

TEST_F(PrurezNaListu, RowsAndTitleAreTextsOnThePage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QImage img = Stranka(QStringLiteral("rady.pdf"), 100);
    UlozSnimek(img, QStringLiteral("cross_section_on_a_sheet.png"));
    const QString text = RunOutsideProgram(QStringLiteral("pdftotext"), {fSoubor, QStringLiteral("-")});
    for (const QString& t : {QString::fromUtf8("Průřez A-A'"), QString::fromUtf8("Staničení [m]"),
                             QString::fromUtf8("Kóta terénu [m]"), QString::fromUtf8("Sklon úseku [%]"),
                             FormatujHodnoty("%.2n", {60}), FormatujHodnoty("%.2n", {3}), FormatujHodnoty("%.2n", {5})})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
}

TEST_F(PrurezNaListu, TheProfileFollowsItsLineAndTheTerrain) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    JenCara();
    const int dpi = 150;
    // the line moved to run from x = 30 to x = 60: 30 m, 1.5 m up
    Cara(*fCara, {{30, 0}, {60, 0}});
    QImage img = Stranka(QStringLiteral("posunuta.pdf"), dpi);
    EXPECT_NEAR(fRez->SpocitanaSirka, 154, 1e-9);
    EXPECT_NEAR(fRez->SpocitanaVyska, 34, 1e-9);
    EXPECT_TRUE(Tmavy(img, dpi, -198 + 75, 68 + 15));
    EXPECT_FALSE(Tmavy(img, dpi, -198 + 225, 38 + 45));  // nothing left where the long line was
    // the terrain's far corners lowered to 0: the profile is level
    for (tBodTerenu* b : Prvky<tBodTerenu>(*T)) b->Z = 0;
    img = Stranka(QStringLiteral("rovna.pdf"), dpi);
    EXPECT_NEAR(fRez->SpocitanaVyska, 4, 1e-9);
    // the line deleted: only the box's size, nothing drawn
    P.VsechnyPrvky.Delete(P.VsechnyPrvky.IndexOf(fCara));  // out of the list, as the undo keeps it
    std::unique_ptr<tPrurezTerenem> smazana(fCara);
    fCara = nullptr;
    img = Stranka(QStringLiteral("bez_cary.pdf"), dpi);
    EXPECT_EQ(fRez->SpocitanaSirka, fRez->Sirka);
    for (double t = 0.05; t < 1; t += 0.1) EXPECT_FALSE(Tmavy(img, dpi, -198 + 150 * t, 98 - 2));
}
