// The command table and the dispatcher of a view: every code of the table
// is routed in the window kinds it serves (to the window's own operation or
// to the named operation of a later part of the program) and ends with the
// project's end step; a code outside the table or outside its window kinds
// changes nothing but still ends the operation; print, views on a sheet
// and print preview are forwarded as their codes; insertion checks the
// working layer, places the new element at the view centre with one undo
// step, and a cancelled property dialog removes it again.
#include <set>

#include "document/element_types.h"
#include "planview/command_codes.h"
#include "planview/interaction_handlers.h"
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

TEST_F(Prikazy, EveryCodeIsRoutedInTheKindsItServesAndEndsTheOperation) {
    // Window operations that show a dialog or touch the form are answered by the fake form.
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
            const int32_t pred = P().CisloPosledniOperace;
            O().WmCommand(k);
            EXPECT_GE(P().CisloPosledniOperace, pred + 1) << k;
            const bool slouzi = t[i].Okna & d.Mnozina;
            if (!slouzi) {
                EXPECT_TRUE(O().fNedostupne.empty()) << k;
                continue;
            }
            // The window's own operations run here; every other code reaches
            // exactly one named operation of a later part of the program.
            static const std::set<uint32_t> vlastni = {1003, 1004, 1007, 1009, 1013, 1014, 1015, 1016, 1026,
                                                       1027, 1051, 1075, 1076, 1084, 1085, 1086, 1091, 1097,
                                                       1099, 1100, 1101, 1102, 1110, 1115, 1118, 1148, 1149,
                                                       1150};
            if (vlastni.count(k) || (k == 1049 && d.Typ != tTypOkna::toRozvrzeniTisku)) {
                EXPECT_TRUE(O().fNedostupne.empty()) << k;
            } else {
                ASSERT_EQ(O().fNedostupne.size(), 1u) << k;
                EXPECT_FALSE(O().fNedostupne[0].second.isEmpty()) << k;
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
    } const pripady[] = {{1001, "ZmenVrstvy"},       {1011, "ZrusPrvky"},       {1135, "PridejVodiciCaru"},
                         {1138, "PridejVodiciCaru"}, {1153, "OtocVodiciCaru"},  {1600, "VYMAZBOD"},
                         {1612, "VratitVychoziTvar"}, {1213, "CislovaniVolbaPresKmen"}, {1147, "PosunPrvku"},
                         {1185, "ZarovnaniPrvkuNavzajem"}, {1216, "ZobrazeniCiselRostlinPrepni"}};
    for (const auto& c : pripady) {
        O().fNedostupne.clear();
        O().WmCommand(c.Kod);
        ASSERT_EQ(O().fNedostupne.size(), 1u) << c.Kod;
        EXPECT_EQ(O().fNedostupne[0].first, c.Kod);
        EXPECT_EQ(O().fNedostupne[0].second, QString(c.Operace));
    }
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
    O().WmCommand(1049);
    ASSERT_EQ(O().fNedostupne.size(), 1u);
    EXPECT_EQ(O().fNedostupne[0].first, 1033u);
    O().fNedostupne.clear();
    O().WmCommand(1133);
    ASSERT_EQ(O().fNedostupne.size(), 1u);
    EXPECT_EQ(O().fNedostupne[0].first, 1134u);
}

TEST_F(Prikazy, CopyInAPlanIsRoutedButNotInAnAxonometry) {
    O().WmCommand(1023);
    EXPECT_EQ(O().fNedostupne.size(), 1u);
    O().fNedostupne.clear();
    O().Okno.Info.NastavAxonometrii(nullptr);
    O().WmCommand(1023);
    EXPECT_TRUE(O().fNedostupne.empty());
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
    ASSERT_EQ(P().UndoData.Count(), 1);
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
    EXPECT_EQ(P().UndoData.Count(), 0);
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

TEST_F(Prikazy, AKindWithoutItsClassYetIsNamedAndCreatesNothing) {
    O().WmCommand(2001);
    EXPECT_EQ(P().VsechnyPrvky.Count(), 0);
    ASSERT_EQ(O().fNedostupne.size(), 1u);
    EXPECT_EQ(O().fNedostupne[0].first, 2001u);
}

}  // namespace
