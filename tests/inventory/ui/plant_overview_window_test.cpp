// The plant overview of a project: the project's plant filter (heights from
// the entered sizes, ages, value sets that accept all when empty, name lines
// with headings), the list sorted by Latin name in Czech collation ("ch"
// after "h"), the ten cells and the tab-separated copy, the window following
// the project, and the filter dialog reading metres, reporting a bad age and
// loading prepared name lists.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

#include "elements/plants/group_planting.h"
#include "inventory/plant_overview.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "inventory/ui/plant_overview_window.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "platform/clipboard.h"
#include "support/fake_clipboard.h"
#include "support/fake_plant_services.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

/// A bank whose Latin names test the Czech order, and a project owning the plants added to it.
struct tPrehledZahrada {
    // Members are destroyed in reverse order: the project with its plants first, then the bank,
    // then this directory, so the bank's file outlives the bank that was opened from it.
    QTemporaryDir dir;
    std::unique_ptr<tDreviny> bank;
    tProjekt pr;
    // Writes a bank of six plants to a file and opens it as the code under test would. The numbers
    // given to TestPlant run from 1 to 6, while plants refer to the bank by position from 0, as
    // the enum below does.
    tPrehledZahrada() {
        std::vector<tDrevina> z;
        const char* const nazvy[] = {"Ilex aquifolium", "Chamaecyparis lawsoniana",
                                     "Hedera helix",    "Picea abies",
                                     "Picea omorika",   "Acer campestre"};
        uint16_t c = 1;
        for (const char* n : nazvy) z.push_back(TestPlant(c++, 0, n));
        const QString path = dir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(path, TestBankBytes(z));
        bank = std::make_unique<tDreviny>(path);
        FakeRostliny().fBanka = bank.get();
        InstalujSluzbyRostlin(&FakeRostliny());
    }
    // The body runs before any member is destroyed, so the services no longer point to the bank by
    // the time the project and the bank go.
    ~tPrehledZahrada() {
        FakeRostliny().fBanka = nullptr;
        InstalujSluzbyRostlin(nullptr);
    }
    // Sizes are in centimetres and the width is half the height by integer division, so a plant
    // 1500 high is 750 wide. Cases that filter by width or by the default age of 10 depend on both
    // rules.
    template <class T>
    T* Pridej(int16_t rost, int16_t vyska, int16_t vek = 10) {
        auto* e = new T(&pr);
        e->r->Rost = rost;
        e->r->Vyska = vyska;
        e->r->Sirka = int16_t(vyska / 2);
        e->r->Vek = vek;
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, e, true, ok);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return e;
    }
    // Row 0 of Bunka is the header, so the plants are rows 1 to the number of items, and column 1
    // holds the Latin name. The names come in displayed order, which lets one comparison check
    // both the selection and the sorting.
    QStringList Nazvy(const tPrehledRostlinProjektu& p) const {
        QStringList l;
        for (int r = 1; r <= int(p.Polozky().size()); ++r) l << p.Bunka(r, 1);
        return l;
    }
};

// Positions in the bank, counted from 0. The order must stay that of the names in the
// tPrehledZahrada constructor; a name inserted there without its constant here would shift every
// plant after it.
enum : int16_t { kIlex, kChamaecyparis, kHedera, kPiceaAbies, kPiceaOmorika, kAcer };

}  // namespace

// Only the sign of the result matters. By character codes "Chamaecyparis" would come before both
// "Cornus" and "Hedera". The last pair shows that "ř" is a letter of its own after "r": were it
// compared as a plain "r", "Re" would come before "Ro" and the order would turn round.
TEST(PlantOverview, CzechCollationPutsChAfterH) {
    EXPECT_GT(PorovnejCesky(QStringLiteral("Chamaecyparis"), QStringLiteral("Hedera")), 0);
    EXPECT_LT(PorovnejCesky(QStringLiteral("Chamaecyparis"), QStringLiteral("Ilex")), 0);
    EXPECT_LT(PorovnejCesky(QStringLiteral("Cornus"), QStringLiteral("Chamaecyparis")), 0);
    EXPECT_LT(PorovnejCesky(QString::fromUtf8("Rosa"), QString::fromUtf8("Řebříček")), 0);
}

TEST(PlantOverview, ListsVisiblePlantsSortedByLatinNameInCzechOrder) {
    tPrehledZahrada g;
    g.Pridej<tRostlina>(kIlex, 300);
    g.Pridej<tRostlina>(kChamaecyparis, 500);
    g.Pridej<tRadovaVysadba>(kHedera, 100);
    g.Pridej<tSkupina>(kAcer, 800);
    // The flag is set after the plant is already in the project, but before Sestav reads it, so
    // the overview still leaves the plant out.
    g.Pridej<tRostlina>(kPiceaAbies, 2000)->r->Par |= tRostlinaObj::kNezahrnovatDoSeznamu;
    tPrehledRostlinProjektu p;
    p.Sestav(g.pr, false, g.bank.get());
    EXPECT_EQ(p.Celkem(), 4);  // the excluded plant is not even counted
    EXPECT_EQ(g.Nazvy(p),
              (QStringList{"Acer campestre", "Hedera helix", "Chamaecyparis lawsoniana", "Ilex aquifolium"}));
    // Column 6 tells the kind of planting: the hedera in row 2 is a row planting, the maple in row
    // 1 a group, and the single plant in row 3 has an empty cell.
    EXPECT_EQ(p.Bunka(2, 6), QString::fromUtf8("Ř"));
    EXPECT_EQ(p.Bunka(1, 6), QStringLiteral("S"));
    EXPECT_EQ(p.Bunka(3, 6), QString());
    EXPECT_EQ(p.Bunka(1, 0), QStringLiteral("1"));
    EXPECT_EQ(p.Bunka(0, 8), QString::fromUtf8("Nákupní specifikace"));
}

TEST(PlantOverview, FilterTestsSizesAgesValueSetsAndNames) {
    tPrehledZahrada g;
    // The four plants as height, width and age: the holly 0, 0, 10; Picea abies 1500, 750, 30;
    // Picea omorika 600, 300, 12; the maple 900, 450, 40. The expected lists below follow from
    // these numbers.
    g.Pridej<tRostlina>(kIlex, 0);
    g.Pridej<tRostlina>(kPiceaAbies, 1500, 30);
    g.Pridej<tRostlina>(kPiceaOmorika, 600, 12);
    auto* javor = g.Pridej<tRostlina>(kAcer, 900, 40);
    // Only the maple gets an inventory value. The other three stay at 0, which the filter treats
    // as a value of its own, so that case 0 finds exactly them.
    javor->r->InventarizaceProZapis().SadHodnota = 3;
    tRostlinyFiltr& f = g.pr.RostlinyFiltr;
    tPrehledRostlinProjektu p;

    // Each case sets its conditions on an emptied filter and lists the names that pass, in Czech
    // order. Limits are inclusive: a width up to 300 keeps Picea omorika at exactly 300, and also
    // the holly, whose width is 0. Ages 11 to 35 keep 12 and 30 and drop 10 and 40.
    struct tPripad {
        const char* Popis;
        std::function<void(tRostlinyFiltr&)> Nastav;
        QStringList Ocekavane;
    } const pripady[] = {
        {"height from 1 cm drops the plant without a height",
         [](tRostlinyFiltr& f) { f.VyskaOd = 1; },
         {"Acer campestre", "Picea abies", "Picea omorika"}},
        {"height range",
         [](tRostlinyFiltr& f) { f.VyskaOd = 500, f.VyskaDo = 1000; },
         {"Acer campestre", "Picea omorika"}},
        {"width up to", [](tRostlinyFiltr& f) { f.SirkaDo = 300; }, {"Ilex aquifolium", "Picea omorika"}},
        {"age range", [](tRostlinyFiltr& f) { f.VekOd = 11, f.VekDo = 35; }, {"Picea abies", "Picea omorika"}},
        {"a value set", [](tRostlinyFiltr& f) { f.SadHodnoty.set(3); }, {"Acer campestre"}},
        {"the not-assessed value",
         [](tRostlinyFiltr& f) { f.SadHodnoty.set(0); },
         {"Ilex aquifolium", "Picea abies", "Picea omorika"}},
        {"a name prefix under a heading",
         [](tRostlinyFiltr& f) { f.Nazvy = QStringLiteral("--- Jehličnany ---\n; poznámka\n  Pic  \n\n"); },
         {"Picea abies", "Picea omorika"}},
        {"a whole name", [](tRostlinyFiltr& f) { f.Nazvy = QStringLiteral("Picea omorika"); }, {"Picea omorika"}},
        {"headings alone are no condition",
         [](tRostlinyFiltr& f) { f.Nazvy = QStringLiteral("-Picea\n;Acer"); },
         {"Acer campestre", "Ilex aquifolium", "Picea abies", "Picea omorika"}},
    };
    const tRostlinyFiltr prazdny;
    for (const tPripad& c : pripady) {
        // The filter belongs to the project and lives through the whole loop; without this reset
        // the conditions of earlier cases would add up.
        f.Assign(&prazdny);
        c.Nastav(f);
        p.Sestav(g.pr, true, g.bank.get());
        EXPECT_EQ(g.Nazvy(p), c.Ocekavane) << c.Popis;
        // The total is counted before the filter, so it stays 4 however few plants pass.
        EXPECT_EQ(p.Celkem(), 4) << c.Popis;
        // The conditions are still set in the project here; the second argument alone decides
        // whether they apply.
        p.Sestav(g.pr, false, g.bank.get());
        EXPECT_EQ(p.Polozky().size(), 4u) << c.Popis;  // off: everything
    }
}

TEST(PlantOverview, CopyGivesTabbedRowsEndedByCrLf) {
    tPrehledZahrada g;
    tPrehledRostlinProjektu p;
    p.Sestav(g.pr, false, g.bank.get());
    const QString hlavicka = QString::fromUtf8(
        "Číslo\tVědecký název\tNárodní název\tPočet\tVýška\tŠířka\tTyp\tVrstva\tNákupní specifikace\tKomentář\r\n");
    // A project without plants still gives the header line with its line end, not an empty text.
    EXPECT_EQ(p.TextProSchranku(), hlavicka);
    auto* e = g.Pridej<tRostlina>(kHedera, 250);
    // The purchase specification is kept in the plant data and the comment in the element itself,
    // so the two cells are filled from different objects.
    e->r->SpeficikaceNakupovanychRostlin = QStringLiteral("K9");
    e->KomentarKPrvku = QStringLiteral("u plotu");
    p.Sestav(g.pr, false, g.bank.get());
    const QStringList radky = p.TextProSchranku().split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), 3);  // header, the row, and the empty rest after the last CR LF
    const QStringList bunky = radky[1].split(QLatin1Char('\t'));
    ASSERT_EQ(bunky.size(), 10);
    EXPECT_EQ(bunky[1], QStringLiteral("Hedera helix"));
    EXPECT_EQ(bunky[3], QStringLiteral("1"));
    // The height of 250 cm is shown in metres with two decimals. The expected text is made by the
    // default locale, so the test holds with a decimal comma as well as a point.
    EXPECT_EQ(bunky[4], QLocale().toString(2.5, 'f', 2));
    EXPECT_EQ(bunky[8], QStringLiteral("K9"));
    EXPECT_EQ(bunky[9], QStringLiteral("u plotu"));
    EXPECT_TRUE(radky[2].isEmpty());
}

TEST(PlantOverviewWindow, FollowsTheProjectFiltersAndCopies) {
    tPrehledZahrada g;
    g.Pridej<tRostlina>(kIlex, 300);
    g.Pridej<tRostlina>(kPiceaAbies, 1500);
    FakeUser().Reset();
    TRostlinyPrehledForm w(QString{});
    w.Nastav(&g.pr, nullptr);
    EXPECT_EQ(w.Grid->rowCount(), 2);
    EXPECT_EQ(w.eProslo->text(), QStringLiteral("2 / 2"));
    // Writing to the project's filter does not touch the window; the check box in the next step
    // makes it build the list again.
    g.pr.RostlinyFiltr.VyskaOd = 1000;
    w.eFiltrovat->setChecked(true);
    EXPECT_EQ(w.Grid->rowCount(), 1);
    EXPECT_EQ(w.eProslo->text(), QStringLiteral("1 / 2"));
    // Grid rows count from 0 because its header is separate, unlike the rows of Bunka, where 0 is
    // the header.
    EXPECT_EQ(w.Grid->item(0, 1)->text(), QStringLiteral("Picea abies"));
    // a new plant shows after the project's next operation
    g.Pridej<tRostlina>(kPiceaOmorika, 1200);
    // Sleduj compares the project's operation number with the one it last saw. The number has not
    // moved, so the new spruce is not listed yet although it passes the filter with 1200.
    w.Sleduj();
    EXPECT_EQ(w.Grid->rowCount(), 1);
    g.pr.CisloPosledniOperace++;
    w.Sleduj();
    EXPECT_EQ(w.Grid->rowCount(), 2);
    // The copy takes the filtered list: the holly, 300 high, is below the limit of 1000 and must
    // not reach the clipboard.
    w.Kopirovat();
    EXPECT_TRUE(Clipboard().Text().contains(QStringLiteral("Picea omorika")));
    EXPECT_FALSE(Clipboard().Text().contains(QStringLiteral("Ilex")));
    w.Grid->setCurrentCell(1, 0);
    EXPECT_EQ(w.lVek->text(), QStringLiteral("10"));
    w.show();
    // The window needs its pending events handled after show, so that the layout is settled before
    // it is checked and pictured.
    QApplication::processEvents();
    KontrolaRozvrzeni(w);
    UlozSnimek(w, QStringLiteral("plant_overview.png"));
    // With no current cell the details under the list must be emptied, not left showing the last
    // plant.
    w.Grid->setCurrentCell(-1, -1);
    EXPECT_EQ(w.lVek->text(), QString());
}

TEST(PlantOverviewWindow, FilterDialogReadsMetresAndReportsABadAge) {
    tProjekt pr;
    pr.RostlinyFiltr.VyskaOd = 150;
    pr.RostlinyFiltr.DidHodnoty.set(2);
    pr.RostlinyFiltr.Nazvy = QStringLiteral("Acer");
    FakeUser().Reset();
    TRostlinyFiltrForm d(QString{});
    d.Nastav(&pr);
    // The project keeps centimetres and the dialog shows metres, 150 as 1.5. A limit of 0 means
    // none and is shown as an empty field.
    EXPECT_EQ(d.eVyskaOd->text(), QLocale().toString(1.5));
    EXPECT_EQ(d.eVyskaDo->text(), QString());
    // The position of an item in the list is the number of its bit in the value set.
    EXPECT_EQ(d.eDidHodnoty->item(2)->checkState(), Qt::Checked);
    EXPECT_FALSE(d.pnPripravene->isVisibleTo(&d));  // no prepared lists
    d.show();
    QApplication::processEvents();
    KontrolaRozvrzeni(d);
    UlozSnimek(d, QStringLiteral("plant_overview_filter.png"));
    // Size fields accept an expression: 2*3 is 6 m, stored as 600.
    d.eVyskaDo->setText(QStringLiteral("2*3"));
    d.eSirkaOd->setText(QLocale().toString(0.75));
    d.eSadHodnoty->item(1)->setCheckState(Qt::Checked);
    d.eVekOd->setText(QStringLiteral("x"));
    // All fields are read before any is written. The bad age stops the whole step, so the valid
    // height stays out of the project too and the dialog remains open.
    d.OkClick();
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(pr.RostlinyFiltr.VyskaDo, 0);  // nothing written
    d.eVekOd->setText(QStringLiteral("5"));
    d.OkClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // A field the user did not touch must survive the way to metres and back unchanged.
    EXPECT_EQ(pr.RostlinyFiltr.VyskaOd, 150);
    EXPECT_EQ(pr.RostlinyFiltr.VyskaDo, 600);
    EXPECT_EQ(pr.RostlinyFiltr.SirkaOd, 75);
    EXPECT_EQ(pr.RostlinyFiltr.VekOd, 5);
    EXPECT_TRUE(pr.RostlinyFiltr.SadHodnoty.test(1));
    EXPECT_EQ(pr.RostlinyFiltr.SadHodnoty.count(), 1u);
    // clearing asks and changes only the dialog
    FakeUser().fAnswers = {1};
    d.VymazatClick();
    EXPECT_TRUE(d.eNazvy->toPlainText().isEmpty());
    EXPECT_TRUE(d.eVyskaDo->text().isEmpty());
    // The dialog is emptied but OK was not pressed, so the project keeps its name line.
    EXPECT_EQ(pr.RostlinyFiltr.Nazvy, QStringLiteral("Acer"));
}

TEST(PlantOverviewWindow, PreparedListsAreAddedUnderTheirHeading) {
    QTemporaryDir dir;
    WriteTestFile(dir.filePath(QStringLiteral("Jehličnany.txt")), QByteArray("Picea\nPinus\n"));
    WriteTestFile(dir.filePath(QStringLiteral("Duby.txt")), QByteArray("Quercus\n"));
    // Only text files are offered; this one must not appear among the choices.
    WriteTestFile(dir.filePath(QStringLiteral("jine.dat")), QByteArray("Acer\n"));
    tProjekt pr;
    pr.RostlinyFiltr.Nazvy = QStringLiteral("Acer");
    FakeUser().Reset();
    TRostlinyFiltrForm d(dir.path());
    d.Nastav(&pr);
    ASSERT_TRUE(d.pnPripravene->isVisibleTo(&d));
    ASSERT_EQ(d.ePripravene->count(), 3);  // the empty choice and two lists
    EXPECT_EQ(d.ePripravene->itemText(1), QStringLiteral("Duby"));
    // Without the adding box ticked, a chosen list replaces the text, so the project's "Acer"
    // disappears. The heading starts with a dash, which the filter skips as no condition.
    d.VyberPripravenySeznam(QString::fromUtf8("Jehličnany"));
    EXPECT_EQ(d.eNazvy->toPlainText(), QString::fromUtf8("--- Jehličnany ---\nPicea\nPinus"));
    d.ePridavat->setChecked(true);
    d.VyberPripravenySeznam(QStringLiteral("Duby"));
    EXPECT_EQ(d.eNazvy->toPlainText(), QString::fromUtf8("--- Jehličnany ---\nPicea\nPinus\n--- Duby ---\nQuercus"));
    // No such file exists: one warning naming the file is expected.
    d.VyberPripravenySeznam(QStringLiteral("Buky"));
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Soubor s filtrem \"")));
    EXPECT_TRUE(FakeUser().fWarnings[0].endsWith(QString::fromUtf8("Buky.txt\" nebyl nalezen.")));
}
