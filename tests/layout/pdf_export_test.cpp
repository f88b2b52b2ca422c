// PDF export of sheets: proposed file names, page sizes in points, and a
// real file: the page size pdfinfo reports, the creator, the texts that
// pdftotext finds (texts stay texts), one page per sheet, nothing left on
// the disk when the resolution is refused. The drawing of a print area's
// plan reports to the progress while it runs, and a stop there or after the
// page leaves the old file of the name untouched.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/picture_element.h"
#include "layout/layout_print_area.h"
#include "layout/layout_services.h"
#include "layout/pdf_export.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"
#include "support/painter_pages.h"
#include "support/qt_printers.h"
#include "support/fake_user_interaction.h"
#include "support/outside_program.h"
#include "support/save_faults.h"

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

/// The export's dialogs answered at once: the options as they come, the file in the folder.
class tDialogyDoSouboru : public iDialogyExportuPdf {
public:
    explicit tDialogyDoSouboru(QString aSoubor) : fSoubor(std::move(aSoubor)) {}
    bool MoznostiExportu(const std::vector<tRozvrzeniTisku*>&, tProjekt&, bool, tMoznostiExportuPdf&) const override {
        return true;
    }
    bool SouborPdf(const QString&, const QString&, QString& aZvoleny) const override {
        aZvoleny = fSoubor;
        return true;
    }
    QString fSoubor;
};

// The export brings the project up to date first, as the DXF export does:
// the sheets show the plants' numbers as the plan has them now, not as
// they were last recomputed (a number of a plant no longer in the plan stays
// out of the legend).
TEST_F(ExportPdf, TheExportRecomputesThePlantNumbersFirst) {
    tRozvrzeniTisku* r = List("Zahrada", 297, 210);
    fProjekt.CislaRostlinProjektu().Cisla.PridejPolozku(5, 1);  // a plant the plan no longer has
    const tDialogyDoSouboru dialogy(fSlozka.filePath(QStringLiteral("zahrada.pdf")));
    InstalujDialogyExportuPdf(&dialogy);
    FakeUser().Reset();
    Export_Pdf2(fProjekt, {r}, false);
    InstalujDialogyExportuPdf(nullptr);
    EXPECT_TRUE(QFileInfo::exists(dialogy.fSoubor));
    ASSERT_FALSE(FakeUser().fWarnings.isEmpty());
    EXPECT_TRUE(FakeUser().fWarnings.last().startsWith(QString::fromUtf8("Export do .PDF dokončen.")));
    EXPECT_EQ(fProjekt.CislaRostlinProjektu().Cisla.Count(), 0);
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

namespace {

/// A sheet of the size with a print area of a plan area that fills most of it
/// at the scale, framed in black; the print area's plan size in metres.
struct tListSOblasti {
    tRozvrzeniTisku* List = nullptr;
    tOblastTiskuVTisku* Oblast = nullptr;
    double SirkaM = 0, VyskaM = 0;
};

class ExportPdfOblasti : public ExportPdf {
protected:
    tListSOblasti ListSOblasti(double w, double h, double aMeritko) {
        tListSOblasti v;
        auto* ramec = new tRamec(&fProjekt);
        // whole metres, so the area's size on the sheet is a round length
        v.SirkaM = std::floor(w * 0.7 * aMeritko / 1000);
        v.VyskaM = std::floor(h * 0.7 * aMeritko / 1000);
        ramec->X = 3;
        ramec->Y = 50;
        ramec->Sirka = v.SirkaM;
        ramec->Vyska = v.VyskaM;
        ramec->SetIdPrvku(++fPosledniId);
        fProjekt.VsechnyPrvky.Add(ramec, true);
        v.List = new tRozvrzeniTisku(&fProjekt);
        v.List->Sirka = MmNaMm4(w);
        v.List->Vyska = MmNaMm4(h);
        v.List->TisknoutRamecek = false;
        v.List->TisknoutHraniceA4 = false;
        v.List->PresahZnacky = false;
        fProjekt.Rozvrzeni.Add(v.List, true);
        v.Oblast = new tOblastTiskuVTisku(&fProjekt);
        v.List->Prvky.Add(v.Oblast, true);
        v.Oblast->CisloRamce = ramec->IdPrvku();
        v.Oblast->Meritko = aMeritko;
        // the area's bottom left corner 10 mm off the sheet's
        v.Oblast->X = -w / 2 + 10;
        v.Oblast->Y = -h / 2 + 10 + v.VyskaM * 1000 / aMeritko;
        v.Oblast->Changed(tTypZmeny::chNovy, 0, 0);
        return v;
    }
    int32_t fPosledniId = 100;
};

TEST_F(ExportPdfOblasti, RamecekOblastiJeUzavrenyStrankaMaVelikostListuSOkrajiADelkaSedi) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    struct tPripad {
        const char* Nazev;
        double w, h;
    };
    const tPripad listy[] = {{"A4", 210, 297}, {"A3", 420, 297}, {"A1", 841, 594}};
    const double meritka[] = {100, 150, 200};
    const int dpi = 72;
    for (const tPripad& l : listy)
        for (const double m : meritka) {
            SCOPED_TRACE(std::string(l.Nazev) + " 1:" + std::to_string(int(m)));
            const tListSOblasti p = ListSOblasti(l.w, l.h, m);
            const QString soubor = fSlozka.filePath(QStringLiteral("%1_%2.pdf").arg(l.Nazev).arg(int(m)));
            tMoznostiExportuPdf moznosti;
            moznosti.vyb_OkrajLevyMm = 12 * kMm4;
            moznosti.vyb_OkrajHorniMm = 8 * kMm4;
            moznosti.vyb_OkrajPravyMm = 6 * kMm4;
            moznosti.vyb_OkrajDolniMm = 14 * kMm4;
            QString chyba;
            ASSERT_TRUE(ZapisRozvrzeniDoPdf(soubor, {p.List}, &fProjekt, moznosti, chyba)) << chyba.toStdString();
            const QSizeF pt = PdfPageSizePts(soubor);
            EXPECT_NEAR(pt.width(), std::lround((l.w + 18) / 25.4 * 72), 0.6);
            EXPECT_NEAR(pt.height(), std::lround((l.h + 22) / 25.4 * 72), 0.6);
            const QImage obraz = RenderPdfPage(soubor, dpi);
            ASSERT_FALSE(obraz.isNull());
            // the frame's edges on the page: the sheet at the left and top margins
            const double px = dpi / 25.4;
            const double wMm = p.SirkaM * 1000 / m, hMm = p.VyskaM * 1000 / m;
            const double x1 = (12 + 10) * px, x2 = (12 + 10 + wMm) * px;
            const double y2 = (8 + l.h - 10) * px, y1 = (8 + l.h - 10 - hMm) * px;
            const auto tmavy = [&](double x, double y) {
                for (int d = -2; d <= 2; ++d) {
                    const int xi = int(std::lround(x)), yi = int(std::lround(y));
                    if (qGray(obraz.pixel(std::clamp(xi + (x == x1 || x == x2 ? d : 0), 0, obraz.width() - 1),
                                          std::clamp(yi + (y == y1 || y == y2 ? d : 0), 0, obraz.height() - 1))) < 128)
                        return true;
                }
                return false;
            };
            for (double t = 0.1; t < 0.95; t += 0.1) {
                EXPECT_TRUE(tmavy(x1 + t * (x2 - x1), y1)) << "top edge at " << t;
                EXPECT_TRUE(tmavy(x1 + t * (x2 - x1), y2)) << "bottom edge at " << t;
                EXPECT_TRUE(tmavy(x1, y1 + t * (y2 - y1))) << "left edge at " << t;
                EXPECT_TRUE(tmavy(x2, y1 + t * (y2 - y1))) << "right edge at " << t;
            }
            // the frame's width, a whole number of metres at the scale, measured across its middle
            const int y = int(std::lround((y1 + y2) / 2));
            int levy = -1, pravy = -1;
            for (int x = 0; x < obraz.width(); ++x)
                if (qGray(obraz.pixel(x, y)) < 128) {
                    if (levy < 0) levy = x;
                    pravy = x;
                }
            EXPECT_NEAR((pravy - levy) / px, wMm, 0.8);
        }
}

}  // namespace

namespace {

/// The lines of pdfimages' list after its two heading lines.
QStringList ObrazkyPdf(const QString& aSoubor) {
    QStringList radky = RunOutsideProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), aSoubor})
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return radky.mid(2);
}

TEST_F(ExportPdf, ObrazkyJakoJpgJenNaPreniAPismaVlozenaJenPouziteZnaky) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        GTEST_SKIP() << "pdfimages or pdffonts is not installed";
    tRozvrzeniTisku* r = List("Zahrada Horákových", 210, 297);
    // a photo-like picture on the sheet: a colour gradient
    QImage foto(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) foto.setPixel(x, y, qRgb(x * 2, y * 3, 128));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(foto.save(&b, "PNG"));
    auto* obrazek = new tObrazekVProjektu(&fProjekt);
    obrazek->VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, png);
    obrazek->Sirka = 60;
    obrazek->Vyska = 40;
    obrazek->Y = 60;
    r->Prvky.Add(obrazek, true);
    for (const bool jpg : {false, true}) {
        SCOPED_TRACE(jpg ? "JPEG" : "lossless");
        const QString soubor = fSlozka.filePath(jpg ? QStringLiteral("jpg.pdf") : QStringLiteral("bez.pdf"));
        tMoznostiExportuPdf m;
        m.vyb_JpgPouzit = jpg;
        QString chyba;
        ASSERT_TRUE(ZapisRozvrzeniDoPdf(soubor, {r}, &fProjekt, m, chyba)) << chyba.toStdString();
        const QStringList obrazky = ObrazkyPdf(soubor);
        ASSERT_FALSE(obrazky.isEmpty());
        for (const QString& o : obrazky) {
            // page num type width height color comp bpc enc ...
            const QStringList sloupce = o.simplified().split(QLatin1Char(' '));
            ASSERT_GT(sloupce.size(), 8) << o.toStdString();
            if (sloupce[2] != QStringLiteral("image")) continue;  // a soft mask
            EXPECT_EQ(sloupce[8], jpg ? QStringLiteral("jpeg") : QStringLiteral("image")) << o.toStdString();
        }
        // every font embedded ("emb" yes): the writer keeps only the glyphs used, so the
        // whole file stays far below one font's file (a text face is some 300 KB and more)
        const QStringList fonty = RunOutsideProgram(QStringLiteral("pdffonts"), {soubor})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        ASSERT_FALSE(fonty.isEmpty());
        for (const QString& f : fonty)
            EXPECT_TRUE(QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"))
                            .match(f)
                            .hasMatch())
                << f.toStdString();
        EXPECT_LT(QFileInfo(soubor).size(), 120 * 1024);
    }
}

}  // namespace

namespace {

/// The parts an export reported; it answers "stop" from the Zastavit-th report on (never at 0).
class tPrubehPdfTestu : public iPrubehPrace {
public:
    bool Pokracovat(int aPromile) override {
        Hlaseni.push_back(aPromile);
        return Zastavit <= 0 || int(Hlaseni.size()) < Zastavit;
    }
    void NastavText(const QString& aText) override { Texty << aText; }
    std::vector<int> Hlaseni;
    QStringList Texty;
    int Zastavit = 0;
};

}  // namespace

TEST_F(ExportPdfOblasti, ThePlanOfAPrintAreaReportsWhileDrawnAndAStopKeepsTheOldFile) {
    // 20,000 circles on A1 at 1:200: the drawing of the plan takes many slices
    const tListSOblasti p = ListSOblasti(841, 594, 200);
    for (int i = 0; i < 20000; ++i) {
        auto* k = new tKresleniKruznice(&fProjekt);
        k->X = 3 + std::fmod(i * 0.37, p.SirkaM);
        k->Y = 50 - std::fmod(i * 0.53, p.VyskaM);
        k->Polomer = 0.3;
        k->SetIdPrvku(++fPosledniId);
        fProjekt.VsechnyPrvky.Add(k, true);
    }
    const QString soubor = fSlozka.filePath(QStringLiteral("park.pdf"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    for (const int zastavit : {1, 2, 3}) {
        SCOPED_TRACE(zastavit);
        tPrubehPdfTestu prubeh;
        prubeh.Zastavit = zastavit;
        QString chyba;
        EXPECT_THROW(ZapisRozvrzeniDoPdf(soubor, {p.List}, &fProjekt, tMoznostiExportuPdf(), chyba, &prubeh),
                     tExportPdfPrerusen);
        EXPECT_EQ(int(prubeh.Hlaseni.size()), zastavit) << "nothing asks again once stopped";
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("stary"));
        EXPECT_TRUE(LeftoverTemporaryFiles(fSlozka.path()).isEmpty());
    }
    // to the end: the plan's drawing reported between the sheet's two reports
    tPrubehPdfTestu prubeh;
    size_t listy = 0;
    QString chyba;
    ASSERT_TRUE(ZapisRozvrzeniDoPdf(soubor, {p.List}, &fProjekt, tMoznostiExportuPdf(), chyba, &prubeh, [&](size_t) {
        ++listy;
    })) << chyba.toStdString();
    EXPECT_EQ(listy, 1u);
    EXPECT_GT(prubeh.Hlaseni.size(), 3u);
    EXPECT_TRUE(std::all_of(prubeh.Hlaseni.begin(), prubeh.Hlaseni.end(), [](int v) { return v < 0; }))
        << "how far a sheet's drawing is cannot be told";
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    const QString info = RunOutsideProgram(QStringLiteral("pdfinfo"), {soubor});
    EXPECT_TRUE(Obsahuje(info, QStringLiteral("^Pages:\\s+1$"))) << info.toStdString();
}
