// Saved 3D views from the real main window: a perspective window saves its
// current view through "Pohledy" (the saved-views window, then the view's
// own dialog), the saved project opened again holds the view with its
// camera, the saved-views window opens it in a new perspective window, the
// photo command shows it too, and a new sheet gets the view through "Přidat
// 3D pohled..." and its dialog: drawn on the sheet from an off-screen
// rendering and exported with the sheet to PDF, where the rectangle shows
// the rendered garden. An axonometric window prints its view on one sheet
// through the system print dialog and the 3D print dialog ("Zpět k
// nastavení tiskárny" goes back to the first); printed to a PDF file on a
// full disk, it says why and keeps the file printed before. A 3D window's
// picture is proposed in the user's folder, then in the folder of the last,
// and a file of that name is overwritten only when the user says so.
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QMouseEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include "canvas/ui/image_size_dialog.h"
#include "elements/built/paved_area.h"
#include "core/ui/track_bar.h"
#include "layout/layout_services.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_dialog_services.h"
#include "layout/ui/layout_properties_dialog.h"
#include "planview/ui/view_3d_window.h"
#include "planview/view_3d.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "view3d/saved_views.h"
#include "view3d/ui/saved_views_window.h"
#include "view3d/ui/view_print_dialog.h"
#include "view3d/ui/view_dialogs.h"
#include "view3d/view3d_services.h"
#include "view3d/view_in_layout.h"
#include "view3d/view_parameters.h"
#include "running_main_window_fixture.h"
#include "support/outside_program.h"
#include "support/file_size_limit.h"

namespace {

// Formats with the default locale and up to ten significant digits, so 0.5 reads "0,5" under a
// Czech locale and "0.5" under an English one. The axonometric settings test finds the scale field
// by comparing its text with this, so the two formats have to agree.
QString CisloVDialoguPohledu(double v) { return QLocale().toString(v, 'g', 10); }

// Counts the different colours in a rectangle of a picture, looking at every second pixel of every
// second row. The mask drops alpha and the low four bits of each channel, so 0xFF3A8A3A and
// 0xFF3F8F31 both count as 0x308030 and slight shading or smoothing adds few colours. The
// rectangle has to lie inside the picture, since QImage has no valid pixel outside it.
int PocetBarev(const QImage& o, const QRect& r) {
    QSet<QRgb> b;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2) b.insert(o.pixel(x, y) & 0xF0F0F0);
    return int(b.size());
}

// The real main window with a project of three paved areas in it, so that each 3D window, sheet
// and print has something to show. The helpers below look the window and the views up afresh on
// each call, because commands change the active window and reopening a project replaces its
// elements.
class SavedViewsMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        InstalujPrvky3D();
        // Set before the base class builds the window and cleared only after it has torn the
        // window down, so the service is there for the window's whole life.
        InstalujRozvrzeniKresleni(&SluzbaRozvrzeniKresleni());
        tBeziciHlavniOknoTest::SetUp();
        InstalujSluzby3D(false);
        // Start-up warnings are dropped, so a test that expects no warnings sees only those of its
        // own steps.
        FakeUser().fWarnings.clear();
        P().Vykres.OblohaTyp = 0;
        // Different places and different colours: the colour counts in the tests rely on a
        // rendered picture holding more than one flat tone.
        for (const auto& [x, y, barva] :
             {std::tuple{0.0, 0.0, 0xFF3A8A3Au}, {6.0, 4.0, 0xFFB8B0A0u}, {-5.0, 6.0, 0xFF9A5030u}}) {
            auto* pl = new tZpevnenaPlocha(&P());
            pl->X = x, pl->Y = y;
            pl->Vyska = 0.4;
            pl->Material->SetBarvaBgra(barva, 0, 0);
            bool ok = false;
            P().PridejPrvek(&P().VsechnyPrvky, pl, true, ok);
            // A fatal failure in SetUp makes googletest leave out the test body, so no test runs
            // with a half-filled garden.
            ASSERT_TRUE(ok);
        }
    }
    // Undoes the set-up in reverse order: the window goes first, the drawing service after it.
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujRozvrzeniKresleni(nullptr);
    }
    // Null when the active window is not a 3D one, so tests assert the result before using it.
    TZobrazeni3DForm* Okno3D() { return dynamic_cast<TZobrazeni3DForm*>(AktivniOkno); }
    // Collects the pointers from the open project each time; those taken before a project was
    // closed must not be used after it.
    std::vector<tUlozenyPohled*> Pohledy() { return SeznamUlozenychPohledu(P().VsechnyPrvky); }
    // Brings a plan window to the front. The loop does not stop at the first match, so with
    // several plan windows the last one in the list ends up active.
    void AktivujPudorys() {
        for (TZobrazeniForm* f : O().SeznamOken())
            if (f->Pohled().TypOkna() == tTypOkna::toPudorys) O().Okna().Aktivuj(f);
        Obnov();
    }
};

// Follows one view through its whole life, each stage using the result of the one before: window,
// saved view, file, new window, sheet, PDF. That is why the results later stages depend on are
// asserted and the rest only expected.
TEST_F(SavedViewsMainWindow, APerspectiveSavedReopenedShownAndPlacedOnASheetGoesIntoThePdf) {
    // a perspective window, turned and raised from its default
    A("aNoveOknoPerspektiva")->trigger();
    Obnov();
    TZobrazeni3DForm* okno = Okno3D();
    ASSERT_NE(okno, nullptr) << Hlaseni().join(QLatin1Char('|')).toStdString();
    // This is the window's own camera, not a copy: what is set here is what "save the current
    // view" has to pick up below.
    tParPerspektivaObj* kamera = okno->Pohled3D().Persp();
    ASSERT_NE(kamera, nullptr);
    kamera->StredX = 2, kamera->StredY = -14, kamera->StredZ = 4;
    kamera->Otoceni = 352;
    kamera->SetSklonPohledu(12);

    // "Pohledy" from the 3D window: save the current view, name it in its dialog
    bool pohledyVideno = false, dialogVideno = false;
    QObject vlastnik;
    // Handlers are registered before the command is triggered, because the trigger does not return
    // until the modal dialog has closed. The flag shows that the handler ran; without checking it,
    // a dialog that never opened would pass with none of the expectations inside evaluated.
    PriModalnimDialogu<TPohledyForm>(
        vlastnik,
        [&](TPohledyForm& d) {
            EXPECT_TRUE(d.aNovyAktualniPerspektiva->isVisible());
            EXPECT_FALSE(d.aNovyAktualniAxonometrie->isVisible());
            EXPECT_FALSE(d.aNovyPerspektiva->isVisible());  // new empty views only from the plan
            EXPECT_FALSE(d.aZobrazit->isEnabled());
            EXPECT_EQ(d.Grid->rowCount(), 1);  // an empty list: one empty row
            UlozSnimek(d, QStringLiteral("saved_views_window_empty.png"));
            // Opens the view's own dialog on top of this one, inside this call, so the handler for
            // that second dialog has to be registered before the command below starts.
            d.aNovyAktualniPerspektiva->trigger();
        },
        pohledyVideno);
    PriModalnimDialogu<TPohledPerspektivaForm>(
        vlastnik,
        [&](TPohledPerspektivaForm& d) {
            EXPECT_EQ(d.eJmeno->text(), QString::fromUtf8("Pohled v perspektivě"));
            d.eJmeno->setText(QString::fromUtf8("Od branky"));
            UlozSnimek(d, QStringLiteral("saved_perspective_dialog.png"));
            d.OKClick();
        },
        dialogVideno);
    A("aPohledy3D")->trigger();
    Obnov();
    ASSERT_TRUE(pohledyVideno);
    ASSERT_TRUE(dialogVideno);
    // Exactly one: confirming the two dialogs must add a single view to the project.
    ASSERT_EQ(Pohledy().size(), 1u);
    auto* ulozeny = dynamic_cast<tPohledPerspektiva*>(Pohledy().front());
    ASSERT_NE(ulozeny, nullptr);
    EXPECT_EQ(ulozeny->Jmeno, QString::fromUtf8("Od branky"));
    EXPECT_EQ(ulozeny->DataPohledu.StredX, 2);
    EXPECT_EQ(ulozeny->DataPohledu.StredY, -14);
    EXPECT_EQ(ulozeny->DataPohledu.StredZ, 4);
    EXPECT_NEAR(ulozeny->DataPohledu.Otoceni, 352, 1e-9);
    EXPECT_EQ(ulozeny->DataPohledu.SklonPohledu(), 12);
    EXPECT_EQ(ulozeny->X, 2);  // the arrow stands at the observer
    EXPECT_TRUE(P().Zmeneno());

    // saved and opened again: the view is there with its camera
    const QString soubor = fDir.filePath(QStringLiteral("pohledy.prj"));
    UlozAZavri(soubor);
    // Closing the project ended the life of its elements and windows, so from here the view and
    // the window are looked up again; the earlier pointers are stale.
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(Pohledy().size(), 1u);
    ulozeny = dynamic_cast<tPohledPerspektiva*>(Pohledy().front());
    ASSERT_NE(ulozeny, nullptr);
    EXPECT_EQ(ulozeny->Jmeno, QString::fromUtf8("Od branky"));
    EXPECT_EQ(ulozeny->DataPohledu.StredZ, 4);
    EXPECT_NEAR(ulozeny->DataPohledu.Otoceni, 352, 1e-9);

    // from the plan: the saved-views window lists it and opens it in a new perspective window
    AktivujPudorys();
    ASSERT_EQ(V().TypOkna(), tTypOkna::toPudorys);
    // The number of windows before any view is shown. Both later checks count from it: one more
    // after the saved-views window, two more after the photo command.
    const size_t oken = O().SeznamOken().size();
    // Reset, as the flag is still true from the first use and would hide a saved-views window that
    // did not open this time.
    pohledyVideno = false;
    PriModalnimDialogu<TPohledyForm>(
        vlastnik,
        [&](TPohledyForm& d) {
            // The reverse of the first visit: from the plan there is no current perspective to
            // save, but a new empty view can be made.
            EXPECT_TRUE(d.aNovyPerspektiva->isVisible());
            EXPECT_FALSE(d.aNovyAktualniPerspektiva->isVisible());
            ASSERT_EQ(d.Grid->rowCount(), 1);
            EXPECT_EQ(d.Grid->item(0, 0)->text(), QStringLiteral("1."));
            EXPECT_EQ(d.Grid->item(0, 1)->text(), QStringLiteral("Persp."));
            EXPECT_EQ(d.Grid->item(0, 2)->text(), QString::fromUtf8("Od branky"));
            d.Grid->selectRow(0);
            d.ObnovNahled(true);
            UlozSnimek(d, QStringLiteral("saved_views_window.png"));
            d.aZobrazit->trigger();
        },
        pohledyVideno);
    A("aPohledyPudorys")->trigger();
    Obnov();
    ASSERT_TRUE(pohledyVideno);
    ASSERT_EQ(O().SeznamOken().size(), oken + 1);
    okno = Okno3D();
    ASSERT_NE(okno, nullptr);
    ASSERT_NE(okno->Pohled3D().Persp(), nullptr);
    EXPECT_EQ(okno->Pohled3D().Persp()->StredZ, 4);
    EXPECT_NEAR(okno->Pohled3D().Persp()->Otoceni, 352, 1e-9);
    EXPECT_EQ(P().LastPohledID, ulozeny->IdPrvku());  // the window remembers the selected view

    // the photo command on the selected view opens it as well
    AktivujPudorys();
    P().Select(ulozeny, &V(), true);
    A("aFotoNeboPohled")->trigger();
    Obnov();
    // The second showing opens a further window; it does not reuse the one already open on the
    // same view.
    EXPECT_EQ(O().SeznamOken().size(), oken + 2);
    EXPECT_TRUE(Okno3D());
    AktivujPudorys();
    P().Deselect(&V());

    // a new sheet with the view on it
    bool listVideno = false;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(
        vlastnik, [&](TRozvrzeniTiskuForm& d) { d.OKClick(); }, listVideno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(listVideno);
    // From here V() is the sheet's view, so V().Prvky below is the list of elements on the sheet,
    // not the garden's.
    ASSERT_TRUE(V().JeRozvrzeni());
    auto* rt = dynamic_cast<tRozvrzeniTisku*>(P().Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    bool vTiskuVideno = false;
    PriModalnimDialogu<TPohledVTiskuForm>(
        vlastnik,
        [&](TPohledVTiskuForm& d) {
            ASSERT_EQ(d.ePohled->count(), 1);
            EXPECT_EQ(d.ePohled->itemText(0), QString::fromUtf8("Persp. - Od branky"));
            d.ePohled->setCurrentIndex(0);
            // In sheet millimetres with the origin in the middle: a width of 150 from x = -75
            // reaches to 75, so it is centred, and a height of 100 down from y = 90 ends at -10.
            // The PDF check at the end is computed from these numbers.
            d.NastavRozmery(150, 100);
            d.eX->setText(QStringLiteral("-75"));
            d.eY->setText(QStringLiteral("90"));
            UlozSnimek(d, QStringLiteral("view_on_sheet_dialog.png"));
            d.OKClick();
        },
        vTiskuVideno);
    A("aRTPridat3DPohled")->trigger();
    Obnov();
    ASSERT_TRUE(vTiskuVideno);
    // A newly placed element is at the end of the sheet's list.
    auto* naListu = dynamic_cast<tPohledVTisku*>(V().Prvky->LastItem());
    ASSERT_NE(naListu, nullptr);
    // The same object, not an equal copy: the sheet refers to the project's saved view.
    EXPECT_EQ(naListu->Pohled(), ulozeny);
    EXPECT_EQ(naListu->X, -75);
    EXPECT_EQ(naListu->Sirka, 150);
    P().Deselect(&V());
    // The preview is looked at only after the sheet has been drawn with it. The whole area is
    // marked for redrawing, and repaint() paints at once where update() would wait for the event
    // loop.
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    AktivniOkno->PaintBox->repaint();
    Obnov();
    ASSERT_NE(naListu->Nahled(), nullptr) << naListu->ChybaNahledu.toStdString();
    // The preview keeps the proportions of the rectangle: 512 wide at 150 x 100 mm gives 512 * 100
    // / 150 = 341.3, cut to 341.
    EXPECT_EQ(naListu->Nahled()->size(), QSize(512, 341));
    EXPECT_GT(PocetBarev(*naListu->Nahled(), naListu->Nahled()->rect()), 5);
    UlozSnimek(*AktivniOkno, QStringLiteral("view_on_sheet_window.png"));
    tWhoAmi info;
    naListu->WhoAmI(&info, &P());
    EXPECT_EQ(info.Info1, QString::fromUtf8("3D pohled (Persp., Od branky)"));

    // the sheet to PDF: the view's rectangle holds the rendered garden
    const QString pdf = fDir.filePath(QStringLiteral("pohledy.pdf"));
    bool exportVideno = false, souborVideno = false;
    PriModalnimDialogu<TExportPdfForm>(
        vlastnik,
        [&](TExportPdfForm& d) {
            // The file dialog opens from within OKClick(), so its handler is registered just
            // before that call.
            PriModalnimDialogu<QFileDialog>(
                vlastnik,
                [&](QFileDialog& f) {
                    f.selectFile(pdf);
                    // accept() is protected in QFileDialog; as a slot it can still be called by
                    // name.
                    QMetaObject::invokeMethod(&f, "accept");
                },
                souborVideno);
            d.OKClick();
        },
        exportVideno);
    A("aExportPdf")->trigger();
    Obnov();
    ASSERT_TRUE(exportVideno);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << FakeUser().fWarnings.join(" | ").toStdString();
    // Reading the PDF back needs an outside tool. Without it the test ends as skipped, after all
    // the checks above have already run.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "no pdftoppm";
    const QString obraz = fDir.filePath(QStringLiteral("pohledy"));
    // With -singlefile the picture gets the given name plus ".png" and no page number, which is
    // the name read below.
    RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), pdf, obraz});
    const QImage img(obraz + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    const QByteArray slozka = qgetenv("FLORVANE_SCREENSHOTS");
    if (!slozka.isEmpty()) img.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/view_on_sheet_pdf.png"));
    // the sheet (210 x 297 mm here) is centred on the page: its centre is the page's
    const double sx = img.width() / 2.0, sy = img.height() / 2.0, k = 60 / 25.4;
    // Taken 3 mm inside the view on each side, so its edge and rounding do not count: 144 x 94 mm,
    // about 340 x 222 pixels, starting 72 mm left of the centre and 87 mm above it.
    const QRect pohled(int(sx + (-75 + 3) * k), int(sy - (90 - 3) * k), int((150 - 6) * k), int((100 - 6) * k));
    EXPECT_GT(PocetBarev(img, pohled), 5);
    // The counter-check: a patch starting 10 mm under the view's lower edge must be almost plain,
    // which shows that the colours counted above come from the view and not from the whole page.
    const QRect mimo(int(sx + (-75 + 3) * k), int(sy - (-20) * k), int(40 * k), int(20 * k));
    EXPECT_LE(PocetBarev(img, mimo), 2);
}

// Goes through the pair of print dialogs twice: printer set-up, 3D print dialog, back to the
// set-up, 3D print dialog again, and only then prints. The PDF is then measured for resolution and
// position.
TEST_F(SavedViewsMainWindow, AnAxonometryPrintsOnOneSheetThroughBothPrintDialogs) {
    A("aNoveOknoAxonometrie")->trigger();
    Obnov();
    TZobrazeni3DForm* okno = Okno3D();
    ASSERT_NE(okno, nullptr) << Hlaseni().join(QLatin1Char('|')).toStdString();
    const QString pdf = fDir.filePath(QStringLiteral("axonometrie.pdf"));
    int tiskaren = 0;
    // Answers in place of the system dialog and counts how often it is asked. A third request is
    // refused, so a command that kept returning to the set-up would end instead of looping. A4
    // portrait is fixed here because the measurements below rely on a 210 mm wide page.
    okno->fDialogTiskarny = [&](QPrinter& t) {
        if (++tiskaren > 2) return false;
        t.setOutputFormat(QPrinter::PdfFormat);
        t.setOutputFileName(pdf);
        t.setPageSize(QPageSize(QPageSize::A4));
        t.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    // back to the printer set-up once, then the print
    bool zpetVideno = false, tiskVideno = false;
    QObject vlastnik;
    PriModalnimDialogu<TTiskAxonForm>(
        vlastnik,
        [&](TTiskAxonForm& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Tisk axonometrie"));
            EXPECT_FALSE(d.eMeritko->isHidden());
            UlozSnimek(d, QStringLiteral("view_print_dialog.png"));
            // Both print dialogs are of one class, so the second handler is registered from inside
            // the first, for the dialog that appears after going back.
            PriModalnimDialogu<TTiskAxonForm>(
                vlastnik,
                [&](TTiskAxonForm& e) {
                    // With centring on, a 150 mm picture would start at (210 - 150) / 2 = 30 mm.
                    // It is switched off so that the 20 mm set next decides the place, and the
                    // picture covers 20 to 170 mm.
                    e.eVodorovneCentrovat->setChecked(false);
                    e.eVlevo->setValue(20);
                    e.eSirka->setValue(150);
                    e.aTiskExecute();
                },
                tiskVideno);
            // The button is found by its caption, so changing that text in the dialog means
            // changing it here; otherwise nothing is clicked.
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8("Zpět k nastavení tiskárny")) b->click();
        },
        zpetVideno);
    A("aTisk")->trigger();
    Obnov();
    ASSERT_TRUE(zpetVideno);
    ASSERT_TRUE(tiskVideno);
    // Once at the start and once after going back; the print itself must not ask again.
    EXPECT_EQ(tiskaren, 2);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << Hlaseni().join(QLatin1Char('|')).toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) GTEST_SKIP() << "no pdfimages";
    // the picture at the printer's resolution: 150 mm at 1200 dpi, not a half of it stretched
    const QStringList obrazky = RunOutsideProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The listing has two heading lines and then a line for each image, so three lines mean the
    // view went into the PDF as one picture, not in strips.
    ASSERT_EQ(obrazky.size(), 3) << obrazky.join(QLatin1Char('\n')).toStdString();
    // The fourth column is the width in pixels: 150 * 1200 / 25.4 = 7086.6, rounded to 7087.
    // simplified() first reduces the column padding to single spaces, or section() would count
    // empty fields.
    EXPECT_EQ(obrazky[2].simplified().section(QLatin1Char(' '), 3, 3), QString::number(std::lround(150 * 1200 / 25.4)))
        << obrazky[2].toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "no pdftoppm";
    const QString obraz = fDir.filePath(QStringLiteral("axonometrie"));
    RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), pdf, obraz});
    const QImage img(obraz + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    const QByteArray slozka = qgetenv("FLORVANE_SCREENSHOTS");
    if (!slozka.isEmpty()) img.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/view_print_pdf.png"));
    const double k = 60 / 25.4;
    EXPECT_EQ(img.width(), int(std::lround(210 * k)));
    // the print starts 20 mm from the paper's left edge: white before it, the garden in it
    EXPECT_LE(PocetBarev(img, QRect(int(2 * k), int(100 * k), int(15 * k), int(20 * k))), 1);
    // From 25 to 165 mm across, well inside the 20 to 170 mm the picture covers.
    EXPECT_GT(PocetBarev(img, QRect(int(25 * k), int(60 * k), int(140 * k), int(100 * k))), 3);
}

TEST_F(SavedViewsMainWindow, APrintToAFullDiskSaysWhyKeepsTheDialogAndTheOlderFile) {
    A("aNoveOknoAxonometrie")->trigger();
    Obnov();
    TZobrazeni3DForm* okno = Okno3D();
    ASSERT_NE(okno, nullptr);
    const QString pdf = fDir.filePath(QStringLiteral("axonometrie.pdf"));
    // Known content for the older file, so that the comparison at the end notices any change to
    // it.
    const QByteArray predtim("%PDF-1.4 printed yesterday");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(predtim);
    }
    // Confirms the first request and cancels any later one. The counter lives in the lambda
    // itself, which is why it is mutable.
    okno->fDialogTiskarny = [&pdf, n = 0](QPrinter& t) mutable {
        t.setOutputFormat(QPrinter::PdfFormat);
        t.setOutputFileName(pdf);
        return ++n == 1;
    };
    bool videno = false, otevreny = false;
    QObject vlastnik;
    PriModalnimDialogu<TTiskAxonForm>(
        vlastnik,
        [&](TTiskAxonForm& d) {
            {
                // Held only for the block around the click, so the shortage covers the printing
                // and not the checks that follow.
                const tMistoNaDisku disk(3000);
                for (QPushButton* b : d.findChildren<QPushButton*>())
                    if (b->text() == QString::fromUtf8("&Tisk!")) b->click();
            }
            // Read before reject(), which hides the dialog whatever the print did.
            otevreny = d.isVisible();
            d.reject();
        },
        videno);
    A("aTisk")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(otevreny) << "the dialog stays for another try";
    ASSERT_EQ(FakeUser().fErrors.size(), 1) << FakeUser().fWarnings.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(FakeUser().fErrors[0].contains(QString::fromUtf8("nelze uložit: soubor je větší")))
        << FakeUser().fErrors[0].toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), predtim);
    // The pattern ends in a star to catch also a partly written file with something added after
    // ".pdf". One match means that only the older file is left.
    EXPECT_EQ(QDir(fDir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).size(), 1);
}

TEST_F(SavedViewsMainWindow, APictureOfA3DWindowGoesToTheUsersFolderThenTheLastOneAndAsksBeforeOverwriting) {
    // Gives the project the user's projects folder, which the first proposal is compared with
    // below.
    FakeProjekt().Nastaveni.SlozkaProjektu = Slozky().Projekty;
    A("aNoveOknoPerspektiva")->trigger();
    Obnov();
    TZobrazeni3DForm* okno = Okno3D();
    ASSERT_NE(okno, nullptr);
    const QString obrazky = fDir.filePath(QStringLiteral("obrazky"));
    ASSERT_TRUE(QDir().mkpath(obrazky));
    QStringList navrzene;
    int cislo = 0;
    // The parameter works both ways: it comes in with the proposed path, which is noted, and goes
    // out with the chosen one. The counter names the files pohled1.png, pohled2.png and so on.
    okno->fDialogExportu = [&](QString& f) {
        navrzene << f;
        f = obrazky + QStringLiteral("/pohled%1.png").arg(++cislo);
        return true;
    };
    okno->fDialogRozmeru = [](TRozmerObrazkuForm&) { return true; };
    // Twice, because the first proposal comes before any choice was made and the second must
    // follow the folder chosen in the first round.
    for (int i = 0; i < 2; ++i) {
        A("aExportObrazku")->trigger();
        Obnov();
    }
    ASSERT_EQ(navrzene.size(), 2);
    // a project never saved: the user's projects folder, not the program's working folder
    EXPECT_EQ(QDir(navrzene[0]).absolutePath(), QDir(Slozky().Projekty).absolutePath());
    // QDir does not cut off a file name, so the proposal has to be the bare folder for the paths
    // to be equal.
    EXPECT_EQ(QDir(navrzene[1]).absolutePath(), QDir(obrazky).absolutePath());
    // The size dialog was confirmed unchanged, so the picture has the size of the window's own.
    EXPECT_EQ(QImage(obrazky + QStringLiteral("/pohled2.png")).size(), okno->Snimek().size());

    // the file chosen again: asked before it is overwritten, and "Ne" keeps it
    QFile f(obrazky + QStringLiteral("/pohled2.png"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray predtim = f.readAll();
    f.close();
    // The counter is raised before use, so setting it to 1 makes the next choice pohled2.png
    // again.
    cislo = 1;
    // A different width, so that an overwritten file would differ from the one kept. With the same
    // size the export could write the same bytes and the check at the end would notice nothing.
    okno->fDialogRozmeru = [](TRozmerObrazkuForm& d) {
        d.xSirka->setValue(40);
        return true;
    };
    FakeUser().fAnswers = {2};
    A("aExportObrazku")->trigger();
    Obnov();
    // One question over all three exports: the first two wrote new files and had nothing to ask.
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(QString::fromUtf8("již existuje")))
        << FakeUser().fQuestions[0].toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), predtim);
}

TEST_F(SavedViewsMainWindow, TheViewSettingsOfAPerspectiveWindowChangeItsCameraAndItRedraws) {
    A("aNoveOknoPerspektiva")->trigger();
    Obnov();
    TZobrazeni3DForm* okno = Okno3D();
    ASSERT_NE(okno, nullptr);
    tParPerspektivaObj* kamera = okno->Pohled3D().Persp();
    ASSERT_NE(kamera, nullptr);
    // Set to known values because the dialog's field is found below by its text: "60" must stand
    // only in the angle field.
    kamera->StredX = 0, kamera->StredY = -18, kamera->StredZ = 1.7, kamera->Otoceni = 0;
    kamera->SetZornyUhel(60);
    // Fog is already on, with density 0, so the density is the only fog value the dialog has to
    // change.
    kamera->MlhaObj.Zapnuta = true;
    kamera->MlhaObj.Hustota = 0;
    Obnov();
    const QImage pred = okno->Snimek();
    // Compared at the end to show that confirming the dialog adds no saved view.
    const size_t pohledu = Pohledy().size();
    EXPECT_TRUE(A("aNastaveni3D")->isEnabled());
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TPohledPerspektivaForm>(
        vlastnik,
        [&](TPohledPerspektivaForm& d) {
            // The dialog that names saved views also serves a window's own view, which has no name
            // to keep: the field shows the default text and cannot be edited.
            EXPECT_FALSE(d.eJmeno->isEnabled());
            EXPECT_EQ(d.eJmeno->text(), QString::fromUtf8("Pohled v perspektivě"));
            EXPECT_EQ(d.eHustotaV->text(), QStringLiteral("0"));
            for (tCiselnePolePohledu<tParPerspektiva0Obj>& c : d.Cisla)
                if (c.Edit->text() == QStringLiteral("60")) c.Edit->setText(QStringLiteral("35"));
            d.eMlhaHustota->setValue(80);
            // The number beside the slider follows it at once, before the dialog is confirmed.
            EXPECT_EQ(d.eHustotaV->text(), QStringLiteral("80"));
            UlozSnimek(d, QStringLiteral("perspective_window_settings.png"));
            d.OKClick();
        },
        videno);
    A("aNastaveni3D")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    // The settings change the window in place, so the camera pointer taken before the dialog is
    // still the right one to read.
    EXPECT_EQ(Okno3D(), okno);
    EXPECT_EQ(kamera->ZornyUhel(), 35);
    EXPECT_EQ(kamera->MlhaObj.Hustota, 80);
    EXPECT_EQ(kamera->StredY, -18);
    EXPECT_EQ(Pohledy().size(), pohledu);  // the window's view, no saved one
    EXPECT_NE(okno->Snimek(), pred);  // drawn again with the narrower, foggier view
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(QLatin1Char('|')).toStdString();
}

TEST_F(SavedViewsMainWindow, TheViewSettingsOfAnAxonometricWindowSwitchTheSectionOffAndSetTheScale) {
    A("aNoveOknoAxonometrie")->trigger();
    Obnov();
    TZobrazeni3DForm* okno = Okno3D();
    ASSERT_NE(okno, nullptr);
    tParAxonometrieObj* a = okno->Pohled3D().Axon();
    ASSERT_NE(a, nullptr);
    // Switched on beforehand, so that finding it off at the end is the work of the settings and
    // not the default.
    a->RezZapnout = true;
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TPohledAxonometrieForm>(
        vlastnik,
        [&](TPohledAxonometrieForm& d) {
            EXPECT_FALSE(d.eRezZapnout->isEnabled());
            EXPECT_FALSE(d.eRezZapnout->isChecked());
            // The fields carry no names here, so the scale is recognised by its current value,
            // written the way the dialog writes it.
            for (tCiselnePolePohledu<tParAxonometrie0Obj>& c : d.Cisla)
                if (c.Edit->text() == CisloVDialoguPohledu(a->Meritko())) c.Edit->setText(QStringLiteral("250"));
            d.OKClick();
        },
        videno);
    A("aNastaveni3D")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_FALSE(a->RezZapnout);
    EXPECT_EQ(a->Meritko(), 250);
    EXPECT_EQ(okno->Pohled().Okno.Meritko, 250);  // the window keeps the scale when it draws again
}

// Covers two things in one visit to the saved-views window: dragging a row changes the order of
// the views in the project, and a view shown from a 3D window replaces that window instead of
// adding one.
TEST_F(SavedViewsMainWindow, AViewShownFromA3DWindowTakesItsPlaceAndRowsMoveByDragging) {
    for (const char* jmeno : {"Terasa", "Branka", "Altán"}) {
        auto* v = new tPohledPerspektiva(&P());
        v->Jmeno = QString::fromUtf8(jmeno);
        v->DataPohledu.StredY = -20;
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, v, true, ok);
        ASSERT_TRUE(ok);
    }
    A("aNoveOknoPerspektiva")->trigger();
    Obnov();
    TZobrazeni3DForm* volajici = Okno3D();
    ASSERT_NE(volajici, nullptr);
    // Counted with the calling window included, so an unchanged number at the end means one window
    // opened and one closed.
    const size_t oken = O().SeznamOken().size();
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TPohledyForm>(
        vlastnik,
        [&](TPohledyForm& d) {
            ASSERT_EQ(d.Grid->rowCount(), 3);
            // the first row dragged onto the last
            QWidget* plocha = d.Grid->viewport();
            // Cell centres in the coordinates of the viewport, the widget that receives the mouse
            // events.
            const QPoint z = d.Grid->visualRect(d.Grid->model()->index(0, 2)).center();
            const QPoint na = d.Grid->visualRect(d.Grid->model()->index(2, 2)).center();
            QTest::mousePress(plocha, Qt::LeftButton, {}, z);
            // Built by hand so that the event reports the left button as held during the move,
            // while naming no button as the one that changed.
            QMouseEvent tah(QEvent::MouseMove, QPointF(na), plocha->mapToGlobal(QPointF(na)), Qt::NoButton,
                            Qt::LeftButton, {});
            QApplication::sendEvent(plocha, &tah);
            QTest::mouseRelease(plocha, Qt::LeftButton, {}, na);
            // The row is moved, not swapped: Terasa, Branka, Altán becomes Branka, Altán, Terasa.
            // A swap would leave Altán in the first row.
            EXPECT_EQ(d.Grid->item(2, 2)->text(), QString::fromUtf8("Terasa"));
            EXPECT_EQ(d.Grid->item(0, 2)->text(), QString::fromUtf8("Branka"));
            // The selection goes along with the dragged row.
            EXPECT_EQ(d.VybranyPohled(), d.PohledRadku(2));
            d.Grid->selectRow(0);
            d.aZobrazit->trigger();
        },
        videno);
    A("aPohledy3D")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    // Read again from the project after the dialog has closed, so this checks the stored order and
    // not just the rows of the grid.
    std::vector<tUlozenyPohled*> poradi = Pohledy();
    ASSERT_EQ(poradi.size(), 3u);
    EXPECT_EQ(poradi.back()->Jmeno, QString::fromUtf8("Terasa"));
    // the new window of the view is there, the window it was chosen from is gone
    EXPECT_EQ(O().SeznamOken().size(), oken);
    // The old pointer is only compared here and must not be followed, as its window is closed.
    for (TZobrazeniForm* f : O().SeznamOken()) EXPECT_NE(f, volajici);
    ASSERT_NE(Okno3D(), nullptr);
    // The value given to the saved views at the start, so the new window took its camera from a
    // saved view.
    EXPECT_EQ(Okno3D()->Pohled3D().Persp()->StredY, -20);
}

}  // namespace
