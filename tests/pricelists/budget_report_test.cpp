// The printed budget bases of the test garden: the plant rows with their
// prices and totals, the stakes, pits and mulching sections, the options
// that leave columns out, the Slovak report, and the PDF.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/number_format.h"
#include "pricelists/budget_base.h"
#include "pricelists/budget_report.h"
#include "support/budget_garden.h"
#include "support/outside_program.h"

namespace {

using namespace budget_test;

// Puts the texts of every page into one flat list, in page order. The tests then search it with
// QStringList::contains and count, which compare whole entries: "9" is found only as a text of its
// own, not inside "595".
QStringList TextyRozpoctu(const tPolozkyPodkladu& b) {
    const tSestava s = SestavaPodkladuProRozpocet(b);
    QStringList t;
    for (int i = 0; i < s.PocetStranek(); ++i) t << s.TextyStranky(i);
    return t;
}

// Texty() gives b a pointer to the project inside g, so g is declared before b and outlives it.
struct SestavaRozpoctu : ::testing::Test {
    tRozpoctovaZahrada g;
    tPodkladyProRozpocet_Nastaveni n;
    tPolozkyPodkladu b;
    void SetUp() override {
        n.Razeni = 1;
        n.RaditSkupiny = false;
    }
    // The report language is a program-wide setting, so it goes back to 0 here even after a failed
    // assertion; otherwise Slovak would carry over into later tests.
    void TearDown() override { PlantDbSettings().JazykSestavy = 0; }
    // Applies n and prepares the rows anew at each call, so a test can change an option or the
    // language and call it again.
    QStringList Texty() {
        b.Nastav(&g.z.pr, n);
        b.Priprav();
        return TextyRozpoctu(b);
    }
};

}  // namespace

TEST_F(SestavaRozpoctu, FourSectionsWithTheirTotals) {
    const QStringList t = Texty();
    for (const char* s : {"Podklady pro rozpočet", "Rostlinný materiál", "Kůly k rostlinám", "Jámy pro výsadbu",
                          "Mulčování", "Cornus mas", "Tilia cordata", "Celkem:", "Strana 1 z 1", "3x2,5 m"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // the unpriced limes: "?" as the unit price
    EXPECT_EQ(t.count(QStringLiteral("?")), 2);
    // 595 + 3450 + 4900 + 3200
    EXPECT_TRUE(t.contains(MenaText(12145))) << t.join(QLatin1Char('|')).toStdString();
    // 9 stakes of 2,5 m; 58 pits
    EXPECT_TRUE(t.contains(QStringLiteral("9")));
    // 5 dogwoods + 50 sage + 3 priced limes; the two unpriced limes add no pits.
    EXPECT_TRUE(t.contains(QStringLiteral("58")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("štěrk 8/16")));
}

TEST_F(SestavaRozpoctu, OptionsLeaveColumnsOutAndSlovakTranslates) {
    n.Cenik = n.Hmotnosti = n.Nazev = false;
    QStringList t = Texty();
    EXPECT_FALSE(t.contains(QString::fromUtf8("Ceník")));
    EXPECT_FALSE(t.contains(QStringLiteral("Hmot.")));
    EXPECT_FALSE(t.contains(QStringLiteral("Projekt:")));
    // The three options are still off, so the Slovak texts are checked in the report with fewer
    // columns.
    PlantDbSettings().JazykSestavy = 1;
    t = Texty();
    for (const char* s : {"Podklady pre rozpočet", "Rastliny", "Koly k rastlinám", "Výsadbové jamy", "Mulčovanie",
                          "Celkom:", "3x2,5 m"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

TEST_F(SestavaRozpoctu, WithWasteTheQuantitiesHaveTwoDecimalsAndStakesNone) {
    n.Ztratne = true;
    const QStringList t = Texty();
    // 5 dogwoods with 5 % waste give 5.25. The expected text is made with the user's number
    // format, so the test holds for either decimal separator.
    EXPECT_TRUE(t.contains(FormatFloatValue(QStringLiteral("%.2n"), 5.25, UserNumberFormat())));
    EXPECT_TRUE(t.contains(QStringLiteral("9")));  // stakes without waste
}

TEST_F(SestavaRozpoctu, ThePdfShowsThePages) {
    const tSestava s = [&] {
        b.Nastav(&g.z.pr, n);
        b.Priprav();
        return SestavaPodkladuProRozpocet(b);
    }();
    QTemporaryDir dir;
    // With the variable set the PDF remains for viewing; otherwise it is deleted together with the
    // temporary folder.
    const QString slozka =
        qEnvironmentVariableIsSet("FLORVANE_SCREENSHOTS") ? qEnvironmentVariable("FLORVANE_SCREENSHOTS") : dir.path();
    QDir().mkpath(slozka);
    const QString pdf = slozka + QStringLiteral("/budget_report.pdf");
    ASSERT_NO_THROW(s.UlozPdf(pdf));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // Without pdftotext the test ends as skipped, having checked only that the PDF was written.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP();
    const QString t = RunOutsideProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(t.contains(QString::fromUtf8("Rostlinný materiál"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Salvia nemorosa"))) << t.toStdString();
}
