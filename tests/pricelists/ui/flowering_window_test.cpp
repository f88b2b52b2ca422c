// The flowering overview window: the rows of the project's plants, the
// greyed columns, Storno against OK for the stored options, the printed
// overview and the spreadsheet.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QTableWidget>
#include <QTemporaryDir>

#include "elements/plants/perennial.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "pricelists/ui/flowering_window.h"
#include "support/dialog_test_steps.h"

namespace {

using namespace plant_test;

struct OknoKveteni : ::testing::Test {
    tZahrada z;
    void SetUp() override {
        z.Pridej<tKvetina>(kTrvalka, 0, 0)->BarvaKvetuBgra = 0xFF7A3FB0u;
        z.Pridej<tRostlina>(kListnac, 5, 0);
        z.pr.PrehledKveteni.Zpracovat = tPrehledKveteni_Nastaveni::tZpracovat::zVsechnyVProjektu;
    }
};

}  // namespace

TEST_F(OknoKveteni, RowsOptionsAndOutputs) {
    TPrehledKveteniForm w;
    w.Nastav(&z.pr);
    w.show();
    ASSERT_NE(w.Prehled, nullptr);
    ASSERT_GE(w.Prehled->Count(), 1);
    int salvia = -1;
    for (int i = 0; i < w.Prehled->Count(); ++i)
        if ((*w.Prehled)[i].Lat == QStringLiteral("Salvia nemorosa")) salvia = i;
    ASSERT_GE(salvia, 0);
    EXPECT_EQ(w.GrPrehledKveteni->item(salvia, 1)->text(), QStringLiteral("Salvia nemorosa"));
    // flowering in June to August: those months filled with the main colour
    EXPECT_TRUE(KveteVMesiciZaznamu((*w.Prehled)[salvia], 7));
    EXPECT_FALSE(KveteVMesiciZaznamu((*w.Prehled)[salvia], 3));
    EXPECT_EQ((*w.Prehled)[salvia].HlavniBarvaKvetuBgra(7), 0xFF7A3FB0u);
    const QImage obraz = w.GrPrehledKveteni->viewport()->grab().toImage();
    const auto bunka = [&](int m) { return w.GrPrehledKveteni->visualRect(w.GrPrehledKveteni->model()->index(salvia, 3 + m)); };
    EXPECT_EQ(obraz.pixelColor(bunka(7).topLeft() + QPoint(3, 3)), QColor(0x7A, 0x3F, 0xB0));
    EXPECT_NE(obraz.pixelColor(bunka(3).topLeft() + QPoint(3, 3)), QColor(0x7A, 0x3F, 0xB0));
    UlozSnimek(w, QStringLiteral("flowering_window.png"));


    // the number column greyed in the window, left out of the report
    w.eUvadetCislo->click();
    EXPECT_EQ(w.GrPrehledKveteni->item(salvia, 0)->foreground().color(), QColor(192, 192, 192));
    const tSestava s = SestavaPrehleduKveteni(*w.Prehled, w.Nastaveni, &z.pr);
    const QStringList t = s.TextyStranky(0);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Přehled kvetení rostlin")));
    EXPECT_TRUE(t.contains(QStringLiteral("Salvia nemorosa")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Číslo")));
    EXPECT_TRUE(t.contains(QStringLiteral("12.")));

    QTemporaryDir d;
    const QString xlsx = d.filePath(QStringLiteral("kveteni.xlsx"));
    ASSERT_NO_THROW(w.aExcelExecute(xlsx));
    EXPECT_TRUE(QFileInfo::exists(xlsx));
    if (qEnvironmentVariableIsSet("FLORVANE_SCREENSHOTS"))
        s.UlozPdf(qEnvironmentVariable("FLORVANE_SCREENSHOTS") + QStringLiteral("/flowering_report.pdf"));

    // Storno keeps the project's options, OK stores them
    w.reject();
    EXPECT_TRUE(z.pr.PrehledKveteni.UvadetCislo);
    TPrehledKveteniForm w2;
    w2.Nastav(&z.pr);
    w2.show();
    w2.eUvadetVysku->click();
    w2.aOkExecute();
    EXPECT_FALSE(z.pr.PrehledKveteni.UvadetVysku);
}
