// "Tisk rozvržení tisku": the preview and the print of a sheet show the
// plants' numbers as the plan has them now, as the PDF export does.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_print_dialog.h"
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

}  // namespace
