// The frames of the plant dialogs on their own, under the offscreen
// platform: each fills from one plant and from several that differ (an
// empty edit, no item, a grayed box where they differ), writes back only
// what is filled in, and a bad typed value gives the program's message with
// the focus in its edit. The mulch frame's names, built-in materials and
// arrows; the price frame's lookup and choice; the symbol preview; the 3D
// mode list without the choice that defers to the settings; the enabling
// and pins of the label frame.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "canvas/material.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "document/pins.h"
#include "document/project_plant_numbers.h"
#include "document/ui/element_dialog_project.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/ui/mulch_frame.h"
#include "elements/plants/ui/plant_data_merge.h"
#include "elements/plants/ui/plant_dialog_support.h"
#include "elements/plants/ui/plant_drawing_choice_frames.h"
#include "plantdb/ui/plant_label_frame.h"
#include "elements/plants/ui/plant_symbol_frame.h"
#include "pricelists/ui/price_frame.h"
#include "elements/plants/ui/symbol_library_window.h"
#include "platform/errors.h"
#include "plantdb/plant_data.h"
#include "platform/user_interaction.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

using plant_test::tZahrada;

// Compared whole with the text of the caught error, so a change of wording in the program breaks
// the mulch and height tests that expect it.
const QString kChybneCislo = QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.");

/// A garden of three single plants, all selected.
class PlantFramesTest : public testing::Test {
protected:
    // The user double is reached through a global call, so it is reset before each test. The
    // plants go into the selection in index order, so R(i) is the data of the i-th selected plant.
    void SetUp() override {
        FakeUser().Reset();
        for (int i = 0; i < 3; ++i) {
            fRostliny[i] = fZahrada.Pridej<tRostlina>(plant_test::kListnac, i, 0);
            fVyber.Add(fRostliny[i], false);
        }
    }
    // Gives the plant's own data by reference, so a test that sets a field through it changes the
    // plant in the garden that the frames read from.
    tRostlinaObj& R(int i) { return *fRostliny[i]->r; }
    /// The selection of the first n plants.
    tPrvky& Prvnich(int n) {
        // Refills the shared fCast and returns a reference to it, so a second call changes what
        // the first one returned. n may be at most 3, the size of fRostliny.
        fCast.Clear();
        for (int i = 0; i < n; ++i) fCast.Add(fRostliny[i], false);
        return fCast;
    }
    /// Reads the frame's controls; the message of a bad value, or empty.
    template <class F>
    QString Precti(F& aFrame) {
        // Catches tQuvError alone; another exception would leave the helper and fail the test. An
        // empty result means the controls were read, which is why the tests compare it with
        // QString() before they write to plants.
        try {
            aFrame.PrectiOvladace();
        } catch (const tQuvError& e) {
            return e.Message();
        }
        return {};
    }

    // Must stay declared before fProjektDialogu, whose initializer takes fZahrada.pr; members are
    // built in the order of their declaration.
    tZahrada fZahrada;
    tProjektDialoguPrvku fProjektDialogu{fZahrada.pr};
    // Null until SetUp puts the three plants in.
    tRostlina* fRostliny[3] = {};
    tPrvky fVyber, fCast;
};

// ---------------------------------------------------------------- mulch

TEST_F(PlantFramesTest, MulchFillsFromOnePlantAndLeavesWhatDiffersEmpty) {
    // All three plants get the same values first, so that later one change on the third plant
    // decides which fields count as different.
    for (int i = 0; i < 3; ++i) {
        R(i).MulcovaniTloustka = 50;
        R(i).MulcovaniPolomer = 0.6;
        R(i).MulcovaniNazevMaterialu = QString::fromUtf8("kůra jemná");
    }
    TfrMulcovaniFrame f;
    {
        // The merged plant ends with this block, so the checks below see what the controls hold by
        // themselves. Prvni() supplies the values and Kombinovana() goes with it to tell where the
        // plants differ.
        const tSloucenaRostlina s(Prvnich(1));
        f.Nastav(s.Prvni(), s.Kombinovana());
    }
    // The plant keeps the thickness in whole millimetres and the edit shows metres: 50 becomes
    // 0.05. The radius has the same number in both places.
    EXPECT_EQ(f.eMulcovaniTloustka->text(), FloatToStr(0.05));
    EXPECT_EQ(f.eMulcovaniPolomer->text(), FloatToStr(0.6));
    EXPECT_EQ(f.NazevMaterialu(), QString::fromUtf8("kůra jemná"));
    // No material was set on the plants, so this is the one a new plant starts with, a texture
    // whose number 74 is checked further down.
    EXPECT_EQ(f.mMulcovaciMaterial->Typ, tTypMaterialu::tmTextInt);

    // Only the third differs in thickness, name and material: those stay empty.
    R(2).MulcovaniTloustka = 70;
    R(2).MulcovaniNazevMaterialu = QString::fromUtf8("štěrk");
    // The material is changed through the ProZapis call and read through DejMulcovaniMaterial().
    // With 104 here against the starting 74 of the other two, the material counts as different.
    R(2).MulcovaniMaterialProZapis().SetTextInt(104);
    const tSloucenaRostlina s(fVyber);
    f.Nastav(s.Prvni(), s.Kombinovana());
    EXPECT_TRUE(f.eMulcovaniTloustka->text().isEmpty());
    EXPECT_EQ(f.eMulcovaniPolomer->text(), FloatToStr(0.6));
    EXPECT_TRUE(f.NazevMaterialu().isEmpty());
    // tmNezadany does for the material what an empty edit does for the text: it marks that there
    // is no common value, and writing then leaves each plant's own material.
    EXPECT_EQ(f.mMulcovaciMaterial->Typ, tTypMaterialu::tmNezadany);

    // OK with only the radius typed: every plant keeps its own thickness, name and material.
    f.eMulcovaniPolomer->setText(QStringLiteral("2*0.5"));
    // The edit accepts an expression: 2*0.5 is read as 1.0. Precti has to come before
    // ZapisDoRostliny, because it takes the typed texts into the frame and the write hands those
    // values to one plant at a time.
    ASSERT_EQ(Precti(f), QString());
    for (int i = 0; i < 3; ++i) f.ZapisDoRostliny(R(i), false);
    EXPECT_EQ(R(0).MulcovaniTloustka, 50);
    EXPECT_EQ(R(2).MulcovaniTloustka, 70);
    EXPECT_EQ(R(2).MulcovaniNazevMaterialu, QString::fromUtf8("štěrk"));
    EXPECT_EQ(R(2).DejMulcovaniMaterial().TextInt, 104);
    EXPECT_EQ(R(0).DejMulcovaniMaterial().TextInt, 74);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(R(i).MulcovaniPolomer, 1.0);

    // A typed thickness goes to all three, rounded to whole millimetres.
    f.eMulcovaniTloustka->setText(QStringLiteral("0.0804"));
    // 0.0804 m is 80.4 mm and is stored as 80. The name and material are still unset in the frame,
    // so this second write again leaves them as they are.
    ASSERT_EQ(Precti(f), QString());
    for (int i = 0; i < 3; ++i) f.ZapisDoRostliny(R(i), false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(R(i).MulcovaniTloustka, 80);
}

TEST_F(PlantFramesTest, MulchBadValuesGiveTheMessageAndKeepTheFocus) {
    TfrMulcovaniFrame f;
    f.show();
    f.activateWindow();
    struct tPripad {
        // The object name of the edit under test, used to find it among the frame's children.
        const char* fEdit;
        const char* fText;
        QString fZprava;
    };
    const tPripad pripady[] = {
        {"eMulcovaniTloustka", "abc", kChybneCislo},
        {"eMulcovaniPolomer", "0.5 m", kChybneCislo},
        {"eMulcovaniTloustka", "1.5", QString()},  // out of range: a message of its own
    };
    for (const tPripad& c : pripady) {
        // Both edits get good values before each case, so that the error can come just from the
        // edit changed below and nothing is left over from the case before.
        f.eMulcovaniTloustka->setText(QStringLiteral("0.05"));
        f.eMulcovaniPolomer->setText(QStringLiteral("0.5"));
        auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(c.fEdit));
        ASSERT_NE(e, nullptr);
        e->setText(QString::fromLatin1(c.fText));
        const QString zprava = Precti(f);
        // An empty fZprava marks the case where the number is readable but too large; there a
        // fragment of the message is enough, since the full text also depends on the limits.
        if (c.fZprava.isEmpty())
            EXPECT_TRUE(zprava.contains(QString::fromUtf8("mimo povolený rozsah"))) << zprava.toStdString();
        else
            EXPECT_EQ(zprava, c.fZprava) << c.fEdit;
        // focusWidget() gives the child of the frame that focus was last set on, so it shows which
        // edit the failed reading pointed to.
        EXPECT_EQ(f.focusWidget(), e) << c.fEdit;
    }
}

TEST_F(PlantFramesTest, MulchNamesOfTheProjectAreAddedOnceAndBuiltInNamesSetTheMaterial) {
    // Two names are in play: one differs from a built-in name just in case, the other stands both
    // on a plant and as the project's last used name. Neither may produce a second item in the
    // list.
    R(0).MulcovaniTloustka = 50;
    R(0).MulcovaniPolomer = 1;
    R(0).MulcovaniNazevMaterialu = QString::fromUtf8("KAČÍREK");  // built in, apart from case
    R(1).MulcovaniTloustka = 50;
    R(1).MulcovaniPolomer = 1;
    R(1).MulcovaniNazevMaterialu = QStringLiteral("drcené cihly");
    fZahrada.pr.MinulyMulcovaciMaterial = QStringLiteral("drcené cihly");
    TfrMulcovaniFrame f;
    QComboBox* n = f.eMulcovaniNazevMaterialu;
    // Before Init the frame knows no project, so there is no last used material to offer and the
    // action is off.
    EXPECT_FALSE(f.aPouzitMinulyMaterial->isEnabled());
    f.Init(&fProjektDialogu);
    // The count includes "drcené cihly" once and no separate item for "KAČÍREK", which is found
    // under its built-in spelling below.
    EXPECT_EQ(n->count(), 15);
    EXPECT_EQ(n->itemData(n->findText(QString::fromUtf8("kačírek"))).toInt(), 2);
    const int cihly = n->findText(QStringLiteral("drcené cihly"));
    ASSERT_GE(cihly, 0);
    // The item data is the code of a built-in name, 2 for "kačírek". A name that comes from the
    // project has 0, and DoplnTexturuPodleNazvuMulcovani then leaves the material alone.
    EXPECT_EQ(n->itemData(cihly).toInt(), 0);
    EXPECT_EQ(n->itemText(cihly + 1), QString::fromUtf8("fólie"));  // in Czech order
    EXPECT_TRUE(f.aPouzitMinulyMaterial->isEnabled());

    // A built-in name sets its texture and adjustments; a name of the project leaves the material.
    n->setCurrentIndex(n->findText(QString::fromUtf8("kačírek")));
    // Looks up the code of the chosen name and replaces the whole material: type, texture number
    // and scale all change here.
    f.DoplnTexturuPodleNazvuMulcovani();
    EXPECT_EQ(f.mMulcovaciMaterial->Typ, tTypMaterialu::tmTextInt);
    EXPECT_EQ(f.mMulcovaciMaterial->TextInt, 105);
    EXPECT_EQ(f.mMulcovaciMaterial->Meritko, -10);
    n->setCurrentIndex(n->findText(QString::fromUtf8("fólie")));
    f.DoplnTexturuPodleNazvuMulcovani();
    EXPECT_EQ(f.mMulcovaciMaterial->Typ, tTypMaterialu::tmBarva);
    // Puts back the last used name without touching the material, so the plain colour set for
    // "fólie" is still there afterwards.
    f.aPouzitMinulyMaterial->trigger();
    EXPECT_EQ(f.NazevMaterialu(), QStringLiteral("drcené cihly"));
    EXPECT_EQ(f.mMulcovaciMaterial->Typ, tTypMaterialu::tmBarva);

    // A typed name that is no item has no code either.
    n->setEditText(QString::fromUtf8("štěrk hrubý"));
    // setEditText changes the shown text and leaves the combo's current index where it was, so the
    // index alone does not tell which name is in the edit.
    f.DoplnTexturuPodleNazvuMulcovani();
    EXPECT_EQ(f.mMulcovaciMaterial->Typ, tTypMaterialu::tmBarva);
    // Stores the shown name in the project, in place of "drcené cihly"; aPouzitMinulyMaterial
    // takes its name from the same field.
    f.ZapamatujMaterial();
    EXPECT_EQ(fZahrada.pr.MinulyMulcovaciMaterial, QString::fromUtf8("štěrk hrubý"));

    // One plant takes an emptied name; several keep theirs.
    n->setEditText(QStringLiteral("  "));
    // Two spaces count as an empty name, and the empty thickness and radius are accepted as well,
    // since an empty edit means that there is nothing to write.
    ASSERT_EQ(Precti(f), QString());
    // The flag says whether a single plant is being edited. With false an empty name may just mean
    // that the plants differ, so it is not written; with true it can only be the user's deletion,
    // so it clears the name.
    f.ZapisDoRostliny(R(1), false);
    EXPECT_EQ(R(1).MulcovaniNazevMaterialu, QStringLiteral("drcené cihly"));
    f.ZapisDoRostliny(R(1), true);
    EXPECT_TRUE(R(1).MulcovaniNazevMaterialu.isEmpty());
}

// The height of a perennial or bed: whole centimetres within its field, none when empty.
TEST_F(PlantFramesTest, APerennialsHeightIsReadInWholeCentimetresWithinItsField) {
    QLineEdit e;
    struct tPripad {
        QString text;
        // No value means that the height was left empty, which is not the same as a height of 0.
        std::optional<int16_t> cm;
        QString chyba;
    };
    // The edit is in metres and the result in whole centimetres: 0.355 m is 35.5 cm and rounds up
    // to 36. 327.67 m gives 32767, the largest int16_t, so 327.68 must be refused before it is
    // converted.
    const tPripad pripady[] = {
        {QString(), std::nullopt, {}},
        {QStringLiteral("  "), std::nullopt, {}},
        {FloatToStr(0.355), int16_t(36), {}},
        {FloatToStr(327.67), int16_t(32767), {}},
        {FloatToStr(327.68), std::nullopt, FloatRangeMessage(327.68, 0, 327.67)},
        {QStringLiteral("-1"), std::nullopt, FloatRangeMessage(-1, 0, 327.67)},
        {QStringLiteral("abc"), std::nullopt, kChybneCislo},
    };
    for (const tPripad& p : pripady) {
        e.setText(p.text);
        try {
            // Either way out is checked: a case that returns must have no expected error, and a
            // case that throws must carry exactly the expected message. A wrongly accepted or
            // wrongly refused text therefore fails.
            EXPECT_EQ(VyskaVCentimetrech(&e), p.cm) << p.text.toStdString();
            EXPECT_TRUE(p.chyba.isEmpty()) << p.text.toStdString();
        } catch (const tQuvError& chyba) {
            EXPECT_EQ(chyba.Message(), p.chyba) << p.text.toStdString();
        }
    }
}

// What the plant dialogs ask of the project through their view of it comes
// from the project and goes back into it.
TEST_F(PlantFramesTest, TheDialogsViewOfTheProjectAnswersFromTheProjectAndKeepsWhatItIsGiven) {
    // The same project that fProjektDialogu was built on, so what is set through p has to show in
    // the view's answers without any further call.
    tProjekt& p = fZahrada.pr;
    R(0).SpeficikaceNakupovanychRostlin = QStringLiteral("K9");
    R(1).SpeficikaceNakupovanychRostlin = QStringLiteral("k9");  // the same note in other case
    R(2).SpeficikaceNakupovanychRostlin = QStringLiteral("20-30");
    // Three plants give two notes, because K9 and k9 count as one. Which of the two spellings is
    // kept is left open, so the check below asks for the other note.
    const QStringList spec = fProjektDialogu.PouziteNakupniSpecifikace(plant_test::kListnac, false);
    EXPECT_EQ(spec.size(), 2) << spec.join('|').toStdString();
    EXPECT_TRUE(spec.contains(QStringLiteral("20-30")));
    // The notes are collected by species, and no plant of this garden is a kKer.
    EXPECT_TRUE(fProjektDialogu.PouziteNakupniSpecifikace(plant_test::kKer, false).isEmpty());

    // the plan's numbers, and the project's own ones only with its own numbering
    p.CislaRostlinProjektu().Cisla.PridejPolozku(plant_test::kListnac, 7);
    // Two tables are filled with different numbers, so the answers show which one was searched: 7
    // is found without own numbering, while 8 gives -1 until own numbering is switched on.
    p.CislaRostlinProjektu().CislaVlastni.PridejPolozku(plant_test::kKer, 8);
    p.CislaRostlinProjektu().Cislovani.VlastniCislovani = false;
    EXPECT_EQ(fProjektDialogu.RostlinaSCislem(7), plant_test::kListnac);
    EXPECT_EQ(fProjektDialogu.RostlinaSCislem(8), -1);
    p.CislaRostlinProjektu().Cislovani.VlastniCislovani = true;
    EXPECT_EQ(fProjektDialogu.RostlinaSCislem(8), plant_test::kKer);

    // what the next new element starts with
    tMaterial m;
    m.SetBarvaBgra(0xFF123456u, 0, 0);
    // The enum value picks which of the project's starting materials is overwritten. The
    // neighbouring post material is checked too, so that a mixed-up case would show.
    fProjektDialogu.ZapamatujVychoziMaterial(tProjektZaklad::tVychoziMaterial::PodezdenyVrsekSloupku, m);
    EXPECT_EQ(p.Podezdeny_VrsekSloupku.Barva1Bgra, 0xFF123456u);
    EXPECT_NE(p.Podezdeny_MaterialSloupku.Barva1Bgra, 0xFF123456u);
    fProjektDialogu.ZapamatujCestaMaterial(m);
    EXPECT_EQ(p.Cesta_Material.Barva1Bgra, 0xFF123456u);
    // The angle is brought into one turn: 370 - 360 = 10.
    fProjektDialogu.ZmenSever(370);
    EXPECT_NEAR(p.Vykres.Sever, 10, 1e-9);

    // the photos: a project without a file has no folder beside it
    p.NazevSouboru = QStringLiteral("Projekt 1");
    EXPECT_FALSE(fProjektDialogu.MaSoubor());
    // The test does not create this file, so the answer goes by the name: one with a folder in it
    // counts as a saved project, the bare "Projekt 1" does not.
    p.NazevSouboru = QDir::home().filePath(QStringLiteral("zahrada.qv"));
    EXPECT_TRUE(fProjektDialogu.MaSoubor());
    // With no folder name set in the project, the view falls back to "Fotografie".
    p.SlozkaFotografieKPrvku.clear();
    EXPECT_EQ(fProjektDialogu.NazevSlozkyFotografii(), QStringLiteral("Fotografie"));
    p.SlozkaFotografieKPrvku = QStringLiteral("Snímky");
    EXPECT_EQ(fProjektDialogu.NazevSlozkyFotografii(), QStringLiteral("Snímky"));
    // Puts the path on the project's list of photos to remove; the test looks at that list and at
    // nothing on disk.
    fProjektDialogu.OdstranFotkuPriUlozeni(QStringLiteral("/x/Snímky/a.jpg"));
    EXPECT_EQ(p.FotkyKOdstraneni, QStringList{QStringLiteral("/x/Snímky/a.jpg")});
}

TEST_F(PlantFramesTest, MulchArrowsAndQuickButtonsStepWithinTheirLimits) {
    TfrMulcovaniFrame f;
    // The arrows widget holds two tool buttons that are told apart by object name, so the strings
    // in the table below must match those names.
    auto klik = [&](QWidget* sipky, const char* smer) {
        auto* b = sipky->findChild<QToolButton*>(QString::fromLatin1(smer));
        b->click();
    };
    struct tPripad {
        // Chooses the thickness edit and its arrows, or with false those of the radius.
        bool fTloustka;
        const char* fSmer;
        QString fPred;
        double fPo;
    };
    // The thickness steps by 0.01 and stops at 0 and 1: 0.995 + 0.01 would be 1.005 and gives 1.
    // The radius steps by 0.1 and stops at 100. An empty edit counts as 0 and takes the step,
    // giving 0.01, while unreadable text becomes 0 with no step added, as the radius case shows.
    const tPripad pripady[] = {
        {true, "Nahoru", QString(), 0.01},          {true, "Nahoru", FloatToStr(0.995), 1},
        {true, "Dolu", FloatToStr(0.005), 0},       {true, "Dolu", QStringLiteral("x"), 0},
        {true, "Nahoru", FloatToStr(0.05), 0.06},   {false, "Nahoru", FloatToStr(99.95), 100},
        {false, "Nahoru", QStringLiteral("x"), 0},  {false, "Dolu", FloatToStr(0.3), 0.2},
    };
    for (const tPripad& c : pripady) {
        QLineEdit* e = c.fTloustka ? f.eMulcovaniTloustka : f.eMulcovaniPolomer;
        e->setText(c.fPred);
        klik(c.fTloustka ? f.eMulcovaniTloustkaSpin : f.eMulcovaniPolomerSpin, c.fSmer);
        EXPECT_EQ(e->text(), FloatToStr(c.fPo)) << c.fSmer << " " << c.fPred.toStdString();
    }
    // The quick buttons are named in centimetres and fill the edit in metres, so 7 gives 0.07.
    f.aMulc7->trigger();
    EXPECT_EQ(f.eMulcovaniTloustka->text(), FloatToStr(0.07));
    f.aMulc0->trigger();
    EXPECT_EQ(f.eMulcovaniTloustka->text(), QStringLiteral("0"));
}

// ---------------------------------------------------------------- price

/// Two stock grades and two price lists that share their items.
class tCeniky : public iCenikyRostlin {
public:
    QStringList Specifikace() const override { return {"K - Kontejner", "B - Balu"}; }
    QStringList Ceniky() const override { return {"A - Alfa", "B - Beta"}; }
    // Goes through all the items without stopping, so the last match wins and its index is
    // returned, or -1 with aPolozka untouched. The size range holds both its ends. The price list
    // number is just recorded, since both lists share the items.
    int Vyhledej(int aCenik, int16_t aRost, int16_t aSpec, int aVyska, bool aIgnorovatVysku,
                 tPolozkaCeniku& aPolozka) const override {
        int nalezena = -1;
        const std::vector<tPolozkaCeniku>& s = fPolozky;
        fHledano.push_back(aCenik);
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i].Rost == aRost && s[i].Spec == aSpec &&
                (aIgnorovatVysku || (s[i].vOd <= aVyska && aVyska <= s[i].vDo))) {
                aPolozka = s[i];
                nalezena = int(i);
            }
        return nalezena;
    }
    // Plays the choice window: it notes what was asked and always answers with the second price
    // list and the third item. The outputs are filled even when fOk is false, so the cancelled
    // case proves that the frame goes by the returned value.
    bool VyberPolozku(int aCenik, int16_t aRost, int aSpecifikace, int aVyska, int& aVybCenik,
                      tPolozkaCeniku& aPolozka) override {
        fDotaz = {aCenik, aRost, aSpecifikace, aVyska};
        aVybCenik = 1;
        aPolozka = fPolozky[2];
        return fOk;
    }
    // The first two items overlap on purpose: a height of 150 cm fits both 150 to 175 and 100 to
    // 200. The third is the one VyberPolozku hands out, so it must keep its place in the list.
    std::vector<tPolozkaCeniku> fPolozky = {
        {plant_test::kListnac, 0, 150, 175, 123456, 125, 0, 0, 80},
        {plant_test::kListnac, 0, 100, 200, 5000, 90, 0, 0, 50},
        {plant_test::kKer, 1, 60, 80, 2500, 30, 0, 0, 20},
        {plant_test::kTrvalka, 0, 0, 0, 900, 5, 0, 0, 1},
    };
    // Mutable because Vyhledej is const and still has to note each price list it was asked for.
    mutable std::vector<int> fHledano;
    std::vector<int> fDotaz;
    bool fOk = true;
};

class PriceFrameTest : public PlantFramesTest {
protected:
    // The base SetUp runs first and resets the user double. Priprav hands over the source of price
    // lists before Nastav connects the frame to the project, the species, the height edit and the
    // callback.
    void SetUp() override {
        PlantFramesTest::SetUp();
        f.Priprav(&fCeniky);
        // The frame gets the addresses of fRost and fVyska, so it reads their current values at
        // each lookup and can change them itself. The callback counts how often the frame reports
        // a switched plant.
        f.Nastav(&fZahrada.pr, &fRost, &fVyska, true, [this] { ++fNacteno; });
    }
    // The four labels of the found item in a fixed order: size, price, weight and pit. Each shows
    // "-" when there is no item.
    QStringList Polozka() const {
        return {f.xCenVelikost->text(), f.xCenCena->text(), f.xCenHmostnost->text(), f.xCenJama->text()};
    }
    tCeniky fCeniky;
    TfrCenaFrame f;
    int16_t fRost = plant_test::kListnac;
    QLineEdit fVyska;
    int fNacteno = 0;
};

TEST_F(PriceFrameTest, TheListsComeFromTheSourceAndTheLookupShowsTheLastMatchingItem) {
    ASSERT_EQ(f.eSpecifikace->count(), 2);
    EXPECT_EQ(f.eSpecifikace->itemText(1), QStringLiteral("B - Balu"));
    ASSERT_EQ(f.eCenik->count(), 3);
    EXPECT_TRUE(f.eCenik->itemText(0).isEmpty());
    // The item data is the number stored in the plant's Cenik: 0 for the empty item, then the
    // position in the source plus one. The source itself is asked with numbers from 0.
    EXPECT_EQ(f.eCenik->itemData(2).toInt(), 2);

    // The edit is in metres and the lookup in centimetres, so 1.5 is searched for and shown as
    // 150.
    fVyska.setText(QStringLiteral("1.5"));
    f.eSpecifikace->setCurrentIndex(0);
    f.eCenik->setCurrentIndex(1);  // the change runs the lookup
    EXPECT_EQ(f.xTaxon->text(), QStringLiteral("Tilia cordata"));
    EXPECT_EQ(f.xVelikost->text(), QStringLiteral("150"));
    // Exactly one search: setting the stock grade while no price list was chosen did not reach the
    // source.
    EXPECT_EQ(fCeniky.fHledano, std::vector<int>{0});  // the first list after the empty item
    // Both items hold 150 cm; the later one is shown.
    EXPECT_EQ(Polozka(), (QStringList{QStringLiteral("100 - 200"),
                                      FormatFloatValue(QStringLiteral("%.2n"), 50, UserNumberFormat()),
                                      FloatToStr(9), FloatToStr(0.05)}));
    // Leaves just the item for 150 to 175 cm, so the same height now finds the one that was hidden
    // behind the later match.
    fCeniky.fPolozky.resize(1);
    f.VyhledejVCeniku();
    EXPECT_EQ(Polozka()[0], QStringLiteral("150 - 175"));

    // The empty price list, a height that is no number, another stock grade: no item.
    const QStringList nic(4, QStringLiteral("-"));
    f.eCenik->setCurrentIndex(0);
    EXPECT_EQ(Polozka(), nic);
    f.eCenik->setCurrentIndex(1);
    // Text that is no number gives no height to search with, and the shown height is cleared too
    // rather than left at the earlier 150.
    fVyska.setText(QStringLiteral("vysoký"));
    f.VyhledejVCeniku();
    EXPECT_EQ(Polozka(), nic);
    EXPECT_TRUE(f.xVelikost->text().isEmpty());
}

TEST_F(PriceFrameTest, APerennialIgnoresItsSizeButNeedsAHeightText) {
    fRost = plant_test::kTrvalka;
    f.eSpecifikace->setCurrentIndex(0);
    f.eCenik->setCurrentIndex(1);
    fVyska.clear();
    f.VyhledejVCeniku();
    EXPECT_EQ(f.xCenVelikost->text(), QStringLiteral("-"));
    // 0.4 m is 40 cm, outside the item's range of 0 to 0, so the item can be found only because
    // the size is ignored for a perennial. The text must still be there, as the empty edit above
    // finds nothing.
    fVyska.setText(QStringLiteral("0.4"));
    f.VyhledejVCeniku();
    EXPECT_EQ(f.xCenVelikost->text(), QStringLiteral("0 - 0"));
}

TEST_F(PriceFrameTest, ChoosingAnItemOfAnotherPlantSwitchesThePlantAndTheHeight) {
    fVyska.setText(QStringLiteral("3"));
    f.eSpecifikace->setCurrentIndex(0);
    f.aVybratZCeniku->trigger();
    // What the window was asked: -1 for no chosen price list, the species, the stock grade, and 3
    // m as 300 cm.
    EXPECT_EQ(fCeniky.fDotaz, (std::vector<int>{-1, plant_test::kListnac, 0, 300}));
    EXPECT_EQ(fRost, plant_test::kKer);
    // The middle of the chosen item's range: (60 + 80) / 2 = 70 cm, written as metres.
    EXPECT_EQ(fVyska.text(), FloatToStr(0.7));
    EXPECT_EQ(fNacteno, 1);
    EXPECT_EQ(f.eSpecifikace->currentIndex(), 1);
    // The window answered with 1, counted from 0, and that list carries the data 2 in the combo.
    EXPECT_EQ(f.eCenik->currentData().toInt(), 2);
    EXPECT_EQ(f.xTaxon->text(), QStringLiteral("Cornus mas"));
    EXPECT_EQ(f.xCenVelikost->text(), QStringLiteral("60 - 80"));

    // Cancelled in the window: nothing changes.
    fCeniky.fOk = false;
    fVyska.setText(QStringLiteral("5"));
    f.aVybratZCeniku->trigger();
    EXPECT_EQ(fVyska.text(), QStringLiteral("5"));
    EXPECT_EQ(fNacteno, 1);
    EXPECT_FALSE(f.aVybratZeVsechCeniku->isEnabled());
    // a disabled control says why
    EXPECT_TRUE(f.aVybratZeVsechCeniku->toolTip().endsWith(NotAvailableText()));

    // Without price lists the window is not there yet: the notice says so.
    TfrCenaFrame bez;
    // No project, no height edit, no callback and no earlier Priprav: the frame has to work with
    // none of them, and its list then holds the empty item alone.
    bez.Nastav(nullptr, &fRost, nullptr, false, nullptr);
    bez.aVybratZCeniku->trigger();
    EXPECT_EQ(FakeUser().fNotices, QStringList{QString::fromUtf8("Tato funkce zatím není k dispozici.")});
    EXPECT_EQ(bez.eCenik->count(), 1);
}

TEST_F(PriceFrameTest, FillsTheCommonStockGradeAndPriceListAndWritesOnlyASelection) {
    for (int i = 0; i < 3; ++i) {
        R(i).Spec = 1;
        R(i).Cenik = 2;
    }
    // The stock grades now differ while the price list stays common, so one combo is left without
    // a selection and the other is filled.
    R(1).Spec = 0;
    const tSloucenaRostlina s(fVyber);
    f.NastavZRostliny(s.Prvni(), s.Kombinovana());
    EXPECT_EQ(f.eSpecifikace->currentIndex(), -1);
    EXPECT_EQ(f.eCenik->currentData().toInt(), 2);
    // Index 0 is a real choice that writes 0 into Cenik. It must not be confused with index -1,
    // nothing selected, which is why the stock grades 1 and 0 survive the same write.
    f.eCenik->setCurrentIndex(0);  // the empty item: no price list
    for (int i = 0; i < 3; ++i) f.ZapisDoRostliny(R(i));
    EXPECT_EQ(R(0).Spec, 1);
    EXPECT_EQ(R(1).Spec, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(R(i).Cenik, 0);
}

// ---------------------------------------------------------------- symbol, lists

TEST_F(PlantFramesTest, SymbolFrameShowsTheCommonSymbolAndTheStandardOneAsButtonFace) {
    R(0).Znacka = R(1).Znacka = R(2).Znacka = 7;
    TZnackaRostlinyFrame f;
    f.resize(f.sizeHint());
    // The first two plants share symbol 7, so it is taken as the common one; the third plant joins
    // the selection later with another symbol.
    const tSloucenaRostlina jedna(Prvnich(2));
    f.NastavZRostliny(jedna.Prvni(), jedna.Kombinovana());
    EXPECT_EQ(f.AktZnacka, 7);
    // Symbol 7 is not in the library: the preview is the button face, the id stays.
    const QImage obr = f.pxZnacka->grab().toImage();
    EXPECT_EQ(obr.pixelColor(49, 49), f.palette().color(QPalette::Button));
    R(2).Znacka = 0;
    const tSloucenaRostlina tri(fVyber);
    f.NastavZRostliny(tri.Prvni(), tri.Kombinovana());
    // -1 stands for different symbols and makes ZapisDoRostliny leave the plant alone. 0 is the
    // standard symbol, a value like any other, and is written as the steps below show.
    EXPECT_EQ(f.AktZnacka, -1);
    for (int i = 0; i < 3; ++i) f.ZapisDoRostliny(R(i));
    EXPECT_EQ(R(0).Znacka, 7);
    EXPECT_EQ(R(2).Znacka, 0);
    f.aStandardni->trigger();
    EXPECT_EQ(f.AktZnacka, 0);
    f.ZapisDoRostliny(R(0));
    EXPECT_EQ(R(0).Znacka, 0);
    // choosing opens the library; closing it keeps the symbol
    bool videno = false;
    // Has to be set up before the trigger, which does not return until the modal library window
    // closes. videno then proves that the window really opened.
    PriModalnimDialogu<TZnackyForm>(
        f, [](TZnackyForm& d) { d.aZavrit->trigger(); }, videno);
    f.aVybrat->trigger();
    EXPECT_TRUE(videno);
    EXPECT_EQ(f.AktZnacka, 0);
}

TEST_F(PlantFramesTest, TheDrawingModeListWithoutTheSettingsChoice) {
    TfrKreslitVe3dVyberFrame f;
    EXPECT_EQ(f.eKreslit->count(), 5);
    EXPECT_EQ(f.Hodnota(), tKresleniRostlin::kr_Nezadano);
    f.SetHodnota(tKresleniRostlin::kr_3dModely);
    EXPECT_EQ(f.eKreslit->currentText(), QStringLiteral("3D model"));
    // Rebuilds the list without the choice that defers to the settings, so positions in the list
    // may shift. The selection must be carried over by value, not by index.
    f.SetSmiDleNastaveni(false);
    EXPECT_EQ(f.eKreslit->count(), 4);
    EXPECT_EQ(f.Hodnota(), tKresleniRostlin::kr_3dModely);  // kept through the rebuild
    // This value is no longer in the list, so nothing gets selected instead of some neighbouring
    // item.
    f.SetHodnota(tKresleniRostlin::kr_DleNastaveni);
    EXPECT_EQ(f.eKreslit->currentIndex(), -1);
    EXPECT_FALSE(f.JeNastaveno());
    f.SetSmiDleNastaveni(true);
    f.SetHodnota(tKresleniRostlin::kr_DleNastaveni);
    // Here the selected choice itself is removed by the rebuild, and again the selection is
    // dropped rather than moved to another mode.
    f.SetSmiDleNastaveni(false);
    EXPECT_EQ(f.eKreslit->currentIndex(), -1);

    // From the selection: common, or none where the plants differ; a row planting counts too.
    f.SetSmiDleNastaveni(true);
    // Another class of element than the single plants, with its own Kreslit field, so it shows
    // that the frame reads and writes both kinds.
    auto* rada = fZahrada.Pridej<tRadovaVysadba>(plant_test::kListnac);
    for (tRostlina* r : fRostliny) r->Kreslit = tKresleniRostlin::kr_Stinovane;
    rada->Kreslit = tKresleniRostlin::kr_Stinovane;
    fVyber.Add(rada, false);
    f.NastavZPrvku(fVyber);
    EXPECT_EQ(f.Hodnota(), tKresleniRostlin::kr_Stinovane);
    rada->Kreslit = tKresleniRostlin::kr_NoveKresby;
    // One element in four differs, which is enough to leave the frame unset. The write that
    // follows must then keep every element's own mode.
    f.NastavZPrvku(fVyber);
    EXPECT_FALSE(f.JeNastaveno());
    for (tObjektQv* p : fVyber) f.ZapisDoPrvku(*p);
    EXPECT_EQ(rada->Kreslit, tKresleniRostlin::kr_NoveKresby);
    f.SetHodnota(tKresleniRostlin::kr_StareKresby);
    for (tObjektQv* p : fVyber) f.ZapisDoPrvku(*p);
    EXPECT_EQ(rada->Kreslit, tKresleniRostlin::kr_StareKresby);
    EXPECT_EQ(fRostliny[0]->Kreslit, tKresleniRostlin::kr_StareKresby);
}

TEST_F(PlantFramesTest, TheIndividualPlantsListOfPlantings) {
    auto* a = fZahrada.Pridej<tSkupina>(plant_test::kKer);
    auto* b = fZahrada.Pridej<tRadovaVysadba>(plant_test::kKer);
    // Both plantings start with the same mark, so the 5 shown below also proves that the single
    // plant between them does not count as different.
    a->JednotliveRostliny = b->JednotliveRostliny = 5;
    tPrvky v;
    v.Add(a, false);
    v.Add(fRostliny[0], false);  // a single plant has no such marks and is left out
    v.Add(b, false);
    TfrJednotliveRostlinyFrame f;
    EXPECT_EQ(f.eZnacka->count(), 7);
    EXPECT_EQ(f.eZnacka->itemText(2), QString::fromUtf8("šikmé křížky velké "));
    f.NastavZPrvku(v);
    EXPECT_EQ(f.Hodnota(), 5);
    b->JednotliveRostliny = 1;
    f.NastavZPrvku(v);
    EXPECT_EQ(f.Hodnota(), -1);
    // The loop also passes the single plant to the frame, which has to step over it. With -1
    // shown, the two plantings keep 5 and 1.
    for (tObjektQv* p : v) f.ZapisDoPrvku(*p);
    EXPECT_EQ(a->JednotliveRostliny, 5);
    EXPECT_EQ(b->JednotliveRostliny, 1);
    // 0 is a mark that can be chosen and is written to both plantings, unlike -1, which writes
    // nothing.
    f.SetHodnota(0);
    for (tObjektQv* p : v) f.ZapisDoPrvku(*p);
    EXPECT_EQ(a->JednotliveRostliny, 0);
    EXPECT_EQ(b->JednotliveRostliny, 0);
}

// ---------------------------------------------------------------- label

TEST_F(PlantFramesTest, LabelFrameFillsGrayedWhereThePlantsDifferAndWritesOnlyTheOthers) {
    for (int i = 0; i < 3; ++i) {
        R(i).Par |= tRostlinaObj::kVynesenaKota;
        // The label is changed through ProZapis() and read through the arrow operator, as in the
        // checks below.
        R(i).Kota.ProZapis().Zarovnani = 3;
    }
    // Plant 1 loses the placed flag and plant 2 gets the one for no underline, so exactly these
    // two boxes must come out grayed while the alignment stays common at 3.
    R(1).Par &= ~tRostlinaObj::kVynesenaKota;
    R(2).Kota.ProZapis().par = tKota::kBezPodtrzeni;
    TfrKotyFrame f;
    const tSloucenaRostlina s(fVyber);
    // The last argument allows the grayed state; it is true for several plants and false for a
    // single one, where the boxes have just two states.
    f.NastavZRostliny(s.Prvni(), s.Kombinovana(), true);
    // This box is the reverse of the stored bit: it is checked when kSkrytKotu is not set, and
    // unchecking it sets the bit on the plants.
    EXPECT_EQ(f.eKotaZobrazit->checkState(), Qt::Checked);
    EXPECT_EQ(f.eKotaVynesena->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.eKotaBezVynaseci->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.eKotaBezPodtrzeni->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.eKotaZarovnani->currentIndex(), 3);
    EXPECT_TRUE(f.eKotaBezPodtrzeni->isEnabled());  // a grayed box counts as set

    f.eKotaZobrazit->setCheckState(Qt::Unchecked);
    f.eKotaZarovnani->setCurrentIndex(-1);
    // Grayed boxes and an alignment with no item write nothing, so each plant keeps its own placed
    // and underline flags and the alignment 3. The unchecked show box is the one change that
    // reaches all three.
    for (int i = 0; i < 3; ++i) f.ZapisDoRostliny(R(i));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(R(i).Par & tRostlinaObj::kSkrytKotu);
    EXPECT_TRUE(R(0).Par & tRostlinaObj::kVynesenaKota);
    EXPECT_FALSE(R(1).Par & tRostlinaObj::kVynesenaKota);
    EXPECT_EQ(R(2).Kota->par, tKota::kBezPodtrzeni);
    EXPECT_EQ(R(0).Kota->par, 0);
    EXPECT_EQ(R(1).Kota->Zarovnani, 3);

    // One plant: no grayed state.
    const tSloucenaRostlina jedna(Prvnich(1));
    f.NastavZRostliny(jedna.Prvni(), jedna.Kombinovana(), false);
    EXPECT_FALSE(f.eKotaVynesena->isTristate());
    EXPECT_EQ(f.eKotaZobrazit->checkState(), Qt::Unchecked);
}

TEST_F(PlantFramesTest, LabelFrameEnablingFollowsTheShowAndPlacedBoxes) {
    TfrKotyFrame f;
    const tSloucenaRostlina s(Prvnich(1));
    f.NastavZRostliny(s.Prvni(), s.Kombinovana(), false);
    f.eKotaVynesena->setCheckState(Qt::Checked);
    // setCheckState does not emit clicked(), so the test asks for the new enabling itself. The
    // click() on the show box below emits it and needs no such call.
    f.PovolAkce();
    EXPECT_TRUE(f.eKotaZarovnani->isEnabled());
    f.eKotaZobrazit->click();  // off
    EXPECT_FALSE(f.eKotaVynesena->isEnabled());
    EXPECT_FALSE(f.eKotaBezVynaseci->isEnabled());
    EXPECT_FALSE(f.eKotaBezPodtrzeni->isEnabled());
    EXPECT_FALSE(f.eKotaZarovnani->isEnabled());
    // Disabling does not clear the box, so its value is there again when the label is switched
    // back on.
    EXPECT_EQ(f.eKotaVynesena->checkState(), Qt::Checked);

    // Starts with the label switched off and its other controls disabled, so the action must both
    // set the four boxes with the alignment and enable them again.
    f.aKotaBezCar->trigger();
    for (QCheckBox* c : {f.eKotaZobrazit, f.eKotaVynesena, f.eKotaBezVynaseci, f.eKotaBezPodtrzeni}) {
        EXPECT_EQ(c->checkState(), Qt::Checked);
        EXPECT_TRUE(c->isEnabled());
    }
    EXPECT_EQ(f.eKotaZarovnani->currentText(), QString::fromUtf8("Na střed"));
    EXPECT_TRUE(f.eKotaZarovnani->isEnabled());
}

TEST_F(PlantFramesTest, LabelFramePinsOnlyWithAProjectAndTheyKeepTheirValues) {
    TfrKotyFrame f;
    f.show();
    EXPECT_FALSE(f.aSpendlikKotaZarovnani->isEnabled());
    // Connecting with no project leaves the pins disabled, just as before any connection.
    f.PripojSpendliky(nullptr, false);
    EXPECT_FALSE(f.aSpendlikKotaVynesena->isEnabled());

    tSpendlikyProjektu& s = fZahrada.pr.Spendliky;
    s.KotaBezVynaseci.SetZapnuty(true);
    // The value a pin that is switched on keeps for its box; connecting puts it into the control,
    // so the box comes up checked.
    s.KotaBezVynaseci.fMinulaHodnota = 1;
    f.PripojSpendliky(&fZahrada.pr.Spendliky, true);
    EXPECT_TRUE(f.aSpendlikKotaZarovnani->isEnabled());
    EXPECT_TRUE(f.aSpendlikKotaBezVynaseci->isChecked());
    EXPECT_EQ(f.eKotaBezVynaseci->checkState(), Qt::Checked);
    // Two pins switched on stay on together.
    f.aSpendlikKotaBezPodtrzeni->trigger();
    f.aSpendlikKotaZarovnani->trigger();
    EXPECT_TRUE(f.aSpendlikKotaBezPodtrzeni->isChecked());
    EXPECT_TRUE(f.aSpendlikKotaZarovnani->isChecked());
    f.eKotaZarovnani->setCurrentIndex(3);
    // Disconnecting writes the state of the pins and the current values back to the project. A
    // list keeps its index in fMinulaHodnotaItemIndex, a check box its state in fMinulaHodnota.
    f.OdpojSpendliky(&fZahrada.pr.Spendliky, true);
    EXPECT_TRUE(s.KotaBezPodtrzeni.Zapnuty());
    EXPECT_TRUE(s.KotaZarovnani.Zapnuty());
    EXPECT_EQ(s.KotaZarovnani.fMinulaHodnotaItemIndex, 3);
    EXPECT_FALSE(s.KotaVynesena.Zapnuty());
}

// ---------------------------------------------------------------- layout

TEST_F(PlantFramesTest, EveryFrameShownAtItsSizeHoldsItsControlsWhole) {
    // Fills the plant so that the frames show real texts and values; empty controls would tell
    // little about whether things fit.
    R(0).MulcovaniTloustka = 70;
    R(0).MulcovaniPolomer = 0.5;
    R(0).MulcovaniNazevMaterialu = QString::fromUtf8("kůra jemná");
    R(0).Par |= tRostlinaObj::kVynesenaKota;
    R(0).Kota.ProZapis().Zarovnani = 2;
    const tSloucenaRostlina s(Prvnich(1));
    TfrMulcovaniFrame mulc;
    mulc.Init(&fProjektDialogu);
    mulc.Nastav(s.Prvni(), s.Kombinovana());
    TfrCenaFrame cena;
    tCeniky ceniky;
    cena.Priprav(&ceniky);
    TZnackaRostlinyFrame znacka;
    TfrJednotliveRostlinyFrame jednotlive;
    jednotlive.SetHodnota(2);
    TfrKreslitVe3dVyberFrame kreslit;
    kreslit.SetHodnota(tKresleniRostlin::kr_NoveKresby);
    TfrKotyFrame koty;
    koty.NastavZRostliny(s.Prvni(), s.Kombinovana(), false);
    koty.PripojSpendliky(&fZahrada.pr.Spendliky, false);
    // The name identifies the frame in a failed check and is also the file name of its picture.
    const std::pair<QWidget*, const char*> ramy[] = {{&mulc, "mulch_frame"},     {&cena, "price_frame"},
                                                     {&znacka, "plant_symbol_frame"},
                                                     {&jednotlive, "individual_plants_frame"},
                                                     {&kreslit, "drawing_3d_mode_frame"},
                                                     {&koty, "plant_label_frame"}};
    // When the variable is not set the text is empty and no pictures are written; the size checks
    // run either way.
    const QString slozka = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
    for (auto [w, jmeno] : ramy) {
        w->setAutoFillBackground(true);
        // The size is set first, then the frame is shown and the pending events are handled, so
        // that the layouts have placed the controls before their geometry is read.
        w->resize(w->sizeHint());
        w->show();
        QApplication::processEvents();
        const QRect r = w->rect();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Skips what the user does not see in the frame, and child windows such as the popup
            // list of a combo box, whose place is not inside the frame.
            if (!c->isVisibleTo(w) || c->isWindow()) continue;
            // A control may sit inside another container, so its corner is converted to the
            // frame's own coordinates before the comparison.
            const QRect g(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(r.contains(g)) << jmeno << " " << c->metaObject()->className() << " "
                                        << c->objectName().toStdString();
            if (auto* l = qobject_cast<QLabel*>(c)) {
                // A label narrower than its minimum hint would show its text cut off even though
                // its rectangle lies inside the frame.
                EXPECT_GE(l->width(), l->minimumSizeHint().width()) << jmeno << " " << l->text().toStdString();
            }
            // Covers check boxes and tool buttons as well as push buttons, since they all derive
            // from QAbstractButton.
            if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                EXPECT_GE(b->width(), b->minimumSizeHint().width()) << jmeno << " " << b->text().toStdString();
            }
        }
        if (!slozka.isEmpty()) {
            QDir().mkpath(slozka);
            w->grab().save(slozka + QStringLiteral("/%1.png").arg(QString::fromLatin1(jmeno)));
        }
        w->hide();
    }
}

}  // namespace
