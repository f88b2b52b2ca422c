// The main window's control state: without a view window only the program's
// own actions stay enabled and only the 3D switch, its buttons and the element
// editing bar stay visible; the enabled rules follow the view kind, the
// selection (one or two elements), the clipboard and a shown layout sheet;
// the check marks follow the project's and the view's settings and keep their
// state where the rule says so; the terrain tools follow the terrain; the
// multi-purpose buttons and the layer panel's hint follow the view kind; the
// floating panels follow their switches and the kind; the facts are read
// from the view kind and the project's selection and settings.
#include <gtest/gtest.h>

#include "core/shared_types.h"
#include "document/project.h"
#include "document/project_guide_lines.h"
#include "document/project_snapping.h"
#include "shell/main_control_facts.h"
#include "shell/main_control_state.h"
#include "support/test_elements.h"

namespace {

// Builds the facts for an open project with a view of kind aDruh. The selection flags add up: 0
// sets neither, 1 sets the first, 2 or more sets both, so a larger count tests nothing new. Every
// other fact keeps its default, and a test changes only those its rule depends on.
tFaktaOvladacich Okno(uint8_t aDruh, int aVybrano = 0) {
    tFaktaOvladacich f;
    f.Okno = {true, aDruh, aVybrano >= 1, aVybrano >= 2};
    f.P = true;
    return f;
}

// Reads the enabled value and fails the test when the rules gave none. An action left alone
// therefore cannot pass as a disabled one in EXPECT_FALSE. Where "left alone" is the expected
// result, a test has to read the optional itself.
bool Povoleno(const tStavOvladacich& aStav, const char* aJmeno) {
    const auto& p = aStav[QString::fromUtf8(aJmeno)].Povoleno;
    EXPECT_TRUE(p.has_value()) << aJmeno;
    return p.value_or(false);
}

// Hands back the optional as it is, because three answers matter: true sets the mark, false clears
// it and an empty value leaves it as it was. Comparing an empty optional with false fails, so the
// tests tell "cleared" from "kept".
std::optional<bool> Zaskrtnuto(const tStavOvladacich& aStav, const char* aJmeno) {
    return aStav[QString::fromUtf8(aJmeno)].Zaskrtnuto;
}

TEST(MainControlState, WithoutViewOnlyProgramActionsAreEnabled) {
    // Default facts describe a program with no view window, so nothing about a view is filled in
    // here.
    tFaktaOvladacich f;
    // The clipboard holds text, so "aVlozit" below can be disabled only for want of a view, not
    // because there is nothing to paste.
    f.Schranka.Text = true;
    const tStavOvladacich s = StavOvladacich(f);
    const auto& radky = AkceHlavnihoOkna();
    // The state's actions run parallel to the action table, index by index. The loop reads both
    // with the same i, so a difference in size has to stop the test here.
    ASSERT_EQ(s.Akce.size(), radky.size());
    for (size_t i = 0; i < radky.size(); ++i) {
        // An action whose table row carries even one of these four bits must be disabled without a
        // view. A missing value counts as enabled through value_or(true), so a rule that forgets
        // such an action fails as well.
        if (radky[i].Povoleni & (kPovolitV | kPovolitS | kPovolitM | kPovolitNikdy)) {
            EXPECT_FALSE(s.Akce[i].Povoleno.value_or(true)) << radky[i].Jmeno;
        }
    }
    for (const char* j : {"aUlozit", "aTisk", "aUndo", "aRedo", "aVlozit", "aKopirovat", "aZarovnatPrvek",
                          "aCislovaniRostlinPanelZavrit", "aGpsPanelZavrit", "aGpsMojePozice", "aGpsPresunoutPrvek"})
        EXPECT_FALSE(Povoleno(s, j)) << j;
    for (const char* j : {"aNovyProjekt", "aOtevrit", "aKonec", "aMoznosti", "aCislovaniRostlinPanel"})
        EXPECT_TRUE(Povoleno(s, j)) << j;
    // Goes through the whole visibility list: the three names must be true and every other entry
    // false. A new widget that should stay visible without a view has to be added to this
    // condition.
    for (const auto& [jmeno, ano] : s.Viditelnost)
        EXPECT_EQ(ano, jmeno == u"tbEditacePrvku" || jmeno == u"btnAxon" || jmeno == u"btnPersp") << qPrintable(jmeno);
    // The 3D switch is a pair of actions of which one is shown at a time; without a view it is the
    // "on" half.
    EXPECT_EQ(s[u"a3DOn"].Viditelne, true);
    EXPECT_EQ(s[u"a3DOff"].Viditelne, false);
    EXPECT_FALSE(s.VrstvyPovoleny);
    EXPECT_EQ(s.AkceTlacitka(u"btObsluha"), QString());
    EXPECT_TRUE(s.NapovedaObsluhy.isEmpty());
    // Without a view the snapping marks are cleared, the handler marks kept.
    EXPECT_EQ(Zaskrtnuto(s, "aPrichytavaniVrchol"), false);
    EXPECT_EQ(Zaskrtnuto(s, "aVodiciCaryPrichytavat"), false);
    EXPECT_FALSE(Zaskrtnuto(s, "aObsluhaZvetseni").has_value());
    EXPECT_FALSE(Zaskrtnuto(s, "aVynutitPresun").has_value());
}

TEST(MainControlState, WithoutViewTheLocationAndPanelsStillCount) {
    // There is still no view, but a position is known and both panel switches are on.
    tFaktaOvladacich f;
    f.GpsPozice = true;
    f.GpsPanelZaskrtnut = true;
    f.CislovaniPanelZaskrtnut = true;
    const tStavOvladacich s = StavOvladacich(f);
    EXPECT_TRUE(Povoleno(s, "aGpsMojePozice"));
    // A known position is enough to show it, as the line before checks, but moving an element to
    // it also needs a view and a selection.
    EXPECT_FALSE(Povoleno(s, "aGpsPresunoutPrvek"));
    // Without a view the switch alone decides about the panel. With a view the kind counts too,
    // see FloatingPanelsFollowSwitchesAndKind, so the two cases need separate rules.
    EXPECT_TRUE(s.PanelGps);
    EXPECT_TRUE(Povoleno(s, "aGpsPanelZavrit"));
    EXPECT_TRUE(s.PanelCislovani);
}

// One row of the table below. Vybrano goes straight to Okno(), so 2 stands for two or more
// selected elements.
struct tPripadPovoleni {
    const char* Akce;
    uint8_t Druh;
    int Vybrano;
    bool Ocekavano;
};

TEST(MainControlState, EnabledFollowsKindAndSelection) {
    // Many rows come in pairs that differ in one input, which pins down what the rule depends on:
    // "aZarovnatDoleva" in a plan is false with one element and true with two, "aKopirovat" with
    // one element is true in a plan and false in an axonometry.
    const tPripadPovoleni pripady[] = {
        {"aUlozit", kPerspektiva, 0, true},
        {"aUndo", kPudorys, 0, true},
        {"aRedo", kTeren, 0, true},
        {"aUndo", kAxonometrie, 0, false},
        {"aNahled", kRozvrzeni, 0, true},
        {"aNahled", kPudorys, 0, false},
        {"aExportObrazku", kPerspektiva, 0, true},
        {"aExportObrazku", kPudorys, 0, false},
        {"aExportTerenu", kTeren, 0, true},
        {"aPodkladyProRozpocet", kPudorys, 0, true},
        {"aPodkladyProRozpocet", kRozvrzeni, 0, false},
        {"aObsluhaPersp", kPerspektiva, 0, true},
        {"aObsluhaPersp", kAxonometrie, 0, false},
        {"aObsluhaOtaceniAxon", kAxonometrie, 0, true},
        {"aZobrazeniZvetsit", kAxonometrie, 0, true},
        {"aZobrazeniZvetsit", kPerspektiva, 0, false},
        {"aRastrPosunPocatku", kTeren, 0, true},
        {"aRastrPosunPocatku", kRozvrzeni, 0, false},
        {"aKopirovat", kPudorys, 0, false},
        {"aKopirovat", kPudorys, 1, true},
        {"aKopirovat", kAxonometrie, 1, false},
        {"aUpravitVlastnosti", kPerspektiva, 1, true},
        {"aZarovnatDoleva", kPudorys, 1, false},
        {"aZarovnatDoleva", kPudorys, 2, true},
        {"aZarovnatSvisleNaStred", kPerspektiva, 2, true},
        {"aPrvekNuzky", kRozvrzeni, 1, true},
        {"aPrvekNuzky", kTeren, 1, false},
        {"aKopirovatSouradnicePrvku", kTeren, 1, true},
        {"aKopirovatSouradnicePrvku", kRozvrzeni, 1, false},
        {"aRucneZadatCislo", kPudorys, 1, true},
        {"aRucneZadatCislo", kRozvrzeni, 1, false},
        {"aCislovaniRostlinVyneseniDelka6", kPudorys, 1, true},
        {"aCislovaniRostlinVyneseniDelka6", kPudorys, 0, false},
        {"aCislovaniRostlinPanel", kRozvrzeni, 0, false},
        {"aCislovaniRostlinPanel", kPudorys, 0, true},
    };
    // Each row builds its state afresh, so no row depends on the one before. Povoleno() also
    // demands a definite answer, so a false row fails if the rule merely leaves the action alone.
    for (const tPripadPovoleni& p : pripady)
        EXPECT_EQ(Povoleno(StavOvladacich(Okno(p.Druh, p.Vybrano)), p.Akce), p.Ocekavano)
            << p.Akce << " kind " << int(p.Druh) << " selected " << p.Vybrano;
}

TEST(MainControlState, PasteFollowsTheClipboard) {
    // The braces fill the clipboard flags in their order of declaration. The last three rows set
    // exactly one flag each, so a rule that drops one of them fails in its own row; reordering the
    // fields would change what the rows mean.
    struct {
        tObsahSchranky Schranka;
        bool Ocekavano;
    } const pripady[] = {
        {{}, false},
        {{false, true, false}, true},
        {{true, false, false}, true},
        {{false, false, true}, true},
    };
    for (const auto& p : pripady) {
        // Nothing is selected here, so pasting is shown to need a view and a filled clipboard but
        // no selection.
        tFaktaOvladacich f = Okno(kRozvrzeni);
        f.Schranka = p.Schranka;
        EXPECT_EQ(Povoleno(StavOvladacich(f), "aVlozit"), p.Ocekavano);
    }
}

TEST(MainControlState, AlignElementNeedsALayoutSheetAndSelection) {
    // The rule joins three conditions, and each false row breaks just one: the second lacks the
    // sheet, the third the selection, the fourth has the wrong kind although a sheet is set.
    struct {
        uint8_t Druh;
        bool List;
        int Vybrano;
        bool Ocekavano;
    } const pripady[] = {
        {kRozvrzeni, true, 1, true},
        {kRozvrzeni, false, 2, false},
        {kRozvrzeni, true, 0, false},
        {kPudorys, true, 1, false},
    };
    for (const auto& p : pripady) {
        tFaktaOvladacich f = Okno(p.Druh, p.Vybrano);
        f.ListRozvrzeni = p.List;
        EXPECT_EQ(Povoleno(StavOvladacich(f), "aZarovnatPrvek"), p.Ocekavano);
    }
}

TEST(MainControlState, CheckMarksFollowTheSettings) {
    // In each group one setting is switched on and its neighbours stay at their defaults, so the
    // table below checks set marks and cleared marks together.
    tFaktaOvladacich f = Okno(kPudorys);
    f.FormatSouradnic = tFormatSouradnicMenu::Wgs84;
    f.PrichytavaniOblouk = true;
    f.PrichytavatVodiciCary = true;
    f.Vynutit = tVynucenaAkceMenu::BodPresun;
    f.PodkladyWms = true;
    f.ZobrazeneSrafovani = true;
    // This one fact drives three results checked below: the marks of the handler actions, the
    // action shown on "btObsluha" and the hint text.
    f.Obsluha = tObsluhaLevehoTlacitka::PosunVykresu;
    const tStavOvladacich s = StavOvladacich(f);
    struct {
        const char* Akce;
        bool Ocekavano;
    } const pripady[] = {
        {"aSouradnySystemWgs84", true},  {"aSouradnySystemJtsk", false},   {"aSouradnySystemLokalni", false},
        {"aPrichytavaniOblouk", true},   {"aPrichytavaniVrchol", false},   {"aVodiciCaryPrichytavat", true},
        {"aVynutitPresunBodu", true},    {"aVynutitPresun", false},        {"aVynutitPridaniBodu", false},
        {"aZobrazeniWms", true},         {"aZobrazeniDxf", false},         {"aZobrazeniSrafovani", true},
        {"aObsluhaPosunVykresu", true},  {"aObsluhaZvetseni", false},      {"aObsluhaObdelnikovyVyber", false},
    };
    // The expected false means a mark really cleared; an empty value would not equal it.
    for (const auto& p : pripady) EXPECT_EQ(Zaskrtnuto(s, p.Akce), p.Ocekavano) << p.Akce;
    EXPECT_EQ(s.AkceTlacitka(u"btObsluha"), QStringLiteral("aObsluhaPosunVykresu"));
    EXPECT_TRUE(s.NapovedaObsluhy.startsWith(
        QStringLiteral("Funkce levého tlačítka myši (když není vybraný žádný prvek):\n")));
    // The heading is 61 characters long with its line break, so a size above 62 proves that a
    // description of the chosen handler follows it.
    EXPECT_GT(s.NapovedaObsluhy.size(), 62);
    // The sheet's mark only with a shown sheet.
    EXPECT_FALSE(Zaskrtnuto(s, "aRTZobrazitPrvkyPudorysu").has_value());
    // The mark needs a second set of facts, because it has a value only in a layout view with a
    // sheet.
    tFaktaOvladacich r = Okno(kRozvrzeni);
    r.ListRozvrzeni = true;
    r.ListZobrazitPrvkyVykresu = true;
    EXPECT_EQ(Zaskrtnuto(StavOvladacich(r), "aRTZobrazitPrvkyPudorysu"), true);
}

TEST(MainControlState, NoHandlerActionLeavesTheHandlerButtonEmpty) {
    // Okno() leaves the handler at its default, which stands for no handler action chosen.
    const tStavOvladacich s = StavOvladacich(Okno(kPudorys));
    EXPECT_EQ(s.AkceTlacitka(u"btObsluha"), QString());
    EXPECT_TRUE(s.NapovedaObsluhy.isEmpty());
    // With a view the handler marks are cleared when no handler is chosen, whereas without a view
    // they are kept. The two cases must not be merged.
    EXPECT_EQ(Zaskrtnuto(s, "aObsluhaZvetseni"), false);
}

TEST(MainControlState, TerrainToolsFollowTheTerrain) {
    // A terrain view without a terrain: the column hidden, the input actions enabled by the kind.
    tFaktaOvladacich f = Okno(kTeren);
    // The same variable takes the state of each later step, so every check refers to the latest
    // assignment above it.
    tStavOvladacich s = StavOvladacich(f);
    EXPECT_EQ(s.Viditelny(u"Ikony4"), false);
    EXPECT_TRUE(Povoleno(s, "aTerenBod"));
    EXPECT_TRUE(Povoleno(s, "aTerenZobrazitMrizku"));
    EXPECT_FALSE(Zaskrtnuto(s, "aTerenBod").has_value());

    // Only the terrain is added to the same view, so the column and the marks that now appear are
    // due to it.
    f.MaTeren = true;
    f.ZadavaniTerenu = tZadavaniTerenuMenu::UseckaOblouk;
    f.ZobrazeniTerenu.Vrstevnice = true;
    s = StavOvladacich(f);
    EXPECT_EQ(s.Viditelny(u"Ikony4"), true);
    // The input modes exclude each other: choosing UseckaOblouk marks its action and clears
    // "aTerenBod".
    EXPECT_EQ(Zaskrtnuto(s, "aTerenUseckaOblouk"), true);
    EXPECT_EQ(Zaskrtnuto(s, "aTerenBod"), false);
    EXPECT_EQ(Zaskrtnuto(s, "aTerenZobrazitVrstevnice"), true);
    EXPECT_EQ(Zaskrtnuto(s, "aTerenZobrazitBody"), false);
    EXPECT_EQ(s[u"aTerenBod"].Viditelne, true);
    // The switch that shows the terrain in the drawing belongs to the 3D view: hidden in a terrain
    // view, visible in the axonometry below.
    EXPECT_EQ(s[u"aTerenUkazTeren"].Viditelne, false);

    // In 3D the input is off; the display switches follow the drawing's 3D terrain.
    for (bool teren3D : {false, true}) {
        tFaktaOvladacich a = Okno(kAxonometrie);
        a.MaTeren = true;
        a.Teren3D = teren3D;
        s = StavOvladacich(a);
        EXPECT_FALSE(Povoleno(s, "aTerenBod"));
        // The points stay off in 3D even with the terrain shown, while the grid on the next line
        // follows Teren3D. The display switches therefore do not share a single condition.
        EXPECT_FALSE(Povoleno(s, "aTerenZobrazitBody"));
        EXPECT_EQ(Povoleno(s, "aTerenZobrazitMrizku"), teren3D);
        EXPECT_EQ(Zaskrtnuto(s, "aTerenUkazTeren"), teren3D);
        EXPECT_EQ(s[u"aTerenUkazTeren"].Viditelne, true);
    }
    // A plan view hides the column and leaves the terrain actions alone.
    s = StavOvladacich(Okno(kPudorys));
    EXPECT_EQ(s.Viditelny(u"Ikony4"), false);
    // Reads the optionals directly, since Povoleno() would report a failure for the very emptiness
    // that is expected here.
    EXPECT_FALSE(s[u"aTerenBod"].Zaskrtnuto.has_value());
    EXPECT_FALSE(s[u"aTerenBod"].Povoleno.has_value());
    EXPECT_FALSE(s[u"aTerenZobrazitVykopy"].Povoleno.has_value());
}

TEST(MainControlState, ColumnsButtonsAndHintsFollowTheKind) {
    // Pohledy, Oblast and Koty name the action each multi-purpose button must carry; Napoveda says
    // only whether the layer panel has a hint, not what it reads.
    struct {
        uint8_t Druh;
        const char* Pohledy;
        const char* Oblast;
        const char* Koty;
        const char* Viditelne;  // columns shown, space separated
        bool Vrstvy;
        bool Napoveda;
    } const pripady[] = {
        {kPudorys, "aPohledyPudorys", "aVlozitOblastDoPudorysu", "aVlozitKoty", "Ikony1 Ikony2 Ikony3 Ikony5 Ikony6",
         true, true},
        {kRozvrzeni, "aPohledyRozvrzeni", "aVlozitOblastDoRozvrzeni", "aVlozitMeritkoVRozvrzeni",
         "Ikony2 Ikony6 Ikony7 Ikony8 IkonyRozvrzeniTiskuVlevo", true, false},
        {kTeren, "aPohledyTeren", "aVlozitOblastDoRozvrzeni", "aVlozitMeritkoVRozvrzeni", "IkonyTerenVlevo Ikony5",
         false, false},
        {kPerspektiva, "aPohledy3D", "aVlozitOblastDoRozvrzeni", "aVlozitMeritkoVRozvrzeni", "Ikony5 btnParam3D", false,
         true},
    };
    // The full set of names to check. Whatever a row does not list is expected to be hidden, so a
    // new column is tested only once it is added here. "Ikony4" appears in no row because these
    // facts hold no terrain.
    const QStringList sloupce = {"Ikony1", "Ikony2", "Ikony3", "Ikony4", "Ikony5", "Ikony6", "Ikony7", "Ikony8",
                                 "IkonyRozvrzeniTiskuVlevo", "IkonyTerenVlevo", "btnParam3D"};
    for (const auto& p : pripady) {
        const tStavOvladacich s = StavOvladacich(Okno(p.Druh));
        EXPECT_EQ(s.AkceTlacitka(u"btnPohledy"), QString::fromUtf8(p.Pohledy));
        EXPECT_EQ(s.AkceTlacitka(u"btnOblast"), QString::fromUtf8(p.Oblast));
        EXPECT_EQ(s.AkceTlacitka(u"btnKotyALegenda"), QString::fromUtf8(p.Koty));
        // The names are split at single spaces and compared whole, so "Ikony1" cannot match part
        // of a longer name.
        const QStringList ukazane = QString::fromUtf8(p.Viditelne).split(' ');
        for (const QString& sl : sloupce)
            EXPECT_EQ(s.Viditelny(sl), ukazane.contains(sl)) << qPrintable(sl) << " kind " << int(p.Druh);
        EXPECT_EQ(s.Viditelny(u"btnPohledy"), true);
        EXPECT_EQ(s.VrstvyPovoleny, p.Vrstvy);
        EXPECT_EQ(!s.NapovedaVrstvy.isEmpty(), p.Napoveda);
    }
    // The table only asks whether a hint exists; this checks that the axonometry's hint runs over
    // more than one line.
    EXPECT_TRUE(StavOvladacich(Okno(kAxonometrie)).NapovedaVrstvy.contains(u'\n'));
}

TEST(MainControlState, FloatingPanelsFollowSwitchesAndKind) {
    // Both switches are on, a position is known and one element is selected in every round, so the
    // kind is the only thing that changes the results.
    for (uint8_t druh : {kPudorys, kRozvrzeni, kTeren, kAxonometrie}) {
        tFaktaOvladacich f = Okno(druh, 1);
        f.CislovaniPanelZaskrtnut = true;
        f.GpsPanelZaskrtnut = true;
        f.GpsPozice = true;
        const tStavOvladacich s = StavOvladacich(f);
        EXPECT_EQ(s.PanelCislovani, druh == kPudorys);
        // The close action is enabled exactly when its panel is shown. A layout sheet hides the
        // numbering panel even with its switch on, and the action goes off with it.
        EXPECT_EQ(Povoleno(s, "aCislovaniRostlinPanelZavrit"), druh == kPudorys);
        EXPECT_EQ(s.PanelGps, druh == kPudorys || druh == kTeren);
        EXPECT_EQ(Povoleno(s, "aGpsPanelZavrit"), s.PanelGps);
        EXPECT_EQ(Povoleno(s, "aGpsPresunoutPrvek"), druh == kPudorys || druh == kTeren);
    }
    // The opposite case: the kind and the selection fit, but the switch is off and no position is
    // known, so neither the panel nor the move is offered.
    tFaktaOvladacich f = Okno(kPudorys, 1);
    EXPECT_FALSE(StavOvladacich(f).PanelCislovani);
    EXPECT_FALSE(Povoleno(StavOvladacich(f), "aGpsPresunoutPrvek"));
}

TEST(MainControlState, SameFactsGiveTheSameState) {
    // A terrain with two selected elements brings the terrain and the selection rules into the
    // comparison.
    tFaktaOvladacich f = Okno(kTeren, 2);
    f.MaTeren = true;
    // The state must be a function of the facts alone; anything remembered between two calls would
    // show up as a difference.
    const tStavOvladacich a = StavOvladacich(f), b = StavOvladacich(f);
    ASSERT_EQ(a.Akce.size(), b.Akce.size());
    for (size_t i = 0; i < a.Akce.size(); ++i) {
        EXPECT_EQ(a.Akce[i].Povoleno, b.Akce[i].Povoleno);
        EXPECT_EQ(a.Akce[i].Zaskrtnuto, b.Akce[i].Zaskrtnuto);
    }
    EXPECT_EQ(a.Viditelnost, b.Viditelnost);
}

TEST(MainControlState, FactsReadFromTheProject) {
    tProjekt p;
    // These are declared after the project and so destroyed before it, which is why the selection
    // is emptied at the end of the test.
    tTestBod a, b;
    p.Vykres.FormatSouradnic = tFormatSouradnic::souUtm;
    // The value -1 has to be read as "hatching not shown", see the check of ZobrazeneSrafovani
    // below.
    p.Vykres.ZobrazeneSrafovaniXXX = -1;
    p.Vykres.Teren3D = true;
    p.VynutitTypAkce = tTypAkce::aBodNovy;
    p.PrichytavaniProjektu().Nastaveni.SetPrichytavatVrcholy(true);
    p.PrichytavaniProjektu().Nastaveni.SetPrichytavatOblouky(false);
    p.VodiciCaryProjektu().Cary.Prichytavat = false;
    // The same facts are filled three times, so each call must overwrite the kind and the
    // selection flags left by the previous one.
    tFaktaOvladacich f;
    NactiFaktaProjektu(f, tTypOkna::toTeren, p);
    EXPECT_TRUE(f.Okno.V && f.P);
    EXPECT_EQ(f.Okno.Druh, kTeren);
    EXPECT_FALSE(f.Okno.S);
    EXPECT_EQ(f.FormatSouradnic, tFormatSouradnicMenu::Utm);
    EXPECT_FALSE(f.ZobrazeneSrafovani);
    EXPECT_TRUE(f.Teren3D);
    EXPECT_EQ(f.Vynutit, tVynucenaAkceMenu::BodNovy);
    EXPECT_TRUE(f.PrichytavaniVrchol);
    EXPECT_FALSE(f.PrichytavaniOblouk);
    EXPECT_FALSE(f.PrichytavatVodiciCary);
    // One selected element sets the first selection flag and not the second; the second element
    // added below sets both.
    p.Vyber.Add(&a, false);
    NactiFaktaProjektu(f, tTypOkna::toPerspektiva, p);
    EXPECT_TRUE(f.Okno.S);
    EXPECT_FALSE(f.Okno.M);
    EXPECT_EQ(f.Okno.Druh, kPerspektiva);
    p.Vyber.Add(&b, false);
    NactiFaktaProjektu(f, tTypOkna::toPudorys, p);
    EXPECT_TRUE(f.Okno.M);
    // Takes the two local elements out of the selection before they go out of scope, so the
    // project does not outlive them while still referring to them.
    p.Vyber.Clear();
}

}  // namespace

TEST(MainControlState, UndoAndRedoNeedAStepInTheHistory) {
    struct tPripad {
        bool Vratit, Opakovat;
        uint8_t Druh;
        bool Undo, Redo;
    };
    // The rows set the history and the kind independently. In the last one both steps exist and
    // yet both actions are off, because an axonometry does not offer them.
    const tPripad pripady[] = {
        {false, false, kPudorys, false, false},  // a new empty project
        {true, false, kPudorys, true, false},
        {false, true, kRozvrzeni, false, true},
        {true, true, kAxonometrie, false, false},  // the kind rule still applies
    };
    for (const tPripad& p : pripady) {
        tFaktaOvladacich f = Okno(p.Druh);
        // Both history facts are set in every row, false included, because the defaults allow the
        // steps: the kind table above expects "aUndo" enabled in a plan without touching them.
        f.LzeVratit = p.Vratit;
        f.LzeOpakovat = p.Opakovat;
        const tStavOvladacich s = StavOvladacich(f);
        EXPECT_EQ(Povoleno(s, "aUndo"), p.Undo) << p.Vratit << p.Opakovat << int(p.Druh);
        EXPECT_EQ(Povoleno(s, "aRedo"), p.Redo) << p.Vratit << p.Opakovat << int(p.Druh);
    }
}

TEST(MainControlState, ActionsOfCodesTheViewKindDoesNotServeAreNotOffered) {
    struct tPripad {
        const char* Akce;
        uint8_t Druh;
        bool Ocekavano;
    };
    // Most actions appear with a kind that serves them and one that does not, so a rule that is
    // always true or always false fails.
    const tPripad pripady[] = {
        {"aTerenHromadnaZmenaVysky", kPudorys, false},  // a terrain tool in a plan
        {"aTerenHromadnaZmenaVysky", kTeren, true},
        {"aPrvekPrurezTerenemVTisku", kPudorys, false},  // a sheet's insertion in a plan
        {"aPrvekPrurezTerenemVTisku", kRozvrzeni, true},
        {"aDrevina", kRozvrzeni, false},               // a plan's insertion on a sheet
        {"aDrevina", kPudorys, true},
        {"aNastaveni3D", kPudorys, false},
        {"aNastaveni3D", kAxonometrie, true},
        {"aPrvekZavlahaPotrubi", kPudorys, true},
    };
    // One element is selected in every row, so a disabled action is due to the view kind and not
    // to an empty selection.
    for (const tPripad& p : pripady)
        EXPECT_EQ(Povoleno(StavOvladacich(Okno(p.Druh, 1)), p.Akce), p.Ocekavano) << p.Akce << " kind " << int(p.Druh);
}
