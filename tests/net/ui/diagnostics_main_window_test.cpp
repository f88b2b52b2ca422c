// "Odeslání diagnostických informací" from the real main window: the window
// shows this computer's processor, memory, screens and system in the Czech
// texts of the report; with no choice made its button sends nothing; only
// after "Odeslat diagnostické informace" does the report reach the
// (loopback) server, with the thanks shown and the next offer a year ahead;
// a failed upload is shown, the window stays and nothing is planned; a
// server that never answers shows the wait's window, whose "Přerušit" ends
// the upload at once with the offer still there; "not
// now" without the yearly question plans never, after which the start no
// longer offers the window; with no plan yet the start offers it.
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "net/diagnostics/diagnostics_schedule.h"
#include "net/diagnostics/diagnostics_upload.h"
#include "net/diagnostics/ui/computer_information_upload_form.h"
#include "platform/settings_store.h"
#include "shell/ui/running_main_window_fixture.h"
#include "shell/ui/welcome_screen.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/progress_window_steps.h"
#include "../diagnostics/diagnostics_test_server.h"

namespace {

class DiagnostikaHlavniOkno : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        fData = fDir.path() + "/Data/";
        QDir().mkpath(fData);
        FakeProjekt().Nastaveni.SlozkaDat = fData;
        ASSERT_GT(fServer.Port(), 0);
        SettingsStore().WriteString(QString::fromUtf16(kKlicDiagnostiky), QString::fromUtf16(kHodnotaServerDiagnostiky),
                                    fServer.Adresa());
    }
    QString Plan() const { return fData + "Diagnostika.dat"; }

    /// The window as the menu item opens it, looked at by aKrok.
    void Otevri(const std::function<void(TOdeslaniInformaciOPocitaciForm&)>& aKrok) {
        bool videno = false;
        PriModalnimDialogu<TOdeslaniInformaciOPocitaciForm>(O(), aKrok, videno);
        A("aOdeslaniInformaciOPocitaci")->trigger();
        EXPECT_TRUE(videno);
    }
    static void Klik(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        QApplication::processEvents();
    }

    QString fData;
    tDiagnostickyServer fServer;
};

TEST_F(DiagnostikaHlavniOkno, TheMenuItemShowsThisComputerAndNothingIsSentWithoutAChoice) {
    // in the "Nástroje" menu
    bool vNabidce = false;
    for (QAction* a : O().menuBar()->actions())
        if (a->menu() && a->text().remove('&') == QString::fromUtf8("Nástroje"))
            vNabidce = a->menu()->actions().contains(A("aOdeslaniInformaciOPocitaci"));
    EXPECT_TRUE(vNabidce);
    {
        TOdeslaniInformaciOPocitaciForm neukazane(&O());
        EXPECT_EQ(neukazane.eProcesor1->text(), "-");  // until shown
    }
    Otevri([&](TOdeslaniInformaciOPocitaciForm& f) {
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Odeslání diagnostických informací o počítači"));
        const auto sedi = [](QLabel* l, const char* vzor) {
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8(vzor)).match(l->text()).hasMatch())
                << l->objectName().toStdString() << ": " << l->text().toStdString();
            EXPECT_EQ(l->toolTip(), l->text());
        };
        sedi(f.eProcesor1, "^\\d+ x \\S* \\(architektura \\d+\\), +\\d+: *\\d+ \\(.*\\)$");
        sedi(f.eProcesor2, "^(64|32)bit, ");
        sedi(f.ePamet, "^\\d[\\d  .,]*\\d GiB fyzická, \\d[\\d  .,]*\\d GiB virtuální$");
        sedi(f.eMonitor, "^\\d+ x \\d+ @ \\d+ % primární");
        sedi(f.eWindows, "^.+, v\\. \\d+\\.\\d+ (64|32)bit, build \\d+, platforma 10$");
        EXPECT_FALSE(f.eOdeslat1->isChecked());
        EXPECT_FALSE(f.eOdeslat0->isChecked());
        EXPECT_TRUE(f.eDotazatPriste->isChecked());
        // the tests start 50 ms after the showing
        FakeClock().Advance(60);
        EXPECT_TRUE(f.ePainter1->text().startsWith(QString::fromUtf8("je podporováno (použito Qt ")))
            << f.ePainter1->text().toStdString();
        EXPECT_FALSE(f.eOpenGl1->text().isEmpty());  // here: why OpenGL cannot show

        // no choice: the button does nothing
        EXPECT_FALSE(f.btnOk->isEnabled());
        Klik(f.btnOk);
        f.AkceTlacitka()->trigger();
        EXPECT_TRUE(f.isVisible());
        Klik(f.eOdeslat0);
        EXPECT_EQ(f.btnOk->text(), QString::fromUtf8("&OK, neodesílat"));
        Klik(f.eOdeslat1);
        EXPECT_EQ(f.btnOk->text(), QString::fromUtf8("&OK, odeslat"));
        EXPECT_TRUE(f.btnOk->isEnabled());
        KontrolaRozvrzeni(f);
        UlozSnimek(f, QStringLiteral("diagnostics_window.png"));
        f.reject();  // the title bar's close: nothing changes
    });
    EXPECT_TRUE(fServer.Pozadavky().isEmpty());
    EXPECT_FALSE(QFile::exists(Plan()));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(DiagnostikaHlavniOkno, YesSendsTheReportThanksAndAsksAgainInAYear) {
    fServer.Odpovidej(200, "1");
    Otevri([&](TOdeslaniInformaciOPocitaciForm& f) {
        Klik(f.eOdeslat1);
        Klik(f.btnOk);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    ASSERT_EQ(fServer.Pozadavky().size(), 1);
    const QByteArray telo = fServer.Pozadavky()[0].Telo;
    EXPECT_TRUE(telo.contains("filename=\"Data.xml\""));
    EXPECT_TRUE(telo.contains("<ProduktVerze>6.28</ProduktVerze>"));
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QString::fromUtf8("Děkujeme za odeslání diagnostických informací! Odeslání proběhlo úspěšně.")});
    tInformaceOPocitaciNastaveni n;
    n.NactiNastaveni(Plan());
    EXPECT_EQ(n.PristiOdeslani().date(), Today().addDays(365));
    EXPECT_FALSE(TOdeslaniInformaciOPocitaciForm::JeNabidkaNaRade());
}

TEST_F(DiagnostikaHlavniOkno, AnAnswerOtherThanOneThanksWithoutTheSuccess) {
    fServer.Odpovidej(200, "0");
    Otevri([&](TOdeslaniInformaciOPocitaciForm& f) {
        Klik(f.eOdeslat1);
        Klik(f.btnOk);
    });
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QString::fromUtf8("Děkujeme za odeslání diagnostických informací!")});
}

TEST_F(DiagnostikaHlavniOkno, AFailedUploadIsShownAndTheOfferStays) {
    fServer.Odpovidej(503, "busy");
    Otevri([&](TOdeslaniInformaciOPocitaciForm& f) {
        Klik(f.eOdeslat1);
        Klik(f.btnOk);
        ASSERT_EQ(FakeUser().fWarnings.size(), 1);
        EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(
            QString::fromUtf8("Diagnostické informace se nepodařilo odeslat: server odpověděl chybou 503.")))
            << FakeUser().fWarnings[0].toStdString();
        EXPECT_TRUE(f.isVisible());  // the user may try again or decline
        EXPECT_FALSE(QFile::exists(Plan()));
        // declined for good
        Klik(f.eOdeslat0);
        Klik(f.eDotazatPriste);
        EXPECT_FALSE(f.eDotazatPriste->isChecked());
        Klik(f.btnOk);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(fServer.Pozadavky().size(), 1);
    EXPECT_EQ(ReadFileBytes(Plan()), QByteArray::fromHex("b70b0c001f00"));  // 2999-12-31
    // never offered on its own again
    {
        QObject hlidac;  // takes its watch away with it
        bool videno = false;
        PriModalnimDialogu<TOdeslaniInformaciOPocitaciForm>(hlidac, [](auto&) {}, videno);
        O().NabidkaDiagnostikyPoStartu();
        QTest::qWait(30);
        EXPECT_FALSE(videno);
    }
    // opened by hand, the yearly question starts cleared
    Otevri([](TOdeslaniInformaciOPocitaciForm& f) { EXPECT_FALSE(f.eDotazatPriste->isChecked()); });
}

TEST_F(DiagnostikaHlavniOkno, TheWaitForASilentServerIsStoppedByItsWindowsButton) {
    tMlcenlivyServer mlcenlivy;
    ASSERT_GT(mlcenlivy.Port(), 0);
    SettingsStore().WriteString(QString::fromUtf16(kKlicDiagnostiky), QString::fromUtf16(kHodnotaServerDiagnostiky),
                                mlcenlivy.Adresa());
    tKlikNaPrerusit prerusit;
    qint64 ms = -1;
    Otevri([&](TOdeslaniInformaciOPocitaciForm& f) {
        Klik(f.eOdeslat1);
        prerusit.Spust();
        QElapsedTimer t;
        t.start();
        Klik(f.btnOk);
        ms = t.elapsed();
        EXPECT_TRUE(f.isVisible());  // the user may try again or decline
        f.reject();
    });
    EXPECT_TRUE(prerusit.Videno);
    EXPECT_LT(ms, 5000);  // the server's time-out is half a minute
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    EXPECT_FALSE(QFile::exists(Plan()));
}

TEST_F(DiagnostikaHlavniOkno, WithNoPlanTheStartOffersTheWindow) {
    ASSERT_FALSE(QFile::exists(Plan()));
    bool videno = false;
    PriModalnimDialogu<TOdeslaniInformaciOPocitaciForm>(O(), [](auto& f) { f.reject(); }, videno);
    O().NabidkaDiagnostikyPoStartu();
    EXPECT_TRUE(videno);
    EXPECT_FALSE(QFile::exists(Plan()));  // closed without a choice: offered again next time
    EXPECT_TRUE(TOdeslaniInformaciOPocitaciForm::JeNabidkaNaRade());
}

TEST_F(DiagnostikaHlavniOkno, TheStartAsksForDiagnosticsBeforeTheWelcomeScreen) {
    // each modal window as it comes up, with whatever other dialog is shown then
    QStringList poradi;
    QTimer hlidac;
    hlidac.setInterval(5);
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        QString zaznam = QString::fromLatin1(w->metaObject()->className());
        for (QDialog* d : O().findChildren<QDialog*>())
            if (d != w && d->isVisible()) zaznam += QStringLiteral(" over ") + QString::fromLatin1(d->metaObject()->className());
        poradi << zaznam;
        static_cast<QDialog*>(w)->reject();
    });
    hlidac.start();
    O().NabidkyPoStartu();
    EXPECT_EQ(poradi, QStringList({QStringLiteral("TOdeslaniInformaciOPocitaciForm"), QStringLiteral("TUvodniObrazovkaForm")}))
        << poradi.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
