// The main window as an MDI frame of view windows: a new project opens in a
// maximised plan window "Projekt n - půdorys" at 1:100, numbered 1, not
// modified; opening a ".prj" re-creates its stored plan windows with their
// numbers, scales and centres; the records of kinds without a window (3D,
// layouts and terrains) are kept in their places and saved unchanged, only
// a window whose terrain is gone is dropped; saving
// writes the live windows' state; Save As asks the scripted dialog, renames
// the captions and clears the modified flag; closing a window of a project
// with others open asks nothing, closing its last window of a modified
// project asks Yes/No/Cancel (Cancel and a cancelled save dialog keep it,
// No frees the project, Yes saves first); quitting asks about every
// modified project, topmost first, and a Cancel keeps the rest open; a
// command that closes its own window returns into a window that still
// exists; a sheet renamed through its parameters keeps the name in its
// title and in the steps done in its window, through undo, redo and saving;
// another plan window of the project shows what a command in the active one
// changed once the command is done, or, with "Překreslování oken s 2D" on
// activation, once it is activated.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_services.h"
#include "document/project_undo.h"
#include "document/undo_step.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_properties_dialog.h"
#include "planview/ui/view_window.h"
#include "planview/view_settings_config.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "platform/errors.h"
#include "platform/opengl_windows.h"
#include "shell/folders.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_form.h"
#include "shell/ui/project_window_manager.h"
#include "support/fake_user_interaction.h"
#include "support/event_pump.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/test_elements.h"
#include "main_window_fixture.h"

namespace {

constexpr int kAno = 1, kNe = 0, kStorno = -1;

class ProjectWindowsTest : public tHlavniOknoTest {
protected:
    void SetUp() override {
        tHlavniOknoTest::SetUp();
        fOkno = std::make_unique<TMainForm>();
        fOkno->fDialogUlozeni = [this](const QString& slozka, const QString& nazev, QString& zvoleny) {
            fDialogy << QDir(slozka).filePath(nazev);
            if (fZvolene.isEmpty()) return false;
            zvoleny = fZvolene.takeFirst();
            return true;
        };
        fOkno->resize(1000, 700);
        fOkno->show();
        fOkno->PrvniZobrazeni();
    }
    void TearDown() override {
        fOkno.reset();
        tHlavniOknoTest::TearDown();
    }

    TMainForm& M() { return *fOkno; }
    std::vector<TZobrazeniForm*> Okna() const { return fOkno->SeznamOken(); }
    QMdiSubWindow* Ram(TZobrazeniForm* f) { return M().Okna().RamOkna(f); }
    static void Dokonci() { tSpravceOkenProjektu::DokonciZavirani(); }
    /// A project file with the given window records.
    QString UlozenyProjekt(const QString& jmeno, const std::vector<tZaznamOkna>& okna,
                           const std::vector<int32_t>& tereny = {}) {
        const QString soubor = Slozky().Projekty + jmeno;
        tProjekt p;
        p.NazevSouboru = soubor;
        for (const tZaznamOkna& z : okna) p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>(z));
        for (int32_t id : tereny) {  // a stand-in for a terrain the window shows
            auto* t = new tTestBod(&p);
            t->SetIdPrvku(id);
            p.Teren.Add(t, true);
        }
        tFileStream f(soubor, tFileStream::tMode::Create);
        p.Put(f);
        return soubor;
    }
    static tZaznamOkna Zaznam(int32_t cislo, double meritko, int16_t stav = 0) {
        tZaznamOkna z;
        z.Okno.CisloOkna = cislo;
        z.Okno.Meritko = meritko;
        z.StavOkna = stav;
        z.Left = 10;
        z.Top = 20;
        z.Width = 400;
        z.Height = 300;
        return z;
    }
    /// The window records of a project file as a bare project reads them.
    static std::vector<std::pair<int32_t, double>> ZaznamySouboru(const QString& soubor) {
        tProjekt r;
        r.NazevSouboru = soubor;
        tFileStream f(soubor, tFileStream::tMode::Read);
        r.Get(f, false);
        std::vector<std::pair<int32_t, double>> v;
        for (const auto& z : r.fOkna.Okna) v.emplace_back(z->Okno.CisloOkna, z->Okno.Meritko);
        return v;
    }

    std::unique_ptr<TMainForm> fOkno;
    QStringList fDialogy;  ///< initial folder + name of every save dialog shown
    QStringList fZvolene;  ///< what the save dialog answers, in turn (empty: Cancel)
};

TEST_F(ProjectWindowsTest, ANewProjectOpensInAMaximisedPlanWindow) {
    ASSERT_EQ(Okna().size(), 1u);
    TZobrazeniForm* f = Okna()[0];
    EXPECT_TRUE(Ram(f)->isMaximized());
    EXPECT_EQ(Ram(f)->windowTitle(), QString::fromUtf8("Projekt 1 - půdorys"));
    EXPECT_EQ(f->Pohled().Okno.CisloOkna, 1);
    EXPECT_EQ(f->Pohled().Meritko(), 100);
    EXPECT_EQ(f->Pohled().TypOkna(), tTypOkna::toPudorys);
    EXPECT_EQ(AktivniOkno, f);
    ASSERT_EQ(M().Projekty().size(), 1u);
    tProjekt* p = M().Projekty()[0];
    EXPECT_FALSE(p->Zmeneno());
    EXPECT_EQ(M().AktivniProjekt(), p);
    EXPECT_EQ(p->fOkna.Okna.size(), 1u);  // the project's list of its windows

    M().aNovyProjektExecute();
    ASSERT_EQ(Okna().size(), 2u);
    EXPECT_EQ(Ram(Okna()[1])->windowTitle(), QString::fromUtf8("Projekt 2 - půdorys"));
    EXPECT_TRUE(Ram(Okna()[1])->isMaximized());
    EXPECT_EQ(Okna()[1]->Pohled().Okno.CisloOkna, 1);  // numbers are per project
    EXPECT_EQ(M().AktivniProjekt(), M().Projekty()[1]);
    // a further plan window of the same project takes the next free number
    TZobrazeniForm* druhe = M().Okna().VytvorNoveOkno_Pudorys(*p);
    EXPECT_EQ(druhe->Pohled().Okno.CisloOkna, 2);
    EXPECT_TRUE(p->Zmeneno());
    EXPECT_EQ(M().Okna().OknaProjektu(*p).size(), 2u);
}

TEST_F(ProjectWindowsTest, OpeningAProjectRecreatesItsStoredWindows) {
    tTestElementTypes typy;
    tZaznamOkna prvni = Zaznam(1, 250);
    prvni.Okno.PosunX = 12.5;
    prvni.Okno.PosunY = -3;
    tZaznamOkna teren = Zaznam(2, 100);
    teren.Okno.Info.NastavTeren(8);  // its terrain is gone: the window cannot be used
    tZaznamOkna axonometrie = Zaznam(3, 200);
    tParAxonometrie0Obj par;
    par.StredX = 7.5;
    par.Otoceni = 45;
    axonometrie.Okno.Info.NastavAxonometrii(&par);
    tZaznamOkna teren9 = Zaznam(5, 100);
    teren9.Okno.Info.NastavTeren(9);
    const QString soubor =
        UlozenyProjekt("zahrada.prj", {prvni, teren, axonometrie, Zaznam(4, 500, 2), teren9}, {9});
    const QByteArray zaznamAxonometrie = [&] {
        tMemoryStream m;
        axonometrie.Put(m);
        return m.Data();
    }();
    M().FileOpen0(soubor, false);
    Dokonci();
    // the untouched "Projekt 1" made way; the window of the existing terrain
    // opens on its terrain, the one whose terrain is gone keeps its record
    ASSERT_EQ(Okna().size(), 3u);
    EXPECT_EQ(Okna()[2]->Pohled().Okno.Info.fTeren_CisloTerenu, 9u);
    ASSERT_EQ(M().Projekty().size(), 1u);
    tProjekt* p = M().Projekty()[0];
    EXPECT_EQ(p->NazevSouboru, soubor);
    EXPECT_FALSE(p->Zmeneno());
    EXPECT_FALSE(p->Loading);
    const tPohled& a = Okna()[0]->Pohled();
    EXPECT_EQ(a.Okno.CisloOkna, 1);
    EXPECT_EQ(a.Meritko(), 250);
    EXPECT_EQ(a.Platno.PosunX, 12.5);
    EXPECT_EQ(a.Platno.PosunY, -3);
    EXPECT_FALSE(Ram(Okna()[0])->isMaximized());
    EXPECT_EQ(Ram(Okna()[0])->size(), QSize(400, 300));
    EXPECT_EQ(Okna()[1]->Pohled().Okno.CisloOkna, 4);
    EXPECT_EQ(Okna()[1]->Pohled().Meritko(), 500);
    // the terrain window, restored last over the maximised plan window, is
    // the topmost: it is maximised in its turn and takes the commands
    EXPECT_TRUE(Ram(Okna()[2])->isMaximized());
    EXPECT_EQ(AktivniOkno, Okna()[2]);
    EXPECT_EQ(Ram(Okna()[0])->windowTitle(), QString::fromUtf8("zahrada - půdorys"));
    // the axonometric window and the window of the existing terrain keep their records in their places
    ASSERT_EQ(p->fOkna.Okna.size(), 4u);
    EXPECT_EQ(p->fOkna.Okna[1]->Okno.Info.fTypOkna, tTypOkna::toAxonometrie);
    EXPECT_EQ(p->fOkna.Okna[3]->Okno.Info.fTeren_CisloTerenu, 9u);
    // the two plan windows count when one closes, the kept records do not
    EXPECT_TRUE(p->MOHUZAVRITOKNO());

    // saving writes the windows as they are now, the kept ones unchanged
    Okna()[0]->Pohled().NastavMeritko(1000);
    p->SetZmeneno(true);
    ASSERT_TRUE(p->Uloz(false));
    EXPECT_TRUE(fDialogy.isEmpty());  // it has a name: no dialog
    EXPECT_EQ(ZaznamySouboru(soubor),
              (std::vector<std::pair<int32_t, double>>{{1, 1000}, {3, 200}, {4, 500}, {5, 100}}));
    tProjekt r;
    r.NazevSouboru = soubor;
    {
        tFileStream f(soubor, tFileStream::tMode::Read);
        r.Get(f, false);
    }
    ASSERT_EQ(r.fOkna.Okna.size(), 4u);
    EXPECT_EQ(r.fOkna.Okna[1]->KodFormy(), tZaznamOkna::kKodAxonometrie);
    tMemoryStream m;
    r.fOkna.Okna[1]->Put(m);
    EXPECT_EQ(m.Data().toHex(), zaznamAxonometrie.toHex());
}

TEST_F(ProjectWindowsTest, TheLastPlanWindowAsksEvenWithKeptWindowRecords) {
    tZaznamOkna axonometrie = Zaznam(2, 100);
    tParAxonometrie0Obj par;
    axonometrie.Okno.Info.NastavAxonometrii(&par);
    const QString soubor = UlozenyProjekt("axon.prj", {Zaznam(1, 100), axonometrie});
    M().FileOpen0(soubor, false);
    Dokonci();
    tProjekt* p = M().Projekty()[0];
    p->SetZmeneno(true);
    FakeUser().Reset();  // the save question is cancelled
    EXPECT_FALSE(p->MOHUZAVRITOKNO());
    EXPECT_EQ(FakeUser().fQuestions.size(), 1);
}

TEST_F(ProjectWindowsTest, WithoutOpenGLWindowsThe3DCommandsSaySoAndOpenNothing) {
    // the offscreen platform of these tests can create a context, yet shows no OpenGL window
    ASSERT_FALSE(OknaOpenGLMozna());
    for (const char* akce : {"aNoveOknoAxonometrie", "aNoveOknoPerspektiva"}) {
        FakeUser().Reset();
        M().UpravMenu();
        QAction* a = M().Akce->Akce(QString::fromLatin1(akce));
        ASSERT_NE(a, nullptr) << akce;
        a->trigger();
        EXPECT_EQ(FakeUser().fWarnings, QStringList{ZpravaOknaOpenGLNelze()}) << akce;
        EXPECT_TRUE(FakeUser().fNotices.isEmpty()) << akce;
        EXPECT_EQ(Okna().size(), 1u) << akce;
        EXPECT_EQ(M().Projekty()[0]->fOkna.Okna.size(), 1u) << akce;
    }
}

TEST_F(ProjectWindowsTest, A3DWindowThatCannotOpenKeepsItsRecordAlsoWith3DSuppressed) {
    tZaznamOkna perspektiva = Zaznam(2, 100);
    tParPerspektiva0Obj par;
    par.StredX = 3;
    par.Otoceni = 120;
    perspektiva.Okno.Info.NastavPerspektivu(&par);
    const QByteArray zaznam = [&] {
        tMemoryStream m;
        perspektiva.Put(m);
        return m.Data();
    }();
    const QString soubor = UlozenyProjekt("persp.prj", {Zaznam(1, 100), perspektiva});
    const bool bylo = JadroPrvku().Potlacit3D;
    JadroPrvku().Potlacit3D = true;
    M().FileOpen0(soubor, false);
    Dokonci();
    JadroPrvku().Potlacit3D = bylo;
    ASSERT_EQ(Okna().size(), 1u);
    tProjekt* p = M().Projekty()[0];
    ASSERT_EQ(p->fOkna.Okna.size(), 2u);
    p->SetZmeneno(true);
    ASSERT_TRUE(p->Uloz(false));
    tProjekt r;
    r.NazevSouboru = soubor;
    {
        tFileStream f(soubor, tFileStream::tMode::Read);
        r.Get(f, false);
    }
    ASSERT_EQ(r.fOkna.Okna.size(), 2u);
    tMemoryStream m;
    r.fOkna.Okna[1]->Put(m);
    EXPECT_EQ(m.Data().toHex(), zaznam.toHex());
}

TEST_F(ProjectWindowsTest, SaveAndSaveAsGoThroughTheSaveDialog) {
    TZobrazeniForm* f = Okna()[0];
    tProjekt* p = M().AktivniProjekt();
    p->SetZmeneno(true);
    // an unnamed project asks for a name even for a plain save; Cancel saves nothing
    M().Akce->Proved(u"aUlozit");  // command 1020 to the active view
    ASSERT_EQ(fDialogy.size(), 1);
    EXPECT_EQ(QFileInfo(fDialogy[0]).fileName(), "Projekt 1");
    EXPECT_TRUE(p->Zmeneno());
    EXPECT_FALSE(p->ZadalNazevSouboru);

    const QString soubor = Slozky().Projekty + "novy.prj";
    fZvolene = {soubor};
    M().Akce->Proved(u"aUlozitJako");  // 1021
    EXPECT_TRUE(QFile::exists(soubor));
    EXPECT_EQ(p->NazevSouboru, soubor);
    EXPECT_TRUE(p->ZadalNazevSouboru);
    EXPECT_FALSE(p->Zmeneno());
    EXPECT_EQ(Ram(f)->windowTitle(), QString::fromUtf8("novy - půdorys"));
    EXPECT_EQ(ZaznamySouboru(soubor), (std::vector<std::pair<int32_t, double>>{{1, 100}}));

    // a named project saves without the dialog; Save As always shows it
    p->SetZmeneno(true);
    M().PosliPrikaz(1020, 0);
    EXPECT_EQ(fDialogy.size(), 2);
    EXPECT_FALSE(p->Zmeneno());
    M().PosliPrikaz(1021, 0);
    ASSERT_EQ(fDialogy.size(), 3);
    EXPECT_EQ(fDialogy[2], soubor);  // the project's folder and name
    EXPECT_EQ(p->NazevSouboru, soubor);
}

TEST_F(ProjectWindowsTest, ARenamedLayoutKeepsItsNameInTheTitleAndTheUndoMessage) {
    TZobrazeniForm* pudorys = Okna()[0];
    tProjekt* p = M().AktivniProjekt();
    auto* rt = new tRozvrzeniTisku(p);
    rt->Nazev = QStringLiteral("A3");
    rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
    p->Rozvrzeni.Add(rt, true);
    TZobrazeniForm* list = M().Okna().VytvorNoveOkno_RT(*p, rt);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Ram(list)->windowTitle(), QString::fromUtf8("Projekt 1 - rozvržení A3"));
    {  // a step done in the sheet's window
        tUndoKrok krok(*p, &list->Pohled());
        krok.Potvrd();
    }
    // renamed through its parameters dialog, from the sheet's window
    QTimer casovac;
    casovac.setInterval(5);
    int otevreno = 0;
    QObject::connect(&casovac, &QTimer::timeout, [&] {
        auto* d = qobject_cast<TRozvrzeniTiskuForm*>(QApplication::activeModalWidget());
        if (!d) return;
        ++otevreno;
        d->eNazev->setText(QString::fromUtf8("Výkres B"));
        d->OKClick();
    });
    casovac.start();
    M().PosliPrikaz(1032, 0);  // to the active window: the sheet's
    casovac.stop();
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(rt->Nazev, QString::fromUtf8("Výkres B"));
    EXPECT_EQ(Ram(list)->windowTitle(), QString::fromUtf8("Projekt 1 - rozvržení Výkres B"));
    // The parameters are no undo step: undo and redo in the sheet's window
    // take back and bring again only the step before, and the sheet keeps
    // its new name in the title and in the step's name.
    const tUndoZaznamy& kroky = p->UndoProjektu().Zaznamy;
    ASSERT_EQ(kroky.Count(), 1);
    const struct {
        const char16_t* akce;
        int pozice;
    } zpetAZnovu[] = {{u"aUndo", 0}, {u"aRedo", 1}};
    for (const auto& [akce, pozice] : zpetAZnovu) {
        M().Akce->Proved(akce);
        EXPECT_EQ(kroky.AktPozice, pozice);
        EXPECT_EQ(rt->Nazev, QString::fromUtf8("Výkres B"));
        EXPECT_EQ(Ram(list)->windowTitle(), QString::fromUtf8("Projekt 1 - rozvržení Výkres B"));
        EXPECT_EQ(kroky.Get(0)->InfoOknaObj.DejTypOknaSlovne(), QString::fromUtf8("rozvržení Výkres B"));
    }
    // the titles made again on saving under a new name keep it
    fZvolene = {Slozky().Projekty + "prejmenovany.prj"};
    M().Akce->Proved(u"aUlozitJako");
    EXPECT_EQ(Ram(list)->windowTitle(), QString::fromUtf8("prejmenovany - rozvržení Výkres B"));
    EXPECT_EQ(Ram(pudorys)->windowTitle(), QString::fromUtf8("prejmenovany - půdorys"));
    // undone in the plan, the step names the sheet it was done in as it is called now
    FakeUser().Reset();
    EXPECT_THROW(p->UndoProjektu().Undo(p->StavPudorysu()), tAbort);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("(rozvržení Výkres B)"))) << FakeUser().fWarnings[0].toStdString();
}

TEST_F(ProjectWindowsTest, TheLastWindowOfAProjectAsksAndFreesIt) {
    tProjekt* p = M().AktivniProjekt();
    TZobrazeniForm* druhe = M().Okna().VytvorNoveOkno_Pudorys(*p);
    ASSERT_TRUE(p->Zmeneno());
    // one of two windows closes without a question
    EXPECT_TRUE(Ram(druhe)->close());
    Dokonci();
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    ASSERT_EQ(Okna().size(), 1u);
    EXPECT_EQ(p->fOkna.Okna.size(), 1u);
    QMdiSubWindow* posledni = Ram(Okna()[0]);

    const struct {
        const char* co;
        std::deque<int> odpovedi;
        QStringList zvolene;
        bool zavreno;
    } pripady[] = {
        {"Cancel keeps the window", {kStorno}, {}, false},
        {"Yes with the save dialog cancelled keeps it", {kAno}, {}, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.co);
        FakeUser().Reset();
        FakeUser().fAnswers = c.odpovedi;
        fZvolene = c.zvolene;
        EXPECT_EQ(posledni->close(), c.zavreno);
        Dokonci();
        ASSERT_EQ(FakeUser().fQuestions.size(), 1);
        EXPECT_EQ(FakeUser().fQuestions[0], QString::fromUtf8("Projekt »Projekt 1« není uložen. Chcete jej uložit?"));
        EXPECT_EQ(Okna().size(), 1u);
        EXPECT_EQ(M().Projekty().size(), 1u);
    }
    // Yes with a name: saved, then the window and the project go
    const QString soubor = Slozky().Projekty + "ulozeny.prj";
    FakeUser().fAnswers = {kAno};
    fZvolene = {soubor};
    EXPECT_TRUE(posledni->close());
    Dokonci();
    EXPECT_TRUE(Okna().empty());
    EXPECT_TRUE(M().Projekty().empty());
    EXPECT_EQ(AktivniOkno, nullptr);
    EXPECT_TRUE(QFile::exists(soubor));
    EXPECT_EQ(M().RecentFiles(), QStringList(soubor));  // a named project enters them as it goes

    // No: the project goes unsaved
    M().aNovyProjektExecute();
    M().AktivniProjekt()->SetZmeneno(true);
    FakeUser().fAnswers = {kNe};
    EXPECT_TRUE(Ram(Okna()[0])->close());
    Dokonci();
    EXPECT_TRUE(M().Projekty().empty());
}

TEST_F(ProjectWindowsTest, AWindowClosedWhileItDrawsGoesWhenTheDrawingHasStopped) {
    // A drawing hands the events on between its slices; a close that comes
    // in meanwhile (a timer, the window system) must not take the window and
    // its project from under the drawing.
    tProjekt* p = M().AktivniProjekt();
    p->Zaviram_Neukladat = true;
    TZobrazeniForm* okno = Okna()[0];
    QPointer<QMdiSubWindow> ram = Ram(okno);
    bool prerusena = false;
    double meritko = 0;
    bool zavreno = false;
    okno->Uloha().Kresli = [&, okno](tPreruseniKresleni& aPreruseni) {
        if (std::exchange(zavreno, true)) return false;
        QTimer::singleShot(0, ram.data(), [&] { ram->close(); });
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();  // what the slices do
        Dokonci();
        meritko = okno->Pohled().Meritko();  // the window and its project are still there
        prerusena = aPreruseni.Zkontroluj();
        return false;
    };
    okno->Uloha().Spust();
    ASSERT_TRUE(ProcessEventsUntil([&] { return ram.isNull(); }));
    EXPECT_GT(meritko, 0);
    EXPECT_TRUE(prerusena);  // told to stop at once
    EXPECT_TRUE(Okna().empty());
    EXPECT_TRUE(M().Projekty().empty());
}

TEST_F(ProjectWindowsTest, AnotherPlanWindowWaitsForItsActivationWhenTheSettingsSaySo) {
    tTestElementTypes typy;
    const int puvodni = NastaveniPohledu().DalsiOkna2D;
    const auto vratit = qScopeGuard([&] { NastaveniPohledu().DalsiOkna2D = puvodni; });
    tProjekt* p = M().Projekty()[0];
    std::vector<tTestBod*> body;
    for (int i = 0; i < 3; ++i) {
        body.push_back(new tTestBod(p));
        bool ok = false;
        p->PridejPrvek(&p->VsechnyPrvky, body.back(), true, ok);
        ASSERT_TRUE(ok);
    }
    TZobrazeniForm* prvni = Okna()[0];
    TZobrazeniForm* druhe = M().Okna().VytvorNoveOkno_Pudorys(*p);
    const auto nakresleno = [](TZobrazeniForm* f) {
        return !f->Uloha().Bezi() && f->Pohled().PrekreslitOdCasti == tCastiObrazu::coPopredi;
    };
    // "okna se překreslují okamžitě", "… po dokončení každé operace", "… až při jejich aktivaci"
    for (int rezim : {2, 1, 0}) {
        SCOPED_TRACE(rezim);
        NastaveniPohledu().DalsiOkna2D = rezim;
        M().Okna().Aktivuj(prvni);
        ASSERT_TRUE(ProcessEventsUntil([&] { return nakresleno(prvni) && nakresleno(druhe); }));
        ASSERT_EQ(AktivniOkno, prvni);
        // a point deleted in the first window
        p->Select(body.back(), &prvni->Pohled(), true);
        M().Akce->Akce(QStringLiteral("aOdstranit"))->trigger();
        body.pop_back();
        if (rezim != 0) {
            // the second window no longer shows the point once the command is done
            EXPECT_FALSE(nakresleno(druhe));
            EXPECT_TRUE(ProcessEventsUntil([&] { return nakresleno(prvni) && nakresleno(druhe); }));
            EXPECT_FALSE(druhe->Pohled().CekaNaAktivaci);
            continue;
        }
        ASSERT_TRUE(ProcessEventsUntil([&] { return nakresleno(prvni); }));
        ProcessEventsUntil([] { return false; }, 300);
        EXPECT_FALSE(nakresleno(druhe));  // it still shows the point
        EXPECT_TRUE(druhe->Pohled().CekaNaAktivaci);
        M().Okna().Aktivuj(druhe);
        EXPECT_TRUE(ProcessEventsUntil([&] { return nakresleno(druhe); }));
        EXPECT_FALSE(druhe->Pohled().CekaNaAktivaci);
    }
}

TEST_F(ProjectWindowsTest, TheCloseActionAndTheCloseCommand) {
    tProjekt* p = M().AktivniProjekt();
    M().Okna().VytvorNoveOkno_Pudorys(*p);  // two windows, modified
    FakeUser().fAnswers = {kStorno};
    M().ZavriAktivniProjekt();
    Dokonci();
    EXPECT_EQ(Okna().size(), 2u);
    FakeUser().fAnswers = {kNe};
    M().Akce->Proved(u"aZavrit");
    Dokonci();
    EXPECT_TRUE(Okna().empty());  // one question for the whole project
    EXPECT_EQ(FakeUser().fQuestions.size(), 2);
    M().ZavriAktivniProjekt();  // no view window: nothing happens
    EXPECT_EQ(FakeUser().fQuestions.size(), 2);

    // the view's own close command (1022) closes its project; its windows
    // are deleted only after the command has returned into them
    M().Akce->Proved(u"aNovyProjekt");
    M().Akce->Proved(u"aNovyProjekt");
    ASSERT_EQ(M().Projekty().size(), 2u);
    TZobrazeniForm* f = Okna()[1];
    f->Pohled().WmCommand(1022);
    EXPECT_EQ(M().Projekty().size(), 1u);
    Dokonci();
    ASSERT_EQ(Okna().size(), 1u);
    EXPECT_EQ(M().Projekty()[0]->NazevSouboru, "Projekt 2");
    // 1051 closes the window through its close query
    Okna()[0]->Pohled().WmCommand(1051);
    Dokonci();
    EXPECT_TRUE(Okna().empty());
}

TEST_F(ProjectWindowsTest, QuittingAsksAboutEveryModifiedProject) {
    M().aNovyProjektExecute();
    M().aNovyProjektExecute();
    const auto projekty = M().Projekty();
    ASSERT_EQ(projekty.size(), 3u);
    for (tProjekt* p : projekty) p->SetZmeneno(true);
    M().Okna().Aktivuj(M().Okna().OknaProjektu(*projekty[1])[0]);  // "Projekt 2" on top, then 3, then 1

    // No for the first asked, Cancel for the second: the program keeps running
    FakeUser().fAnswers = {kNe, kStorno};
    EXPECT_FALSE(M().close());
    const QString otazka = QString::fromUtf8("Projekt »%1« není uložen. Chcete jej uložit?");
    EXPECT_EQ(FakeUser().fQuestions, QStringList({otazka.arg("Projekt 2"), otazka.arg("Projekt 3")}));
    ASSERT_EQ(M().Projekty().size(), 2u);  // the first stays closed, the other two open
    EXPECT_EQ(M().Projekty()[0]->NazevSouboru, "Projekt 1");
    EXPECT_EQ(M().Projekty()[1]->NazevSouboru, "Projekt 3");

    // the next quit asks about both that are left: No, then Yes with a name
    FakeUser().Reset();
    FakeUser().fAnswers = {kNe, kAno};
    const QString soubor = Slozky().Projekty + "prvni.prj";
    fZvolene = {soubor};
    M().Akce->Proved(u"aKonec");
    EXPECT_EQ(FakeUser().fQuestions, QStringList({otazka.arg("Projekt 3"), otazka.arg("Projekt 1")}));
    EXPECT_TRUE(M().Projekty().empty());
    EXPECT_TRUE(M().Okna().Plocha()->subWindowList().isEmpty());
    EXPECT_TRUE(QFile::exists(soubor));
    EXPECT_EQ(M().RecentFiles(), QStringList(soubor));
}

TEST_F(ProjectWindowsTest, AnOpenFileComesToTheFront) {
    const QString soubor = UlozenyProjekt("a.prj", {Zaznam(1, 100)});
    M().FileOpen0(soubor, false);
    M().aNovyProjektExecute();
    ASSERT_EQ(Okna().size(), 2u);
    EXPECT_EQ(M().AktivniProjekt()->NazevSouboru, "Projekt 3");
    EXPECT_TRUE(M().JeSouborJizOtevren(soubor.toUpper(), true));
    EXPECT_EQ(FakeUser().fWarnings, QStringList(QString::fromUtf8("Soubor %1 je již otevřen").arg(soubor.toUpper())));
    EXPECT_EQ(M().AktivniProjekt()->NazevSouboru, soubor);
    // a file that cannot be read leaves no project and no window behind
    const QString vadny = Slozky().Projekty + "vadny.prj";
    ASSERT_TRUE(WriteFileBytes(vadny, QByteArray("nothing of a project")));
    EXPECT_ANY_THROW(M().FileOpen0(vadny, false));
    Dokonci();
    EXPECT_EQ(Okna().size(), 2u);
    EXPECT_EQ(M().Projekty().size(), 2u);
}

}  // namespace
