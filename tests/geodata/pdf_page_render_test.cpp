// Pages of a PDF file as pictures: sizes in points, the raster at a
// resolution or at a pixel size, JPEG and PNG carrying the resolution, the
// automatic choice of the smaller encoding, and files that are no PDF, a
// missing page and a resolution far beyond the memory refused with a message.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>

#include "core/raster_memory_limit.h"
#include "geodata/pdf_page_render.h"
#include "platform/pdf_document.h"
#include "platform/system_memory.h"
#include "support/file_bytes.h"
#include "support/pdf_fixture.h"

namespace pdf_page_render_ns {

class PdfStranky : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        fSoubor = fDir.filePath(QStringLiteral("stranky.pdf"));
        ASSERT_TRUE(ZapisTestovaciPdf(fSoubor, {kA4Body, kA3Body}));
        QString chyba;
        fPdf = tPdfDokument::Otevri(fSoubor, chyba);
        ASSERT_NE(fPdf, nullptr) << chyba.toStdString();
    }
    QTemporaryDir fDir;
    QString fSoubor;
    std::unique_ptr<tPdfDokument> fPdf;
};

TEST_F(PdfStranky, PagesAndTheirSizes) {
    EXPECT_EQ(fPdf->PocetStranek(), 2);
    double w = 0, h = 0;
    ASSERT_TRUE(fPdf->VelikostStranky(0, w, h));
    EXPECT_NEAR(w, 595, 0.5);
    EXPECT_NEAR(h, 842, 0.5);
    ASSERT_TRUE(fPdf->VelikostStranky(1, w, h));
    EXPECT_NEAR(w, 842, 0.5);
    EXPECT_FALSE(fPdf->VelikostStranky(2, w, h));
    EXPECT_FALSE(fPdf->VelikostStranky(-1, w, h));
}

TEST_F(PdfStranky, ResolutionTextsAndPixelSizes) {
    const struct {
        const char* text;
        int dpi;
    } pripady[] = {{"300", 300}, {"abc", 300}, {"", 300}, {"20", 50}, {"20000", 10000}, {" 600 ", 600}};
    for (const auto& p : pripady) EXPECT_EQ(RozliseniImportuPdf(QString::fromLatin1(p.text)), p.dpi) << p.text;
    int64_t w = 0, h = 0;
    RozmerStrankyPx(595, 842, 300, w, h);
    EXPECT_EQ(w, 2479);
    EXPECT_EQ(h, 3508);
}

TEST_F(PdfStranky, TheBitmapHasTheResolutionsSizeOrTheGivenOneOnWhite) {
    QString chyba;
    const QImage a = PdfPageToBitmap(*fPdf, 0, 72, 0, 0, false, chyba);
    ASSERT_FALSE(a.isNull()) << chyba.toStdString();
    EXPECT_EQ(a.size(), QSize(595, 842));
    EXPECT_EQ(a.format(), QImage::Format_RGB888);
    EXPECT_EQ(a.pixelColor(5, 830), QColor(Qt::white));
    // the green area of the fixture at 10 % .. 60 % of the width
    const QColor zelena = a.pixelColor(200, 200);
    EXPECT_LT(zelena.red(), 80);
    EXPECT_GT(zelena.green(), 100);
    const QImage b = PdfPageToBitmap(*fPdf, 1, 0, 120, 170, false, chyba);
    EXPECT_EQ(b.size(), QSize(120, 170));
}

TEST_F(PdfStranky, JpegAndPngCarryTheResolution) {
    QString chyba;
    for (const bool png : {false, true}) {
        const QByteArray data = png ? PdfPageToPng(*fPdf, 0, 96, 0, 0, false, chyba)
                                    : PdfPageToJpeg(*fPdf, 0, 96, 0, 0, false, chyba);
        ASSERT_FALSE(data.isEmpty()) << chyba.toStdString();
        QBuffer b;
        b.setData(data);
        QImageReader r(&b);
        EXPECT_EQ(r.format(), png ? QByteArray("png") : QByteArray("jpeg"));
        const QImage obr = r.read();
        EXPECT_EQ(obr.size(), QSize(793, 1123));
        EXPECT_NEAR(obr.dotsPerMeterX() * 0.0254, 96, 0.5) << png;
    }
}

TEST(PdfVyber, TheAutomaticChoiceKeepsTheJpegUnlessThePngIsStrictlySmaller) {
    const QByteArray j(100, 'j'), p(100, 'p'), mensi(99, 'p');
    EXPECT_EQ(&MensiZJpgAPng(j, p), &j);
    EXPECT_EQ(&MensiZJpgAPng(j, mensi), &mensi);
    EXPECT_EQ(&MensiZJpgAPng(j, QByteArray()), &j);
}

TEST_F(PdfStranky, AMissingPageAndAHugeResolutionAreRefusedBeforeDrawing) {
    QString chyba;
    EXPECT_TRUE(PdfPageToBitmap(*fPdf, 5, 300, 0, 0, false, chyba).isNull());
    EXPECT_FALSE(chyba.isEmpty());
    {
        const tOmezeniPametiRastru omezeni(50 * 1000 * 1000);
        EXPECT_TRUE(PdfPageToJpeg(*fPdf, 0, 10000, 0, 0, false, chyba).isEmpty());
        EXPECT_TRUE(chyba.startsWith(QString::fromUtf8("Obrázek o rozměru 82639 x 116944 px"))) << chyba.toStdString();
    }
    // at the system's own limit 10,000 dpi of an A4 page (about 68 GB while drawing) is refused too
    if (PametRastru(82639, 116944, 7) > NejvetsiPametRastru()) {
        EXPECT_TRUE(PdfPageToBitmap(*fPdf, 0, 10000, 0, 0, false, chyba).isNull());
        EXPECT_FALSE(chyba.isEmpty());
    }
}

/// A one-page PDF whose content is aObsah, written with its cross references.
QByteArray PdfSObsahem(const QByteArray& aObsah) {
    QByteArray pdf("%PDF-1.4\n");
    std::vector<qsizetype> mista;
    auto objekt = [&](const QByteArray& telo) {
        mista.push_back(pdf.size());
        pdf += QByteArray::number(qsizetype(mista.size())) + " 0 obj\n" + telo + "\nendobj\n";
    };
    objekt("<< /Type /Catalog /Pages 2 0 R >>");
    objekt("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    objekt("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>");
    objekt("<< /Length " + QByteArray::number(aObsah.size()) + " >>\nstream\n" + aObsah + "\nendstream");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (qsizetype m : mista) pdf += QByteArray::number(m).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// A page of 300,000 nested graphics states (600 kB) takes well over a
// gigabyte inside the library: the drawing stops once it has taken what
// the memory allows, with a message, and the process has not grown by much more.
TEST(PdfSoubory, APageWhoseDrawingTakesMoreMemoryThanThereIsStopsWithAMessage) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("vnorene.pdf"));
    const QByteArray ctverec("0 0 1 rg 10 10 100 100 re f");
    QByteArray obsah;
    for (int i = 0; i < 300000; ++i) obsah += "q ";
    obsah += ctverec;
    ASSERT_TRUE(WriteFileBytes(soubor, PdfSObsahem(obsah)));
    QString chyba;
    const std::unique_ptr<tPdfDokument> pdf = tPdfDokument::Otevri(soubor, chyba);
    ASSERT_NE(pdf, nullptr) << chyba.toStdString();
    const tOmezeniPametiRastru omezeni(100 * 1000 * 1000);
    const int64_t pred = RezidentniPametProcesu();
    EXPECT_TRUE(PdfPageToBitmap(*pdf, 0, 72, 0, 0, false, chyba).isNull());
    EXPECT_LT(RezidentniPametProcesu() - pred, int64_t(400) * 1000 * 1000);
    EXPECT_EQ(chyba, QString::fromUtf8("Stránku 1 dokumentu PDF nelze vykreslit: její kreslení potřebuje více než "
                                       "%1 MB paměti, které jsou k dispozici. Dokument je nejspíš poškozený.")
                         .arg(QLocale().toString(100.0, 'f', 1)));
    // the same drawing of a page of a few states is whole
    ASSERT_TRUE(WriteFileBytes(soubor, PdfSObsahem("q q q " + ctverec + " Q Q Q")));
    const std::unique_ptr<tPdfDokument> maly = tPdfDokument::Otevri(soubor, chyba);
    ASSERT_NE(maly, nullptr);
    const QImage obr = PdfPageToBitmap(*maly, 0, 72, 0, 0, false, chyba);
    ASSERT_FALSE(obr.isNull()) << chyba.toStdString();
    EXPECT_EQ(obr.pixelColor(50, 150), QColor(0, 0, 255));
}

TEST(PdfSoubory, FilesThatAreNoPdfAreNamedInTheMessage) {
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("ne.pdf"));
    ASSERT_TRUE(WriteFileBytes(text, QByteArray("%PDF-1.4\nnot really a document")));
    const QString prazdny = dir.filePath(QStringLiteral("prazdny.pdf"));
    ASSERT_TRUE(WriteFileBytes(prazdny, QByteArray()));
    for (const QString& f : {text, prazdny, dir.filePath(QStringLiteral("chybi.pdf"))}) {
        QString chyba;
        EXPECT_EQ(tPdfDokument::Otevri(f, chyba), nullptr) << f.toStdString();
        EXPECT_FALSE(chyba.isEmpty());
    }
    QString chyba;
    tPdfDokument::Otevri(text, chyba);
    EXPECT_EQ(chyba, QString::fromUtf8("Soubor \"ne.pdf\" nelze otevřít jako dokument PDF (soubor je poškozený nebo "
                                       "není ve formátu PDF)."));
}

}  // namespace pdf_page_render_ns
