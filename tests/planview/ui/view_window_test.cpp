// The view window on the offscreen platform with real Qt events: the wheel
// zooms by 0.965 per 40 units about the cursor, keeping the plan point under
// it; a middle drag with nothing selected pans so that the plan point
// pressed stays under the mouse; the paint shows the background of the
// window kind and the guide lines, with the tool's overlay over the scene; a
// key press during the drawing job stops it, reaches the window only after
// the run, and the next run completes; a message box opened in a slice of
// the job gets its click at once (the click stops the run), while a tick
// that touches the project waits for the end of the run; errors the elements report while
// drawing are shown together in a notice that fades by itself, once the run
// is over; a command whose operation the program lacks shows a fading
// notice instead of a warning box; the scroll bars follow the view.
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "core/ui/vanishing_notice.h"
#include "document/guide_lines.h"
#include "document/project_guide_lines.h"
#include "planview/drawing_services.h"
#include "planview/interaction_handlers.h"
#include "planview/ui/view_window.h"
#include "platform/sliced_jobs.h"
#include <QLabel>
#include "../view_fixture.h"
#include "support/event_pump.h"

namespace {

class OknoPohledu : public tPohledTest {
protected:
    OknoPohledu() {
        InstalujSluzbyPudorysu();
        fForm = std::make_unique<TZobrazeniForm>(fPP.get(), &P().VsechnyPrvky);
        fForm->resize(820, 620);
        fForm->show();
        QApplication::processEvents();
        fForm->Pohled().Okno.Meritko = 100;
        fForm->Pohled().PrepocitejPlatno(true);
    }
    ~OknoPohledu() override {
        fForm.reset();
        InstalujPomuckyKresleni(nullptr);
        InstalujSluzbyPrvku(nullptr);
    }

    tPohled& V() { return fForm->Pohled(); }
    tBod BodPod(QPoint px) {
        tBod b;
        V().BodZPixelu(px.x(), px.y(), b.xx, b.yy);
        return b;
    }
    void Kolecko(QPoint px, int delta, Qt::KeyboardModifiers m = {}) {
        QWheelEvent e(QPointF(px), QPointF(fForm->PaintBox->mapToGlobal(px)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, m, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fForm->PaintBox, &e);
    }

    std::unique_ptr<TZobrazeniForm> fForm;
};

TEST_F(OknoPohledu, TheWheelZoomsAboutTheCursor) {
    const QPoint kurzor(fForm->PaintBox->width() * 3 / 4, fForm->PaintBox->height() / 4);
    const tBod pred = BodPod(kurzor);
    Kolecko(kurzor, 120);
    EXPECT_NEAR(V().Meritko(), 100 * std::pow(0.965, 3), 1e-9);
    const tBod po = BodPod(kurzor);
    EXPECT_NEAR(po.xx, pred.xx, 1e-9);
    EXPECT_NEAR(po.yy, pred.yy, 1e-9);
    Kolecko(kurzor, -240);
    EXPECT_NEAR(V().Meritko(), 100 / std::pow(0.965, 3), 1e-9);
    EXPECT_NEAR(BodPod(kurzor).xx, pred.xx, 1e-9);
}

TEST_F(OknoPohledu, AMiddleDragPansTheView) {
    const QPoint a(100, 100), b(200, 150);
    const tBod stisknuty = BodPod(a);
    QTest::mousePress(fForm->PaintBox, Qt::MiddleButton, {}, a);
    QTest::mouseMove(fForm->PaintBox, b);
    QTest::mouseRelease(fForm->PaintBox, Qt::MiddleButton, {}, b);
    EXPECT_FALSE(V().ObsluhaAktivni());
    const tBod pod = BodPod(b);
    EXPECT_NEAR(pod.xx, stisknuty.xx, 1e-9);
    EXPECT_NEAR(pod.yy, stisknuty.yy, 1e-9);
    EXPECT_NEAR(V().Platno.PosunX, -100 / V().Platno.fKX, 1e-9);
    EXPECT_EQ(fForm->HorizScroll->value(), V().Horiz.Pozice);
}

TEST_F(OknoPohledu, ThePaintShowsTheBackgroundAndTheGuideLines) {
    auto svisla = NewGuideLine(1);
    static_cast<tVodiciCaraSvislaPrimka*>(svisla.get())->ObeStrany = false;
    P().VodiciCaryProjektu().Cary.Add(std::move(svisla));
    V().Prekresli();
    fForm->PrekresliObsah();
    const QImage& obr = fForm->Obraz();
    ASSERT_EQ(obr.size(), fForm->PaintBox->size());
    const QRgb pozadi = obr.pixel(10, 10);
    EXPECT_EQ(qRed(pozadi), 255);
    double px, py;
    V().PixelZBodu(0, 0, px, py);
    EXPECT_NE(obr.pixel(int(px), 10), pozadi);
}

TEST_F(OknoPohledu, AKeyPressDuringTheDrawingJobStopsItAndTheJobStartsAgain) {
    for (int i = 0; i < 40; ++i) Bod(i, 0);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !fForm->Uloha().Bezi() && !V().Dokreslit; }));
    struct tKlavesy : QObject {
        TZobrazeniForm* form = nullptr;
        int stisky = 0, behemKresleni = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) {
                ++stisky;
                if (form->Uloha().Bezi()) ++behemKresleni;
            }
            return false;
        }
    } klavesy;
    klavesy.form = fForm.get();
    fForm->PaintBox->installEventFilter(&klavesy);
    tPreruseniKresleni& p = fForm->Uloha().Preruseni();
    p.DelkaDavkyMs = 0;  // every check point yields
    int odevzdani = 0;
    p.Odevzdej = [&] {
        if (++odevzdani == 1)
            QCoreApplication::postEvent(fForm->PaintBox, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        QCoreApplication::processEvents();
    };
    const int behu = fForm->Uloha().PocetBehu(), preruseni = fForm->Uloha().PocetPreruseni();
    V().Prekresli();
    EXPECT_TRUE(V().Dokreslit);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !fForm->Uloha().Bezi() && !V().Dokreslit; }));
    EXPECT_EQ(fForm->Uloha().PocetPreruseni(), preruseni + 1);
    EXPECT_EQ(fForm->Uloha().PocetBehu(), behu + 2);
    EXPECT_EQ(V().PrekreslitOdCasti, tCastiObrazu::coPopredi);
    EXPECT_EQ(klavesy.stisky, 1);  // the key reached the window ...
    EXPECT_EQ(klavesy.behemKresleni, 0);  // ... after the run had stopped
}

TEST_F(OknoPohledu, AMessageBoxOpenedDuringADrawingSliceGetsItsClick) {
    for (int i = 0; i < 40; ++i) Bod(i, 0);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !fForm->Uloha().Bezi() && !V().Dokreslit; }));
    int vysledek = -1;
    bool kliknutoBehemKresleni = false, hlidacZavrel = false;
    int autosave = 0, autosaveBehemKresleni = 0;
    const auto tik = WaitingForSlicedJobs([&] {
        ++autosave;
        if (fForm->Uloha().Bezi()) ++autosaveBehemKresleni;
    });
    // In a slice, something due (here a plain timer) shows a modal box, and
    // a tick that touches the project falls due too.
    auto ukazBox = [&] {
        tik();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Florvane"),
                        QStringLiteral("Automatické uložení selhalo."), QMessageBox::Yes | QMessageBox::No,
                        fForm.get());
        QTimer::singleShot(0, &box, [&] {
            kliknutoBehemKresleni = fForm->Uloha().Bezi();
            QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTimer::singleShot(5000, &box, [&] {  // so that a deaf box fails the test instead of hanging it
            hlidacZavrel = true;
            box.done(QMessageBox::Cancel);
        });
        vysledek = box.exec();
    };
    tPreruseniKresleni& p = fForm->Uloha().Preruseni();
    p.DelkaDavkyMs = 0;
    int odevzdani = 0;
    p.Odevzdej = [&] {
        if (++odevzdani == 1) QTimer::singleShot(0, fForm.get(), ukazBox);
        QCoreApplication::processEvents();
    };
    const int preruseni = fForm->Uloha().PocetPreruseni();
    V().Prekresli();
    ASSERT_TRUE(ProcessEventsUntil([&] { return vysledek != -1 && !fForm->Uloha().Bezi() && !V().Dokreslit; }));
    EXPECT_FALSE(hlidacZavrel);
    EXPECT_EQ(vysledek, QMessageBox::Yes);                      // the click reached the box ...
    EXPECT_TRUE(kliknutoBehemKresleni);                         // ... while the run was still on
    EXPECT_EQ(fForm->Uloha().PocetPreruseni(), preruseni + 1);  // the click stopped the run; it ran again
    ASSERT_TRUE(ProcessEventsUntil([&] { return autosave == 1; }));
    EXPECT_EQ(autosaveBehemKresleni, 0);  // the tick waited for the end of the run
}

TEST_F(OknoPohledu, DrawingErrorsAreShownInANoticeOnceTheRunIsOver) {
    struct tChybnyBod : tTestBod {
        using tTestBod::tTestBod;
        TZobrazeniForm* form = nullptr;
        bool behemBehu = false;
        void Zobraz(tPlatno& Kde, double, double, double) override {
            Kde.ChybyPriVykreslovani.PoznamenejChybu(QStringLiteral("Obrázek chybí"));
            Kde.ChybyPriVykreslovani.PoznamenejChybu(QStringLiteral("Šrafa chybí"));
            behemBehu = form->Uloha().Bezi();
        }
    };
    auto* b = new tChybnyBod(fP.get());
    b->form = fForm.get();
    bool ok = false;
    P().PridejPrvek(&P().VsechnyPrvky, b, true, ok);
    V().Prekresli();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !fForm->Uloha().Bezi() && !V().Dokreslit; }));
    EXPECT_TRUE(b->behemBehu);  // drawn by the job
    const auto hlaseni = fForm->window()->findChildren<TMizejiciHlaseniForm*>();
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_EQ(hlaseni[0]->eText->text(), QString::fromUtf8("Obrázek chybí\r\n\r\nŠrafa chybí"));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());  // no box that would stop the work
    // A run without errors adds no notice.
    P().VsechnyPrvky.Remove(b);
    delete b;
    V().Prekresli();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !fForm->Uloha().Bezi() && !V().Dokreslit; }));
    EXPECT_EQ(fForm->window()->findChildren<TMizejiciHlaseniForm*>().size(), 1);
}

TEST_F(OknoPohledu, ACommandWithoutItsOperationShowsAFadingNotice) {
    ASSERT_TRUE(fForm->window()->findChildren<TMizejiciHlaseniForm*>().isEmpty());
    V().WmCommand(1006);  // another plan window: there is no main window here to open it
    const auto hlaseni = fForm->window()->findChildren<TMizejiciHlaseniForm*>();
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_EQ(hlaseni[0]->eText->text(), QString::fromUtf8("Tato funkce zatím není k dispozici."));
    EXPECT_GE(hlaseni[0]->Casovani().DobaZobrazeniMs, 1000);  // a few seconds
    EXPECT_LE(hlaseni[0]->Casovani().DobaZobrazeniMs, 10000);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(OknoPohledu, TheToolsOverlayIsDrawnOverTheScene) {
    V().NovaObsluha = &tObsluhaObdelnikovyVyber::Vytvor;
    QTest::mousePress(fForm->PaintBox, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(fForm->PaintBox, QPoint(300, 200));
    ASSERT_TRUE(V().ObsluhaAktivni());
    fForm->PrekresliObsah();
    const QRgb uvnitr = fForm->Obraz().pixel(200, 150);
    const QRgb venku = fForm->Obraz().pixel(400, 400);
    EXPECT_NE(uvnitr, venku);  // tinted blue: dragged to the right
    EXPECT_GT(qBlue(uvnitr), qRed(uvnitr));
    QTest::mouseRelease(fForm->PaintBox, Qt::LeftButton, {}, QPoint(300, 200));
    fForm->PrekresliObsah();
    EXPECT_EQ(fForm->Obraz().pixel(200, 150), venku);  // the overlay is gone, the scene untouched
}

TEST_F(OknoPohledu, TheWindowRecordKeepsTheViewAndTheBounds) {
    V().Okno.CisloOkna = 2;
    V().NastavMeritko(500);
    V().Platno.PosunX = 3;
    fForm->setGeometry(20, 30, 640, 480);
    tZaznamOkna z;
    fForm->Put(z);
    EXPECT_EQ(z.StavOkna, 0);
    EXPECT_EQ(z.Width, 640);
    EXPECT_EQ(z.Okno.CisloOkna, 2);
    EXPECT_DOUBLE_EQ(z.Okno.Meritko, 500);
    EXPECT_DOUBLE_EQ(z.Okno.PosunX, 3);

    TZobrazeniForm druhe(fPP.get(), &P().VsechnyPrvky);
    druhe.Get(z);
    EXPECT_EQ(druhe.geometry().width(), 640);
    EXPECT_DOUBLE_EQ(druhe.Pohled().Meritko(), 500);
    EXPECT_DOUBLE_EQ(druhe.Pohled().Platno.PosunX, 3);
    P().NazevSouboru = "/tmp/Park.prj";
    druhe.VytvorJmenoOkna();
    EXPECT_EQ(druhe.windowTitle(), QString::fromUtf8("Park - půdorys"));
}

TEST_F(OknoPohledu, TheScrollBarScrollsTheView) {
    fForm->HorizScroll->setValue(fForm->HorizScroll->value() + 500);
    EXPECT_NEAR(V().Platno.PosunX, 5, 1e-9);
    fForm->Centr->click();
    EXPECT_DOUBLE_EQ(V().Platno.PosunX, 0);
    EXPECT_EQ(fForm->HorizScroll->value(), 0);
}

}  // namespace
