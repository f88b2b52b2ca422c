// "Tisk rozvržení tisku": the preview and the print of a sheet show the
// plants' numbers as the plan has them now, as the PDF export does; the
// resolution starts at the configured one and follows the printer's. The
// preview of many pages counts them in its window with "Přerušit", which
// stops it between two pages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "core/ui/progress_message_form.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "document/project_services.h"
#include "elements/annotation/drawn_circle.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_print_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/progress_window_steps.h"

namespace {

TEST(TiskRozvrzeni, ThePreviewAndThePrintRecomputeThePlantNumbersFirst) {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("tisk.pdf"));
    const struct {
        const char* Nazev;
        std::function<void(TTiskPudorysuForm&)> Akce;
    } pripady[] = {
        {"Náhled", [](TTiskPudorysuForm& d) { d.Nahled(); }},
        {"Tisk!",
         [&](TTiskPudorysuForm& d) {
             d.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
             d.Tiskarna().setOutputFileName(soubor);
             EXPECT_TRUE(d.Tisk());
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        FakeUser().Reset();
        tProjekt pr;
        tRozvrzeniTisku rt(&pr);
        rt.Nazev = QStringLiteral("Osazovací plán");
        rt.Sirka = 190 * kMm4;
        rt.Vyska = 277 * kMm4;
        // a plant the plan no longer has: its number (and its line in a
        // legend table) stayed on the sheet
        pr.CislaRostlinProjektu().Cisla.PridejPolozku(5, 1);
        TTiskPudorysuForm d;
        d.Nastav(&rt, &pr, false);
        ASSERT_GT(d.xCelkem->text().toInt(), 0);
        p.Akce(d);
        EXPECT_EQ(pr.CislaRostlinProjektu().Cisla.Count(), 0);
        EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(" | ").toStdString();
    }
}

TEST(TiskRozvrzeni, ThePreviewOfManyPagesCountsThemAndStopsBetweenThem) {
    FakeUser().Reset();
    tProjekt pr;
    tRozvrzeniTisku rt(&pr);
    // 1.6 x 1 m on A4 paper, every page crossed by many large circles: the
    // whole preview takes seconds
    rt.Sirka = 1600 * kMm4;
    rt.Vyska = 1000 * kMm4;
    for (int i = 0; i < 100000; ++i) {
        auto* k = new tKresleniKruznice(&pr);
        k->X = -800 + (i % 40) * 40;
        k->Y = -500 + (i / 40) * 0.4;
        k->Polomer = 150 + i % 7;
        rt.Prvky.Add(k, true);
    }
    TTiskPudorysuForm d;
    d.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
    d.Nastav(&rt, &pr, false);
    const int stranek = d.xCelkem->text().toInt();
    ASSERT_GE(stranek, 20);
    tKlikNaPrerusit prerusit;
    QString text;
    prerusit.Spust([&](THlaseniOPrubehuForm& f) {
        text = f.eText->text();
        UlozSnimek(f, QStringLiteral("print_preview_progress.png"));
    });
    d.Nahled();
    ASSERT_TRUE(prerusit.Videno);
    // stopped at a page before the last: "(k z N)"
    const QString celkem = QStringLiteral(" z %1)").arg(stranek);
    ASSERT_TRUE(text.contains(celkem)) << text.toStdString();
    const int k = text.section(QLatin1Char('('), -1).section(QLatin1Char(' '), 0, 0).toInt();
    EXPECT_GE(k, 1);
    EXPECT_LT(k, stranek);
    EXPECT_TRUE(d.JvNahled->pixmap().isNull());
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(" | ").toStdString();
}

struct tNastaveniTisku : iNastaveniProjektu {
    int32_t TiskRozliseni() const override { return 400; }
};

TEST(TiskRozvrzeni, TheResolutionStartsAtTheConfiguredOneAndFollowsThePrinter) {
    const tNastaveniTisku nastaveni;
    InstalujNastaveniProjektu(&nastaveni);
    tProjekt pr;
    tRozvrzeniTisku rt(&pr);
    rt.Sirka = 190 * kMm4;
    rt.Vyska = 277 * kMm4;
    {
        TTiskPudorysuForm d;
        d.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        d.Tiskarna().setResolution(1200);
        d.Nastav(&rt, &pr, false);
        // "Standardní rozlišení pro tisk půdorysu" of the program's settings
        EXPECT_EQ(d.ePouzitRozliseni->currentText(), QStringLiteral("400"));
        // a 300 dpi printer lowers it, and it blinks
        d.Tiskarna().setResolution(300);
        d.PrepocitejStranku();
        EXPECT_EQ(d.ePouzitRozliseni->currentText(), QStringLiteral("300"));
        EXPECT_EQ(d.Stranka.PouzitRozliseni, 300);
        EXPECT_FALSE(d.ePouzitRozliseni->styleSheet().isEmpty());
        d.show();
        UlozSnimek(d, QStringLiteral("layout_print_dialog_lowered_resolution.png"));
        // a better printer raises it again, up to the configured one only
        d.Tiskarna().setResolution(1200);
        d.PrepocitejStranku();
        EXPECT_EQ(d.ePouzitRozliseni->currentText(), QStringLiteral("400"));
        // a resolution the user typed stays on a printer that can print it
        d.ePouzitRozliseni->setCurrentText(QStringLiteral("200"));
        d.Tiskarna().setResolution(600);
        d.PrepocitejStranku();
        EXPECT_EQ(d.ePouzitRozliseni->currentText(), QStringLiteral("200"));
    }
    InstalujNastaveniProjektu(nullptr);
}

}  // namespace
