// The tree-model editor's window: each edit and its track bar follow each
// other by their rules (a bad text leaves the bar and ends the reading of
// the form there); a number beyond its property's range is never saved or
// kept in a slot but gets the range message; closing asks to save only after a growth parameter
// changed; a memory slot outlives the window; without a plant the plant's
// actions are off; a key press stops a long computation while the window
// keeps answering, reports it and starts again once the input pauses; and
// the preview of a broadleaf tree shows a crown over a trunk.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include "canvas/texture_catalogue.h"
#include "document/project.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_services.h"
#include "plantdb/small_bank.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/plant_record_editor.h"
#include "shell/builtin_textures.h"
#include "support/dialog_test_steps.h"
#include "support/record_editor_looks_guard.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/tree_growth.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_editor.h"
#include "plantlook/tree_model_habits.h"
#include "plantlook/ui/tree_model_editor_form.h"

namespace editor_modelu_gl_test {

// Reads the literal's bytes as UTF-8, so texts with Czech accents compare equal to the labels and
// messages. QLatin1String would make one character of each byte and break every accented letter
// into two.
QString U(const char* s) { return QString::fromUtf8(s); }

// Each test gets its own plant, an empty data folder and an empty base folder. The folder hooks,
// caches, memory slots and recorded messages lie outside the fixture and are shared by all the
// tests, so SetUp and TearDown have to bring them to a known state.
class TreeModelEditorGl : public testing::Test {
protected:
    void SetUp() override {
        NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
        NaplnVestaveneTextury();
        SlozkyModeluStromu().SlozkaDat = [this] { return fData.path() + QLatin1Char('/'); };
        SlozkyModeluStromu().ZakladniSlozka = [this] { return fZaklad.path() + QLatin1Char('/'); };
        // Every test uses the same plant, so its model file has the same name each time. A
        // definition left in the cache by an earlier test could otherwise stand in for the file
        // this test writes.
        ModelyStromuDefiniceCache().Clear();
        FakeUser().Reset();
        fRostlina = TestPlant(7, 3, "Tilia cordata", "lípa srdčitá");
        // Height and width are in hundredths of a metre: 1800 and 1200 are what the preview test
        // reads back as "18,00 m" and "12,00 m".
        fRostlina.Cha.Vyska = 1800, fRostlina.Cha.Sirka = 1200, fRostlina.Cha.Vek = 60;
        fRostlina.Cha.Rust = {5, 15, 30, 45, 60, 72, 82, 90, 96, 100};
        fRostlina.Cha.Koruna.Pocet = 3;
        fRostlina.Cha.Koruna.x = {50, 100, 60, 0, 0};
        fRostlina.Cha.Koruna.y = {0, 45, 85, 0, 0};
        fRostlina.Cha.Kura = 130;
    }
    // The folder hooks hold lambdas that captured this fixture, so they must be emptied before it
    // is destroyed. Memory slots outlive their windows by design, which is why they are cleared
    // here and not left to a form's end.
    void TearDown() override {
        FakeUser().Reset();
        PametModeluStromu().Vyprazdni();
        ModelyStromuDefiniceCache().Clear();
        ModelyStromuJedinecCache().Clear();
        SlozkyModeluStromu() = {};
        NastaveniTextur().SlozkaTextur.clear();
    }
    /// The shipped broadleaf habit as the plant's model in "Modely00".
    void PripravModel() {
        // The model goes to "Modely00" of the base folder, while the editor saves to "Modely01" of
        // the data folder. A test can therefore save without overwriting the model it started
        // from.
        const auto zvyky = NactiZvykyModeluStromu(BuildBasePath(QStringLiteral("../../resources/treemodels/habits.tsv")));
        QDir().mkpath(fZaklad.path() + QStringLiteral("/Modely00"));
        zvyky.at(QStringLiteral("broadleaf"))
            .UlozDoSouboru(fZaklad.path() + QStringLiteral("/Modely00/") + tModelStromuDefinice::NazevSouboruSModelem(fRostlina));
    }
    /// Lets the recomputation timer and a running computation end.
    static void Dopocitej(TModelStromuForm& f, int aMs = 120000) {
        // Both conditions are needed: an edit only starts the timer, and the computation begins
        // when that fires, so waiting for the computation alone could return in the gap before it.
        // Reaching aMs ends the wait without a failure, so the caller has to check the result
        // itself.
        QElapsedTimer t;
        t.start();
        while ((f.tmObnov->isActive() || f.ProbihaVypocet()) && t.elapsed() < aMs) {
            QApplication::processEvents();
            QThread::msleep(2);
        }
        // One more round delivers what was posted while the last computation was ending, so the
        // caller reads labels already brought up to date.
        QApplication::processEvents();
    }

    // The tests type and expect a decimal comma, such as "0,5". As a member the guard is in force
    // before SetUp and lasts until after TearDown.
    tLocaleGuard fLocale{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    QTemporaryDir fData, fZaklad;
    tDrevina fRostlina;
};

TEST_F(TreeModelEditorGl, EditsAndTrackBarsFollowEachOtherByTheirRules) {
    TModelStromuForm f;
    QLineEdit* tloustka = f.Edit("eKmenyTloustka");
    QSlider* tbTloustka = f.Lista("eKmenyTloustka");
    ASSERT_TRUE(tloustka && tbTloustka);
    tloustka->setText(QStringLiteral("0,5"));
    // This bar is not a plain multiple of its edit: position 0 stands for "1" and position -100
    // for "0,5". The steps below go the same way back from the bar to the text.
    EXPECT_EQ(tbTloustka->value(), -100);
    tbTloustka->setValue(0);
    EXPECT_EQ(tloustka->text(), QStringLiteral("1"));
    tbTloustka->setValue(-100);
    EXPECT_EQ(tloustka->text(), QStringLiteral("0,5"));
    // The bar stood at -100 just before, so the 0 expected next shows that it really moved, and
    // did not merely stay where it was.
    tloustka->setText(QStringLiteral("0"));
    EXPECT_EQ(tbTloustka->value(), 0);
    // Each bar has its own scale: here four steps to one unit, so -12,5 gives -50. Below, 1500
    // gives 1,5 at a thousand steps to one, and 250 gives 25 at ten to one.
    f.Edit("eListOsaSvisleMin")->setText(QStringLiteral("-12,5"));
    EXPECT_EQ(f.Lista("eListOsaSvisleMin")->value(), -50);
    f.Lista("eDosahMax")->setValue(1500);
    EXPECT_EQ(f.Edit("eDosahMax")->text(), QStringLiteral("1,5"));
    f.Lista("eListVelikost")->setValue(250);
    EXPECT_EQ(f.Edit("eListVelikost")->text(), QStringLiteral("25"));

    // letters in "Dosah min:": the bar stays, the reading ends there
    QSlider* tbDosahMin = f.Lista("eDosahMin");
    const int predtim = tbDosahMin->value();
    // The three edits lie on both sides of the place where reading ends. This one is read before
    // "eDosahMin", so 321 arrives; "eDosahMax" is read after it, so its valid 1,9 does not, and
    // the fresh definition keeps its default.
    f.Edit("eAtraktoryProbuzeniMax")->setText(QStringLiteral("321"));
    f.Edit("eDosahMin")->setText(QStringLiteral("abc"));
    f.Edit("eDosahMax")->setText(QStringLiteral("1,9"));
    EXPECT_EQ(tbDosahMin->value(), predtim);
    tModelStromuDefinice d;
    f.CtiFormular(d);
    EXPECT_EQ(d.AtraktoryProbuzeniMax(), 321);
    EXPECT_FLOAT_EQ(d.KmenyTloustka(), 0.1f);  // "0" read and clamped by the property
    EXPECT_FLOAT_EQ(d.DosahMax(), tModelStromuDefinice().DosahMax());
    // percent edits hold the property times 100
    EXPECT_EQ(f.Edit("eAtraktoryProbuzeniProcent")->text(), QStringLiteral("70"));
    EXPECT_FALSE(f.Edit("eAtraktoryPocet")->toolTip().isEmpty());
}

// The limits have to be applied before the number is narrowed to 16 bits. 65541 is 65536 + 5 and
// would narrow to 5, and -65530 would narrow to 6; both lie within 1 to 100, so a later check
// would take them. 37 shows that a valid number passes unchanged.
TEST_F(TreeModelEditorGl, AWholeNumberBeyondItsFieldIsReadAsTheEndOfTheRange) {
    // the count of bark repeats is a 16-bit field: the typed number wrapped round
    struct {
        const char* Text;
        int Cekame;
    } const pripady[] = {{"65541", 100}, {"-65530", 1}, {"2147483647", 100}, {"37", 37}};
    TModelStromuForm f;
    for (const auto& c : pripady) {
        f.Edit("eTexturuKmeneOpakovatMax")->setText(QLatin1String(c.Text));
        tModelStromuDefinice d;
        f.CtiFormular(d);
        EXPECT_EQ(d.TexturuKmeneOpakovatMax(), c.Cekame) << c.Text;
    }
}

// A number beyond its property's range was clamped silently: the edit kept
// showing it, and the model saved and opened again held another value.
TEST_F(TreeModelEditorGl, ANumberOutOfRangeGetsTheRangeMessageAndIsNotKept) {
    // The ranges in the messages are in the unit of the edit, not of the stored property: crown
    // irregularity is typed in percent, so its range reads 0 - 100. The last two cases are
    // accepted and so have neither a message nor a page.
    struct {
        const char* Edit;
        const char* Text;
        const char* Zprava;  // nullptr: taken
        const char* Stranka;
    } const pripady[] = {
        {"eKmenyPocet", "200", "Vámi zadaná hodnota (200) je mimo povolený rozsah (1 - 100).", "Geometrie"},
        {"eKorunaNepravidelnost", "150", "Vámi zadaná hodnota (150) je mimo povolený rozsah (0 - 100).", "Geometrie"},
        {"ePrirustek", "0,5", "Vámi zadaná hodnota (0,5) je mimo povolený rozsah (0,001 - 0,1).", "Růst"},
        {"eTexturuKmeneOpakovatMax", "65541", "Vámi zadaná hodnota (65541) je mimo povolený rozsah (1 - 100).",
         "Textury"},
        {"eListNormalaOdKmeneMin", "-100,5", "Vámi zadaná hodnota (-100,5) je mimo povolený rozsah (-100 - 100).",
         "Olistění"},
        {"eKmenyTloustka", "0,1", nullptr, nullptr},
        {"eListVelikost", "100", nullptr, nullptr},
    };
    const QString soubor =
        fData.path() + QStringLiteral("/Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(fRostlina);
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.Edit);
        // A file written by an earlier accepted case would satisfy the check that this case saved
        // one.
        QFile::remove(soubor);
        FakeUser().Reset();
        TModelStromuForm f;
        f.Nastav(&fRostlina);
        f.show();
        // Starting from page 5 gives the tab check below its meaning: the refusal itself has to
        // turn to the page that holds the wrong edit.
        f.Stranky->setCurrentIndex(5);
        f.Edit(c.Edit)->setText(U(c.Text));
        f.aUlozitDoDatabanky->trigger();
        f.aUlozitDoPameti->trigger();
        if (c.Zprava) {
            // The same message is expected twice because saving to the databank and saving to a
            // memory slot each refuse the number on their own.
            EXPECT_EQ(FakeUser().fErrors, QStringList({U(c.Zprava), U(c.Zprava)}));
            EXPECT_FALSE(QFile::exists(soubor));
            EXPECT_EQ(PametModeluStromu().Slot(1), nullptr);
            EXPECT_EQ(f.Stranky->tabText(f.Stranky->currentIndex()), U(c.Stranka));
            // For a window, focusWidget() tells which child would take the input once it is
            // active, so the check does not depend on the desktop activating the window.
            EXPECT_EQ(f.focusWidget(), f.Edit(c.Edit));
        } else {
            EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
            ASSERT_TRUE(QFile::exists(soubor));
            ASSERT_NE(PametModeluStromu().Slot(1), nullptr);
            // opened again, the edit shows what was typed
            TModelStromuForm g;
            g.Nastav(&fRostlina);
            EXPECT_EQ(g.Edit(c.Edit)->text(), U(c.Text));
        }
        FakeUser().fAnswers = {0};  // closing without saving
        f.reject();
        // An occupied slot 1 carried into the next case would spoil both checks of it, the one
        // that wants it empty and the one that wants it filled.
        PametModeluStromu().Vyprazdni();
    }
}

// The edits showed 7 significant digits: a value that needs more (typed
// so, or from a file of elsewhere) came back changed, so closing a model
// right after opening it asked to save it, and saving changed it.
TEST_F(TreeModelEditorGl, AModelOpenedAndReadBackIsUnchanged) {
    // A float may need nine significant digits to come back the same, so these values are chosen
    // longer than a short text can hold. Some are also scaled for display, which adds a rounding
    // in each direction: 0.0123456789 is shown in percent and 0.1234567891 m in centimetres.
    tModelStromuDefinice d;
    d.SetDosahMin(0.123456789f);
    d.SetKorunaNepravidelnost(0.0123456789f);  // shown in percent
    d.SetKmenyTloustka(0.7299270072992701f);
    d.SetVelikostListuMetry(0.1234567891f);  // centimetres
    d.SetOsaListuSvisleMin(-12.3456789f);
    d.SetOpravdovyRust(33.3333333f);
    QDir().mkpath(fData.path() + QStringLiteral("/Modely01"));
    const QString soubor =
        fData.path() + QStringLiteral("/Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(fRostlina);
    d.UlozDoSouboru(soubor);
    FakeUser().Reset();
    TModelStromuForm f;
    f.Nastav(&fRostlina);
    tModelStromuDefinice zpet;
    f.CtiFormular(zpet);
    // Comparing the file contents covers all saved properties at once, including those not set
    // above, and is the same measure a user meets when the model is saved again.
    EXPECT_EQ(zpet.ObsahSouboru(), d.ObsahSouboru());
    // values of few digits keep their short text
    EXPECT_EQ(f.Edit("eDosahMax")->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Edit("ePrirustek")->text(), QStringLiteral("0,009"));
    EXPECT_EQ(f.Edit("eKorunaNepravidelnostVyhlazeni")->text(), QStringLiteral("60"));
    // The window is shown first because one never shown would be invisible after reject() anyway,
    // and the next check would prove nothing.
    f.show();
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
}

// Without a plant the size bar stood at a tenth of its range under an edit
// of 100 %: the first step of the bar shrank the tree to a tenth.
TEST_F(TreeModelEditorGl, WithoutAPlantTheSizeBarStandsWhereItsEditSays) {
    TModelStromuForm f;
    EXPECT_EQ(f.eZobrazitVelikost->text(), QStringLiteral("100"));
    EXPECT_EQ(f.tbZobrazitVelikost->value(), 1000);
    // The size bar has ten steps to one percent, so 1000 stands for 100 % and ten steps down, 990,
    // must read 99. The age bar has one step to one unit, hence the plain number in the last
    // check.
    f.tbZobrazitVelikost->setValue(f.tbZobrazitVelikost->value() - 10);
    EXPECT_EQ(f.eZobrazitVelikost->text(), QStringLiteral("99"));
    EXPECT_EQ(f.eZobrazitStari->text(), QString::number(f.tbZobrazitStari->value()));
}

// A damaged model file stopped the editor's set-up: opened from the plant
// record editor it never showed, so the plant's model could not be made
// again there; opened from the main window it said the model had loaded.
TEST_F(TreeModelEditorGl, ADamagedModelFileIsReportedAndANewModelCanReplaceIt) {
    // The byte arrays made from literals with zero bytes are given their lengths, as the
    // constructor without one stops at the first zero: four bytes beginning with 4 would shrink to
    // a single one. The two contents fail at different points of the reading and are reported
    // through different boxes.
    struct {
        QByteArray Obsah;
        bool Upozorneni;  // the signature's warning; otherwise the error box
    } const pripady[] = {{QByteArray("not a model at all"), true},
                         {QByteArray("MO1\x1A", 4) + QByteArray(6, 0) + QByteArray("\x04\0\0\0", 4) + QByteArray(12, 1),
                          false}};  // ends early
    QDir().mkpath(fData.path() + QStringLiteral("/Modely01"));
    const QString soubor =
        fData.path() + QStringLiteral("/Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(fRostlina);
    for (const auto& c : pripady) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.Obsah);
        f.close();
        FakeUser().Reset();
        TModelStromuForm e;
        e.Nastav(&fRostlina);
        EXPECT_EQ((c.Upozorneni ? FakeUser().fWarnings : FakeUser().fErrors).size(), 1);
        EXPECT_EQ(e.eStavModelu->text(), U("Model se nepodařilo načíst."));
        EXPECT_EQ(e.eRostlinaNazev->text(), QStringLiteral("Tilia cordata"));
        // A failed load must still leave the plant attached and saving allowed, since saving a new
        // model over the damaged file is the way out for the user.
        ASSERT_TRUE(e.aUlozitDoDatabanky->isEnabled());
        e.Edit("eKmenyPocet")->setText(QStringLiteral("3"));
        e.aUlozitDoDatabanky->trigger();
        tModelStromuDefinice ulozeny;
        ulozeny.NactiZeSouboru(soubor);
        EXPECT_EQ(ulozeny.KmenyPocet(), 3);
        FakeUser().fAnswers = {0};
        e.reject();
    }
}

// "Rostlina..." offers the plants of the open project's own bank as well:
// choosing one of them did nothing, as only the databank was asked for it.
TEST_F(TreeModelEditorGl, APlantOfTheProjectsOwnBankCanBeChosen) {
    const QString cesta = fData.path() + QStringLiteral("/Dreviny.dat");
    WriteTestFile(cesta, TestBankBytes({fRostlina}));
    const tDreviny banka(cesta);
    FakeRostliny().fBanka = &banka;
    InstalujSluzbyRostlin(&FakeRostliny());
    // The guard also runs when a failed ASSERT leaves the test early. It is declared after the
    // bank and so is destroyed before it, which means the plant services never keep a pointer to a
    // bank that is gone.
    const auto obnov = qScopeGuard([] {
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
    });
    tProjekt projekt;
    projekt.DrevinyMale = std::make_shared<tDrevinyMale>();
    tDrevina vlastni = TestPlant(9, 5, "Sorbus torminalis", "jeřáb břek");
    vlastni.Cha.Vyska = 900, vlastni.Cha.Sirka = 700;
    projekt.DrevinyMale->PridejPolozku(vlastni);
    TModelStromuForm f(nullptr, &projekt);
    struct {
        // One number addresses both banks: kPrvniOdkaz is the first plant of the project's own
        // bank, and 0 is the first plant of the databank.
        int Index;
        const char* Nazev;
    } const pripady[] = {{tDrevinyMale::kPrvniOdkaz, "Sorbus torminalis"}, {0, "Tilia cordata"}};
    for (const auto& c : pripady) {
        // The lambda replaces the choice of a plant by a fixed answer. It refers to the loop's
        // current case, so it must be set anew in each turn.
        f.fVyberRostliny = [&c] { return c.Index; };
        FakeUser().fAnswers = {0};
        f.aJinaRostlina->trigger();
        EXPECT_EQ(f.eRostlinaNazev->text(), QLatin1String(c.Nazev));
        EXPECT_TRUE(f.aUlozitDoDatabanky->isEnabled());
    }
    f.aStorno->trigger();
}

TEST_F(TreeModelEditorGl, ClosingAsksOnlyAfterAGrowthParameterChanged) {
    PripravModel();
    struct {
        const char* Edit;
        const char* Text;
        // Ptat is true only for a parameter that changes how the tree grows. The number of
        // attractors does; the leaf size does not, so that edit closes without a question, as does
        // a model nobody touched.
        bool Ptat;
    } const pripady[] = {{nullptr, nullptr, false}, {"eAtraktoryPocet", "1234", true}, {"eListVelikost", "31", false}};
    for (const auto& c : pripady) {
        FakeUser().Reset();
        TModelStromuForm f;
        f.Nastav(&fRostlina);
        EXPECT_EQ(f.eStavModelu->text(), U("Model úspěšně načten."));
        EXPECT_EQ(f.eRostlinaNazev->text(), QStringLiteral("Tilia cordata"));
        EXPECT_FALSE(f.aJinaRostlina->isEnabled());
        EXPECT_TRUE(f.aUlozitDoDatabanky->isEnabled());
        if (c.Edit) f.Edit(c.Edit)->setText(QString::fromLatin1(c.Text));
        FakeUser().fAnswers = {0};  // No: close without saving
        f.show();
        f.reject();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(FakeUser().fQuestions.size(), c.Ptat ? 1 : 0) << (c.Edit ? c.Edit : "");
        if (c.Ptat) {
            EXPECT_EQ(FakeUser().fQuestions.value(0),
                      U("Model rostliny byl změněn. Chcete jej uložit do databanky k rostlině Tilia cordata?"));
        }
    }
    // Cancel keeps the window open; after a save nothing is asked
    TModelStromuForm f;
    f.Nastav(&fRostlina);
    f.show();
    f.Edit("eAtraktoryPocet")->setText(QStringLiteral("999"));
    FakeUser().Reset();
    // No answer is prepared after the Reset, and the question then ends as Cancel: the window
    // stays open with the edit still unsaved.
    f.reject();
    EXPECT_TRUE(f.isVisible());
    f.aUlozitDoDatabanky->trigger();
    // The notice of success is collected in fWarnings as well, so an entry there does not by
    // itself mean that something went wrong.
    EXPECT_EQ(FakeUser().fWarnings.value(0), U("Model rostliny \"Tilia cordata\" úspěšně uložen."));
    const QString soubor = fData.path() + QStringLiteral("/Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(fRostlina);
    ASSERT_TRUE(QFileInfo::exists(soubor));
    tModelStromuDefinice ulozena;
    ulozena.NactiZeSouboru(soubor);
    EXPECT_EQ(ulozena.AtraktoryPocet(), 999);
    // The question recorded by the cancelled closing has to be forgotten, or the check that
    // closing after a save asks nothing would find it.
    FakeUser().Reset();
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
}

TEST_F(TreeModelEditorGl, AMemorySlotOutlivesItsWindowAndAnEmptyOneCannotBeLoaded) {
    {
        TModelStromuForm f;
        EXPECT_FALSE(f.aUlozitDoDatabanky->isEnabled());
        EXPECT_FALSE(f.aNacistZDatabanky->isEnabled());
        EXPECT_FALSE(f.aZobrazitMrizku->isEnabled());
        EXPECT_TRUE(f.aJinaRostlina->isEnabled());
        // Rows and columns count from zero, so this is the second cell of the second row, which is
        // slot 7. The second window looks at the same cell.
        f.ePamet->setCurrentCell(1, 1);
        EXPECT_EQ(f.AktualniSlot(), 7);
        EXPECT_FALSE(f.aNacistZPameti->isEnabled());
        // 2500 differs from the default of 1000, so the later checks can tell a loaded slot from a
        // new form, and the reset from the loaded slot.
        f.Edit("eAtraktoryPocet")->setText(QStringLiteral("2500"));
        f.aUlozitDoPameti->trigger();
        EXPECT_TRUE(f.aNacistZPameti->isEnabled());
        f.show();
        f.reject();  // no plant: nothing asked
        EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    }
    TModelStromuForm f;
    QTableWidgetItem* sedm = f.ePamet->item(1, 1);
    EXPECT_TRUE(sedm->font().bold());
    EXPECT_EQ(sedm->background().color(), QColor(0xD0, 0xFF, 0xD0));
    EXPECT_FALSE(f.ePamet->item(0, 0)->font().bold());
    f.ePamet->setCurrentCell(1, 1);
    FakeUser().fAnswers = {1};
    f.aNacistZPameti->trigger();
    EXPECT_EQ(f.Edit("eAtraktoryPocet")->text(), QStringLiteral("2500"));
    FakeUser().fAnswers = {1};
    f.aVynulovat->trigger();
    EXPECT_EQ(f.Edit("eAtraktoryPocet")->text(), QStringLiteral("1000"));
    // Nothing was cleared in between, so question 0 is the one asked before loading the slot and
    // question 1 belongs to the reset.
    EXPECT_EQ(FakeUser().fQuestions.value(1), U("Opravdu chcete nastavit všechny parametry na výchozí hodnoty?"));
}

TEST_F(TreeModelEditorGl, AKeyPressStopsALongComputationWhileTheWindowAnswers) {
    TModelStromuForm f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Edit("eAtraktoryPocet")->setText(QStringLiteral("100000"));
    f.Edit("ePrirustek")->setText(QStringLiteral("0,002"));
    // The two edits have started the recomputation timer. It is stopped so that the computation
    // under test is the one begun by the action on the next line, and the timer cannot interfere
    // with it.
    f.tmObnov->stop();
    f.aJinyExemplar->trigger();
    ASSERT_TRUE(f.ProbihaVypocet());
    EXPECT_TRUE(f.ePrubeh->isVisible());
    // the event loop runs on: a timer of the window fires meanwhile
    bool tiknul = false;
    QTimer::singleShot(30, &f, [&] { tiknul = true; });
    QElapsedTimer t;
    t.start();
    // Runs until the timer has fired and at least 300 ms have passed, so the computation is well
    // under way when the key comes; 60 s is the limit should the timer never fire.
    while ((!tiknul || t.elapsed() < 300) && t.elapsed() < 60000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_TRUE(tiknul);
    ASSERT_TRUE(f.ProbihaVypocet()) << "the computation ended before it could be stopped";
    // The key goes to the text field and not to the window, because a press must stop the
    // computation even when a child has the focus.
    QTest::keyClick(f.eInfo, Qt::Key_A);
    t.restart();
    while (f.ProbihaVypocet() && t.elapsed() < 60000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_FALSE(f.ProbihaVypocet());
    EXPECT_TRUE(f.eInfo->toPlainText().startsWith(U("Výpočet přerušen!")));
    EXPECT_TRUE(f.eInfo->toPlainText().contains(U("Původní počet uzlů: ")));
    EXPECT_TRUE(f.pUkoncil->styleSheet().contains(QStringLiteral("#FF0000")));
    EXPECT_FALSE(f.ePrubeh->isVisible());
    EXPECT_TRUE(f.tmObnov->isActive());  // a new computation once the input pauses
    // The timer is stopped while the lighter parameters are typed; the edits themselves start it
    // again, and the loop below relies on that to have something to wait for.
    f.tmObnov->stop();
    f.Edit("eAtraktoryPocet")->setText(QStringLiteral("20000"));
    f.Edit("ePrirustek")->setText(QStringLiteral("0,009"));
    // the gauge follows the computation
    int nejvic = 0;
    t.restart();
    while ((f.tmObnov->isActive() || f.ProbihaVypocet()) && t.elapsed() < 120000) {
        // The gauge is sampled only while a computation runs, and the highest value is kept, so
        // its state before or after the run cannot satisfy the check. Its full range is 0 to 1000.
        if (f.ProbihaVypocet()) nejvic = std::max(nejvic, f.ePrubeh->value());
        QApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_GT(nejvic, 0);
    EXPECT_LE(nejvic, 1000);
    EXPECT_TRUE(f.pUkoncil->styleSheet().contains(QStringLiteral("#008000")));
    EXPECT_FALSE(f.eInfo->toPlainText().contains(U("přerušen")));
    f.reject();
}

TEST_F(TreeModelEditorGl, ThePreviewShowsABroadleafTreeWithItsCrownAndGrid) {
    PripravModel();
    TModelStromuForm f;
    f.Nastav(&fRostlina);
    f.resize(1400, 900);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // With the model turning, two pictures would differ by the angle alone and none of the
    // comparisons below would mean anything.
    f.aOtacetModel->setChecked(false);
    Dopocitej(f);
    ASSERT_TRUE(f.AktModelJedinec->JeZadany());
    EXPECT_TRUE(f.eInfo->toPlainText().contains(U("Počet uzlů po optimalizaci: ")));
    EXPECT_TRUE(f.eInfo->toPlainText().contains(U("Čas: ")));
    EXPECT_FALSE(f.eKmenMaxPrumer->text().isEmpty());
    EXPECT_TRUE(f.eRostlinaInfo->text().startsWith(U("Výška 18,00 m, šířka 12,00 m, průměr kmene ")));
    EXPECT_TRUE(f.eRostlinaInfo->text().endsWith(U(" let.")) || f.eRostlinaInfo->text().endsWith(U(" roky.")));
    const QImage holy = f.SnimekNahledu();
    f.aZobrazitOlisteni->setChecked(true);
    const QImage olisteny = f.SnimekNahledu();
    EXPECT_NE(holy, olisteny);
    EXPECT_EQ(f.SnimekNahledu(), olisteny);  // the leaves lie the same in every frame
    // the trunk stands in the middle of the picture's lower part, the crown is wider above it
    const QRgb pozadi = olisteny.pixel(2, 2);
    // Counts the pixels of one row that differ from the background, so gaps between the leaves do
    // not add to the width.
    auto sirka = [&](int y) {
        int n = 0;
        for (int x = 0; x < olisteny.width(); ++x) n += olisteny.pixel(x, y) != pozadi;
        return n;
    };
    const int h = olisteny.height();
    // Picture rows count from the top: with a height of 600 the trunk is measured in row 420 and
    // the crown in row 240.
    const int dole = int(h * 0.70), nahore = int(h * 0.40);
    EXPECT_GT(sirka(dole), 0);
    EXPECT_GT(sirka(nahore), 3 * sirka(dole));
    UlozSnimek(olisteny, QStringLiteral("tree_editor_preview.png"));
    f.aZobrazitKorunu->setChecked(true);
    f.aZobrazitMrizku->setChecked(true);
    EXPECT_NE(f.SnimekNahledu(), olisteny);
    UlozSnimek(f, QStringLiteral("tree_model_editor.png"));
    UlozSnimek(f, QStringLiteral("tree_editor_editor.png"));
    f.Stranky->setCurrentIndex(4);
    UlozSnimek(f, QStringLiteral("tree_editor_editor_foliage.png"));
    f.Stranky->setCurrentIndex(2);
    UlozSnimek(f, QStringLiteral("tree_editor_editor_attractors.png"));
    f.Stranky->setCurrentIndex(0);
    UlozSnimek(f, QStringLiteral("tree_editor_editor_textures.png"));
    f.Stranky->setCurrentIndex(5);
    UlozSnimek(f, QStringLiteral("tree_editor_editor_settings.png"));
    f.Stranky->setCurrentIndex(1);
    KontrolaRozvrzeni(f);
    // a younger tree is smaller in the preview
    f.aZobrazitKorunu->setChecked(false);
    f.aZobrazitMrizku->setChecked(false);
    f.tbZobrazitStari->setValue(10);
    EXPECT_LT(f.tbZobrazitVelikost->value(), 1000);
    const QImage mlady = f.SnimekNahledu();
    // Both pictures are read at the same coordinates, so the window must not change its size
    // between them. Every second pixel in both directions is enough for comparing areas.
    int plnych = 0, plnychMlady = 0;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < olisteny.width(); x += 2) {
            plnych += olisteny.pixel(x, y) != pozadi;
            plnychMlady += mlady.pixel(x, y) != pozadi;
        }
    EXPECT_LT(plnychMlady, plnych);
    // at size 0 no tree is drawn, yet the axes and the metre grid show
    f.aZobrazitKorunu->setChecked(true);
    f.aZobrazitMrizku->setChecked(true);
    f.tbZobrazitVelikost->setValue(0);
    EXPECT_EQ(f.eZobrazitVelikost->text(), QStringLiteral("0"));
    const QImage nic = f.SnimekNahledu();
    int listu = 0, car = 0;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < nic.width(); x += 2) {
            const QColor c(nic.pixel(x, y));
            if (nic.pixel(x, y) == pozadi) continue;
            ++car;
            // A pixel counts as a leaf when its green is more than 30 above its red and still
            // below 160: red 40 with green 110 counts, red 90 with green 200 is too bright.
            listu += c.green() > c.red() + 30 && c.green() < 160;  // dark leaf green
        }
    EXPECT_GT(car, 100);
    EXPECT_EQ(listu, 0);
    f.reject();
}

TEST_F(TreeModelEditorGl, TiltAndZoomStopAtTheirLimits) {
    TModelStromuForm f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.aOtacetModel->setChecked(false);
    QWidget* box = f.pxNahled;
    // The move event is built by hand because QTest::mouseMove cannot say which button is held,
    // and the drag depends on that button: the right one turns and tilts, the left one shifts.
    auto tahni = [&](Qt::MouseButton b, QPoint od, QPoint kam) {
        QTest::mousePress(box, b, {}, od);
        QMouseEvent tah(QEvent::MouseMove, QPointF(kam), box->mapToGlobal(QPointF(kam)), Qt::NoButton, b, {});
        QApplication::sendEvent(box, &tah);
        QTest::mouseRelease(box, b, {}, kam);
    };
    // The drag goes 40 pixels right and 160 down. Rotation takes half a degree per pixel and gives
    // 20, while the tilt runs into its limit of 90; the drag back up crosses the whole range to 0.
    tahni(Qt::RightButton, {100, 20}, {140, 180});
    EXPECT_DOUBLE_EQ(f.NahledNaklon, 90);
    EXPECT_DOUBLE_EQ(f.NahledOtoceni, 20);
    tahni(Qt::RightButton, {100, 180}, {100, 20});
    EXPECT_DOUBLE_EQ(f.NahledNaklon, 0);
    tahni(Qt::LeftButton, {50, 50}, {80, 40});
    EXPECT_EQ(f.PosunNahleduX, 30);
    EXPECT_EQ(f.PosunNahleduY, -10);
    EXPECT_EQ(f.focusWidget(), f.pNahled);
    // Forty steps in and then sixty wheel notches out, at 120 units a notch, are more than the
    // range needs. The zoom must rest exactly on 10 and on 0.1, not on the last step before or
    // beyond them.
    for (int i = 0; i < 40; ++i) f.aZvetsit->trigger();
    EXPECT_DOUBLE_EQ(f.NahledZoom, 10);
    for (int i = 0; i < 60; ++i) {
        QWheelEvent kolo(QPointF(50, 50), box->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &kolo);
    }
    EXPECT_DOUBLE_EQ(f.NahledZoom, 0.1);
    f.reject();
}

TEST_F(TreeModelEditorGl, ThePlantRecordEditorOpensItForItsPlantAfterSavingItsChanges) {
    PripravModel();
    const QString cesta = fData.filePath(QStringLiteral("Dreviny.dat"));
    WriteTestFile(cesta, TestBankBytes({fRostlina}));
    tDreviny banka(cesta);
    // The editor works on this copy, so the height found in the bank at the end can only have come
    // there by saving.
    tDrevina zaznam = *banka.RStrom_P(0);
    const tVzhledRostlinEditoruGuard vzhled;
    TDreviny1Form editor(&banka, nullptr);
    editor.Nastav(&zaznam, 0, -1, false);
    editor.show();
    ASSERT_NE(editor.aModel3D, nullptr);
    EXPECT_EQ(editor.aModel3D->toolTip(), U("Upravit či vytvořit 3D model rostliny"));
    // a change not saved: "No" opens nothing
    editor.zVyska->setText(QStringLiteral("20"));
    FakeUser().fAnswers = {0};
    bool videno = false;
    {
        QObject casovace;
        // The inner block ends the life of this casovace before the second click, so what was
        // prepared for the refused opening cannot act on the editor that opens later.
        PriModalnimDialogu<TModelStromuForm>(casovace, [](TModelStromuForm&) {}, videno);
        QTest::mouseClick(editor.aModel3D, Qt::LeftButton);
        EXPECT_FALSE(videno);
    }
    EXPECT_EQ(FakeUser().fQuestions.value(0),
              U("Než budete pokračovat, musí být uloženy právě provedené změny. Mohu změny uložit?"));
    // "Yes" saves the record, then the editor opens for it
    FakeUser().Reset();
    FakeUser().fAnswers = {1};
    QString nazev, info;
    bool jinaRostlina = true;
    QObject casovace;
    // The click below does not return while the modal editor is open, so the steps must be
    // prepared beforehand and must end with reject(). The texts are copied out because the form is
    // not available after the click.
    PriModalnimDialogu<TModelStromuForm>(
        casovace,
        [&](TModelStromuForm& f) {
            nazev = f.eRostlinaNazev->text();
            info = f.eRostlinaInfo->text();
            jinaRostlina = f.aJinaRostlina->isEnabled();
            f.reject();
        },
        videno);
    QTest::mouseClick(editor.aModel3D, Qt::LeftButton);
    EXPECT_TRUE(videno);
    EXPECT_EQ(banka.RStrom_P(0)->Cha.Vyska, 2000);
    EXPECT_EQ(nazev, QStringLiteral("Tilia cordata"));
    // The typed 20 m has become 2000 in the bank and "20,00 m" in the editor. The old height would
    // read "18,00 m", so this shows that the record was saved before the editor took it over.
    EXPECT_TRUE(info.startsWith(U("Výška 20,00 m"))) << info.toStdString();
    EXPECT_FALSE(jinaRostlina);
    editor.close();
}

}  // namespace editor_modelu_gl_test
