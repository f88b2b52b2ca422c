// Irrigation from the real main window: "Postřikovač" opens the sprinkler
// dialog and at once the catalogue in choice mode; the chosen model fills
// the dialog, OK places the sprinkler. "Závlahové potrubí" places a pipe
// whose ends snap to the sprinklers within reach; the plan shows the throws,
// the pipes and their labels; the project comes back from its file with the
// network joined. A garden of 12 sprinklers in two sections, joined by pipes
// with couplings, with a gas line whose protective zone holds a tree, gives
// the summaries per section, maker and diameter, and flags the tree.
#include <QComboBox>
#include <QScopeGuard>
#include <QLineEdit>
#include <QSet>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>

#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "irrigation/coupling.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/irrigation_summaries.h"
#include "irrigation/register_irrigation_elements.h"
#include "irrigation/sprinkler.h"
#include "irrigation/sprinkler_catalogue.h"
#include "irrigation/utility_line.h"
#include "irrigation/ui/irrigation_element_dialogs.h"
#include "irrigation/ui/sprinkler_catalogue_dialogs.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/project_plant_services.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"
#include "running_main_window_fixture.h"

namespace {

// Drives the running main window the way a user would: an action is triggered, the modal dialogs
// it opens are answered by steps registered beforehand, and the elements in the project are then
// examined. The sprinkler catalogue is loaded for each test and emptied afterwards, because it is
// reached through one shared accessor. A first group of tests goes through the actions and
// dialogs, including saving and reopening a project. The derived garden fixture skips the dialogs
// and builds its elements directly in the project, so that the summaries and the zone check have
// known positions and lengths to work on.
class IrrigationMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    // The base fixture has to succeed first. A fatal assertion inside it returns only from that
    // function, so the failure is checked here before the project and the catalogue are touched.
    // The fake user is shared as well and is reset so that messages from an earlier test cannot
    // show up in this one.
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        InstalujPrvkyZavlah();
        ZavlahyDb().Nacti(BuildBasePath(QStringLiteral("Data/Zavlahy1.dat")));
        ASSERT_GT(ZavlahyDb().Count(), 10);
    }
    void TearDown() override {
        // The base class tears down while the catalogue is still filled; emptying it comes last.
        tBeziciHlavniOknoTest::TearDown();
        ZavlahyDb().Clear();
    }
    // Has to be called before the action that opens the dialog, since the step runs while that
    // dialog is up. aVideno is held by reference and tells the caller whether the dialog came at
    // all, so it must outlive the step.
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    // Collects the elements in the order of the project's list, which the tests rely on when they
    // index the result. The cast also accepts types derived from T. The pointers still belong to
    // the project, so they have to be fetched again once a project has been closed and reopened.
    template <class T>
    std::vector<T*> Prvky() {
        std::vector<T*> t;
        for (tObjektQv* o : P().VsechnyPrvky)
            if (auto* r = dynamic_cast<T*>(o)) t.push_back(r);
        return t;
    }
    /// Inserts a sprinkler through its action: the catalogue chooses the
    /// model found by the search text, then the dialog gets the section.
    void VlozPostrikovac(const QString& aHledat, const QString& aSekce, bool& aKatalog, bool& aDialog) {
        // The two dialogs are handled by nested steps: the outer one answers the catalogue and,
        // while doing so, registers the inner one for the sprinkler's own dialog. The texts are
        // captured by value, the two flags by reference.
        PriDialogu<TDbfZavlahyForm>(
            [this, aHledat, aSekce, &aDialog](TDbfZavlahyForm& k) {
                EXPECT_TRUE(k.Vybira);
                QTest::keyClicks(k.eHledat, aHledat);
                QTest::keyClick(k.eHledat, Qt::Key_Return);
                // A failed ASSERT leaves only this lambda, not the test. aDialog then stays false,
                // which is why callers can check both flags.
                ASSERT_GE(k.grPostrikovace->model()->rowCount(), 1);
                k.grPostrikovace->selectRow(0);
                // Registered before the catalogue is confirmed, because the sprinkler's dialog
                // follows that click.
                PriDialogu<TZavlahaPostrikovacForm>(
                    [aSekce](TZavlahaPostrikovacForm& d) {
                        d.eSekce->setCurrentText(aSekce);
                        QTest::mouseClick(d.OK, Qt::LeftButton);
                    },
                    aDialog);
                QTest::mouseClick(k.bOk, Qt::LeftButton);
            },
            aKatalog);
        A("aPrvekZavlahaPostrikovac")->trigger();
        Obnov();
    }
    // Context object for the timers: a timer still pending when the fixture is destroyed is
    // dropped instead of firing into a dead test.
    QObject fCasovace;
};

TEST_F(IrrigationMainWindowTest, ASprinklerFromTheCatalogueAndAPipeBetweenTwoComeBackFromTheFile) {
    bool katalog = false, dialog = false;
    VlozPostrikovac(QStringLiteral("PR-150"), QString::fromUtf8("Trávník"), katalog, dialog);
    ASSERT_TRUE(katalog);
    ASSERT_TRUE(dialog);
    std::vector<tZavlahaPostrikovac*> r = Prvky<tZavlahaPostrikovac>();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->Vyrobce, QString::fromUtf8("Pramínek"));
    EXPECT_EQ(r[0]->Model, QString::fromUtf8("PR-150 rotační"));
    EXPECT_EQ(r[0]->Sekce, QString::fromUtf8("Trávník"));
    EXPECT_EQ(r[0]->Polomer, 11);  // the middle of the model's 8 to 14 m
    EXPECT_EQ(r[0]->Prutok, 2.6);
    EXPECT_EQ(r[0]->PolomerOd, 8);
    katalog = dialog = false;
    VlozPostrikovac(QStringLiteral("PR-150"), QString::fromUtf8("Trávník"), katalog, dialog);
    r = Prvky<tZavlahaPostrikovac>();
    ASSERT_EQ(r.size(), 2u);
    // The two sprinklers 12 m apart; a pipe drawn from one to the other.
    r[0]->Move(0, 0);
    r[0]->Changed(tTypZmeny::chPresun, 0, 0);
    r[1]->Move(12, 0);
    r[1]->Changed(tTypZmeny::chPresun, 0, 0);
    bool trubka = false;
    PriDialogu<TZavlahaPotrubiForm>(
        [](TZavlahaPotrubiForm& d) {
            d.ePrumerPotrubi->setText(QStringLiteral("1"));
            d.eSekce->setCurrentText(QString::fromUtf8("Trávník"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        trubka);
    A("aPrvekZavlahaPotrubi")->trigger();
    Obnov();
    ASSERT_TRUE(trubka);
    std::vector<tZavlahaPotrubi*> t = Prvky<tZavlahaPotrubi>();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->PrumerPotrubi, 1);
    // Its ends dragged near the sprinklers (the user's vertices stay where they were let go).
    t[0]->Move(0, 0);
    // With the pipe at the origin and not rotated, the vertex coordinates below read the same as
    // plan coordinates.
    t[0]->Uhel = 0;
    t[0]->ZmenBodCary(0, 0, {}, {0.4, 0.3, 0});
    t[0]->ZmenBodCary(0, 1, {}, {11.2, -0.5, 0});
    // The ends are matched to sprinklers when the change is announced, not when the vertices are
    // set. The first end lies 0.5 m from its sprinkler, the second about 0.94 m from the one at
    // (12, 0).
    t[0]->Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_EQ(t[0]->Propojeni[0], r[0]->IdPrvku());
    EXPECT_EQ(t[0]->Propojeni[1], r[1]->IdPrvku());
    // The length runs between the joined sprinklers, 0 to 12. The vertices themselves are only
    // about 10.83 m apart, so this value shows that the snapped ends are used.
    EXPECT_DOUBLE_EQ(t[0]->SpocitejDelku(false), 12);
    EXPECT_EQ(Hlaseni().count(kNeniKDispozici), 0) << Hlaseni().join('|').toStdString();

    P().Deselect(&V());
    // Halfway between the sprinklers at 0 and 12.
    V().Platno.PosunX = 6;
    V().Platno.PosunY = 0;
    V().NastavMeritko(80);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    UlozSnimek(*O().centralWidget(), QStringLiteral("irrigation_two_sprinklers.png"));

    const QString soubor = Slozky().Projekty + "zavlaha.prj";
    UlozAZavri(soubor);
    // A fatal failure inside the save helper ends only the helper, so the test has to stop itself
    // before opening the file.
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    // The earlier pointers belonged to the project that was closed, so both lists are read anew.
    r = Prvky<tZavlahaPostrikovac>();
    t = Prvky<tZavlahaPotrubi>();
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(r[1]->Model, QString::fromUtf8("PR-150 rotační"));
    EXPECT_EQ(t[0]->Propojeni[0], r[0]->IdPrvku());
    EXPECT_EQ(t[0]->Propojeni[1], r[1]->IdPrvku());
    // The join is kept from both sides: the pipe holds the ids of its two sprinklers, and each
    // sprinkler lists the pipes that reach it. Both directions must be there after loading.
    ASSERT_EQ(r[1]->Potrubi.Count(), 1);
    EXPECT_EQ(r[1]->Potrubi[0].Cislo, t[0]->IdPrvku());
    EXPECT_DOUBLE_EQ(t[0]->SpocitejDelku(false), 12);
}

// Cancelling the catalogue does not end the insertion: the sprinkler's dialog still opens, and
// cancelling that one is what takes the new element out of the project.
TEST_F(IrrigationMainWindowTest, CancellingTheNewSprinklersDialogRemovesIt) {
    bool katalog = false;
    PriDialogu<TDbfZavlahyForm>([](TDbfZavlahyForm& k) { QTest::mouseClick(k.bStorno, Qt::LeftButton); }, katalog);
    bool dialog = false;
    // The timer fires inside the modal dialog's event loop. By then the catalogue should have been
    // cancelled, leaving the sprinkler's dialog as the active modal window. With any other window
    // the cast gives null, nothing is clicked and the flag stays false.
    QTimer::singleShot(400, &fCasovace, [&] {
        if (auto* d = qobject_cast<TZavlahaPostrikovacForm*>(QApplication::activeModalWidget())) {
            dialog = true;
            QTest::mouseClick(d->Storno, Qt::LeftButton);
        }
    });
    A("aPrvekZavlahaPostrikovac")->trigger();
    Obnov();
    EXPECT_TRUE(katalog);
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(Prvky<tZavlahaPostrikovac>().empty());
}

TEST_F(IrrigationMainWindowTest, TheCatalogueWindowOpensFromTheDataMenu) {
    bool videno = false;
    PriDialogu<TDbfZavlahyForm>(
        [](TDbfZavlahyForm& k) {
            // Opened from the menu, the same dialog only browses: nothing can be chosen, so OK is
            // hidden and the cancel button reads as a close button. The list starts unfiltered,
            // with one row per catalogue entry.
            EXPECT_FALSE(k.Vybira);
            EXPECT_FALSE(k.bOk->isVisible());
            EXPECT_EQ(k.bStorno->text(), QString::fromUtf8("Zavřít"));
            const QAbstractItemModel* g = k.grPostrikovace->model();
            EXPECT_EQ(g->rowCount(), ZavlahyDb().Count());
            // the "Typ" column pictures each entry's spray pattern, both kinds present
            QSet<int> typy;
            // The column carries no text; the pattern is delivered as a number under Qt::UserRole,
            // and the set gathers the distinct values over all rows.
            for (int r = 0; r < g->rowCount(); ++r) {
                EXPECT_TRUE(g->index(r, 3).data().toString().isEmpty());
                typy << g->index(r, 3).data(Qt::UserRole).toInt();
            }
            EXPECT_EQ(typy, (QSet<int>{0, 1}));
            k.grPostrikovace->selectRow(1);
            UlozSnimek(k, QStringLiteral("sprinkler_catalogue.png"));
            // The maker is typed in lower case while the entry is capitalised, so the match must
            // ignore case. Return in the empty search field applies the filter, and the same model
            // object then holds fewer rows.
            k.eVyrobce->setCurrentText(QString::fromUtf8("deštník"));
            QTest::keyClick(k.eHledat, Qt::Key_Return);
            EXPECT_LT(g->rowCount(), ZavlahyDb().Count());
            EXPECT_EQ(g->index(0, 1).data().toString(), QString::fromUtf8("Deštník"));
        },
        videno);
    A("aDatabankaZavlahy")->trigger();
    Obnov();
    EXPECT_TRUE(videno);
}

/// The garden: two sections of six sprinklers each on laterals, couplings
/// feeding them from one main junction, a gas line along the top with its
/// zone, and a lime tree inside the zone.
class IrrigationGardenTest : public IrrigationMainWindowTest {
protected:
    // Pipes refer to what they join by id, so the element gets a free id before it enters the
    // list, and the change is announced last, when it can already be found there.
    template <class T>
    T* Pridej(double x, double y) {
        auto* e = new T(&P());
        e->X = x;
        e->Y = y;
        e->SetIdPrvku(P().VsechnyPrvky.DejVolneIdPrvku());
        P().VsechnyPrvky.Add(e, true);
        e->Changed(tTypZmeny::chPresun, 0, 0);
        return e;
    }
    // Places a sprinkler with the data of a catalogue model, without the dialogs. Both angles are
    // given in degrees: uhel is the width of the sector and is stored as it is, zacatek is the
    // direction where it starts and is converted to radians, so 90 becomes π/2.
    tZavlahaPostrikovac* Postrikovac(const char* model, const char* sekce, double x, double y, double uhel,
                                     double zacatek) {
        const int i = [&] {
            for (int k = 0; k < ZavlahyDb().Count(); ++k)
                if (ZavlahyDb()[k]->fModel == QString::fromUtf8(model)) return k;
            return -1;
        }();
        // ASSERT cannot be used in a function that returns a value, so an unknown model is
        // reported here and row 0 stands in to keep the index valid. That needs a non-empty
        // catalogue, which SetUp has made sure of.
        EXPECT_GE(i, 0) << model;
        const tZavlahyDbPostrikovac& m = *ZavlahyDb()[std::max(i, 0)];
        auto* r = new tZavlahaPostrikovac(&P());
        r->X = x, r->Y = y, r->Uhel = zacatek * M_PI / 180;
        r->Vyrobce = m.fVyrobce, r->Model = m.fModel, r->Cena = m.fCena, r->Prutok = m.fPrutokDo;
        r->PolomerOd = m.fPolomerOd, r->PolomerDo = m.fPolomerDo, r->UhelOd = m.fUhelOd, r->UhelDo = m.fUhelDo;
        r->Polomer = ReprezentativniHodnota(m.fPolomerOd, m.fPolomerDo);
        r->UhelPostrikovace = uhel;
        r->Sekce = QString::fromUtf8(sekce);
        // Comes after the limits, the radius and the angle have been filled in, since it works on
        // all of them.
        r->ZkontrolujDataPodleLimitu();
        r->SetIdPrvku(P().VsechnyPrvky.DejVolneIdPrvku());
        P().VsechnyPrvky.Add(r, true);
        r->Changed(tTypZmeny::chPresun, 0, 0);
        return r;
    }
    // Takes both ends in plan coordinates, but the vertices are stored relative to the first end.
    // A pipe from (10, -6) to (4, 2) gets its origin at (10, -6) and its second vertex at (-6, 8).
    // The line the new element starts with is removed before this one is created.
    tZavlahaPotrubi* Trubka(const char* sekce, double prumer, double x1, double y1, double x2, double y2) {
        auto* t = new tZavlahaPotrubi(&P());
        t->X = x1, t->Y = y1;
        t->OdstranCary();
        const tVrchol v[2] = {{0, 0, 0}, {x2 - x1, y2 - y1, 0}};
        t->VytvorCaru(2, v, 0xF003);
        t->PrumerPotrubi = prumer;
        t->Sekce = QString::fromUtf8(sekce);
        t->PotlacitKotu = prumer < 1;  // the laterals without labels
        t->SetIdPrvku(P().VsechnyPrvky.DejVolneIdPrvku());
        P().VsechnyPrvky.Add(t, true);
        t->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return t;
    }
    // Sprinklers and couplings are added before the pipes, so each pipe finds both its ends
    // already in the project. The order also fixes the indexes the tests use afterwards.
    void Zahrada() {
        // section A: spray heads 4 m apart, quarter circles in the corners, halves on the edges
        const char* vr = "VR-10 výsuvný 10 cm s tryskou 15";
        // The sectors turn from the start angle towards the inside of the bed. The corner at (8,
        // 0) starts at 90 and spans 90, so it covers 90 to 180 degrees, up and to the left; the
        // middle head at (4, 0) covers 0 to 180.
        Postrikovac(vr, "A", 0, 0, 90, 0);
        Postrikovac(vr, "A", 4, 0, 180, 0);
        Postrikovac(vr, "A", 8, 0, 90, 90);
        Postrikovac(vr, "A", 0, 4, 90, 270);
        Postrikovac(vr, "A", 4, 4, 180, 180);
        Postrikovac(vr, "A", 8, 4, 90, 180);
        // section B: rotors 8 m apart
        const char* pr = "PR-100 rotační";
        Postrikovac(pr, "B", 14, -2, 90, 0);
        Postrikovac(pr, "B", 14, 6, 180, 270);
        Postrikovac(pr, "B", 14, 14, 90, 270);
        Postrikovac(pr, "B", 22, -2, 90, 90);
        Postrikovac(pr, "B", 22, 6, 180, 90);
        Postrikovac(pr, "B", 22, 14, 90, 180);
        // The coupling of A sits between its two rows and joins two laterals and one main. The one
        // at (10, -6) belongs to no section and feeds both mains.
        auto* ka = Pridej<tZavlahaSpojka>(4, 2);
        ka->Sekce = QStringLiteral("A");
        auto* kb = Pridej<tZavlahaSpojka>(18, -4);
        kb->Sekce = QStringLiteral("B");
        Pridej<tZavlahaSpojka>(10, -6);
        // Only the first entry names std::array; the element type is deduced from it and the other
        // braces follow. Section A gets four runs of 4 m and two of 2 m, 20 m in all.
        for (auto [x1, y1, x2, y2] : {std::array{0., 0., 4., 0.},
                                      {4., 0., 8., 0.},
                                      {0., 4., 4., 4.},
                                      {4., 4., 8., 4.},
                                      {4., 2., 4., 0.},
                                      {4., 2., 4., 4.}})
            Trubka("A", 0.75, x1, y1, x2, y2);
        for (auto [x1, y1, x2, y2] : {std::array{14., -2., 14., 6.},
                                      {14., 6., 14., 14.},
                                      {22., -2., 22., 6.},
                                      {22., 6., 22., 14.},
                                      {18., -4., 14., -2.},
                                      {18., -4., 22., -2.}})
            Trubka("B", 0.75, x1, y1, x2, y2);
        // The mains have no section, so the summaries list them in a group of their own with an
        // empty name.
        Trubka("", 1, 10, -6, 4, 2);
        Trubka("", 1, 10, -6, 18, -4);
        P().OznaceniZavlah.PridejBarvuSekce(QStringLiteral("A"), 0xFF2E8B57);
        P().OznaceniZavlah.PridejBarvuSekce(QStringLiteral("B"), 0xFF1E64C8);
        P().OznaceniZavlah.PostrikovacSekce = true;
        // a gas main along the top, its zone shown
        auto* plyn = new tIngSite(&P());
        plyn->Typ = 3;
        plyn->X = -4, plyn->Y = 19;
        plyn->OdstranCary();
        const tVrchol v[2] = {{0, 0, 0}, {34, 0, 0}};
        plyn->VytvorCaru(2, v, 0xF001);
        plyn->SetIdPrvku(P().VsechnyPrvky.DejVolneIdPrvku());
        P().VsechnyPrvky.Add(plyn, true);
        P().Vykres.OchrannaPasma.ZobrazitOchrannaPasma = true;
    }
};

TEST_F(IrrigationGardenTest, TheSummariesCountPiecesPerTypeLengthsPerDiameterAndSections) {
    Zahrada();
    tZavlahySouhrnPostrikovacu s;
    tZavlahySouhrnVsechPotrubi t;
    tZavlahySouhrnVsechSekci k;
    // One pass fills all three summaries. Sprinklers are grouped by section and model, pipes by
    // section and diameter.
    SestavSouhrnZavlah(P().VsechnyPrvky, &s, &t, &k, tViditelnostPrvkuSouhrnu::Vse);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s[0].Sekce, QStringLiteral("A"));
    EXPECT_EQ(s[0].Vyrobce, QString::fromUtf8("Vodník"));
    EXPECT_EQ(s[0].Pocet(), 6);
    EXPECT_EQ(s[1].Sekce, QStringLiteral("B"));
    EXPECT_EQ(s[1].Model, QString::fromUtf8("PR-100 rotační"));
    EXPECT_EQ(s[1].Pocet(), 6);
    // Rows come sorted by section, the empty name first. The mains give hypot(6, 8) = 10 plus
    // hypot(8, 2), about 18.25 m; B gives four runs of 8 m plus two slanted ones, about 40.94 m.
    struct {
        const char* sekce;
        double prumer, delka;
    } const potrubi[] = {{"", 1, 10 + std::hypot(8, 2)}, {"A", 0.75, 20}, {"B", 0.75, 32 + 2 * std::hypot(4, 2)}};
    ASSERT_EQ(t.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].Sekce, QString::fromUtf8(potrubi[i].sekce));
        EXPECT_EQ(t[i].PrumerPotrubi, potrubi[i].prumer);
        EXPECT_NEAR(t[i].Delka(), potrubi[i].delka, 1e-9) << i;
    }
    ASSERT_EQ(k.Count(), 3);
    // The group without a section holds only the mains, hence pipe length but no sprinklers.
    EXPECT_EQ(k[0].PocetPostrikovacuCelkem(), 0);
    EXPECT_NEAR(k[0].DelkaPotrubi(), potrubi[0].delka, 1e-9);
    EXPECT_EQ(k[1].PocetPostrikovacuCelkem(), 6);
    EXPECT_NEAR(k[1].PrutokCelkem(), 6 * 1.05, 1e-9);
    EXPECT_NEAR(k[2].PrutokCelkem(), 6 * 1.8, 1e-9);
    // The maximum is that of the most demanding section, 6 × 1.8 = 10.8, not the 17.1 that both
    // sections would draw together.
    EXPECT_NEAR(k.DejMaxPrutok(), 6 * 1.8, 1e-9);
    // every pipe end lies on a sprinkler or a coupling
    for (tZavlahaPotrubi* p : Prvky<tZavlahaPotrubi>()) {
        // An end that is joined holds the positive id of its neighbour.
        EXPECT_GT(p->Propojeni[0], 0);
        EXPECT_GT(p->Propojeni[1], 0);
    }
    // the junctions of three pipes hide; the sections come out of the list
    QStringList sekce;
    P().DejNazvySekciZavlah(sekce, false);
    // Here the empty name comes last, unlike in the summaries, where it is first.
    EXPECT_EQ(sekce, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QString()}));
    // ignoring sections: one row per model, one section
    tZavlahySouhrnVsechSekci jedna;
    // Has to be set before the summary is built. The other two summaries are not wanted and are
    // passed as null.
    jedna.IgnorovatSekce = true;
    SestavSouhrnZavlah(P().VsechnyPrvky, nullptr, nullptr, &jedna, tViditelnostPrvkuSouhrnu::Vse);
    ASSERT_EQ(jedna.Count(), 1);
    EXPECT_EQ(jedna[0].PocetPostrikovacuCelkem(), 12);
}

TEST_F(IrrigationGardenTest, ATreeInTheGasLinesZoneIsFlaggedAndThePlanShowsTheNetwork) {
    // The delivered plant databank, so the trees draw.
    QTemporaryDir banka;
    // The databank is opened from a copy in a temporary folder, so the delivered file stays
    // untouched. The folder is declared before the databank and is therefore removed only after
    // the databank has been destroyed.
    const QString cesta = banka.filePath(QStringLiteral("Dreviny.dat"));
    ASSERT_TRUE(WriteFileBytes(cesta, ReadTestFile(BuildBasePath(QStringLiteral("Data/Dreviny.dat")))));
    auto dreviny = std::make_unique<tDreviny>(cesta);
    InstalujPrvkyRostlin();
    InstalujRostlinneSluzbyProjektu(dreviny.get());
    FakeRostliny().fBanka = dreviny.get();
    InstalujSluzbyRostlin(&FakeRostliny());
    // Declared after the databank, so it runs before the databank is freed and no service is left
    // pointing at it.
    const auto uklid = qScopeGuard([] {
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        InstalujRostlinneSluzbyProjektu(nullptr);
    });
    // Stops at the first lime in the databank; -1 means none was found and ends the test below.
    int lipa = -1;
    for (int i = 0; i < dreviny->PocetPolozekCelkem() && lipa < 0; ++i)
        if (DrevinaLatinName(*dreviny->RStrom_P(i)).startsWith(QStringLiteral("Tilia"))) lipa = i;
    ASSERT_GE(lipa, 0);
    Zahrada();
    // The tree refers to its species by the index in the databank. The bit set in Par asks for the
    // zone check, and announcing the change runs it, so the result can be read right after this
    // returns.
    auto strom = [&](double x, double y) {
        auto* t = new tRostlina(&P());
        t->X = x, t->Y = y;
        t->r->Rost = int16_t(lipa);
        t->r->Vek = 10;
        t->r->Par |= tRostlinaObj::kKontrolovat;
        t->SetIdPrvku(P().VsechnyPrvky.DejVolneIdPrvku());
        P().VsechnyPrvky.Add(t, true);
        t->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return t;
    };
    tRostlina* vPasmu = strom(9, 18.2);  // 0.8 m from the gas main, whose zone is 1 m
    // Lies 4 m from the main, and still 1.5 m from it when the line is moved to 21.5 further down,
    // so it stays outside the 1 m zone throughout.
    tRostlina* mimo = strom(-2, 23);
    EXPECT_TRUE(vPasmu->r->Par & tRostlinaObj::kKontrolaSelhala);
    EXPECT_FALSE(mimo->r->Par & tRostlinaObj::kKontrolaSelhala);
    // Returns how many elements fail: one of the two trees.
    EXPECT_EQ(P().ZkontrolujVsechnyPrvky(), 1);
    tWhoAmi info;
    vPasmu->WhoAmI(&info, &P());
    EXPECT_TRUE(info.Info1.contains(QString::fromUtf8("porušuje ochranná pásma"))) << info.Info1.toStdString();
    // The gas main moved away: the tree is sound again.
    tIngSite* plyn = Prvky<tIngSite>().front();
    plyn->Y = 21.5;
    // The tree itself is not touched. Announcing the move of the line is enough to have the trees
    // checked again; at 21.5 the distance is 3.3 m.
    plyn->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_FALSE(vPasmu->r->Par & tRostlinaObj::kKontrolaSelhala);
    // Moved back so that the violation returns, and the pictures below show it too.
    plyn->Y = 19;
    plyn->Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_TRUE(vPasmu->r->Par & tRostlinaObj::kKontrolaSelhala);

    P().Deselect(&V());
    V().Platno.PosunX = 12;
    V().Platno.PosunY = 8;
    V().NastavMeritko(90);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    UlozSnimek(*O().centralWidget(), QStringLiteral("irrigation_garden.png"));
    // the selected sprinkler shows its reach and handles
    tZavlahaPostrikovac* r = Prvky<tZavlahaPostrikovac>()[1];
    P().Select(r, &V(), true);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    UlozSnimek(*O().centralWidget(), QStringLiteral("irrigation_garden_selected.png"));
    // Covers the whole test, drawing included, because the fake user was reset in SetUp.
    EXPECT_EQ(FakeUser().fErrors, QStringList());
}

}  // namespace
