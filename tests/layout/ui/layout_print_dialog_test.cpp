// "Tisk rozvržení tisku": the preview and the print of a sheet show the
// plants' numbers as the plan has them now, as the PDF export does; the
// resolution starts at the configured one and follows the printer's.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "document/project_services.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_print_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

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
