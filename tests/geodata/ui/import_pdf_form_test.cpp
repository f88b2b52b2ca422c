// "Vložení souboru ve formátu PDF": the page information of A4 and of a
// larger second page, the resolution texts, a one-page document, OK only
// once the preview of the wanted page is shown, the three formats, and a
// resolution beyond the memory (red label, warning, nothing returned).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "core/raster_memory_limit.h"
#include "geodata/ui/import_pdf_form.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/pdf_fixture.h"

namespace import_pdf_form_ns {

class ImportPdf : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        fJedna = fDir.filePath(QStringLiteral("a4.pdf"));
        fDve = fDir.filePath(QStringLiteral("a4_a3.pdf"));
        ASSERT_TRUE(ZapisTestovaciPdf(fJedna, {kA4Body}));
        ASSERT_TRUE(ZapisTestovaciPdf(fDve, {kA4Body, kA3Body}));
        FakeUser().Reset();
        fF.resize(760, 520);
    }
    // The text uses the default locale, so the expected decimal sign follows the machine the test
    // runs on.
    QString Cislo(double v, int mista) { return QLocale().toString(v, 'f', mista); }
    QTemporaryDir fDir;
    QString fJedna, fDve;
    TImportPdfForm fF;
};

TEST_F(ImportPdf, AnA4PageShowsItsSizePixelsAndMemory) {
    EXPECT_EQ(fF.eSoubor->text(), QStringLiteral("-"));
    EXPECT_FALSE(fF.bOk->isEnabled());
    fF.OtevriSoubor(fJedna);
    EXPECT_EQ(fF.eSoubor->text(), QStringLiteral("a4.pdf"));
    EXPECT_EQ(fF.eSoubor->toolTip(), fJedna);
    EXPECT_EQ(fF.ePocetStranek->text(), QStringLiteral("1"));
    EXPECT_EQ(fF.eSirka->text(), QStringLiteral("210"));
    EXPECT_EQ(fF.eVyska->text(), QStringLiteral("297"));
    // The pixels come from the page size in points, not from the rounded millimetres: 595 * 300 /
    // 72 gives 2479, while 210 mm would give 2480.
    EXPECT_EQ(fF.eRozmer->text(), QStringLiteral("2479 x 3508"));
    // Three bytes for a pixel and a million bytes for a MB: 2479 * 3508 * 3 is about 26.1 million.
    EXPECT_EQ(fF.ePametMB->text(), Cislo(26.1, 1));
    EXPECT_FALSE(fF.eStranka->isEnabled());  // one page
    EXPECT_EQ(fF.AktualniNahled, 1);
    EXPECT_TRUE(fF.bOk->isEnabled());
    EXPECT_FALSE(fF.imgNahled->pixmap().isNull());
    // Each wait state begun while the file was opened has been ended again.
    EXPECT_EQ(FakeUser().fWaitDepth, 0);
}

TEST_F(ImportPdf, ResolutionTextsAreReadAsTheDialogSays) {
    fF.OtevriSoubor(fJedna);
    // Text that is no number counts as 300. A number is held between 50 and 10000: 20 gives 595 *
    // 50 / 72 = 413 pixels, and 20000 gives 595 * 10000 / 72 = 82639. At 72 a pixel is one point.
    const struct {
        const char* text;
        const char* rozmer;
    } pripady[] = {{"abc", "2479 x 3508"}, {"20", "413 x 585"}, {"72", "595 x 842"}, {"20000", "82639 x 116944"}};
    for (const auto& p : pripady) {
        fF.ePouzitRozliseni->setCurrentText(QString::fromLatin1(p.text));
        EXPECT_EQ(fF.eRozmer->text(), QString::fromLatin1(p.rozmer)) << p.text;
    }
}

TEST_F(ImportPdf, TheSecondLargerPageGivesItsOwnSizeOnceItsPreviewIsShown) {
    fF.OtevriSoubor(fDve);
    EXPECT_TRUE(fF.eStranka->isEnabled());
    EXPECT_EQ(fF.eStranka->maximum(), 2);
    fF.eStranka->setValue(2);
    EXPECT_EQ(fF.eSirka->text(), QStringLiteral("297"));
    EXPECT_EQ(fF.eVyska->text(), QStringLiteral("420"));
    // The size labels change at once, but the preview waits for the timer. OK depends on the
    // preview, so it has to be renewed before the dialog can be confirmed.
    EXPECT_TRUE(fF.tmObnovitNahled->isActive());
    fF.ObnovNahled();  // the timer's 150 ms
    EXPECT_EQ(fF.AktualniNahled, 2);
    ASSERT_TRUE(fF.bOk->isEnabled());
    // The low resolution keeps the picture small: 842 * 50 / 72 gives the 585 pixels of width
    // checked at the end.
    fF.ePouzitRozliseni->setCurrentText(QStringLiteral("50"));
    fF.eFormatPng->setChecked(true);
    fF.aOKExecute();
    EXPECT_EQ(fF.result(), QDialog::Accepted);
    EXPECT_TRUE(fF.vyb_Vystup.startsWith("\x89PNG"));
    EXPECT_NEAR(fF.vyb_PuvodniSirkaMm, 297, 0.2);
    // The returned size is not rounded to whole millimetres as the label is, hence 420.2 here and
    // 420 above.
    EXPECT_NEAR(fF.vyb_PuvodniVyskaMm, 420.2, 0.2);
    const QImage obr = QImage::fromData(fF.vyb_Vystup);
    EXPECT_EQ(obr.size(), QSize(585, 827));
}

TEST_F(ImportPdf, JpegByDefaultAndTheSmallerOfBothAutomatically) {
    fF.OtevriSoubor(fJedna);
    fF.ePouzitRozliseni->setCurrentText(QStringLiteral("50"));
    fF.aOKExecute();
    EXPECT_TRUE(fF.vyb_Vystup.startsWith("\xFF\xD8")) << "JPEG";
    // A second dialog is used because the first has already been accepted.
    TImportPdfForm g;
    g.OtevriSoubor(fJedna);
    g.ePouzitRozliseni->setCurrentText(QStringLiteral("50"));
    g.eFormatAuto->setChecked(true);
    g.aOKExecute();
    // the fixture's flat colours make the PNG the smaller one
    EXPECT_TRUE(g.vyb_Vystup.startsWith("\x89PNG"));
}

TEST_F(ImportPdf, AResolutionBeyondTheMemoryIsRedAndRefusedWithItsMessage) {
    // The limit of 100 million bytes lies between the two cases: the page needs about 26 million
    // at 300 and about 29 thousand million at 10000.
    const tOmezeniPametiRastru omezeni(100 * 1000 * 1000);
    fF.OtevriSoubor(fJedna);
    // The usual colour is read before the limit is passed, as it depends on the style, and is
    // compared again once the resolution is back at 300.
    const QColor normalni = fF.ePametMB->palette().color(QPalette::WindowText);
    fF.ePouzitRozliseni->setCurrentText(QStringLiteral("10000"));
    EXPECT_EQ(fF.ePametMB->palette().color(QPalette::WindowText), QColor(Qt::red));
    fF.aOKExecute();
    EXPECT_NE(fF.result(), QDialog::Accepted);
    EXPECT_TRUE(fF.vyb_Vystup.isEmpty());
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Obrázek o rozměru 82639 x 116944 px")));
    fF.ePouzitRozliseni->setCurrentText(QStringLiteral("300"));
    EXPECT_EQ(fF.ePametMB->palette().color(QPalette::WindowText), normalni);
}

TEST_F(ImportPdf, AFileThatIsNoPdfLeavesTheDialogWithoutADocument) {
    const QString spatny = fDir.filePath(QStringLiteral("spatny.pdf"));
    // The header is that of a PDF and the content breaks off inside the first object, so the
    // failure comes from reading the document and not from its first bytes.
    ASSERT_TRUE(WriteFileBytes(spatny, QByteArray("%PDF-1.7\n1 0 obj <<")));
    // A good file is opened first, so the failed one must also take away the earlier document, its
    // texts and the enabled OK.
    fF.OtevriSoubor(fJedna);
    fF.OtevriSoubor(spatny);
    ASSERT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_NE(FakeUser().fErrors[0].indexOf(QStringLiteral("spatny.pdf")), -1);
    EXPECT_EQ(fF.Pdf, nullptr);
    EXPECT_EQ(fF.ePocetStranek->text(), QStringLiteral("-"));
    EXPECT_EQ(fF.eRozmer->text(), QStringLiteral("-"));
    EXPECT_FALSE(fF.bOk->isEnabled());
    fF.aOKExecute();  // nothing happens without a document
    EXPECT_NE(fF.result(), QDialog::Accepted);
}

TEST_F(ImportPdf, TheShownDialogAsksForTheFileAtOnceAndLooksRight) {
    bool videno = false;
    QObject vlastnik;
    // The steps are registered before the dialog is shown, because the modal file dialog holds up
    // the code that opened it.
    PriModalnimDialogu<QFileDialog>(
        vlastnik,
        [&](QFileDialog& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("OpenPdf"));
            d.selectFile(fDve);
            // accept is protected in QFileDialog, so it is called by its name as a slot.
            QMetaObject::invokeMethod(&d, "accept");
        },
        videno);
    fF.show();
    // The wait ends as soon as a document is there and gives up after 200 rounds of 5 ms, about a
    // second.
    for (int i = 0; i < 200 && !fF.Pdf; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
    ASSERT_TRUE(videno);
    ASSERT_NE(fF.Pdf, nullptr);
    QApplication::processEvents();
    KontrolaRozvrzeni(fF);
    UlozSnimek(fF, QStringLiteral("import_pdf_form.png"));
    UlozSnimek(fF, QStringLiteral("florvane_import_pdf_form.png"));
    fF.reject();
}

}  // namespace import_pdf_form_ns
