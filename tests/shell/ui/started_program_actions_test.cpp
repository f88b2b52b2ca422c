// Every action of the main window, run in the started program (RunFlorvane,
// with the services its own start installs, not a test's) in the plan window
// of the new project, in that plan with two selected elements, in the window
// of a small terrain and in a print layout window: each answers with its
// operation, none with the notice "Tato funkce zatím není k dispozici." (every
// operation they reach is built) or an error box, and none is silent unless
// its window has nothing for it to work on. The actions that end the
// program, print or make an OpenGL context are left out, and the ones that
// close the walked window come last.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

#include "document/element_list.h"
#include "document/project_command_services.h"
#include "document/project_guide_lines.h"
#include "document/project_undo.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/plants/single_plant.h"
#include "geodata/shapefile_terrain_import.h"
#include "layout/ui/layout_properties_dialog.h"
#include "support/dialog_test_steps.h"
#include "terrain/terrain_model.h"
#include "running_main_window_fixture.h"
#include "started_program_walk.h"

namespace {

using StartedProgramActionsTest = tChodSpustenymProgramemTest;

/// The offscreen platform has no OpenGL: the OpenGL information's buffer
/// test would load the driver that is unloaded before the leak check of this
/// program (the OpenGL walk runs it).
std::set<QString> Vynechane() {
    std::set<QString> a = VynechaneVzdy();
    a.insert(QStringLiteral("aOpenGLInfo"));
    return a;
}

/// A circle and a plant of the bank, both selected; nothing else in the
/// plan, nothing to undo, no guide lines, no tool forced.
void DvaVybranePrvky() {
    tProjekt& p = *AktivniOkno->Pohled().Projekt->Dokument();
    tPohled& v = AktivniOkno->Pohled();
    p.Deselect(&v);
    p.BodPrvek = nullptr;
    p.UndoProjektu().VymazUndoRedo();
    p.VsechnyPrvky.FreeObjectsAndClear();
    p.VodiciCaryProjektu().Cary.Clear();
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

TEST_F(StartedProgramActionsTest, InThePlanOfTheNewProject) {
    const tVysledekChodu v = Chod({}, {}, Vynechane());
    Over(v,
         BezCile({{"aVybratVse", "nothing to select"},
                  {"aVybratPracovni", "nothing to select"},
                  {"OknoDlazdiceVodorovne", "one view window, tiled already"}}),
         150);
}

TEST_F(StartedProgramActionsTest, InAPlanWithTwoSelectedElements) {
    const tVysledekChodu v = Chod({}, DvaVybranePrvky, Vynechane());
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
    const tVysledekChodu v = Chod(MalyTeren, {}, Vynechane());
    Over(v, BezCile({}), 100);
}

TEST_F(StartedProgramActionsTest, InAPrintLayoutWindow) {
    const tVysledekChodu v = Chod(NoveRozvrzeni, {}, Vynechane());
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
