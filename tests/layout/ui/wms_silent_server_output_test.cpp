// A sheet whose print area shows a WMS underlay of a map server that
// accepts and never answers, printed, previewed and exported as a picture
// from the real main window: each waits for the server up to the program's
// half-minute time-outs, so after a moment it shows the window with
// "Přerušit", whose click ends the output at once, without an error message:
// no print job sent, the preview left empty, no picture written (one of
// that name left as it was), and the print dialog still open. The sheet window's own drawing of that print
// area waits for the server only until the user's input, as a plan view
// does: the underlay stays unread, without a message, and the drawing of
// the sheet starts again.
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "document/project_drawing.h"
#include "document/wms_underlays.h"
#include "geodata/wms_map_requests.h"
#include "layout/ui/layout_print_dialog.h"
#include "layout_main_window_fixture.h"
#include "support/file_bytes.h"
#include "support/dialog_test_steps.h"
#include "support/fault_http_server.h"
#include "support/progress_window_steps.h"
#include "support/wms_program_downloads.h"

namespace {

/// The program's drawing of WMS underlays, for the outputs only unless
/// VOknech: the windows' own drawings of the plan and the sheet then leave
/// the underlay out, so only the output meets the silent server.
class tWmsJenVeVystupu final : public iPodkladyKresleni {
public:
    bool VOknech = false;
    void BuildWmsGetMapRequests(tPlatno& Kde, tWmsPodklady& Podklady, int32_t Left, int32_t Top, int32_t SirkaPx,
                                int32_t VyskaPx, double X, double Y, double Sirka, double Vyska, bool SmiPrerusit,
                                bool& Prerusil, double Faktor) const override {
        if (Kde.Tisk || VOknech)
            KresliWmsPodklady(Kde, Podklady, Left, Top, SirkaPx, VyskaPx, X, Y, Sirka, Vyska, SmiPrerusit, Prerusil,
                              Faktor);
    }
};

class WmsSilentServerOutputTest : public tRozvrzeniHlavniOknoTest {
protected:
    void SetUp() override {
        tRozvrzeniHlavniOknoTest::SetUp();
        if (!fServer.Runs()) GTEST_SKIP() << "python3 is needed for the loopback server";
        fWms = std::make_unique<tWmsStahovaniProgramuVTestu>(fDir.filePath(QStringLiteral("Http-c")));
        InstalujPodkladyKresleni(&fKresleni);
        FakeUser().Reset();
    }
    void TearDown() override {
        InstalujPodkladyKresleni(nullptr);
        fWms.reset();
        tRozvrzeniHlavniOknoTest::TearDown();
    }
    /// A sheet in its window with a print area of the plan at 1:100, the
    /// project at a site with the silent server's underlay.
    tRozvrzeniTisku* ListSPodkladem() {
        Kruh(5, 5, 2);
        if (!OblastVPudorysu(QStringLiteral("Zahrada"), 0, 10, 10, 10)) return nullptr;
        tRozvrzeniTisku* rt = NovyList();
        if (!rt || !OblastNaListu(0, 100)) return nullptr;
        P().Vykres.GpsPoziceSirka = 50;
        P().Vykres.GpsPoziceDelka = 15;
        auto p = std::make_unique<tWmsPodklad>();
        p->SetServer(fServer.Url(QStringLiteral("/silent")));
        P().PripojeneWms.Add(std::move(p));
        P().PripojeneWms.ZobrazitPodklady = true;
        // a selected print area shows the plan without its underlays
        P().Deselect(&V());
        return rt;
    }

    tFaultHttpServer fServer;
    QTemporaryDir fSlozka;
    std::unique_ptr<tWmsStahovaniProgramuVTestu> fWms;
    tWmsJenVeVystupu fKresleni;
    QObject fCasovace;
};

/// How an output ended: the ms the click that started it held the program,
/// and whether it left anything behind (a print file, a preview, a picture).
struct tKonecVystupu {
    qint64 Ms = -1;
    bool Zustalo = true;
};

class WmsSilentServerOutputs : public WmsSilentServerOutputTest,
                               public testing::WithParamInterface<tKonecVystupu (WmsSilentServerOutputs::*)()> {
public:
    /// aKlik timed, the stop armed before it.
    qint64 Zmer(const std::function<void()>& aKlik) {
        fPrerusit.Spust(
            [](THlaseniOPrubehuForm& f) { UlozSnimek(f, QStringLiteral("output_waits_for_map_server.png")); });
        QElapsedTimer t;
        t.start();
        aKlik();
        return t.elapsed();
    }
    /// "Tisk!" in the print dialog, to a PDF file; the dialog stays open.
    tKonecVystupu Tisk() {
        tKonecVystupu k;
        const QString pdf = fSlozka.filePath(QStringLiteral("tisk.pdf"));
        bool videno = false;
        PriModalnimDialogu<TTiskPudorysuForm>(
            fCasovace,
            [&](TTiskPudorysuForm& d) {
                d.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
                d.Tiskarna().setOutputFileName(pdf);
                d.PrepocitejStranku();
                k.Ms = Zmer([&] { d.aTisk->click(); });
                EXPECT_TRUE(d.isVisible());
            },
            videno);
        A("aTisk")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
        k.Zustalo = QFileInfo::exists(pdf);
        return k;
    }
    /// "Náhled" in the print dialog.
    tKonecVystupu Nahled() {
        tKonecVystupu k;
        bool videno = false;
        PriModalnimDialogu<TTiskPudorysuForm>(
            fCasovace,
            [&](TTiskPudorysuForm& d) {
                k.Ms = Zmer([&] { d.aNahled->click(); });
                k.Zustalo = !d.JvNahled->pixmap().isNull();
            },
            videno);
        A("aTisk")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
        return k;
    }
    /// The sheet's picture at 150 dpi into a PNG file.
    tKonecVystupu Obrazek() {
        tKonecVystupu k;
        const QString png = fSlozka.filePath(QStringLiteral("list.png"));
        ObrazekListu(png, QStringLiteral("150"), [&](QAction& a) { k.Ms = Zmer([&] { a.trigger(); }); });
        k.Zustalo = QFileInfo::exists(png);
        return k;
    }

    tKlikNaPrerusit fPrerusit;
};

TEST_P(WmsSilentServerOutputs, TheWaitForASilentServerIsStoppedByItsWindowsButton) {
    ASSERT_NE(ListSPodkladem(), nullptr);
    const tKonecVystupu k = (this->*GetParam())();
    EXPECT_TRUE(fPrerusit.Videno);
    // the window shows after 0.4 s and the stop ends the wait at once (the
    // server's time-out is half a minute)
    EXPECT_GE(k.Ms, 300);
    EXPECT_LT(k.Ms, 5000);
    EXPECT_FALSE(k.Zustalo);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    EXPECT_GE(fServer.Hits().filter(QStringLiteral("REQUEST=GetCapabilities")).size(), 1);
}

TEST_F(WmsSilentServerOutputs, AStoppedPictureLeavesThePictureOfThatNameAsItWas) {
    ASSERT_NE(ListSPodkladem(), nullptr);
    const QString png = fSlozka.filePath(QStringLiteral("list.png"));
    const QByteArray stary = "the picture exported last week";
    ASSERT_TRUE(WriteFileBytes(png, stary));
    const tKonecVystupu k = Obrazek();
    EXPECT_TRUE(fPrerusit.Videno);
    EXPECT_LT(k.Ms, 5000);
    EXPECT_TRUE(ReadFileBytes(png) == stary) << "the picture of that name as it was";
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
}

TEST_F(WmsSilentServerOutputTest, TheSheetWindowWaitsForASilentServerOnlyUntilTheUsersInput) {
    ASSERT_NE(ListSPodkladem(), nullptr);
    ASSERT_TRUE(V().JeRozvrzeni());
    const tWmsPodklad& podklad = *P().PripojeneWms.GetItem(0);
    tUlohaKresleni& uloha = AktivniOkno->Uloha();
    const int preruseni = uloha.PocetPreruseni();
    // the sheet window draws the print area's underlay; a key 0.3 s later
    fKresleni.VOknech = true;
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    QElapsedTimer t;
    t.start();
    qint64 stisk = -1;
    QTimer::singleShot(300, &fCasovace, [&] {
        stisk = t.elapsed();
        QTest::keyClick(Box(), Qt::Key_Escape);
    });
    while (uloha.PocetPreruseni() == preruseni && t.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 ms = t.elapsed();
    // the next runs would wait for the server again until the next input
    fKresleni.VOknech = false;
    // the drawing held the window up to the server's half-minute time-out
    EXPECT_GE(stisk, 300);
    EXPECT_LT(stisk, 1000) << "ms before the key reached the program";
    EXPECT_LT(ms, 3000) << "ms before the drawing stopped at the key";
    EXPECT_GT(uloha.PocetPreruseni(), preruseni);
    EXPECT_GE(fServer.Hits().filter(QStringLiteral("REQUEST=GetCapabilities")).size(), 1);
    // not read, and no failed connection either: a later drawing asks again
    EXPECT_FALSE(podklad.Inicializovan);
    EXPECT_FALSE(podklad.NeuspesneSpojeni);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vystupy, WmsSilentServerOutputs,
                         testing::Values(&WmsSilentServerOutputs::Tisk, &WmsSilentServerOutputs::Nahled,
                                         &WmsSilentServerOutputs::Obrazek),
                         [](const auto& i) {
                             return std::string(i.index == 0 ? "Tisk" : i.index == 1 ? "Nahled" : "Obrazek");
                         });

}  // namespace
