// The plant dialog and the databank browser from the real main window, over
// the delivered databank: inserting a tree opens the dialog and the browser
// in choose mode (woody plants only); typing a national name in national
// order, then genus and species, then a cultivar selects the first plant
// that begins so at each letter; OK gives the tree that taxon, the sizes
// follow the growth curve as the height is typed, the tree draws its crown
// at that width, and it comes back the same from the saved file. Three
// trees edited at once show their differing values empty and keep them on
// OK; a growth coefficient its byte cannot hold is refused; cancelling the
// taxon choice or the dialog of a new tree removes it. "Databanka rostlin..."
// opens the browser in browse mode. The photo command shows the photos of
// the last selected tree's plant. A site criterion set in the filter dialog
// of the browser narrows the list to the plants that meet it. The flower
// bed's inventory page keeps its code, values and notes through the saved
// file and shows them again in the dialog; two beds with the same code as
// a third warn of the duplicate.
#include <QCheckBox>
#include <QDir>
#include <QToolButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <cmath>

#include "core/ui/colour_swatch.h"
#include "elements/plants/ui/plant_inventory_pages.h"
#include "core/gps_text.h"
#include "geodata/position_services.h"
#include "core/ui/gps_frame.h"
#include "platform/location_source.h"
#include "support/fake_clipboard.h"

#include "core/number_format.h"
#include "core/stream.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/ui/flower_bed_dialog.h"
#include "elements/plants/ui/perennial_dialog.h"
#include "elements/plants/ui/planting_dialogs.h"
#include "elements/plants/ui/plant_dialog.h"
#include "elements/plants/ui/plant_symbol_frame.h"
#include "elements/plants/ui/symbol_library_window.h"
#include "elements/plants/ui/vector_symbol_editor.h"
#include "elements/plants/symbol_library.h"
#include "platform/settings_store.h"
#include "plantdb/growth_curves.h"
#include "plantdb/plant_databank.h"
#include "plantdb/crown_outline_editing.h"
#include "plantdb/ui/crown_outline_editor.h"
#include "plantdb/ui/databank_filter_dialog.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "elements/plants/ui/plant_inventory_pages.h"
#include "plantdb/ui/plant_photo_strip.h"
#include "document/area_hatching.h"
#include "document/ui/hatching_by_flower_colour.h"
#include "document/ui/hatching_frame.h"
#include "document/ui/opacity_frames.h"
#include "elements/plants/ui/mulch_frame.h"
#include "plantdb/ui/plant_label_frame.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/recording_target.h"
#include "support/test_environment.h"
#include "running_main_window_fixture.h"

namespace {

// Runs the plant commands of the main window from the triggered action to the stored element, over
// a copy of the delivered databank. A test registers a handler for each expected dialog, nested
// where one dialog opens another, then triggers the action; the handlers note what they see in
// locals that are checked afterwards. The fixture installs one bank object in several global
// services and takes it out again in reverse dependence: projects, services, bank. Tests that save
// a project close it, reopen the file and fetch the elements anew, as the earlier pointers belong
// to the closed project. Errors, warnings and questions go to a fake user, whose lists the tests
// read.
QPushButton* TlacitkoSTextem(QWidget& w, const char* text) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}

// Owns the bank that the project services, the fake plant services and the browser all reach
// through plain pointers. Those pointers have to be withdrawn before fDodana goes, which is what
// TearDown is ordered for.
class PlantDialogMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        // An ASSERT that failed in the base SetUp returns from that function alone; without this
        // test the setup would go on without a running window.
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        const QString cesta = fBankaDir.filePath(QStringLiteral("Dreviny.dat"));
        // The bank is opened from a copy in the temporary folder, so whatever a test does to its
        // file leaves the delivered one as it was.
        ASSERT_TRUE(WriteFileBytes(cesta, ReadTestFile(BuildBasePath(QStringLiteral("Data/Dreviny.dat")))));
        fDodana = std::make_unique<tDreviny>(cesta);
        // Stops early when the bank is empty or cut short; otherwise the lookups by name would
        // fail one by one with less telling messages.
        ASSERT_GT(fDodana->PocetPolozekCelkem(), 900);
        InstalujPrvkyRostlin();
        // The same raw pointer goes to the project services, the fake services and the browser.
        // Each registration made here needs its counterpart in TearDown.
        InstalujRostlinneSluzbyProjektu(fDodana.get());
        FakeRostliny().fBanka = fDodana.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        InstalujDatabankuRostlin(fDodana.get(), nullptr);
        // a project of its own over the delivered bank
        A("aNovyProjekt")->trigger();
        Obnov();
        // The tests add their elements to this project, so there is nothing to test without it.
        ASSERT_NE(O().AktivniProjekt(), nullptr);
    }
    // Runs from the users of the bank to the bank itself: the base class closes the window first,
    // then each service is given null, and fDodana is released last. Releasing it earlier would
    // leave the services pointing at a destroyed object.
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();  // the projects go before their bank
        InstalujDatabankuRostlin(nullptr, nullptr);
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        InstalujRostlinneSluzbyProjektu(nullptr);
        fDodana.reset();
    }
    // What one filter run showed. videno and filtr tell whether the browser and the filter dialog
    // appeared, pred and po are row counts. vsechnyVyhovuji starts true and is only ever cleared,
    // so it is also true for an empty list; a caller has to check po as well.
    struct tFiltrovani {
        bool videno = false, filtr = false, vsechnyVyhovuji = true;
        int pred = 0, po = 0;
    };
    /// Opens the databank browser from the Data menu, runs aPred, sets the
    /// woody or perennial filter with aNastav and confirms it; tells the rows
    /// listed before and after and whether every listed record passes aVyhovuje.
    tFiltrovani FiltrujProhlizec(bool aDreviny, std::function<void(TDbfDrevinyForm&)> aPred,
                                 std::function<void(TDrevinyFiltrForm&)> aNastav,
                                 std::function<bool(const tDrevina&)> aVyhovuje, const QString& aSnimek = QString()) {
        tFiltrovani v;
        PriDialogu<TDbfDrevinyForm>(
            [&](TDbfDrevinyForm& b) {
                // Counted before aPred runs, so a kind of plant that aPred switches off is still
                // included in pred.
                v.pred = b.DrGrid->model()->rowCount();
                aPred(b);
                PriDialogu<TDrevinyFiltrForm>(
                    [&](TDrevinyFiltrForm& f) {
                        aNastav(f);
                        QTest::mouseClick(TlacitkoSTextem(f, "&OK"), Qt::LeftButton);
                    },
                    v.filtr);
                (aDreviny ? b.aFiltrDreviny : b.aFiltrTrvalky)->trigger();
                // The triggered filter action has returned by now, so the count is that of the
                // filtered list.
                v.po = b.DrGrid->model()->rowCount();
                // UseKey() gives record indices in list order and PocetPolozekAkt() says how many
                // of them are listed; PocetPolozekCelkem() would count the whole bank. Each listed
                // record is looked up through the key, not by its row number.
                for (int i = 0; i < fDodana->PocetPolozekAkt(); ++i)
                    if (!aVyhovuje(*fDodana->RStrom_P(fDodana->UseKey()[size_t(i)]))) v.vsechnyVyhovuji = false;
                if (!aSnimek.isEmpty()) {
                    b.resize(1000, 640);
                    UlozSnimek(b, aSnimek);
                }
                // The browser has to be closed from inside its handler, or the action that opened
                // it would not return.
                QTest::mouseClick(b.btnOk, Qt::LeftButton);
            },
            v.videno);
        A("aDatabankaRostlin")->trigger();
        Obnov();
        return v;
    }
    // Registers a handler for the next dialog of type D, with fCasovace passed along. It has to be
    // called before the action that opens the dialog, and aVideno has to outlive that action
    // because the handler reports through it.
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    /// The pages' hatching by flower colour, its dialog confirmed at aKryti
    /// per cent; true when the dialog showed.
    bool SrafujPodleBarvyKvetu(tStrankyVlastnostiRostliny& aStranky, int aKryti) {
        // The result says only that the dialog appeared. Whether the hatching changed is another
        // matter: for a plant without a flower colour the dialog shows and the hatching stays, so
        // callers check that separately.
        bool videno = false;
        PriDialogu<TSrafovaniPodleBarvyKvetuForm>(
            [&](TSrafovaniPodleBarvyKvetuForm& f) {
                f.frKryti->SetHodnota(aKryti);
                QTest::mouseClick(f.btnOk, Qt::LeftButton);
            },
            videno);
        aStranky.aSrafovaniPodleBarvyKvetu->trigger();
        return videno;
    }
    template <class T = tRostlina>
    std::vector<T*> Stromy() {
        // Collects the project's elements of type T in the project's order; dynamic_cast also
        // admits classes derived from T. The pointers stay owned by the project and must be
        // fetched again once it has been closed and reopened.
        std::vector<T*> t;
        for (tObjektQv* o : P().VsechnyPrvky)
            if (auto* r = dynamic_cast<T*>(o)) t.push_back(r);
        return t;
    }
    /// Inserts through the action: the browser answers with the search
    /// text (nothing: Storno), then aKrok runs on the dialog D.
    template <class D>
    void Vloz(const char* aAkce, const QString& aHledat, std::function<void(D&)> aKrok, bool& aProhlizec,
              bool& aDialog) {
        // The search text and aKrok are captured by value, the flag by reference. The handler for
        // D is registered between typing the name and clicking OK, because the plant dialog opens
        // as a result of that OK.
        PriDialogu<TDbfDrevinyForm>(
            [this, aHledat, aKrok, &aDialog](TDbfDrevinyForm& b) {
                if (aHledat.isEmpty()) {
                    // With an empty search text the handler for D is never registered, so aDialog
                    // keeps the value the caller gave it. Callers set it to false first and expect
                    // it to be false still.
                    QTest::mouseClick(b.btnStorno, Qt::LeftButton);
                    return;
                }
                QTest::keyClicks(b.eHledat, aHledat);
                PriDialogu<D>(aKrok, aDialog);
                QTest::mouseClick(b.btnOk, Qt::LeftButton);
            },
            aProhlizec);
        A(aAkce)->trigger();
        Obnov();
    }
    // Searches the whole bank, not just the listed part, for an exactly equal scientific name, so
    // the answer does not depend on the browser's filter or order. A name that is not found
    // records a failure without ending the test, and the caller receives -1.
    int Index(const char* lat) {
        for (int i = 0; i < fDodana->PocetPolozekCelkem(); ++i)
            if (DrevinaLatinName(*fDodana->RStrom_P(i)) == QString::fromUtf8(lat)) return i;
        ADD_FAILURE() << lat;
        return -1;
    }
    /// Types the text letter by letter into the search box and notes, after
    /// each letter, the name of the selected plant in the list's order.
    QStringList Pis(TDbfDrevinyForm& b, const QString& text) {
        // One entry is added per character, spaces included, so "acer pla" gives eight. Typing
        // each character by itself makes the browser search after every letter, as it does for a
        // user; where no plant is selected the entry is an empty string.
        QStringList vybrane;
        for (QChar c : text) {
            QTest::keyClicks(b.eHledat, QString(c));
            const tDrevina* d = fDodana->RStrom_P(b.AktTaxon());
            // The name is taken in the language the bank is sorted by, so that it can be compared
            // with the text being typed.
            vybrane << (d ? (fDodana->RaditCes() ? DrevinaNationalName(*d) : DrevinaLatinName(*d)) : QString());
        }
        return vybrane;
    }
    /// The first position in the list's order whose name begins with the text, case ignored.
    QString PrvniZacinajici(const QString& text, bool narodni) {
        // Works out the expected selection straight from the sort key, without the browser's
        // search. The key follows the order currently set, so this has to be called while the
        // browser is still switched to the nomenclature that narodni asks for. An empty string
        // means that no listed name begins with the text.
        const tRazeniDrevin& k = fDodana->UseKey();
        for (int i = 0; i < fDodana->PocetPolozekAkt(); ++i) {
            const tDrevina& d = *fDodana->RStrom_P(k[size_t(i)]);
            const QString n = narodni ? DrevinaNationalName(d) : DrevinaLatinName(d);
            if (n.startsWith(text, Qt::CaseInsensitive)) return n;
        }
        return {};
    }
    // Puts a tree straight into the project, without the browser or the dialog, for tests that
    // begin with an existing element. The tree is handed to the project's list of elements; the
    // returned pointer is only for selecting and checking it.
    tRostlina* Strom(int16_t rost, int16_t vek, const QString& komentar) {
        auto* t = new tRostlina(&P());
        t->r->Rost = rost;
        t->r->Vek = vek;
        t->KomentarKPrvku = komentar;
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, t, true, ok);
        return t;
    }

    // Declared before fDodana and therefore destroyed after it, so the folder outlasts the bank
    // opened from a file inside it.
    QTemporaryDir fBankaDir;
    std::unique_ptr<tDreviny> fDodana;
    QObject fCasovace;
};

TEST_F(PlantDialogMainWindowTest, InsertingATreeChoosesItsTaxonByTypingAndTheTreeIsDrawnSavedAndReopened) {
    // Looked up before any dialog opens, as the expected record for the dialog, the stored tree
    // and the reopened tree.
    const int crimson = Index("Acer platanoides 'Crimson King'");
    bool prohlizec = false, dialog = false;
    QStringList javor, acer, kultivar;
    QString javorPrvni, acerPrvni;
    bool trvalkySkryte = false, dreviny = false;
    QString lat, vyskaPoVeku, vekPoVysce, sirkaPoVysce, titulek;
    PriDialogu<TDbfDrevinyForm>(
        [&](TDbfDrevinyForm& b) {
            // The box for perennials has to be both cleared and disabled: if it were merely
            // cleared, the user could still tick it while choosing a tree.
            trvalkySkryte = !b.eZobrTrvalky->isChecked() && !b.eZobrTrvalky->isEnabled();
            dreviny = true;
            for (int i = 0; i < fDodana->PocetPolozekAkt(); ++i)
                dreviny = dreviny && fDodana->RStrom_P(fDodana->UseKey()[size_t(i)])->JeDrevina();
            b.eNazvoslovi->setCurrentIndex(1);  // national names
            javor = Pis(b, QStringLiteral("javor"));
            // Taken before the switch to scientific names, since the sort key changes with the
            // nomenclature.
            javorPrvni = PrvniZacinajici(QStringLiteral("javor"), true);
            b.eNazvoslovi->setCurrentIndex(0);  // scientific names
            // Without clearing, the next letters would be added to "javor" instead of starting a
            // new search.
            b.eHledat->clear();
            acer = Pis(b, QStringLiteral("acer pla"));
            acerPrvni = PrvniZacinajici(QStringLiteral("Acer platanoides"), false);
            // The box is not cleared here, so the search text becomes "acer pla 'cri". The species
            // stays shortened while the cultivar is already being typed, which is why the expected
            // plant is given by name below: no name literally begins with this text.
            kultivar = Pis(b, QStringLiteral(" 'cri"));
            // the dialog comes back once the plant is chosen
            PriDialogu<TRostlinaForm>(
                [&](TRostlinaForm& d) {
                    titulek = d.windowTitle();
                    lat = d.eLat->text();
                    // Selecting the old text first makes the typed digits replace it instead of
                    // being added to it.
                    d.eVek->selectAll();
                    QTest::keyClicks(d.eVek, QStringLiteral("20"));
                    // Read before the height is typed, as that changes the age and the width in
                    // turn.
                    vyskaPoVeku = d.eVyska->text();
                    d.eVyska->selectAll();
                    // The opposite direction: a height of 6 m is given, and the dialog has to find
                    // the age that belongs to it and then the width for that age.
                    QTest::keyClicks(d.eVyska, QStringLiteral("6"));
                    vekPoVysce = d.eVek->text();
                    sirkaPoVysce = d.eSirka->text();
                    UlozSnimek(d, QStringLiteral("plant_dialog.png"));
                    QTest::mouseClick(d.OK, Qt::LeftButton);
                },
                dialog);
            UlozSnimek(b, QStringLiteral("plant_databank_browser.png"));
            QTest::mouseClick(b.btnOk, Qt::LeftButton);
        },
        prohlizec);
    A("aDrevina")->trigger();
    Obnov();
    ASSERT_TRUE(prohlizec);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(trvalkySkryte);
    EXPECT_TRUE(dreviny);
    EXPECT_EQ(titulek, QStringLiteral("Rostlina"));
    // each letter selects the first plant whose name begins so
    ASSERT_EQ(javor.size(), 5);
    // After a single letter just the initial is checked; the exact plant is compared after the
    // last letter, with the one found through the sort key.
    EXPECT_TRUE(javor[0].startsWith(QStringLiteral("j"), Qt::CaseInsensitive)) << qPrintable(javor[0]);
    EXPECT_EQ(javor[4], javorPrvni);
    ASSERT_EQ(acer.size(), 8);
    EXPECT_TRUE(acer[0].startsWith(QStringLiteral("A"))) << qPrintable(acer[0]);
    // Index 3 is the selection after the fourth letter, when "acer" is complete; index 7 is the
    // one after "acer pla".
    EXPECT_TRUE(acer[3].startsWith(QStringLiteral("Acer"))) << qPrintable(acer[3]);
    EXPECT_EQ(acer[7], acerPrvni);
    EXPECT_EQ(acerPrvni, QStringLiteral("Acer platanoides"));
    EXPECT_EQ(kultivar.last(), QStringLiteral("Acer platanoides 'Crimson King'"));
    EXPECT_EQ(lat, QStringLiteral("Acer platanoides 'Crimson King'"));

    // the sizes follow the growth curve of the record
    const tDrevina& d = *fDodana->RStrom_P(crimson);
    // The expected texts are calculated from the record with the growth functions, so they follow
    // the delivered data. Sizes come out in metres and are compared as text with two decimals.
    float h = 0, w = 0;
    DrevinaSizeAtAge(d, 20, 0, 0, 0, 100, nullptr, h, w);
    EXPECT_EQ(vyskaPoVeku, QString::number(h, 'f', 2));
    // DrevinaAgeForSize takes centimetres, so the typed 6 m is 600. The width is then calculated
    // from the age found, in the same two steps as the dialog: height to age, age to width.
    const int vek = DrevinaAgeForSize(d, 600);
    EXPECT_EQ(vekPoVysce, QString::number(vek));
    DrevinaSizeAtAge(d, vek, 0, 0, 0, 100, nullptr, h, w);
    EXPECT_EQ(sirkaPoVysce, QString::number(w, 'f', 2));

    std::vector<tRostlina*> t = Stromy();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->r->Rost, crimson);
    EXPECT_EQ(t[0]->r->Vyska, 600);
    EXPECT_EQ(t[0]->r->Vek, vek);
    // The tree stores whole centimetres rounded to the nearest: a calculated width of 3.456 m has
    // to be stored as 346. Plain truncation would give 345.
    EXPECT_EQ(t[0]->r->Sirka, int(std::nearbyint(w * 100)));

    // drawn as its symbol of the crown's width
    tRecordingTarget<> z;
    // Drawing at the origin makes the crown symmetrical about x = 0, so the greatest distance of
    // an outline point from zero is half the drawn width.
    const QStringList volani = z.Kresli(*t[0], 0, 0);
    double xmax = 0;
    for (const QString& s : volani) {
        // Other recorded calls, such as those that set colours or write text, may hold numbers
        // that are no positions and would spoil the maximum.
        if (!s.startsWith(QStringLiteral("PolyLine")) && !s.startsWith(QStringLiteral("Line")) &&
            !s.startsWith(QStringLiteral("Ellipse")))
            continue;
        // The name of the call is cut off at the first space and the rest is split into tokens. A
        // token such as "1.5,-0.3" counts with its x of 1.5; one without a comma is not a point
        // and is passed over.
        for (const QString& b : s.section(QLatin1Char(' '), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            const double x = b.section(QLatin1Char(','), 0, 0).toDouble(&ok);
            if (ok && b.contains(QLatin1Char(','))) xmax = std::max(xmax, std::abs(x));
        }
    }
    // the crown at the width the plan gives the tree at its age, its outline waving a little around it
    float hPlan = 0, wPlan = 0;
    VelikostRostliny(*t[0], d, *t[0]->r, hPlan, wPlan);
    // Needed beside the next check: with a width of 0 the tolerance would be 0 too, and a tree
    // that drew nothing would pass.
    EXPECT_GT(wPlan, 0);
    // The tolerance is a fifth of the half width. For a crown 4 m wide the outline has to reach
    // between 1.6 and 2.4 m from the centre.
    EXPECT_NEAR(xmax, wPlan / 2, 0.2 * wPlan / 2);

    tMemoryStream m;
    // Written to memory while the tree still exists; its bytes are what the reopened tree is
    // measured against.
    t[0]->Put(m);
    const QByteArray zaznam = m.Data();
    const QString soubor = Slozky().Projekty + "strom.prj";
    UlozAZavri(soubor);
    // The helper that saves and closes may have failed fatally, which ends the helper but not this
    // test.
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    // The old pointers went with the closed project, so the vector is filled again before it is
    // used.
    t = Stromy();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->r->Rost, crimson);
    tMemoryStream m2;
    t[0]->Put(m2);
    // Comparing the whole record covers every field that Put writes, including those not checked
    // one by one.
    EXPECT_EQ(m2.Data(), zaznam);
}

TEST_F(PlantDialogMainWindowTest, ThreeTreesShowDifferingValuesEmptyAndKeepThemOnOk) {
    const int16_t babyka = int16_t(Index("Acer campestre"));
    const int16_t lipa = int16_t(Index("Tilia cordata"));
    // Drops any earlier selection, so that the dialog edits exactly the three trees added below.
    P().Deselect(&V());
    // Each value differs in one tree: the first has another age and another comment than the two
    // after it, the third another taxon. The growth coefficient is the same in all three, so it is
    // the one still shown.
    std::vector<tRostlina*> t = {Strom(babyka, 5, QStringLiteral("u plotu")),
                                 Strom(babyka, 8, QStringLiteral("u domu")), Strom(lipa, 8, QStringLiteral("u domu"))};
    for (auto* s : t) P().Select(s, &V(), true);
    Obnov();
    bool videno = false;
    QString titulek, vek, komentar, lat, koef;
    bool rozmeryVidet = true, otevrenyPri300 = false;
    QStringList chyby;
    PriDialogu<TRostlinaForm>(
        [&](TRostlinaForm& d) {
            titulek = d.windowTitle();
            vek = d.eVek->text();
            komentar = d.eKomentarKPrvku->text();
            lat = d.eLat->text();
            koef = d.eKoef->text();
            rozmeryVidet = d.eRozmery->isVisible();
            // a coefficient of 300 would wrap round in its byte
            d.eKoef->setText(QStringLiteral("300"));
            // This OK has to be refused. A byte holds at most 255, so 300 would be stored as 44.
            QTest::mouseClick(d.OK, Qt::LeftButton);
            otevrenyPri300 = d.isVisible();
            // Copied before the second OK, so the list holds what the refused value alone caused.
            chyby = FakeUser().fErrors;
            // A valid value lets the second OK close the dialog, which also ends the blocking edit
            // action.
            d.eKoef->setText(QStringLiteral("120"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(titulek, QStringLiteral("Rostlina [3]"));
    EXPECT_EQ(vek, QString());
    EXPECT_EQ(komentar, QString());
    EXPECT_EQ(lat, QString());  // two taxa
    // The value common to all three is shown, unlike the age, the comment and the name.
    EXPECT_EQ(koef, QStringLiteral("100"));
    EXPECT_FALSE(rozmeryVidet);
    EXPECT_TRUE(otevrenyPri300);
    ASSERT_EQ(chyby.size(), 1);
    EXPECT_TRUE(chyby[0].contains(QStringLiteral("300"))) << qPrintable(chyby[0]);
    EXPECT_EQ(t[0]->r->Rost, babyka);
    EXPECT_EQ(t[2]->r->Rost, lipa);
    // A field left empty must not be written back: the ages stay 5 and 8 and the taxa remain two.
    EXPECT_EQ(t[0]->r->Vek, 5);
    EXPECT_EQ(t[1]->r->Vek, 8);
    EXPECT_EQ(t[0]->KomentarKPrvku, QStringLiteral("u plotu"));
    EXPECT_EQ(t[1]->KomentarKPrvku, QStringLiteral("u domu"));
    // The coefficient is the one field that was filled in, so it goes to all three trees.
    for (auto* s : t) EXPECT_EQ(s->r->KoeficientRustu, 120);
}

TEST_F(PlantDialogMainWindowTest, CancellingTheTaxonChoiceOrTheDialogOfANewTreeRemovesIt) {
    // The count before the insertion is the measure, so both halves of the test ask for no net
    // change.
    const size_t pred = Stromy().size();
    // the taxon choice cancelled
    bool prohlizec = false;
    PriDialogu<TDbfDrevinyForm>([&](TDbfDrevinyForm& b) { QTest::mouseClick(b.btnStorno, Qt::LeftButton); }, prohlizec);
    A("aDrevina")->trigger();
    Obnov();
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(Stromy().size(), pred);
    // Nothing modal may be left open, which a wrongly opened plant dialog would be.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // a taxon chosen, then the dialog cancelled
    prohlizec = false;
    bool dialog = false;
    PriDialogu<TDbfDrevinyForm>(
        [&](TDbfDrevinyForm& b) {
            QTest::keyClicks(b.eHledat, QStringLiteral("tilia co"));
            // Registered before the browser's OK, because the plant dialog opens after it. The new
            // tree has its taxon by then, and has to go all the same.
            PriDialogu<TRostlinaForm>([&](TRostlinaForm& d) { QTest::mouseClick(d.Storno, Qt::LeftButton); }, dialog);
            QTest::mouseClick(b.btnOk, Qt::LeftButton);
        },
        prohlizec);
    A("aDrevina")->trigger();
    Obnov();
    ASSERT_TRUE(prohlizec);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Stromy().size(), pred);
}

TEST_F(PlantDialogMainWindowTest, TheDatabankCommandOpensTheBrowserToBrowse) {
    // storno starts true, so the later check for a hidden button also fails when the handler never
    // ran.
    bool videno = false, storno = true;
    QString ok;
    PriDialogu<TDbfDrevinyForm>(
        [&](TDbfDrevinyForm& b) {
            storno = b.btnStorno->isVisible();
            ok = b.btnOk->text();
            QTest::mouseClick(b.btnOk, Qt::LeftButton);
        },
        videno);
    A("aDatabankaRostlin")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_FALSE(storno);
    EXPECT_EQ(ok, QString::fromUtf8("&Zavřít"));
}

TEST_F(PlantDialogMainWindowTest, ThePhotoCommandShowsThePhotosOfTheLastSelectedTree) {
    const int16_t lipa = int16_t(Index("Tilia cordata"));
    const tDrevina& d = *fDodana->RStrom_P(lipa);
    QImage obraz(200, 120, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    const QString soubor = fBankaDir.filePath(QStringLiteral("lipa.png"));
    ASSERT_TRUE(obraz.save(soubor));
    tFotka f;
    f.Soubor = soubor;
    // The mask keeps the lower 15 bits of the record's numbers: 0x8005 would become 5. A photo is
    // found for a plant when both numbers agree in this form.
    f.RostlinaCislo = d.Cislo & 0x7FFF;
    f.RostlinaZadal = d.Zadal & 0x7FFF;
    // The list of photo sources is global, so the entry has to be removed again below.
    ZdrojeFotek().Vlastni.AddItem(f);
    P().Deselect(&V());
    // The maple is selected first and the linden added second. Two different taxa make it visible
    // which of them the command takes.
    P().Select(Strom(int16_t(Index("Acer campestre")), 5, QString()), &V(), true);
    P().Select(Strom(lipa, 5, QString()), &V(), true);
    Obnov();
    bool videno = false;
    QString titulek, nazev;
    int fotek = -1;
    PriDialogu<QDialog>(
        [&](QDialog& o) {
            titulek = o.windowTitle();
            if (auto* l = o.findChild<QLabel*>()) nazev = l->text();
            auto* pasek = o.findChild<TfrFotografieRostlinyFrame*>();
            // The photos are loaded some time after the dialog opens, so the test waits up to five
            // seconds for the strip to report this plant. If it never does, fotek stays -1, which
            // is different from an empty strip with 0.
            if (pasek && QTest::qWaitFor([&] { return pasek->FotkyNactenyProRostlinu() == lipa; }, 5000))
                fotek = int(pasek->ImgFotky().size());
        },
        videno);
    A("aFotoNeboPohled")->trigger();
    Obnov();
    // Cleared before the assertions, so that a fatal one cannot leave the photo behind for other
    // tests.
    ZdrojeFotek().Vlastni.Clear();
    ASSERT_TRUE(videno);
    EXPECT_EQ(titulek, QString::fromUtf8("Obrázky"));
    EXPECT_TRUE(nazev.startsWith(QStringLiteral("Tilia cordata"))) << nazev.toStdString();
    EXPECT_EQ(fotek, 1);
}

TEST_F(PlantDialogMainWindowTest, ARowOfAClimberBecomesClimbersWithItsSpacingAndCancelRemovesIt) {
    const int psi = Index("Parthenocissus quinquefolia");
    bool prohlizec = false, dialog = false;
    int typ = -1;
    QString naMetr, titulek;
    Vloz<TRadovaVysadbaForm>(
        "aDrevinaRadovaVysadba", QStringLiteral("parthenocissus qu"),
        [&](TRadovaVysadbaForm& d) {
            titulek = d.windowTitle();
            typ = d.eTypVysadby->currentIndex();
            d.eSpon->setText(QStringLiteral("0.5"));
            // The second box shows plants per metre, the reciprocal of the spacing: 1 / 0.5 = 2.
            naMetr = d.eSpon2->currentText();
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        prohlizec, dialog);
    ASSERT_TRUE(prohlizec);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(titulek, QString::fromUtf8("Řadová výsadba"));
    EXPECT_EQ(typ, 3);  // climbers
    EXPECT_EQ(naMetr, QStringLiteral("2"));
    std::vector<tRadovaVysadba*> r = Stromy<tRadovaVysadba>();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->r->Rost, psi);
    // The list position and the stored type differ by one here: the dialog shows index 3 and the
    // element stores 4.
    EXPECT_EQ(r[0]->Typ, 4);
    // The spacing is stored in centimetres, so 0.5 m becomes 50.
    EXPECT_EQ(r[0]->Spon, 50);

    // Both flags are reused and have to be false again, or the second run would pass on what the
    // first one left.
    prohlizec = dialog = false;
    Vloz<TRadovaVysadbaForm>(
        "aDrevinaRadovaVysadba", QStringLiteral("acer ta"),
        [&](TRadovaVysadbaForm& d) { QTest::mouseClick(d.Storno, Qt::LeftButton); }, prohlizec, dialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Stromy<tRadovaVysadba>().size(), 1u);
}

TEST_F(PlantDialogMainWindowTest, AGroupTakesItsSpacingFromTheDensityAndCancelRemovesIt) {
    bool prohlizec = false, dialog = false;
    QString titulek, spon, hustotaTroj;
    Vloz<TSkupinaForm>(
        "aDrevinaSkupina", QStringLiteral("acer ta"),
        [&](TSkupinaForm& d) {
            titulek = d.windowTitle();
            // Triangular spacing is switched on before the distance is entered, so that the
            // density is calculated for it.
            d.eTroj1->click();
            d.eSpon->setText(QStringLiteral("0.5"));
            hustotaTroj = d.eSpon2->currentText();
            d.eTroj0->click();
            // Now the other way round: with square spacing the density is given and the distance
            // has to follow.
            d.eSpon2->setEditText(QStringLiteral("9"));
            spon = d.eSpon->text();
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        prohlizec, dialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(titulek, QString::fromUtf8("Skupinová výsadba"));
    // In a triangular grid each plant takes the square of the spacing times half the root of
    // three: 0.25 x 0.866 = 0.2165 square metres, which is 4.62 plants per square metre.
    EXPECT_EQ(hustotaTroj, QStringLiteral("4.62"));
    // In a square grid nine plants per square metre stand 1 / √9 = 0.333 m apart; the element
    // keeps this as 33 cm.
    EXPECT_EQ(spon, QStringLiteral("0.333"));
    std::vector<tSkupina*> s = Stromy<tSkupina>();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0]->Spon, 33);
    EXPECT_FALSE(s[0]->TrojSpon);
    EXPECT_TRUE(DrevinaLatinName(*fDodana->RStrom_P(s[0]->r->Rost)).startsWith(QStringLiteral("Acer tataricum")));

    prohlizec = dialog = false;
    // The empty search text cancels the browser, so the group dialog must not appear and the count
    // stays at one.
    Vloz<TSkupinaForm>(
        "aDrevinaSkupina", QString(), [&](TSkupinaForm&) {}, prohlizec, dialog);
    ASSERT_TRUE(prohlizec);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Stromy<tSkupina>().size(), 1u);
}

TEST_F(PlantDialogMainWindowTest, AFlowerBedTakesItsLookFromAPerennialAndCancelRemovesIt) {
    const int hosta = Index("Hosta sieboldiana");
    // The expected heights come from the record itself, so the test does not repeat figures of the
    // delivered bank.
    const tCharaktTrvalky& t = fDodana->RStrom_P(hosta)->TrvCha;
    bool prohlizec = false, dialog = false, jenTrvalky = false;
    QString titulek, vyska, lat;
    PriDialogu<TDbfDrevinyForm>(
        [&](TDbfDrevinyForm& b) {
            // The reverse of inserting a tree: here the box for woody plants has to be cleared and
            // disabled.
            jenTrvalky = !b.eZobrDreviny->isChecked() && !b.eZobrDreviny->isEnabled();
            QTest::keyClicks(b.eHledat, QStringLiteral("hosta si"));
            PriDialogu<TZahonForm>(
                [&](TZahonForm& d) {
                    titulek = d.windowTitle();
                    vyska = d.eVyska->text();
                    lat = d.eLat->text();
                    d.eKomentarKPrvku->setText(QString::fromUtf8("u lavičky"));
                    QTest::qWait(120);  // the previews' timers
                    UlozSnimek(d, QStringLiteral("flower_bed_dialog.png"));
                    QTest::mouseClick(d.OK, Qt::LeftButton);
                },
                dialog);
            QTest::mouseClick(b.btnOk, Qt::LeftButton);
        },
        prohlizec);
    A("mZahon")->trigger();
    Obnov();
    ASSERT_TRUE(prohlizec);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(jenTrvalky);
    EXPECT_EQ(titulek, QString::fromUtf8("Květinový záhon"));
    EXPECT_EQ(lat, QStringLiteral("Hosta sieboldiana"));
    // Half the sum of the two limits, and divided by 100 for metres, hence 200. Limits of 40 and
    // 60 cm are shown as 0.50.
    EXPECT_EQ(vyska, QString::number((t.VyskaOd + t.VyskaDo) / 200.0, 'f', 2));
    std::vector<tZahon*> z = Stromy<tZahon>();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->r->Rost, hosta);
    EXPECT_EQ(z[0]->KomentarKPrvku, QString::fromUtf8("u lavičky"));
    // The stored height is a whole number of centimetres, from an integer division: limits of 45
    // and 60 give 52.
    EXPECT_EQ(z[0]->r->Vyska, (t.VyskaOd + t.VyskaDo) / 2);
    EXPECT_NE(z[0]->BarvyListuBgra[0], 0u);

    prohlizec = dialog = false;
    Vloz<TZahonForm>(
        "mZahon", QStringLiteral("hosta"), [&](TZahonForm& d) { QTest::mouseClick(d.Storno, Qt::LeftButton); },
        prohlizec, dialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Stromy<tZahon>().size(), 1u);
}

TEST_F(PlantDialogMainWindowTest, APerennialTakesItsColoursFromThePerennialAndCancelRemovesIt) {
    const int hosta = Index("Hosta sieboldiana");
    bool prohlizec = false, dialog = false;
    QString titulek;
    // Starts with a value of its own and is overwritten in the dialog; the stored element is
    // compared with the colour the dialog showed.
    TAlphaColor kvet = 1;
    QString prumer;
    Vloz<TKvetinaForm>(
        "mKvetina", QStringLiteral("hosta si"),
        [&](TKvetinaForm& d) {
            titulek = d.windowTitle();
            kvet = d.eBarvaKvetu->BarvaBgra();
            // The width is limited to 5 m when the dialog is confirmed, as the check of the stored
            // diameter shows; the dialog closes without a refusal.
            d.ePrumerRostliny->setText(QStringLiteral("7"));  // wider than a perennial may be
            d.frInventarizace->eInvKod->setText(QStringLiteral("K-1"));
            // The trunk's girth is typed key by key, and the diameter is read right after it to
            // see that it followed.
            QTest::keyClicks(d.frInventarizace->eObvodKmene, QStringLiteral("64"));
            prumer = d.frInventarizace->ePrumerKmene->text();
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        prohlizec, dialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(titulek, QString::fromUtf8("Solitérní květina"));
    std::vector<tKvetina*> k = Stromy<tKvetina>();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0]->r->Rost, hosta);
    EXPECT_EQ(k[0]->PrumerRostliny, 5.0);
    EXPECT_EQ(k[0]->BarvaKvetuBgra, kvet);
    EXPECT_EQ(k[0]->r->DejInventarizaci().InvKod, QStringLiteral("K-1"));
    EXPECT_EQ(k[0]->r->DejInventarizaci().ObvodKmene, QStringLiteral("64"));
    // A girth of 64 cm gives 64 / 3.1416 = 20.4 cm, shown in metres with two decimals. The
    // expected text goes through the user's number format, so it fits any decimal separator.
    EXPECT_EQ(prumer, FormatFloatValue(QStringLiteral("%.2f"), 0.20, UserNumberFormat()));

    prohlizec = dialog = false;
    Vloz<TKvetinaForm>(
        "mKvetina", QString(), [&](TKvetinaForm&) {}, prohlizec, dialog);
    ASSERT_TRUE(prohlizec);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Stromy<tKvetina>().size(), 1u);
}

// The numbering, mulch and hatching pages the three plant dialogs share, and
// their common boxes: a new tree, perennial and flower bed each take a mulch,
// a hidden label, "Nová výsadba", a purchase note and the hatching by flower
// colour on OK, and the project keeps the mulch name and the hatching's
// coverage for the next one.
TEST_F(PlantDialogMainWindowTest, TheTreePerennialAndBedDialogsShareTheirPagesAndCommonBoxes) {
    const QString sterk = QString::fromUtf8("štěrk hrubý");
    // Tells the steps apart in failure messages: 0 is the tree, 1 the perennial, 2 the bed. It
    // moves on at the end of the second lambda, so filling in and checking one plant report the
    // same number.
    int krok = 0;
    // fills the shared pages and confirms, the hatching dialog at aKryti per cent
    auto vypln = [&](auto& s, TVecForm& d, bool aPolomer, int aKryti) {
        // The dialogs take metres and the thickness is stored in millimetres: 0.05 becomes 50.
        s.frMulc->eMulcovaniTloustka->setText(FloatToStr(0.05));
        // The bed is filled in without a radius, and 0 is expected for it afterwards.
        if (aPolomer) s.frMulc->eMulcovaniPolomer->setText(FloatToStr(0.4));
        s.frMulc->eMulcovaniNazevMaterialu->setEditText(sterk);
        s.frKoty->eKotaZobrazit->setChecked(false);
        s.ePlanovana->setChecked(true);
        s.eSpeficikaceNakupovanychRostlin->setEditText(QStringLiteral("K9"));
        // The hatching is set while the dialog is still open, since it changes the dialog's page
        // and reaches the element with the OK that follows.
        EXPECT_TRUE(SrafujPodleBarvyKvetu(s, aKryti)) << krok;
        QTest::mouseClick(d.OK, Qt::LeftButton);
    };
    // aSrafovani: the element's hatching when its sample colour is known (nullptr: not checked)
    auto over = [&](const tRostlinaObj& r, int16_t aPolomerMm, int aKryti, const tSrafovaniVPudoryseObj* aSrafovani) {
        EXPECT_EQ(r.MulcovaniTloustka, 50) << krok;
        EXPECT_NEAR(r.MulcovaniPolomer, aPolomerMm / 1000.0, 1e-9) << krok;
        EXPECT_EQ(r.MulcovaniNazevMaterialu, sterk) << krok;
        // The box says "show" but the stored bit says "hide", so clearing the box has to set the
        // bit.
        EXPECT_TRUE(r.Par & tRostlinaObj::kSkrytKotu) << krok;
        EXPECT_TRUE(r.Par & tRostlinaObj::kNovaVysadba) << krok;
        EXPECT_EQ(r.SpeficikaceNakupovanychRostlin, QStringLiteral("K9")) << krok;
        EXPECT_EQ(P().MinulyMulcovaciMaterial, sterk) << krok;
        // The project keeps the coverage as a fraction, so 30 per cent is 0.3. Each plant uses
        // another figure, which shows that the value is written anew each time.
        EXPECT_FLOAT_EQ(P().MinuleSrafovaniPodleBarvyKvetuKryti, float(aKryti) / 100) << krok;
        if (aSrafovani) {
            EXPECT_EQ(aSrafovani->Typ, tSrafovaniVPudoryseObj::kPlne) << krok;
            EXPECT_FLOAT_EQ(aSrafovani->Kryti, float(aKryti) / 100) << krok;
        }
        ++krok;
    };
    bool prohlizec = false, dialog = false;
    Vloz<TRostlinaForm>(
        "aDrevina", QStringLiteral("acer pla"), [&](TRostlinaForm& d) { vypln(d, d, true, 30); }, prohlizec, dialog);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(Stromy<tRostlina>().size(), 1u);
    over(*Stromy<tRostlina>()[0]->r, 400, 30, nullptr);  // the tree's flower colour is the databank's

    // Reset before each insertion, because the flag is still true from the plant before.
    dialog = false;
    Vloz<TKvetinaForm>(
        "mKvetina", QStringLiteral("hosta si"), [&](TKvetinaForm& d) { vypln(d, d, true, 50); }, prohlizec, dialog);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(Stromy<tKvetina>().size(), 1u);
    over(*Stromy<tKvetina>()[0]->r, 400, 50, &*Stromy<tKvetina>()[0]->Srafovani);

    dialog = false;
    Vloz<TZahonForm>(
        "mZahon", QStringLiteral("hosta si"), [&](TZahonForm& d) { vypln(d, d, false, 70); }, prohlizec, dialog);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(Stromy<tZahon>().size(), 1u);
    over(*Stromy<tZahon>()[0]->r, 0, 70, &*Stromy<tZahon>()[0]->Srafovani);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
}

// A plant without a flower colour has nothing to be hatched by: a yew whose
// databank record gives none, a perennial of a fern and a bed none of whose
// flower colours is set. The
// hatching dialog still keeps the chosen coverage for the next time, but the
// hatching page stays as it was and the user is told why, in each dialog.
TEST_F(PlantDialogMainWindowTest, HatchingByFlowerColourOfAPlantWithoutOneTellsWhyTheHatchingStayed) {
    int krok = 0;
    // aVzor: the sample the dialog takes its colour from
    auto srafuj = [&](auto& d, TAlphaColor aVzor, int aKryti, const char* aHlaseni) {
        // A precondition of the step: the sample really has no colour, otherwise the warning
        // expected below would have no cause.
        EXPECT_EQ(aVzor, 0u) << krok;
        ASSERT_TRUE(d.aSrafovaniPodleBarvyKvetu->isEnabled()) << krok;
        // A copy, not a reference, so it still holds the state before the action when the page is
        // compared with it.
        const tSrafovaniVPudoryseObj pred = d.frSrafovani->fPrvniNastaveni;
        // Emptied so that the comparison below sees the warning of this step alone.
        FakeUser().fWarnings.clear();
        EXPECT_TRUE(SrafujPodleBarvyKvetu(d, aKryti)) << krok;
        EXPECT_EQ(FakeUser().fWarnings, QStringList{QString::fromUtf8(aHlaseni)}) << krok;
        EXPECT_EQ(d.frSrafovani->fPrvniNastaveni.Typ, pred.Typ) << krok;
        EXPECT_EQ(d.frSrafovani->fPrvniNastaveni.BarvaBgra, pred.BarvaBgra) << krok;
        EXPECT_FLOAT_EQ(d.frSrafovani->fPrvniNastaveni.Kryti, pred.Kryti) << krok;
        // The coverage is kept even though the hatching was not applied; 30, 40 and 50 are used in
        // turn so that an older value cannot pass.
        EXPECT_FLOAT_EQ(P().MinuleSrafovaniPodleBarvyKvetuKryti, float(aKryti) / 100) << krok;
        // Counted before OK and after the ASSERT above, so the total shows how many steps got this
        // far.
        ++krok;
        QTest::mouseClick(d.OK, Qt::LeftButton);
    };
    bool prohlizec = false, dialog = false;
    Vloz<TRostlinaForm>(
        "aDrevina", QStringLiteral("taxus baccata 'fas"),
        [&](TRostlinaForm& d) {
            // The dialog edits a working plant of its own; its Rost is the index of the chosen
            // record in the bank.
            const tDrevina* z = fDodana->RStrom_P(d.RostlinaPracovni->Rost);
            ASSERT_NE(z, nullptr);
            // Makes sure that the shortened search text found the yew the step is meant for.
            EXPECT_TRUE(DrevinaLatinName(*z).startsWith(QStringLiteral("Taxus baccata 'Fastigiata")));
            srafuj(d, z->Cha.DejHlavniBarvuKveteniBgra(), 30,
                   "Rostlina nemá v databance zadanou barvu kvetení, šrafování se proto nezměnilo.");
        },
        prohlizec, dialog);
    ASSERT_TRUE(dialog);

    dialog = false;
    Vloz<TKvetinaForm>(
        "mKvetina", QStringLiteral("dryopteris fi"),
        [&](TKvetinaForm& d) {
            srafuj(d, d.eBarvaKvetu->BarvaBgra(), 40, "Květina nemá zadanou barvu květů, šrafování se proto nezměnilo.");
        },
        prohlizec, dialog);
    ASSERT_TRUE(dialog);

    // a bed none of whose flower colours is set (a fern's shows black ones)
    auto* zahon = new tZahon(&P());
    // All flower colours are cleared on the element itself, which is then edited through the
    // properties command instead of being inserted with a perennial's colours.
    zahon->BarvyKvetuBgra = {};
    bool pridan = false;
    P().PridejPrvek(&P().VsechnyPrvky, zahon, true, pridan);
    ASSERT_TRUE(pridan);
    // Taken before the dialog, as the type the bed must still have after OK.
    const uint8_t typZahonu = zahon->Srafovani->Typ;
    P().Deselect(&V());
    P().Select(zahon, &V(), true);
    dialog = false;
    PriDialogu<TZahonForm>(
        [&](TZahonForm& d) {
            srafuj(d, d.DominantniBarvaKvetu(), 50, "Záhon nemá zadanou barvu květů, šrafování se proto nezměnilo.");
        },
        dialog);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(dialog);
    // An ASSERT inside a lambda ends that lambda alone, so the count is what proves that all three
    // steps ran past it.
    EXPECT_EQ(krok, 3);
    ASSERT_EQ(Stromy<tKvetina>().size(), 1u);
    EXPECT_NE(Stromy<tKvetina>()[0]->Srafovani->Typ, tSrafovaniVPudoryseObj::kPlne);
    EXPECT_EQ(zahon->Srafovani->Typ, typZahonu);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
}

TEST_F(PlantDialogMainWindowTest, ASiteCriterionOfTheBrowsersFilterNarrowsTheList) {
    const tFiltrovani f = FiltrujProhlizec(
        true, [](TDbfDrevinyForm&) {},
        [](TDrevinyFiltrForm& f) {
            f.Pages->setCurrentWidget(f.pgStanoviste);
            // Box 2 stands for bit 2 of the site's light value, 1 << 2 = 4, which the condition
            // below tests. That condition lets perennials through, because the woody filter is not
            // about them.
            f.nSvetlo[2]->setChecked(true);  // "Stín"
        },
        [](const tDrevina& d) { return d.JeTrvalka() || (d.Nar.Svetlo & 4); });
    ASSERT_TRUE(f.videno);
    ASSERT_TRUE(f.filtr);
    // Both bounds are needed: an empty list would meet the condition without proving anything, and
    // an unchanged one would mean that the filter did nothing.
    EXPECT_GT(f.po, 0);
    EXPECT_LT(f.po, f.pred);
    EXPECT_TRUE(f.vsechnyVyhovuji);
}

TEST_F(PlantDialogMainWindowTest, TheDeliveredFernsAloneAreListedByThePerennialFilter) {
    // Used twice, to count the ferns in the whole bank and to test each listed record, so both
    // sides share one definition: a perennial of type 3.
    auto kapradina = [](const tDrevina& d) { return d.JeTrvalka() && d.TrvCha.Typ == 3; };
    int ferns = 0;
    for (int i = 0; i < fDodana->PocetPolozekCelkem(); ++i)
        if (kapradina(*fDodana->RStrom_P(i))) ++ferns;
    ASSERT_GE(ferns, 40);
    const tFiltrovani f = FiltrujProhlizec(
        false,
        [](TDbfDrevinyForm& b) {
            // The click goes 4 pixels from the left edge at half height, onto the box itself
            // rather than the middle of the widget. It takes the woody plants out of the list,
            // leaving the perennials for the filter.
            QTest::mouseClick(b.eZobrDreviny, Qt::LeftButton, {}, QPoint(4, b.eZobrDreviny->height() / 2));
        },
        [](TDrevinyFiltrForm& f) { f.eTrvTyp[3]->setChecked(true); },  // "Kapradina"
        kapradina, QStringLiteral("databank_ferns.png"));
    ASSERT_TRUE(f.videno);
    ASSERT_TRUE(f.filtr);
    EXPECT_GE(f.pred, 1500) << "the delivered bank";
    // Together with the check that each listed record is a fern, the equal count means that none
    // is missing.
    EXPECT_EQ(f.po, ferns);
    EXPECT_TRUE(f.vsechnyVyhovuji);
}

TEST_F(PlantDialogMainWindowTest, TheFlowerBedsInventoryPageIsSavedAndShownAgain) {
    bool prohlizec = false, dialog = false;
    QStringList stranky;
    Vloz<TZahonForm>(
        "mZahon", QStringLiteral("hosta si"),
        [&](TZahonForm& d) {
            for (int i = 0; i < d.Pages->count(); ++i) stranky << d.Pages->tabText(i);
            // The page is brought to the front before keys are sent to its fields.
            d.Pages->setCurrentWidget(d.pgInventarizace);
            TfrInventarizaceRostliny& v = *d.frInventarizace;
            QTest::keyClicks(v.eInvKod, QStringLiteral("Z-7"));
            // Typed with a decimal comma and expected back in the same form, since this field is
            // kept as text and not as a number.
            QTest::keyClicks(v.eNasazeniKoruny, QStringLiteral("0,2"));
            // The value is stored as the list position: index 3 comes back as 3 from the file,
            // while its text in the list reads "4".
            v.eSadHodnota->setCurrentIndex(3);
            v.eDidaktickaHodnota->setCurrentIndex(2);
            v.eZdravotniStav->setText(QString::fromUtf8("bez škůdců"));
            QTest::keyClicks(v.eDoporucenyZasah, QStringLiteral("odplevelit"));
            v.ePoznamkaKInventarizaci->setText(QString::fromUtf8("u vchodu"));
            UlozSnimek(d, QStringLiteral("flower_bed_inventory_page.png"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        prohlizec, dialog);
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(stranky.isEmpty());
    EXPECT_EQ(stranky.last(), QStringLiteral("Inventarizace"));
    EXPECT_FALSE(stranky.contains(QStringLiteral("Fotografie")));

    const QString soubor = Slozky().Projekty + "zahon.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    std::vector<tZahon*> z = Stromy<tZahon>();
    ASSERT_EQ(z.size(), 1u);
    // Refers to the bed of the reopened project, so these values have been through the file.
    const tRostlinaObj& r = *z[0]->r;
    EXPECT_EQ(r.DejInventarizaci().InvKod, QStringLiteral("Z-7"));
    EXPECT_EQ(r.DejInventarizaci().NasazeniKoruny, QStringLiteral("0,2"));
    EXPECT_EQ(r.DejInventarizaci().SadHodnota, 3);
    EXPECT_EQ(r.DejInventarizaci().DidaktickaHodnota, 2);
    EXPECT_EQ(r.DejInventarizaci().ZdravotniStavPoznamka, QString::fromUtf8("bez škůdců"));
    EXPECT_EQ(r.DejInventarizaci().DoporucenyZasah, QStringLiteral("odplevelit"));
    EXPECT_EQ(r.DejInventarizaci().PoznamkaKInventarizaci, QString::fromUtf8("u vchodu"));

    // shown again in the dialog of the reopened bed; a second bed with the
    // same code warns of the duplicate and asks on OK
    P().Deselect(&V());
    P().Select(z[0], &V(), true);
    Obnov();
    bool videno = false;
    QString kod, zdravi, sad;
    // Starts true, so that the check for no warning also depends on the handler having run.
    bool varovani = true;
    PriDialogu<TZahonForm>(
        [&](TZahonForm& d) {
            kod = d.frInventarizace->eInvKod->text();
            zdravi = d.frInventarizace->eZdravotniStav->text();
            sad = d.frInventarizace->eSadHodnota->currentText();
            // isVisibleTo() asks whether the warning would show if its page did. isVisible() would
            // be false on a page that is not in front, whatever the state of the warning.
            varovani = d.frInventarizace->pInvKodDuplicita->isVisibleTo(d.pgInventarizace);
            QTest::mouseClick(d.Storno, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(kod, QStringLiteral("Z-7"));
    EXPECT_EQ(zdravi, QString::fromUtf8("bez škůdců"));
    EXPECT_EQ(sad, QStringLiteral("4"));
    // The bed's own code is no duplicate of itself.
    EXPECT_FALSE(varovani);

    auto* druhy = new tZahon(&P());
    bool ok = false;
    P().PridejPrvek(&P().VsechnyPrvky, druhy, true, ok);
    P().Deselect(&V());
    P().Select(druhy, &V(), true);
    Obnov();
    videno = false;
    bool otevreny = false;
    FakeUser().fAnswers = {0};  // "No" to correcting the code: the bed is written
    PriDialogu<TZahonForm>(
        [&](TZahonForm& d) {
            // The same code in lower case: it counts as a duplicate of "Z-7", so the comparison
            // ignores case.
            d.frInventarizace->eInvKod->setText(QStringLiteral("z-7"));
            varovani = d.frInventarizace->pInvKodDuplicita->isVisibleTo(d.pgInventarizace);
            QTest::mouseClick(d.OK, Qt::LeftButton);
            otevreny = d.isVisible();
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(varovani);
    EXPECT_FALSE(otevreny);
    // Has to stop the test, because the next check reads the first question.
    ASSERT_FALSE(FakeUser().fQuestions.isEmpty());
    // The question counts the other elements with the code, here the reopened bed alone.
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(QStringLiteral("(celkem 1)")))
        << qPrintable(FakeUser().fQuestions[0]);
    // Written as typed, without being changed to the spelling of the other bed.
    EXPECT_EQ(druhy->r->DejInventarizaci().InvKod, QStringLiteral("z-7"));
}

}  // namespace

TEST_F(PlantDialogMainWindowTest, ATreesOwnCrownOutlineIsShapedInTheCrownEditorAndKeptThroughTheSavedFile) {
    const int16_t lipa = int16_t(Index("Tilia cordata"));
    P().Deselect(&V());
    tRostlina* t = Strom(lipa, 10, QString());
    P().Select(t, &V(), true);
    Obnov();
    // A copy of the bank's outline, kept to show later that the edit reached the tree and not the
    // shared record.
    const tTvar databanky = fDodana->RStrom_P(lipa)->Cha.Koruna;
    bool videno = false, editor = false;
    tTvar upraveny;
    PriDialogu<TRostlinaForm>(
        [&](TRostlinaForm& d) {
            d.Pages->setCurrentWidget(d.pgDalsi);
            // Ticking the box for an own shape is what makes the editing action available, as the
            // next check confirms.
            QTest::mouseClick(d.eVlastniTvar, Qt::LeftButton);
            EXPECT_TRUE(d.aUpravitTvarKoruny->isEnabled());
            PriDialogu<TDrevinyTvarForm>(
                [&](TDrevinyTvarForm& e) {
                    // the last point drawn out to the edge and down a little
                    const int k = e.w.Pocet;
                    const tPlochaTvaru a = e.Plocha();
                    // Outline points are in the crown's own units and mouse events in pixels, so
                    // both ends of the drag are converted with the editor's current drawing area.
                    // The last point has index k - 1.
                    const QPoint od = CrownPointToPixel(a, e.w.x[size_t(k - 1)], e.w.y[size_t(k - 1)]);
                    // The target is 10 units lower but never beyond 100: a point at 60 goes to 70,
                    // one at 95 stops at 100.
                    const QPoint kam = CrownPointToPixel(a, 100, std::min(100, e.w.y[size_t(k - 1)] + 10));
                    QTest::mousePress(e.pxTvar, Qt::LeftButton, {}, od);
                    QTest::mouseMove(e.pxTvar, kam);
                    QTest::mouseRelease(e.pxTvar, Qt::LeftButton, {}, kam);
                    e.aPridatBodExecute();
                    // Copied before OK closes the editor; this is the outline that the tree and
                    // the saved file have to hold.
                    upraveny = e.w;
                    QTest::mouseClick(e.btnOk, Qt::LeftButton);
                },
                editor);
            d.aUpravitTvarKoruny->trigger();
            EXPECT_EQ(d.eVlastniTvar->checkState(), Qt::Checked);
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    ASSERT_TRUE(editor);
    // Without a real difference the comparisons below would also pass if the tree had simply taken
    // over the bank's outline.
    ASSERT_NE(upraveny, databanky);
    // The drag moves an existing point and leaves their number alone; the one extra point comes
    // from the add command.
    EXPECT_EQ(upraveny.Pocet, databanky.Pocet + 1);
    EXPECT_EQ(t->r->Tvar, upraveny);
    // The bit marks the shape as the tree's own, so it has to be stored and read back together
    // with the outline.
    EXPECT_TRUE(t->r->Par & tRostlinaObj::kVlastniTvar);
    EXPECT_EQ(fDodana->RStrom_P(lipa)->Cha.Koruna, databanky);  // the bank keeps its own
    const QString soubor = Slozky().Projekty + "vlastni_tvar.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    const std::vector<tRostlina*> s = Stromy();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0]->r->Tvar, upraveny);
    EXPECT_TRUE(s[0]->r->Par & tRostlinaObj::kVlastniTvar);
}

TEST_F(PlantDialogMainWindowTest, ANewVectorSymbolDrawnFromThePlantDialogBecomesTheTreesSymbol) {
    // The user's symbols are global and also kept in the settings. Both are emptied, so that the
    // library later holds exactly the one symbol drawn here.
    UzivatelskeZnacky().clear();
    SettingsStore().DeleteKey(QStringLiteral("Znacky"));
    const int16_t lipa = int16_t(Index("Tilia cordata"));
    P().Deselect(&V());
    tRostlina* t = Strom(lipa, 10, QString());
    P().Select(t, &V(), true);
    Obnov();
    tRecordingTarget<> z;
    // Recorded before the edit, as the drawing the new symbol has to differ from.
    const QStringList standardni = z.Kresli(*t);
    bool videno = false, knihovna = false, typ = false, popis = false, editor = false;
    PriDialogu<TRostlinaForm>(
        [&](TRostlinaForm& d) {
            PriDialogu<TZnackyForm>(
                [&](TZnackyForm& k) {
                    // Adding a symbol opens three dialogs in turn: type, description and drawing
                    // editor. All three handlers are registered before the single action that
                    // starts the sequence.
                    PriDialogu<TZnackaVyberTypuForm>([](TZnackaVyberTypuForm& v) { v.btnOk->click(); }, typ);
                    PriDialogu<TZnackaPopisForm>(
                        [](TZnackaPopisForm& p) {
                            p.eNazev->setText(QString::fromUtf8("Kruh a příčka"));
                            p.btnOk->click();
                        },
                        popis);
                    PriDialogu<TZnackaNormForm>(
                        [](TZnackaNormForm& e) {
                            e.resize(900, 640);
                            // The scale depends on the size just set, so it is calculated again
                            // before positions are converted to pixels.
                            e.SpoctiMeritko();
                            // a circle round the centre, dragged out to 0.8 of the crown
                            e.eNovyElement->setCurrentIndex(0);
                            // With snapping on, the start at 0.02 could be drawn to the centre,
                            // and the radius would no longer be the intended one.
                            e.ePrichytavatKeStredu->setChecked(false);
                            // The drag runs along one horizontal line from 0.02 to 0.82, which
                            // makes the radius 0.8.
                            const QPoint s = e.NaPixel(0.02, 0.02), r = e.NaPixel(0.82, 0.02);
                            QTest::mousePress(e.Nahled, Qt::LeftButton, {}, s);
                            QTest::mouseMove(e.Nahled, s + QPoint(4, 4));
                            QTest::mouseMove(e.Nahled, r);
                            QTest::mouseRelease(e.Nahled, Qt::LeftButton, {}, r);
                            // The drawn circle is confirmed as an element first, then the whole
                            // symbol with OK.
                            e.aPotvrditExecute();
                            e.btnOk->click();
                        },
                        editor);
                    k.aPridat->trigger();
                    // Adding puts the symbol into the library; this second action hands it to the
                    // plant dialog, whose OK writes it to the tree.
                    k.aPouzit->trigger();
                },
                knihovna);
            d.frZnacka->aVybrat->trigger();
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno && knihovna && typ && popis && editor);
    ASSERT_EQ(UzivatelskeZnacky().size(), 1u);
    const int16_t id = UzivatelskeZnacky()[0]->id;
    EXPECT_GT(id, 0);
    // The tree refers to the symbol by its id, not by its position in the library.
    EXPECT_EQ(t->r->Znacka, id);
    // the tree is drawn with its new symbol
    const QStringList vlastni = z.Kresli(*t);
    EXPECT_NE(vlastni, standardni);
    // The library outlives the test, so it is emptied and its changed mark cleared again.
    UzivatelskeZnacky().clear();
    UzivatelskeZnacky().fZmenen = false;
}

TEST_F(PlantDialogMainWindowTest, TheTreesGpsFrameTakesAPastedPosition) {
    // The conversions are global and are removed again right after the dialog, ahead of the
    // assertions, so that a fatal one cannot leave them installed.
    InstalujPrevodyGeodat();
    FakeClipboard().SetText(QStringLiteral("gps:49.1951N;16.6068E"));
    tRostlina* t = Strom(int16_t(Index("Tilia cordata")), 20, QStringLiteral("u kapličky"));
    P().Deselect(&V());
    P().Select(t, &V(), true);
    Obnov();
    bool videno = false;
    QString sirka, delka;
    PriDialogu<TRostlinaForm>(
        [&](TRostlinaForm& d) {
            // Inside the handler a failed ASSERT leaves the handler alone; the test itself goes on
            // after it.
            ASSERT_NE(d.frInventarizace, nullptr);
            TfrGpsFrame* gps = d.frInventarizace->frGps;
            ASSERT_NE(gps, nullptr);
            gps->bGpsVlozit->click();
            sirka = gps->eGpsSirka->text();
            delka = gps->eGpsDelka->text();
            if (QWidget* stranka = d.frInventarizace->pgInventarizace2) {
                // Walks up from the page to the nearest tab widget and brings the page to the
                // front there.
                for (QWidget* w = stranka->parentWidget(); w; w = w->parentWidget())
                    if (auto* karty = qobject_cast<QTabWidget*>(w)) {
                        karty->setCurrentWidget(stranka);
                        break;
                    }
                // The same for tab widgets further out. A page's parent is the tab widget's inner
                // stack and the tab widget is the parent of that, so each ancestor is tested
                // through its grandparent.
                for (QWidget* w = stranka; w; w = w->parentWidget())
                    if (auto* karty = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                        karty->setCurrentWidget(w);
                // Lets the switched pages be laid out and painted before the pictures are taken.
                QApplication::processEvents();
                UlozSnimek(d, QStringLiteral("plant_dialog_gps_frame.png"));
                UlozSnimek(d, QStringLiteral("florvane_plant_gps_frame.png"));
            }
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    OdinstalujPrevodyGeodat();
    ASSERT_TRUE(videno);
    EXPECT_EQ(sirka, QStringLiteral("49.1951N"));
    EXPECT_EQ(delka, QStringLiteral("16.6068E"));
    // The position is stored as numbers while the frame shows text with the hemisphere letter, so
    // both forms are checked, the numbers to a millionth of a degree.
    EXPECT_NEAR(t->r->DejInventarizaci().GpsPoziceSirkaRucne, 49.1951, 1e-6);
    EXPECT_NEAR(t->r->DejInventarizaci().GpsPoziceDelkaRucne, 16.6068, 1e-6);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(" | ").toStdString();
}
