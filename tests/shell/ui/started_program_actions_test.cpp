// Every action of the main window, run in the started program (RunFlorvane,
// with the services its own start installs, not a test's) in the plan window
// of the new project, in that plan with two selected elements, in the window
// of a small terrain and in a print layout window: each answers with its
// operation, none with the notice "Tato funkce zatím není k dispozici." (every
// operation they reach is built) or an error box, and none is silent unless
// its window has nothing for it to work on. The actions that end the program, print or make an OpenGL
// context are left out, and the ones that close the walked window come last.
#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

#include "document/element_list.h"
#include "document/project_command_services.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/plants/single_plant.h"
#include "geodata/shapefile_terrain_import.h"
#include "layout/ui/layout_properties_dialog.h"
#include "planview/command_codes.h"
#include "shell/main_action_table.h"
#include "support/dialog_test_steps.h"
#include "terrain/terrain_model.h"
#include "running_main_window_fixture.h"
#include "started_program_fixture.h"

namespace {

/// The actions a walk leaves out: the end of the program, printing, and the
/// OpenGL information, whose off-screen buffer test loads the driver that is
/// unloaded before the leak check of this program (the OpenGL window tests
/// walk it).
const std::set<QString>& Vynechane() {
    static const std::set<QString> a = {QStringLiteral("aKonec"), QStringLiteral("aTisk"),
                                        QStringLiteral("aOpenGLInfo")};
    return a;
}

/// The actions that close the walked window or its project: run last.
const QStringList& Koncove() {
    static const QStringList a = {QStringLiteral("a3DOff"), QStringLiteral("aZavrit")};
    return a;
}

/// What one walk saw.
struct tVysledekChodu {
    std::vector<tOdezvaAkce> Odezvy;
    int Nepovolene = 0;  ///< actions the window does not offer
    QString Okno;        ///< the walked window's caption
};

/// Runs every action of the table, and every direct menu item, that is
/// enabled in the active view window of the running main window. Before
/// each one the walked window is active again (windows an earlier action
/// opened are closed) and aPriprav sets up its project.
tVysledekChodu Projdi(TMainForm& aOkno, const std::function<void()>& aPriprav) {
    tVysledekChodu v;
    tChodAkci chod(aOkno);
    const QPointer<TZobrazeniForm> prochazene = AktivniOkno;
    if (!prochazene) return v;
    v.Okno = prochazene->windowTitle();
    const std::vector<TZobrazeniForm*> oknaNaZacatku = aOkno.SeznamOken();

    QStringList jmena, koncova;
    for (const tAkceHlavnihoOkna& r : AkceHlavnihoOkna()) {
        const QString j = QString::fromLatin1(r.Jmeno);
        if (Vynechane().count(j)) continue;
        (Koncove().contains(j) ? koncova : jmena) << j;
    }
    for (const tPolozkaMenu& p : PrimePolozkyMenu()) jmena << QString::fromLatin1(p.Jmeno);
    // the status bar's and the info panel's controls: "@" and the control's name
    for (const tKlikOvladaciho& k : KlikyOvladacich()) jmena << QStringLiteral("@") + QString::fromLatin1(k.Ovladaci);
    for (const QString& j : Koncove())
        if (koncova.contains(j)) jmena << j;

    for (const QString& jmeno : jmena) {
        if (!prochazene) break;  // a closing action ended the walk
        // windows that the last action opened go (without questions), the walked one is active again
        for (TZobrazeniForm* f : aOkno.SeznamOken()) {
            if (std::find(oknaNaZacatku.begin(), oknaNaZacatku.end(), f) != oknaNaZacatku.end()) continue;
            if (tProjekt* p = aOkno.Okna().ProjektOkna(f); p && p != aOkno.Okna().ProjektOkna(prochazene))
                p->SetZmeneno(false);
            if (QMdiSubWindow* ram = aOkno.Okna().RamOkna(f)) ram->close();
        }
        tSpravceOkenProjektu::DokonciZavirani();
        aOkno.Okna().Aktivuj(prochazene);
        tChodAkci::Obnov();
        if (aPriprav) aPriprav();
        aOkno.UpravMenu();
        tChodAkci::Obnov();
        if (jmeno.startsWith(QLatin1Char('@'))) {
            const QString ovladaci = jmeno.mid(1);
            auto* w = aOkno.findChild<QWidget*>(ovladaci);
            if (!w || !w->isVisible() || !w->isEnabled()) {
                ++v.Nepovolene;
                continue;
            }
            for (const bool dvojklik : {false, true})
                if (const tKlikOvladaciho* k = NajdiKlikOvladaciho(ovladaci, dvojklik))
                    v.Odezvy.push_back(chod.Spust(jmeno, k->Kod, [w, dvojklik] {
                        if (dvojklik) QTest::mouseDClick(w, Qt::LeftButton);
                        else QTest::mouseClick(w, Qt::LeftButton);
                    }));
            continue;
        }
        QAction* a = aOkno.Akce->Akce(jmeno);
        if (!a) {
            ADD_FAILURE() << "no action " << jmeno.toStdString();
            continue;
        }
        if (!a->isEnabled()) {
            ++v.Nepovolene;
            continue;
        }
        const tAkceHlavnihoOkna* r = NajdiAkciHlavnihoOkna(jmeno);
        v.Odezvy.push_back(chod.Spust(*a, r ? PrikazAkce(*r, {}).Kod : 0));
    }
    return v;
}

/// A line of the walk's report: what each action did.
std::string Zprava(const tVysledekChodu& v) {
    QStringList radky{QStringLiteral("walk in ") + v.Okno};
    for (const tOdezvaAkce& o : v.Odezvy) {
        QStringList co;
        if (o.NeniKDispozici) co << QStringLiteral("NOT AVAILABLE");
        if (!o.Okna.isEmpty()) co << o.Okna.join(QLatin1Char('+'));
        if (o.NoveOkno) co << QStringLiteral("window");
        if (o.Zmena) co << QStringLiteral("changed");
        for (const QString& t : o.Varovani) co << QStringLiteral("warning: ") + t.left(60);
        for (const QString& t : o.Chyby) co << QStringLiteral("ERROR: ") + t.left(80);
        if (!o.Otazky.isEmpty()) co << QStringLiteral("question");
        if (!o.Vstupy.isEmpty()) co << QStringLiteral("input");
        if (o.Pipnuti) co << QStringLiteral("beep");
        if (o.Otevreno) co << QStringLiteral("opened");
        if (!o.Nabizena) co << QStringLiteral("(not offered)");
        radky << QStringLiteral("  %1: %2").arg(o.Popis(), co.isEmpty() ? QStringLiteral("SILENT") : co.join(", "));
    }
    return radky.join(QLatin1Char('\n')).toStdString();
}

class StartedProgramActionsTest : public tSpustenyProgramTest {
protected:
    /// Walks the actions in the window aOtevri leaves active (the plan of
    /// the new project when it does nothing), then makes every project
    /// unmodified so the window closes without questions.
    tVysledekChodu Chod(const std::function<void(TMainForm&)>& aOtevri, const std::function<void()>& aPriprav) {
        Banka();
        tVysledekChodu v;
        const int kod = SpustSKrokem([&](TMainForm& okno) {
            okno.setWindowState(Qt::WindowNoState);
            okno.resize(1280, 860);
            tChodAkci::Obnov();
            if (aOtevri) aOtevri(okno);
            if (::testing::Test::HasFatalFailure()) return;
            v = Projdi(okno, aPriprav);
            for (tProjekt* p : okno.Projekty()) p->SetZmeneno(false);
            FakeUser().Reset();
        });
        EXPECT_EQ(kod, 0);
        return v;
    }

    /// Checks the walk against what the program has: no action gives an
    /// error box or the notice; an action is silent only when listed in aBezCile.
    static void Over(const tVysledekChodu& v, const std::map<QString, const char*>& aBezCile, int aNejmeneAkci) {
        SCOPED_TRACE(Zprava(v));
        QStringList chyby, nedostupne, tiche;
        for (const tOdezvaAkce& o : v.Odezvy) {
            if (!o.Chyby.isEmpty()) chyby << o.Popis() + QStringLiteral(": ") + o.Chyby.join(QLatin1Char('|'));
            if (o.NeniKDispozici) nedostupne << o.Popis();
            // an action that no visible control, menu or key offers may have nothing to do here
            if (!o.NecoUdelala() && o.Nabizena && !aBezCile.count(o.Akce)) tiche << o.Popis();
        }
        EXPECT_TRUE(chyby.isEmpty()) << "errors: " << chyby.join(", ").toStdString();
        EXPECT_TRUE(nedostupne.isEmpty()) << "not available: " << nedostupne.join(", ").toStdString();
        EXPECT_TRUE(tiche.isEmpty()) << "silent: " << tiche.join(", ").toStdString();
        EXPECT_GE(int(v.Odezvy.size()), aNejmeneAkci);
    }
};

/// A circle and a plant of the bank, both selected; nothing else in the
/// plan, nothing to undo, no guide lines, no tool forced.
void DvaVybranePrvky() {
    tProjekt& p = *AktivniOkno->Pohled().Projekt->Dokument();
    tPohled& v = AktivniOkno->Pohled();
    p.Deselect(&v);
    p.BodPrvek = nullptr;
    p.VymazUndoRedo();
    p.VsechnyPrvky.FreeObjectsAndClear();
    p.VodiciCary.Clear();
    auto* k = new tKresleniKruznice(&p);
    k->X = 6;
    k->Polomer = 2;
    auto* r = new tRostlina(&p);
    r->r->Rost = 0;
    for (tObjektQv* e : std::initializer_list<tObjektQv*>{k, r}) {
        bool ok = false;
        p.PridejPrvek(&p.VsechnyPrvky, e, true, ok);
        ASSERT_TRUE(ok);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
        p.Select(e, &v, true);
    }
    p.VynutitTypAkce = tTypAkce::aNic;
}

/// A new terrain from the terrain manager, with three points, its window active.
void MalyTeren(TMainForm& aOkno) {
    ASSERT_TRUE(NovyTerenZeSpravce(*aOkno.Akce->Akce(u"aTeren"), QStringLiteral("Svah"), QStringLiteral("250")));
    tChodAkci::Obnov();
    ASSERT_NE(AktivniOkno, nullptr);
    ASSERT_EQ(AktivniOkno->Pohled().TypOkna(), tTypOkna::toTeren);
    auto* t = dynamic_cast<tTeren*>(AktivniOkno->Pohled().TerenOkna());
    ASSERT_NE(t, nullptr);
    tProjekt& p = *aOkno.AktivniProjekt();
    tVolbyImportuZShp volby;
    volby.VyskaNuly = 250;
    tVysledekImportuZShp vysledek;
    for (const auto& [x, y, z] : {std::tuple{0.0, 0.0, 251.0}, {8.0, 0.0, 252.0}, {0.0, 6.0, 253.0}})
        PridejBodImportu(p, *t, x, y, z, false, volby, vysledek);
    ASSERT_EQ(vysledek.Normalnich, 3);
    tChodAkci::Obnov();
}

/// A new print layout ("Nové rozvržení tisku..."), its window active.
void NoveRozvrzeni(TMainForm& aOkno) {
    QObject casovace;
    bool list = false;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(casovace, [](TRozvrzeniTiskuForm& d) { d.OKClick(); }, list);
    aOkno.Akce->Akce(u"aRTNove")->trigger();
    tChodAkci::Obnov();
    ASSERT_TRUE(list);
    ASSERT_NE(AktivniOkno, nullptr);
    ASSERT_TRUE(AktivniOkno->Pohled().JeRozvrzeni());
}

/// Actions that rightly change nothing in the walked window, with why; the
/// common ones and those of the window's case.
std::map<QString, const char*> BezCile(std::initializer_list<std::pair<const char*, const char*>> aPripadu) {
    std::map<QString, const char*> m = {
        {QStringLiteral("aSouradnySystemLokalni"), "the local system is on already"},
        {QStringLiteral("aOchrannaPasmaZkontrolovat"), "no engineering networks to check against"},
        {QStringLiteral("aObsluhaMereniVzdalenosti"), "measuring is the left button's mode already"},
        {QStringLiteral("OknoUsporadatIkony"), "no minimised view window"}};
    for (const auto& [akce, proc] : aPripadu) m.emplace(QString::fromLatin1(akce), proc);
    return m;
}

TEST_F(StartedProgramActionsTest, InThePlanOfTheNewProject) {
    const tVysledekChodu v = Chod({}, {});
    Over(v,
         BezCile({{"aVybratVse", "nothing to select"},
                  {"aVybratPracovni", "nothing to select"},
                  {"OknoDlazdiceVodorovne", "one view window, tiled already"}}),
         150);
}

TEST_F(StartedProgramActionsTest, InAPlanWithTwoSelectedElements) {
    const tVysledekChodu v = Chod({}, DvaVybranePrvky);
    Over(v,
         BezCile({{"aVybratVse", "everything is selected already"},
                  {"aVybratPracovni", "everything is selected already"},
                  {"aPrvekVymazatBod", "no line with an active vertex"},
                  {"aPrvekBodOblouk", "no line with an active vertex"},
                  {"aPrvekBodVrchol", "no line with an active vertex"},
                  {"aPrvekNuzky", "no line with an active vertex"},
                  {"OknoDlazdiceVodorovne", "one view window, tiled already"}}),
         150);
}

TEST_F(StartedProgramActionsTest, InTheWindowOfASmallTerrain) {
    const tVysledekChodu v = Chod(MalyTeren, {});
    Over(v, BezCile({}), 100);
}

TEST_F(StartedProgramActionsTest, InAPrintLayoutWindow) {
    const tVysledekChodu v = Chod(NoveRozvrzeni, {});
    Over(v,
         BezCile({{"aVybratVse", "an empty sheet"},
                  {"aVybratPracovni", "an empty sheet"},
                  {"aPozadiSvetle", "a layout's background is light already"}}),
         100);
}

TEST_F(StartedProgramActionsTest, TheWalkSeesTheNoticeOfADialogThatIsNotThere) {
    // As when the start put the interface's defaults over the main window's
    // dialogs: the settings dialogs then answer with the notice, and the walk says so.
    Banka();
    std::vector<tOdezvaAkce> odezvy;
    SpustSKrokem([&](TMainForm& okno) {
        iDialogyPrikazu& dialogyOkna = DialogyPrikazu();
        iDialogyPrikazu vychozi;
        InstalujDialogyPrikazu(&vychozi);
        {
            tChodAkci chod(okno);
            for (const char* j : {"aVrstvy", "aRastr", "aTeren", "aInfoProjektu", "aNastaveniProjektu"}) {
                const QString jmeno = QString::fromLatin1(j);
                odezvy.push_back(chod.Spust(*okno.Akce->Akce(jmeno), NajdiAkciHlavnihoOkna(jmeno)->Kod));
            }
        }
        InstalujDialogyPrikazu(&dialogyOkna);
        for (tProjekt* p : okno.Projekty()) p->SetZmeneno(false);
    });
    ASSERT_EQ(odezvy.size(), 5u);
    for (const tOdezvaAkce& o : odezvy) {
        EXPECT_TRUE(o.NeniKDispozici) << o.Popis().toStdString();
        EXPECT_TRUE(o.Okna.isEmpty()) << o.Popis().toStdString();
    }
}

}  // namespace
