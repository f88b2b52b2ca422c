// A PDF page as a picture in the plan from the real main window: "Vložit
// PDF..." opens the page dialog, which asks for the file at once; the chosen
// page at 100 dpi, kept as JPEG, goes through the picture's dialog into the
// plan with the page's size, is drawn there, saved in the project and read
// back from it. A cancelled page dialog inserts nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QSpinBox>

#include "canvas/image_object.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/ui/picture_dialog.h"
#include "elements/annotation/ui/picture_source_frame.h"
#include "geodata/ui/import_pdf_form.h"
#include "platform/pdf_document.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/pdf_fixture.h"

namespace pdf_page_main_window_ns {

class PdfPageMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    /// Answers the page dialog's file dialog with aSoubor and lets aKrok work on the page dialog.
    void PripravDialogy(const QString& aSoubor, std::function<void(TImportPdfForm&)> aKrok) {
        auto* soubor = new QTimer(&fVlastnik);
        soubor->setInterval(5);
        QObject::connect(soubor, &QTimer::timeout, soubor, [this, soubor, aSoubor] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            soubor->stop();
            fSouborVyber = true;
            d->selectFile(aSoubor);
            QTimer::singleShot(20, d, [d] { QMetaObject::invokeMethod(d, "accept"); });  // from the dialog's own loop
        });
        soubor->start();
        // The page dialog's step once its file is open (the file dialog comes right after it shows).
        // The dialog may be the active one again before the file dialog's loop has
        // returned and the file is read, so the step waits for the file; should it
        // never open, the step runs after a while and reports why.
        auto* casovac = new QTimer(&fVlastnik);
        casovac->setInterval(5);
        QObject::connect(casovac, &QTimer::timeout, casovac, [this, casovac, aKrok] {
            auto* d = qobject_cast<TImportPdfForm*>(QApplication::activeModalWidget());
            if (!d) return;
            if (!d->Pdf && (!fSouborVyber || ++fTikuBezSouboru < 200)) return;
            casovac->stop();
            fStrankaVyber = true;
            aKrok(*d);
            if (d->isVisible()) d->reject();
        });
        casovac->start();
    }
    QObject fVlastnik;
    bool fSouborVyber = false, fStrankaVyber = false;
    int fTikuBezSouboru = 0;
};

TEST_F(PdfPageMainWindowTest, APageBecomesAPictureInThePlanAndStaysInTheProject) {
    const QString pdf = fDir.filePath(QStringLiteral("situace.pdf"));
    ASSERT_TRUE(ZapisTestovaciPdf(pdf, {kA3Body, kA4Body}));
    PripravDialogy(pdf, [](TImportPdfForm& d) {
        ASSERT_NE(d.Pdf, nullptr) << FakeUser().fErrors.join(" | ").toStdString();
        d.eStranka->setValue(2);
        d.ObnovNahled();
        d.ePouzitRozliseni->setCurrentText(QStringLiteral("100"));
        UlozSnimek(d, QStringLiteral("import_pdf_dialog.png"));
        d.aOKExecute();
    });
    bool obrazekVideno = false;
    QByteArray vlozeno;
    PriModalnimDialogu<TObrazekVProjektuForm>(
        fVlastnik,
        [&](TObrazekVProjektuForm& d) {
            QApplication::processEvents();
            if (const auto& r = d.frObrazek->fVlozenyObrazek.RawData()) vlozeno = *r;
            d.OKClick();
        },
        obrazekVideno);
    const int pred = P().VsechnyPrvky.Count();
    A("aVlozitPdf")->trigger();
    Obnov();
    ASSERT_TRUE(fSouborVyber);
    ASSERT_TRUE(fStrankaVyber);
    ASSERT_TRUE(obrazekVideno) << FakeUser().fWarnings.join(" | ").toStdString();
    EXPECT_TRUE(vlozeno.startsWith("\xFF\xD8")) << "kept as JPEG";
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
    auto* obr = dynamic_cast<tObrazekVProjektu*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(obr, nullptr);
    EXPECT_EQ(obr->VlozenyObrazek.ZadanaPuvodniSirka(), 20990);  // 595 x 842 points in hundredths of a millimetre
    EXPECT_EQ(obr->VlozenyObrazek.ZadanaPuvodniVyska(), 29704);
    int32_t w = 0, h = 0;
    obr->VlozenyObrazek.DejPuvodniRozmery(w, h);
    EXPECT_EQ(QSize(w, h), QSize(826, 1169));  // 100 dpi
    ASSERT_TRUE(obr->VlozenyObrazek.RawData().has_value());
    const QByteArray data = *obr->VlozenyObrazek.RawData();
    const double sirka = obr->Sirka, vyska = obr->Vyska;
    EXPECT_GT(sirka, 0);
    EXPECT_EQ(QImage::fromData(data).dotsPerMeterX(), 3937);

    // drawn in the plan: the page's green area where the picture lies
    P().Deselect(nullptr);
    V().Prekresli();
    Obnov();
    const QImage plan = AktivniOkno->grab().toImage();
    UlozSnimek(plan, QStringLiteral("florvane_pdf_page_plan.png"));
    UlozSnimek(*AktivniOkno, QStringLiteral("pdf_page_plan.png"));
    int zelenych = 0;
    for (int y = 0; y < plan.height(); y += 2)
        for (int x = 0; x < plan.width(); x += 2) {
            const QColor c = plan.pixelColor(x, y);
            if (c.green() > 100 && c.red() < 90 && c.blue() < 90) ++zelenych;
        }
    EXPECT_GT(zelenych, 50);

    const QString soubor = Slozky().Projekty + "pdf_podklad.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    QFile::remove(pdf);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
    auto* znovu = dynamic_cast<tObrazekVProjektu*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(znovu, nullptr);
    ASSERT_TRUE(znovu->VlozenyObrazek.RawData().has_value());
    EXPECT_EQ(*znovu->VlozenyObrazek.RawData(), data);
    EXPECT_EQ(znovu->Sirka, sirka);
    EXPECT_EQ(znovu->Vyska, vyska);
    V().Prekresli();
    Obnov();
    UlozSnimek(*AktivniOkno, QStringLiteral("florvane_pdf_page_reopened.png"));
}

TEST_F(PdfPageMainWindowTest, ACancelledPageDialogInsertsNothing) {
    const QString pdf = fDir.filePath(QStringLiteral("situace.pdf"));
    ASSERT_TRUE(ZapisTestovaciPdf(pdf, {kA4Body}));
    PripravDialogy(pdf, [](TImportPdfForm& d) { d.reject(); });
    const int pred = P().VsechnyPrvky.Count();
    A("aVlozitPdf")->trigger();
    Obnov();
    ASSERT_TRUE(fStrankaVyber);
    EXPECT_EQ(P().VsechnyPrvky.Count(), pred);
    EXPECT_EQ(FakeUser().fWaitDepth, 0);
}

}  // namespace pdf_page_main_window_ns
