// The command table and the dispatcher of a view: every code of the table
// is routed in the window kinds it serves (to the window's own operation, to
// the project's command, or, where that belongs to a later part of the
// program, to the operation named in the table) and ends with the project's
// end step; a code outside the table or outside its window kinds changes
// nothing but still ends the operation; print, views on a sheet and print
// preview are forwarded as their codes; the project's commands reach the
// project with this window (select all, delete with undo and redo, copy, cut
// and paste, switches, guide lines of the kind the code names, the forced
// action toggled); insertion checks the working layer, places the new
// element at the view centre with one undo step, a PDF page only when its
// dialog gives one, and a cancelled property dialog removes it again.
#include <functional>
#include <set>

#include "document/element_types.h"
#include "document/guide_lines.h"
#include "document/project_guide_lines.h"
#include "document/project_snapping.h"
#include "document/project_undo.h"
#include "planview/command_codes.h"
#include "planview/interaction_handlers.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "view_fixture.h"

namespace {

using Prikazy = tPohledTest;

TEST(PrikazovaTabulka, CodesAreSortedUniqueAndInTheirRanges) {
    int n = 0;
    const tPrikazTabulky* t = PrikazyTabulky(n);
    ASSERT_EQ(n, 227);
    for (int i = 0; i < n; ++i) {
        const uint32_t k = t[i].Kod;
        EXPECT_TRUE((k >= 1001 && k <= 1217) || (k >= 1600 && k <= 1612) || (k >= 1700 && k <= 1711)) << k;
        if (i > 0) {
            EXPECT_LT(t[i - 1].Kod, k);
        }
        EXPECT_NE(t[i].Okna, 0) << k;
        EXPECT_EQ(NajdiPrikaz(k), &t[i]);
    }
    EXPECT_EQ(NajdiPrikaz(1040), nullptr);  // attached maps: no entry
    EXPECT_EQ(NajdiPrikaz(1010), nullptr);
}

struct tDruhOkna {
    tTypOkna Typ;
    uint8_t Mnozina;
};

/// The codes whose operation belongs to a later part of the program.
const std::set<uint32_t>& KodyBezOperace() {
    static const std::set<uint32_t> kody = {1006, 1042, 1043, 1091, 1092, 1195, 1196};
    return kody;
}

/// Project commands whose dialog the program has not built yet.
const std::set<uint32_t>& KodyDialoguNeniKDispozici() {
    static const std::set<uint32_t> kody = {1034, 1038, 1088, 1090, 1103, 1105, 1109, 1120, 1121, 1165, 1192, 1193, 1202};
    return kody;
}

TEST_F(Prikazy, EveryCodeIsRoutedInTheKindsItServesAndEndsTheOperation) {
    // Window operations that show a dialog or touch the form are answered by
    // the fake form; the project's dialogs are not installed, so they count
    // as cancelled. Coordinate systems other than the local one need the site's position.
    P().Vykres.GpsPoziceSirka = 50;
    P().Vykres.GpsPoziceDelka = 14;
    int n = 0;
    const tPrikazTabulky* t = PrikazyTabulky(n);
    tVyber prazdne;
    for (const tDruhOkna d : {tDruhOkna{tTypOkna::toPudorys, kP}, tDruhOkna{tTypOkna::toRozvrzeniTisku, kL},
                              tDruhOkna{tTypOkna::toTeren, kT}}) {
        if (d.Typ == tTypOkna::toPudorys) O().NastavOkno_Pudorys();
        else if (d.Typ == tTypOkna::toRozvrzeniTisku) O().NastavOkno_RT(3, &prazdne);
        else O().NastavOkno_Teren(4, &prazdne);
        for (int i = 0; i < n; ++i) {
            const uint32_t k = t[i].Kod;
            // Saving and closing need the file dialogs; they are tested with the project.
            if (k == 1020 || k == 1021 || k == 1022) continue;
            O().fNedostupne.clear();
            FakeUser().fNotices.clear();
            const int32_t pred = P().CisloPosledniOperace;
            try {
                O().WmCommand(k);
            } catch (const tAbort&) {
                ADD_FAILURE() << "silent abort of " << k;
            }
            EXPECT_GE(P().CisloPosledniOperace, pred + 1) << k;
            const bool slouzi = t[i].Okna & d.Mnozina;
            const bool rozvrzeni = d.Typ == tTypOkna::toRozvrzeniTisku;
            // A view on a sheet: its own code.
            const bool preposlany = rozvrzeni && k == 1096;
            if (slouzi && (KodyBezOperace().count(k) || preposlany)) {
                ASSERT_EQ(O().fNedostupne.size(), 1u) << k;
                if (!preposlany) {
                    EXPECT_EQ(O().fNedostupne[0].first, k);
                    EXPECT_EQ(O().fNedostupne[0].second, QString(t[i].Operace)) << k;
                }
            } else {
                // Not served, the window's own operation, or the project's command.
                EXPECT_TRUE(O().fNedostupne.empty()) << k << " " << O().fNedostupne[0].second.toStdString();
            }
            // A project command whose dialog is not built says so through the user interaction.
            if (slouzi && KodyDialoguNeniKDispozici().count(k)) {
                EXPECT_EQ(FakeUser().fNotices, QStringList{NotAvailableText()}) << k;
            }
            Tazeni().Reset();
            O().Obsluha.reset();
        }
    }
}

TEST_F(Prikazy, LaterOperationsAreNamed) {
    struct {
        uint32_t Kod;
        const char* Operace;
    } const pripady[] = {{1091, "OpenGl_Info"}, {1195, "NastavBarevneSchema"}};
    for (const auto& c : pripady) {
        O().fNedostupne.clear();
        O().WmCommand(c.Kod);
        ASSERT_EQ(O().fNedostupne.size(), 1u) << c.Kod;
        EXPECT_EQ(O().fNedostupne[0].first, c.Kod);
        EXPECT_EQ(O().fNedostupne[0].second, QString(c.Operace));
    }
}

TEST_F(Prikazy, DateAndTimeStepsChangeTheProjectAndMarkItModified) {
    struct {
        uint32_t Kod;
        int16_t Stari, Mesic, Hodiny, Minuty;
    } const pripady[] = {
        {1044, 21, 12, 23, 30}, {1045, 19, 12, 23, 30},  // a year step switches real size on
        {1046, 21, 1, 23, 30},  {1047, 20, 11, 23, 30},  // December + 1 carries the age in real size
        {1077, 20, 12, 0, 0},   {1078, 20, 12, 23, 0},
    };
    for (const auto& c : pripady) {
        P().Vykres.Stari = 20;
        P().Vykres.AktMesic = 12;
        P().Vykres.Realna = true;
        P().Stiny.Cas = {23, 30};
        P().SetZmeneno(false);
        O().WmCommand(c.Kod);
        EXPECT_EQ(P().Vykres.Stari, c.Stari) << c.Kod;
        EXPECT_EQ(P().Vykres.AktMesic, c.Mesic) << c.Kod;
        EXPECT_EQ(P().Stiny.Cas.Hodiny, c.Hodiny) << c.Kod;
        EXPECT_EQ(P().Stiny.Cas.Minuty, c.Minuty) << c.Kod;
        EXPECT_TRUE(P().Zmeneno()) << c.Kod;
        EXPECT_TRUE(O().fNedostupne.empty()) << c.Kod;
    }
    // an age at its limit changes nothing and leaves the project unmodified
    P().Vykres.Stari = 500;
    P().SetZmeneno(false);
    O().WmCommand(1044);
    EXPECT_EQ(P().Vykres.Stari, 500);
    EXPECT_FALSE(P().Zmeneno());
}

TEST_F(Prikazy, SelectAllAndDeselectReachTheProjectWithThisWindow) {
    tTestBod* a = Bod(1, 1);
    tTestBod* b = Bod(2, 1);
    O().WmCommand(1064);
    EXPECT_EQ(P().Vyber.Count(), 2);
    EXPECT_TRUE(a->Sel && b->Sel);
    EXPECT_TRUE(O().fNedostupne.empty());
    O().WmCommand(1027);
    EXPECT_EQ(P().Vyber.Count(), 0);
    EXPECT_FALSE(a->Sel || b->Sel);
}

TEST_F(Prikazy, DeleteIsOneUndoStepThatUndoAndRedoReplay) {
    Bod(1, 1);
    Bod(2, 1);
    Bod(3, 1);
    const std::vector<int32_t> ids = {P().VsechnyPrvky[0]->IdPrvku(), P().VsechnyPrvky[1]->IdPrvku(),
                                      P().VsechnyPrvky[2]->IdPrvku()};
    Vyber(P().VsechnyPrvky[0]);
    Vyber(P().VsechnyPrvky[2]);
    P().SetZmeneno(false);
    O().WmCommand(1011);
    ASSERT_EQ(P().VsechnyPrvky.Count(), 1);
    EXPECT_EQ(P().VsechnyPrvky[0]->IdPrvku(), ids[1]);
    EXPECT_EQ(P().Vyber.Count(), 0);
    EXPECT_TRUE(P().Zmeneno());
    ASSERT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);

    O().WmCommand(1075);
    ASSERT_EQ(P().VsechnyPrvky.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(P().VsechnyPrvky[i]->IdPrvku(), ids[size_t(i)]);
    O().WmCommand(1076);
    ASSERT_EQ(P().VsechnyPrvky.Count(), 1);
    EXPECT_EQ(P().VsechnyPrvky[0]->IdPrvku(), ids[1]);
}

TEST_F(Prikazy, CopyCutAndPasteGoThroughTheClipboard) {
    tTestBod* a = Bod(4, -1);
    Vyber(a);
    O().WmCommand(1023);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 1);
    O().WmCommand(1025);
    ASSERT_EQ(P().VsechnyPrvky.Count(), 2);
    tObjektQv* kopie = P().VsechnyPrvky[1];
    EXPECT_NE(kopie->IdPrvku(), a->IdPrvku());
    EXPECT_DOUBLE_EQ(kopie->GetX(), 4);
    // The pasted copy is the selection now.
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_EQ(P().Vyber[0], kopie);
    EXPECT_FALSE(a->Sel);

    O().WmCommand(1024);
    ASSERT_EQ(P().VsechnyPrvky.Count(), 1);
    EXPECT_EQ(P().VsechnyPrvky[0], a);
    O().WmCommand(1025);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 2);
    O().WmCommand(1075);  // the paste is one undo step
    EXPECT_EQ(P().VsechnyPrvky.Count(), 1);
}

TEST_F(Prikazy, SwitchesFlipTheirSettingAndMarkTheProjectModified) {
    struct {
        uint32_t Kod;
        std::function<bool()> Hodnota;
        bool Meni;  // marks the project modified
    } const pripady[] = {
        {1154, [&] { return P().PrichytavaniProjektu().Nastaveni.PrichytavatVrcholy(); }, true},
        {1155, [&] { return P().PrichytavaniProjektu().Nastaveni.PrichytavatOblouky(); }, true},
        {1156, [&] { return P().PrichytavaniProjektu().Nastaveni.PrichytavatBodyVlozeni(); }, true},
        {1157, [&] { return P().PrichytavaniProjektu().Nastaveni.PrichytavatCaru(); }, true},
        {1140, [&] { return P().VodiciCaryProjektu().Cary.Prichytavat; }, false},
        {1159, [&] { return P().Vykres.ZobrazeneSrafovaniXXX < 0; }, true},
        {1160, [&] { return P().Vykres.ZobrazitBezpecnostniZony; }, true},
        {1214, [&] { return P().PripojeneDXF.PovolitZobrazeni; }, true},
        {1215, [&] { return P().PripojeneWms.ZobrazitPodklady; }, true},
    };
    for (const auto& c : pripady) {
        P().SetZmeneno(false);
        const bool pred = c.Hodnota();
        O().WmCommand(c.Kod);
        EXPECT_NE(c.Hodnota(), pred) << c.Kod;
        EXPECT_EQ(P().Zmeneno(), c.Meni) << c.Kod;
        O().WmCommand(c.Kod);
        EXPECT_EQ(c.Hodnota(), pred) << c.Kod;
    }
}

TEST_F(Prikazy, AGuideLineCodeAddsALineOfItsKind) {
    FakePrikazy().Skript.UpravVodiciCaru = [](tVodiciCara&, tProjekt&) { return true; };
    O().WmCommand(1136);
    ASSERT_EQ(P().VodiciCaryProjektu().Cary.Count(), 1);
    EXPECT_NE(dynamic_cast<const tVodiciCaraSvislaPrimka*>(P().VodiciCaryProjektu().Cary.GetItem(0)), nullptr);
    O().WmCommand(1139);
    EXPECT_EQ(P().VodiciCaryProjektu().Cary.Count(), 0);
}

TEST_F(Prikazy, TheForcedActionCodesToggle) {
    O().WmCommand(1148);
    EXPECT_EQ(P().VynutitTypAkce, tTypAkce::aPresun);
    O().WmCommand(1149);
    EXPECT_EQ(P().VynutitTypAkce, tTypAkce::aBodPresun);
    O().WmCommand(1149);
    EXPECT_EQ(P().VynutitTypAkce, tTypAkce::aNic);
}

TEST_F(Prikazy, WindowCommandsRunTheirOperations) {
    O().WmCommand(1004);
    EXPECT_DOUBLE_EQ(O().Meritko(), 150);
    O().WmCommand(1003);
    EXPECT_DOUBLE_EQ(O().Meritko(), 100);
    fUi.fVybraneMeritko = 333;
    O().WmCommand(1007);
    EXPECT_DOUBLE_EQ(fUi.fNabidnuteMeritko, 100);
    EXPECT_DOUBLE_EQ(O().Meritko(), 333);
    O().WmCommand(1009);
    EXPECT_EQ(fUi.fMaximalizace, 1);
    O().WmCommand(1085);
    EXPECT_EQ(O().NovaObsluha, &tMereniVzdalenosti::Vytvor);
    O().WmCommand(1086);
    EXPECT_EQ(O().NovaObsluha, &tPosunVykresu::Vytvor);
    O().WmCommand(1150);
    EXPECT_EQ(P().VynutitTypAkce, tTypAkce::aBodNovy);
}

TEST_F(Prikazy, PrintInAPlanShowsTheMessageAndInALayoutPrintsIt) {
    O().WmCommand(1049);
    ASSERT_EQ(fUi.fVarovani.size(), 1);
    EXPECT_TRUE(fUi.fVarovani[0].startsWith(QString::fromUtf8("Půdorys ani modelace terénu není možné tisknout")));
    EXPECT_TRUE(fUi.fVarovani[0].endsWith(QString::fromUtf8("\r\rPodrobnější vysvětlení naleznete v nápovědě.")));
    EXPECT_TRUE(O().fNedostupne.empty());

    tVyber prazdne;
    O().NastavOkno_RT(1, &prazdne);
    // the layout's own print and preview answer, with nothing to print here
    O().WmCommand(1049);
    O().WmCommand(1133);
    EXPECT_TRUE(O().fNedostupne.empty());
    EXPECT_EQ(fUi.fVarovani.size(), 1);
}

TEST_F(Prikazy, CopyInAPlanIsRoutedButNotInAnAxonometry) {
    tTestBod* a = Bod(1, 1);
    Vyber(a);
    O().Okno.Info.NastavAxonometrii(nullptr);
    O().WmCommand(1023);
    O().NastavOkno_Pudorys();
    O().WmCommand(1025);  // the clipboard stayed empty
    EXPECT_EQ(P().VsechnyPrvky.Count(), 1);
    Vyber(a);
    O().WmCommand(1023);
    O().WmCommand(1025);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 2);
}

TEST_F(Prikazy, InsertionTableServesPlanLayoutOrBoth) {
    EXPECT_EQ(KodTypuProVlozeni(2000, tTypOkna::toPudorys), 2);
    EXPECT_EQ(KodTypuProVlozeni(2000, tTypOkna::toRozvrzeniTisku), 0);  // a waste bin has no place on a sheet
    EXPECT_EQ(KodTypuProVlozeni(2021, tTypOkna::toRozvrzeniTisku), 22);
    EXPECT_EQ(KodTypuProVlozeni(2021, tTypOkna::toTeren), 0);
    EXPECT_EQ(KodTypuProVlozeni(2030, tTypOkna::toRozvrzeniTisku), 899);
    EXPECT_EQ(KodTypuProVlozeni(2030, tTypOkna::toPudorys), 0);
    EXPECT_EQ(KodTypuProVlozeni(1999, tTypOkna::toPudorys), 0);
    int n = 0;
    const tVlozeniTabulky* v = VlozeniTabulky(n);
    EXPECT_EQ(n, 69);
    std::set<uint32_t> kody;
    for (int i = 0; i < n; ++i) kody.insert(v[i].Kod);
    EXPECT_EQ(int(kody.size()), n);
}

/// Registers the test point class under the code of a bench (2007 creates one).
class tLavickaJakoTest {
public:
    tLavickaJakoTest() {
        RegisterElementFactory(4, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tTestBod>(pr);
        });
    }
    ~tLavickaJakoTest() { RegisterElementFactory(4, nullptr); }
};

TEST_F(Prikazy, InsertionPlacesTheElementAtTheCentreWithOneUndoStep) {
    tLavickaJakoTest lavicka;
    O().Platno.PosunX = 7;
    O().Platno.PosunY = -2;
    O().WmCommand(2007);
    ASSERT_EQ(P().VsechnyPrvky.Count(), 1);
    tObjektQv* p = P().VsechnyPrvky[0];
    EXPECT_DOUBLE_EQ(p->GetX(), 7);
    EXPECT_DOUBLE_EQ(p->GetY(), -2);
    EXPECT_TRUE(p->Sel);
    EXPECT_EQ(fUi.fDialogy, 1);
    ASSERT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    fPP->Undo(O());
    EXPECT_EQ(P().VsechnyPrvky.Count(), 0);
    fPP->Redo(O());
    EXPECT_EQ(P().VsechnyPrvky.Count(), 1);
}

TEST_F(Prikazy, ACancelledDialogRemovesTheNewElement) {
    tLavickaJakoTest lavicka;
    fUi.fOdpovedDialogu = 0;
    O().WmCommand(2007);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 0);
    EXPECT_EQ(P().Vyber.Count(), 0);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 0);
}

TEST_F(Prikazy, WithoutAWorkingLayerNothingIsInserted) {
    tLavickaJakoTest lavicka;
    P().fPracovniVrstva = -1;
    const int32_t pred = P().CisloPosledniOperace;
    O().WmCommand(2007);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 0);
    ASSERT_EQ(fUi.fVarovani.size(), 1);
    EXPECT_EQ(fUi.fVarovani[0], QString::fromUtf8("Nejprve vyberte pracovní vrstvu."));
    EXPECT_EQ(P().CisloPosledniOperace, pred + 1);
}

TEST_F(Prikazy, APdfPageIsInsertedOnlyWhenItsDialogGivesOne) {
    RegisterElementFactory(42, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
        return std::make_unique<tTestBod>(pr);
    });
    struct tOdregistruj {
        ~tOdregistruj() { RegisterElementFactory(42, nullptr); }
    } odregistruj;
    fUi.fOdpovedDialogu = -1;
    bool dat = false;
    FakePrikazy().Skript.StrankaZPdf = [&](tProjekt&, QByteArray& obr, double& w, double& h) {
        obr = QByteArrayLiteral("\x89PNG page");
        w = 210;
        h = 297;
        return dat;
    };
    O().WmCommand(2063);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 0);
    EXPECT_EQ(fUi.fDialogy, 0);
    dat = true;
    O().WmCommand(2063);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 1);
    EXPECT_EQ(fUi.fDialogy, 1);
}

TEST_F(Prikazy, AKindWithoutItsClassYetIsNamedAndCreatesNothing) {
    O().WmCommand(2001);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 0);
    ASSERT_EQ(O().fNedostupne.size(), 1u);
    EXPECT_EQ(O().fNedostupne[0].first, 2001u);
}

}  // namespace

namespace {

TEST_F(Prikazy, CommentAndAngleAskInTheProgramsInputBox) {
    tTestBod* a = Bod(1, 1);
    O().WmCommand(1064);  // select all
    FakeUser().fInputAnswers = {QStringLiteral("dub")};
    O().WmCommand(1217);  // Ctrl+K
    EXPECT_EQ(FakeUser().fInputs, QStringList{QString::fromUtf8("Komentář|Zadejte komentář:|")});
    EXPECT_EQ(a->KomentarKPrvku, QStringLiteral("dub"));
    FakeUser().fInputAnswers = {QStringLiteral("45+45")};
    O().WmCommand(1089);  // Ctrl+H
    ASSERT_EQ(FakeUser().fInputs.size(), 2);
    EXPECT_EQ(FakeUser().fInputs[1], QString::fromUtf8("Úhel natočení prvků|Zadejte úhel [°]:|0"));
    EXPECT_NEAR(a->GetU(), M_PI / 2, 1e-12);
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
    EXPECT_TRUE(O().fNedostupne.empty());
}

}  // namespace
