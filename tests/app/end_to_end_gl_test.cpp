// A user's path through the real program, in-process: the main window of
// the program with the delivered data of the build tree (copied into the
// fresh HOME of the test run, as for an installed program), driven with
// real mouse and key events under a real X display.
// - A new project: a tree, a path, a paved area, a text and a dimension
//   inserted through their commands; a moved element, undo and redo; copy
//   and paste; Save As; closed; opened again: the same elements in the same
//   places, and the file among the recent files.
// - The status bar shows the plan coordinates after a mouse move; the copy
//   command is enabled right after a click selection.
// - A project holding a user texture and an axonometric window record opens
//   its axonometric window and survives open and save byte for byte (the
//   stored file name and the windows' placement aside); one
//   with an element kind not built yet opens in part and is never saved over
//   its file.
// - Every sample project opens from the samples' screen of the started
//   program and is drawn in the plan and in both 3D windows without a
//   message: every service of the drawing is the real one.
// - With FLORVANE_SCREENSHOT set to a folder, the plan with a tree, a path
//   and a paved area is saved there in the light and the dark scheme.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_core_state.h"
#include "document/element_types.h"
#include "document/partial_read_mark.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_services.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "planview/ui/view_3d_window.h"
#include "planview/ui/view_window.h"
#include "platform/opengl_windows.h"
#include "planview/view.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "shell/startup.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_form.h"
#include "core/ui/program_icons.h"
#include "shell/ui/project_window_manager.h"
#include "shell/ui/welcome_screen.h"
#include "support/dialog_test_steps.h"
#include "support/sample_project_steps.h"
#include "support/event_pump.h"
#include "support/fake_clock.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/test_environment.h"

namespace {

constexpr int kAno = 1;

/// One element as the test compares it across a save: kind and place.
struct tStopa {
    uint16_t Kod;
    double X, Y;
    bool operator==(const tStopa& o) const {
        return Kod == o.Kod && std::abs(X - o.X) < 1e-9 && std::abs(Y - o.Y) < 1e-9;
    }
};

std::vector<tStopa> Stopy(tProjekt& p) {
    std::vector<tStopa> v;
    for (tObjektQv* e : p.VsechnyPrvky) v.push_back({e->WhoAmI(nullptr, nullptr), e->GetX(), e->GetY()});
    return v;
}

class KoncovyTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // the program's start, from the base folder of the build tree
        InicializujProgram(BuildBasePath(QStringLiteral("bin")), {});
        NactiKonfiguraciASlozky({});
        NactiProgramovaData();
        InstalujDatabankuRostlin(ProgramovaData().Dreviny.get(), ProgramovaData().Poznamky.get());
        NactiIkonyOken();
    }
    static void TearDownTestSuite() {
        InstalujDatabankuRostlin(nullptr, nullptr);  // the browser goes before its bank
        UvolniProgramovaData();
        UkonciJadroPrvku();
    }

    void SetUp() override {
        FakeUser().Reset();
        fOkno = std::make_unique<TMainForm>();
        fOkno->fDialogUlozeni = [this](const QString& slozka, const QString& nazev, QString& zvoleny) {
            fDialogy << QDir(slozka).filePath(nazev);
            if (fZvolene.isEmpty()) return false;
            zvoleny = fZvolene.takeFirst();
            return true;
        };
        fOkno->resize(1200, 860);
        fOkno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fOkno.get()));
        // keys reach the menu shortcuts only in the active window
        ASSERT_TRUE(Aktivuj());
        fOkno->PrvniZobrazeni();
        Dokresli();
    }
    /// Makes the main window the active one. The virtual display has no
    /// window manager: a request that reaches it while it still tears down
    /// the last test's window can be lost, so it is asked again.
    bool Aktivuj() {
        for (int pokus = 0; pokus < 4; ++pokus) {
            fOkno->activateWindow();
            if (QTest::qWaitForWindowActive(fOkno.get())) return true;
        }
        return false;
    }
    void TearDown() override {
        for (tProjekt* p : fOkno->Projekty()) p->Zaviram_Neukladat = true;
        fOkno.reset();
        tSpravceOkenProjektu::DokonciZavirani();
    }

    TMainForm& M() { return *fOkno; }
    TZobrazeniForm* Okno() { return AktivniOkno; }
    tPohled& V() { return Okno()->Pohled(); }
    QWidget* Box() { return Okno()->PaintBox; }
    tProjekt& P() { return *M().AktivniProjekt(); }
    QString Soubor(const QString& jmeno) const { return Slozky().Projekty + jmeno; }

    void Dokresli() {
        if (!Okno()) return;
        ASSERT_TRUE(ProcessEventsUntil(
            [&] { return !Okno()->Uloha().Bezi() && V().PrekreslitOdCasti == tCastiObrazu::coPopredi; }));
    }
    QPoint Pixel(double x, double y) {
        double px, py;
        V().PixelZBodu(x, y, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    }
    void Klikni(QPoint p, Qt::MouseButton b) {
        QTest::mousePress(Box(), b, {}, p);
        QTest::mouseRelease(Box(), b, {}, p);
    }
    void Pretahni(QPoint a, QPoint b) {
        QTest::mousePress(Box(), Qt::LeftButton, {}, a);
        // several steps, as a hand moves
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(Box(), a + (b - a) * i / 4);
        QTest::mouseRelease(Box(), Qt::LeftButton, {}, b);
    }
    /// Inserts through the command and moves the new element to (x, y).
    tObjektQv* Vloz(uint32_t aKod, double x, double y) {
        const int pred = P().VsechnyPrvky.Count();
        // the dialog of a new element is confirmed as it stands; a new plant
        // first asks for its taxon, answered by typing a name and OK
        QTimer potvrzeni;
        QObject::connect(&potvrzeni, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* b = qobject_cast<TDbfDrevinyForm*>(w)) {
                QTest::keyClicks(b->eHledat, QStringLiteral("acer pla"));
                QTest::mouseClick(b->btnOk, Qt::LeftButton);
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                d->accept();
            }
        });
        potvrzeni.start(10);
        M().PosliPrikaz(int32_t(aKod), 0);
        QApplication::processEvents();
        potvrzeni.stop();
        // the virtual display has no window manager to hand the activation
        // back from a closed window (the plant browser) to the main window
        EXPECT_TRUE(Aktivuj());
        EXPECT_EQ(P().VsechnyPrvky.Count(), pred + 1) << "command " << aKod << " inserted nothing";
        if (P().VsechnyPrvky.Count() != pred + 1) return nullptr;
        tObjektQv* e = P().VsechnyPrvky[pred];
        const double dx = x - e->GetX(), dy = y - e->GetY();
        e->Move(x, y);
        e->Changed(tTypZmeny::chPresun, dx, dy);
        V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
        Dokresli();
        return e;
    }
    QAction* Akce(const char16_t* jmeno) { return M().Akce->Akce(QStringView(jmeno)); }

    std::unique_ptr<TMainForm> fOkno;
    QStringList fDialogy;
    QStringList fZvolene;
};

TEST_F(KoncovyTest, FromANewProjectToTheSavedFileAndBack) {
    ASSERT_TRUE(Okno());
    // tree, path, paved area, text, dimension
    const uint32_t kody[] = {2001, 2027, 2028, 2021, 2043};
    const double mista[][2] = {{-6, 3}, {0, 0}, {6, -2}, {-4, -4}, {4, 4}};
    for (size_t i = 0; i < std::size(kody); ++i) Vloz(kody[i], mista[i][0], mista[i][1]);
    ASSERT_EQ(P().VsechnyPrvky.Count(), 5);

    // the paved area (a 3 m square about its point) selected with a click on
    // its right edge and dragged 2 m to the right
    tObjektQv* plocha = P().VsechnyPrvky[2];
    Klikni(Pixel(7.5, -2), Qt::RightButton);
    QApplication::processEvents();
    ASSERT_TRUE(plocha->Sel);
    EXPECT_TRUE(Akce(u"aKopirovat")->isEnabled()) << "Ctrl+C right after a click selection";
    Pretahni(Pixel(7.5, -2), Pixel(9.5, -2));
    Dokresli();
    EXPECT_NEAR(P().VsechnyPrvky[2]->GetX(), 8, 0.05);
    QTest::keyClick(Box(), Qt::Key_Backspace);  // undo
    Dokresli();
    EXPECT_NEAR(P().VsechnyPrvky[2]->GetX(), 6, 1e-9);
    M().PosliPrikaz(1076, 0);  // redo
    Dokresli();
    EXPECT_NEAR(P().VsechnyPrvky[2]->GetX(), 8, 0.05);

    // copy and paste: a second paved area, in place
    Akce(u"aKopirovat")->trigger();
    Akce(u"aVlozit")->trigger();
    Dokresli();
    ASSERT_EQ(P().VsechnyPrvky.Count(), 6);
    EXPECT_EQ(P().VsechnyPrvky[5]->WhoAmI(nullptr, nullptr), 29);

    // the status bar follows the mouse
    QTest::mouseMove(Box(), Pixel(1, 1));
    QApplication::processEvents();
    EXPECT_FALSE(M().xSouradnice->text().isEmpty()) << "no coordinates after a mouse move";

    const std::vector<tStopa> pred = Stopy(P());
    const QString soubor = Soubor(QStringLiteral("zahrada.prj"));
    fZvolene = {soubor};
    Akce(u"aUlozitJako")->trigger();
    ASSERT_TRUE(QFile::exists(soubor));
    EXPECT_FALSE(P().Zmeneno());
    // the first save of a new project starts in the projects folder
    ASSERT_FALSE(fDialogy.isEmpty());
    EXPECT_TRUE(fDialogy[0].startsWith(Slozky().Projekty)) << fDialogy[0].toStdString();
    EXPECT_FALSE(Slozky().Projekty.startsWith(BuildBasePath(QString()))) << "projects inside the build tree";

    M().ZavriAktivniProjekt();
    tSpravceOkenProjektu::DokonciZavirani();
    // the closed file is offered again
    ASSERT_FALSE(M().RecFile.empty());
    EXPECT_TRUE(M().RecFile[0]->isVisible());
    EXPECT_TRUE(M().RecFile[0]->text().contains(soubor)) << M().RecFile[0]->text().toStdString();

    M().FileOpen0(soubor, false);
    tSpravceOkenProjektu::DokonciZavirani();
    ASSERT_TRUE(M().AktivniProjekt());
    EXPECT_EQ(P().NazevSouboru, soubor);
    EXPECT_EQ(Stopy(P()), pred);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('\n').toStdString();
}

/// The file with its first body item (the name it was saved under) replaced.
QByteArray SJmenem(const QByteArray& aSoubor, const QString& aJmeno) {
    tMemoryStream puvodni(aSoubor);
    puvodni.SetPosition(10);
    ReadStringFromStream(puvodni, false);
    tMemoryStream s;
    s.WriteBytes(aSoubor.left(10));
    WriteStringToStream(s, aJmeno);
    s.WriteBytes(aSoubor.mid(int(puvodni.Position())));
    return s.Data();
}

TEST_F(KoncovyTest, AUserTextureAndAnAxonometricWindowSurviveOpenAndSave) {
    const QByteArray fixture = ReadFileBytes(TestDataPath(QStringLiteral("project/user_texture_axonometric_window.prj")));
    const QString soubor = Soubor(QStringLiteral("textura.prj"));
    ASSERT_TRUE(WriteFileBytes(soubor, fixture));
    M().FileOpen0(soubor, false);
    tSpravceOkenProjektu::DokonciZavirani();
    ASSERT_EQ(M().Projekty().size(), 1u);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    P().SetZmeneno(true);
    Akce(u"aUlozit")->trigger();
    EXPECT_TRUE(fDialogy.isEmpty());
    // Every byte comes back but the placement of the plan window and of the
    // restored axonometric window (state and rectangle, 18 bytes at the end of
    // each record), which an open window writes as it stands now; the
    // axonometry's camera, untouched, comes back as it was read.
    const QByteArray ulozeno = ReadFileBytes(soubor), ocekavano = SJmenem(fixture, soubor);
    ASSERT_EQ(ulozeno.size(), ocekavano.size());
    std::vector<std::pair<qsizetype, qsizetype>> useky;  // runs of differing bytes, gaps under 18 joined
    for (qsizetype i = 0; i < ulozeno.size(); ++i)
        if (ulozeno[i] != ocekavano[i]) {
            if (useky.empty() || i - useky.back().second >= 18)
                useky.emplace_back(i, i);
            else
                useky.back().second = i;
        }
    EXPECT_LE(useky.size(), 2u);
    for (const auto& [prvni, posledni] : useky)
        EXPECT_LT(posledni - prvni, 18) << "bytes " << prvni << " to " << posledni << " differ";
    // the axonometric window is open
    bool axonometrie = false;
    for (TZobrazeniForm* f : M().SeznamOken()) axonometrie |= f->Pohled().TypOkna() == tTypOkna::toAxonometrie;
    EXPECT_EQ(axonometrie, OknaOpenGLMozna());
}

TEST_F(KoncovyTest, AProjectOpenedInPartIsNotSavedOverItsFile) {
    const QByteArray fixture = ReadFileBytes(TestDataPath(QStringLiteral("project/unknown_element_kind.prj")));
    const QString soubor = Soubor(QStringLiteral("site.prj"));
    ASSERT_TRUE(WriteFileBytes(soubor, fixture));
    FakeUser().fAnswers = {kAno};
    M().FileOpen0(soubor, false);
    tSpravceOkenProjektu::DokonciZavirani();
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(QStringLiteral("Neznámý prvek (kód: 63)")));
    ASSERT_TRUE(M().AktivniProjekt());
    EXPECT_EQ(P().VsechnyPrvky.Count(), 1);

    // Ctrl+S: the reason, then the save dialog; the same file is refused, Cancel saves nothing
    P().SetZmeneno(true);
    fZvolene = {soubor};
    FakeUser().Reset();
    QTest::keyClick(Box(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(fDialogy.size(), 2);
    ASSERT_GE(FakeUser().fWarnings.size(), 2);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Projekt byl otevřen jen zčásti")));
    EXPECT_EQ(ReadFileBytes(soubor), fixture);
    EXPECT_TRUE(P().Zmeneno());

    // its autosave copy keeps the mark: the project recovered from it is not
    // saved over the file either
    FakeClock().Advance(2 * 60 * 1000);
    P().AutoUloz(1);
    const QString kopie = P().fAutoSave.Soubor;
    ASSERT_TRUE(QFile::exists(SouborZnackyNeuplnosti(kopie)));
    tProjekt* puvodni = &P();
    M().FileOpen0(kopie, true);
    tSpravceOkenProjektu::DokonciZavirani();
    ASSERT_NE(M().AktivniProjekt(), puvodni);
    EXPECT_TRUE(P().NactenNeuplne());
    EXPECT_EQ(P().SouborNeuplnehoNacteni, soubor);
    P().Zaviram_Neukladat = true;
    M().ZavriAktivniProjekt();
    tSpravceOkenProjektu::DokonciZavirani();
    ASSERT_EQ(M().AktivniProjekt(), puvodni);

    // under a new name it is saved
    const QString nove = Soubor(QStringLiteral("site - cast.prj"));
    fZvolene = {nove};
    QTest::keyClick(Box(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(nove));
    EXPECT_EQ(ReadFileBytes(soubor), fixture);
    EXPECT_FALSE(P().Zmeneno());
}

// Not a check: with FLORVANE_SCREENSHOT set to a folder, the plan with a
// tree, a path and a paved area in both colour schemes.
TEST_F(KoncovyTest, EverySampleOpensAndIsDrawnInThePlanAndIn3DWithoutAMessage) {
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        FakeUser().Reset();
        const bool videno = OtevriUkazku(*Akce(u"aOtevritUkazku"), i);
        ASSERT_TRUE(videno);
        Dokresli();
        tProjekt& p = P();
        ASSERT_GT(p.VsechnyPrvky.Count(), 10);
        EXPECT_TRUE(M().xMeritko->text().startsWith(QStringLiteral("M 1:")));
        for (const char16_t* okno : {u"aNoveOknoAxonometrie", u"aNoveOknoPerspektiva"}) {
            Akce(okno)->trigger();
            auto* o = dynamic_cast<TZobrazeni3DForm*>(Okno());
            ASSERT_NE(o, nullptr);
            // the window's own drawing job draws the view whole
            ASSERT_TRUE(ProcessEventsUntil([&] { return !o->Uloha().Bezi() && o->PosledniKresleniS > 0; }));
        }
        EXPECT_EQ(V().TypOkna(), tTypOkna::toPerspektiva);
        const QStringList zpravy = FakeUser().fWarnings + FakeUser().fErrors + FakeUser().fNotices;
        EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QStringLiteral(" | ")).toStdString();
        // closed as the user closes it, from the program's event loop
        p.Zaviram_Neukladat = true;
        QTimer::singleShot(0, fOkno.get(), [this] { M().ZavriAktivniProjekt(); });
        ASSERT_TRUE(ProcessEventsUntil([&] { return M().Projekty().empty(); }));
    }
}

TEST_F(KoncovyTest, Screenshots) {
    const QString kam = qEnvironmentVariable("FLORVANE_SCREENSHOT");
    if (kam.isEmpty()) GTEST_SKIP();
    Vloz(2001, -4, 2);
    Vloz(2027, 0, 0);
    Vloz(2028, 5, -1);
    Vloz(2021, -5, -4);
    Akce(u"aVybratNic")->trigger();
    for (const auto& [kod, jmeno] : {std::pair{1195, "dark"}, std::pair{1196, "light"}}) {
        M().PosliPrikaz(kod, 0);
        V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
        Dokresli();
        M().grab().save(QDir(kam).filePath(QStringLiteral("plan_%1.png").arg(QString::fromLatin1(jmeno))));
    }
}

}  // namespace
