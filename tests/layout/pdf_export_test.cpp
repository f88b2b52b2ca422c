// PDF export of sheets: proposed file names, page sizes in points, and a
// real file: the page size pdfinfo reports, the creator, the texts that
// pdftotext finds (texts stay texts), one page per sheet, nothing left on
// the disk when the resolution is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "document/project.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/free_text.h"
#include "layout/layout_print_area.h"
#include "layout/layout_services.h"
#include "layout/pdf_export.h"
#include "layout/print_layout_sheet.h"
#include "support/painter_pages.h"
#include "support/qt_printers.h"
#include "support/outside_program.h"

namespace {

/// Whether a line of a tool's report matches the pattern (pdfinfo pads its
/// labels with a varying number of blanks).
bool Obsahuje(const QString& aVystup, const QString& aVzor) {
    return QRegularExpression(aVzor, QRegularExpression::MultilineOption).match(aVystup).hasMatch();
}

TEST(NazevPdf, Navrhy) {
    tRozvrzeniTisku a, c, prazdny;
    a.Nazev = QStringLiteral("A/B");
    c.Nazev = QStringLiteral("C");
    prazdny.Nazev.clear();
    const std::vector<tRozvrzeniTisku*> tri = {&a, &c, &prazdny};
    const QString prj = QStringLiteral("/tmp/zahrada.prj");
    EXPECT_EQ(ProposePdfFileName(prj, tri, 0, true, {}), QStringLiteral("zahrada - A_B.pdf"));
    EXPECT_EQ(ProposePdfFileName(prj, tri, 1, true, {}), QStringLiteral("zahrada - C.pdf"));
    EXPECT_EQ(ProposePdfFileName(prj, tri, 2, true, {}), QStringLiteral("zahrada - .pdf"));
    EXPECT_EQ(ProposePdfFileName(QString(), {&a}, 0, false, QString::fromUtf8("Návrh")),
              QString::fromUtf8("projekt - Návrh.pdf"));
    EXPECT_EQ(ProposePdfFileName(prj, tri, 0, false, QString::fromUtf8("Návrh")), QStringLiteral("zahrada.pdf"));
}

TEST(NazevPdf, VelikostStranky) {
    tRozvrzeniTisku r;
    r.Sirka = 297 * kMm4;
    r.Vyska = 210 * kMm4;
    int w = 0, h = 0;
    VelikostStrankyPdf(r, tMoznostiExportuPdf(), w, h);
    EXPECT_EQ(w, 899);
    EXPECT_EQ(h, 652);
}

class ExportPdf : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        ASSERT_TRUE(fSlozka.isValid());
    }
    void TearDown() override {
        for (uint16_t k : {kKodRozvrzeniTisku, kKodOblastTiskuVTisku}) RegisterElementFactory(k, nullptr);
    }
    tRozvrzeniTisku* List(const char* aText, double w, double h) {
        auto* r = new tRozvrzeniTisku(&fProjekt);
        r->Sirka = MmNaMm4(w);
        r->Vyska = MmNaMm4(h);
        auto* t = new tVolnyText(&fProjekt);
        r->Prvky.Add(t, true);
        t->Changed(tTypZmeny::chNovy, 0, 0);  // a new text on a sheet: the sheet's box
        t->Text = QString::fromUtf8(aText);
        t->Velikost = 8;
        t->X = -w / 2 + 20;
        t->Y = 0;
        fProjekt.Rozvrzeni.Add(r, true);
        return r;
    }
    tAnnotationTypes fTypy;
    tProjekt fProjekt;
    QTemporaryDir fSlozka;
};

TEST_F(ExportPdf, StrankaMaVelikostListuSOkrajiATextJeText) {
    tRozvrzeniTisku* r = List("Zahrada Horákových", 297, 210);
    const QString soubor = fSlozka.filePath(QStringLiteral("list.pdf"));
    QString chyba;
    tMoznostiExportuPdf m;
    m.vyb_Titul = QStringLiteral("Plán");
    ASSERT_TRUE(ZapisRozvrzeniDoPdf(soubor, {r}, &fProjekt, m, chyba)) << chyba.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    const QString info = RunOutsideProgram(QStringLiteral("pdfinfo"), {soubor});
    EXPECT_TRUE(Obsahuje(info, QStringLiteral("^Creator:\\s+Florvane 6\\.28$"))) << info.toStdString();
    EXPECT_TRUE(Obsahuje(info, QStringLiteral("^Page size:\\s+899 x 652 pts"))) << info.toStdString();
    EXPECT_TRUE(Obsahuje(info, QStringLiteral("^Pages:\\s+1$"))) << info.toStdString();
    const QString text = RunOutsideProgram(QStringLiteral("pdftotext"), {soubor, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QString::fromUtf8("Zahrada Horákových"))) << text.toStdString();
}

TEST_F(ExportPdf, KazdyListJednaStranka) {
    tRozvrzeniTisku* a = List("první", 200, 250);
    tRozvrzeniTisku* b = List("druhý", 400, 300);
    const QString soubor = fSlozka.filePath(QStringLiteral("dva.pdf"));
    QString chyba;
    ASSERT_TRUE(ZapisRozvrzeniDoPdf(soubor, {a, b}, &fProjekt, tMoznostiExportuPdf(), chyba));
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    const QString info = RunOutsideProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                           QStringLiteral("-l"), QStringLiteral("2"), soubor});
    EXPECT_TRUE(Obsahuje(info, QStringLiteral("^Pages:\\s+2$"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("624 x 765 pts"))) << info.toStdString();   // 220 x 270 mm
    EXPECT_TRUE(info.contains(QStringLiteral("1191 x 907 pts"))) << info.toStdString();  // 420 x 320 mm
}

TEST_F(ExportPdf, ObrovskeRozliseniSeOdmitneSeZpravou) {
    tRozvrzeniTisku* a = List("x", 200, 250);
    const QString soubor = fSlozka.filePath(QStringLiteral("velky.pdf"));
    tMoznostiExportuPdf m;
    m.vyb_PouzitRozliseni = 1000000;
    QString chyba;
    EXPECT_FALSE(ZapisRozvrzeniDoPdf(soubor, {a}, &fProjekt, m, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("10000")));
    EXPECT_FALSE(QFile::exists(soubor));
}

}  // namespace
