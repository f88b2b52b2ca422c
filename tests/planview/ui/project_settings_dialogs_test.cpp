// The project's settings dialogs under the offscreen platform: the drawing
// settings show and write the project's settings (GPS, rounding, hatching
// switch), refuse a bad number, open on the page of the view, follow typing
// and factory reset, and save and load the defaults for new projects; the
// colour-mode previews; the protection zones, value grades and standard
// symbols work on copies that OK writes back; the list of all elements
// chooses, sorts and keeps its settings only on OK.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "document/project.h"
#include "document/project_services.h"
#include "planview/ui/drawing_settings_dialog.h"
#include "planview/ui/element_list_dialog.h"
#include "planview/ui/grid_dialog.h"
#include "planview/ui/project_dialogs.h"
#include "planview/ui/project_display_dialogs.h"
#include "core/number_format.h"
#include "platform/errors.h"
#include "support/cpu_time.h"
#include "support/dialog_test_steps.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"
#include "../view_fixture.h"

namespace {

// Each test gets a fresh project of its own, while the fake user is shared, so answers and
// warnings left by an earlier test are dropped first.
class NastaveniProjektu : public ::testing::Test {
protected:
    void SetUp() override { FakeUser().Reset(); }
    tProjekt P;
};

TEST_F(NastaveniProjektu, OkWritesTheDialogIntoTheProjectAndTellsWhenRoundingChanged) {
    // Zero latitude and longitude stand for a site without a position: the edit stays empty, and
    // the S-JTSK field shows a question mark instead of a computed point.
    P.Vykres.GpsPoziceSirka = 0;
    P.Vykres.GpsPoziceDelka = 0;
    P.Vykres.ZobrazeneSrafovaniXXX = 7;  // any value of 0 or more shows as checked
    TNastaveniForm f;
    f.Nastav(&P, 1012, tTypOkna::toPudorys);
    EXPECT_EQ(f.eGpsPoziceSirka->text(), "");
    EXPECT_EQ(f.eSouradniceJtsk->text(), "?");
    EXPECT_EQ(f.eKonvergenceJtsk->text(), "");
    EXPECT_TRUE(f.xZobrazitSrafovani->isChecked());
    EXPECT_TRUE(f.xRealna0->isChecked() != P.Vykres.Realna);

    // The values are typed as a user might enter them: spaces around the age are ignored, the
    // month list counts from 0 so index 8 is stored as 9, and an angle may be degrees and minutes
    // or a decimal with a comma.
    f.xStari->setText(" 35 ");
    f.xAktMesic->setCurrentIndex(8);
    f.eGpsPoziceSirka->setText(QString::fromUtf8("N 50° 5' 0\""));
    f.eGpsPoziceDelka->setText(QString::fromUtf8("14,5"));
    // The S-JTSK coordinates follow the two position edits at once, before OK.
    EXPECT_TRUE(f.eSouradniceJtsk->text().startsWith("Y="));
    f.ePoznamky->setPlainText("Pozor na kabel");
    f.aOkExecute();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(P.Vykres.Stari, 35);
    EXPECT_EQ(P.Vykres.AktMesic, 9);
    EXPECT_NEAR(P.Vykres.GpsPoziceSirka, 50 + 5.0 / 60, 1e-9);
    EXPECT_DOUBLE_EQ(P.Vykres.GpsPoziceDelka, 14.5);
    // The checkbox knows just on and off, so the former 7 is not kept: a checked box is written as
    // 0.
    EXPECT_EQ(P.Vykres.ZobrazeneSrafovaniXXX, 0);
    EXPECT_EQ(P.Vykres.Poznamky, "Pozor na kabel");
    // The caller reads AktualizovatPrvky to learn whether elements need recomputing. Nothing about
    // rounding changed in this first round, so it stays false although other settings did.
    EXPECT_FALSE(f.AktualizovatPrvky);

    TNastaveniForm g;
    g.Nastav(&P, 1012, tTypOkna::toPudorys);
    // The switch is inverted relative to the project, which makes it a real change whatever the
    // default is. The threshold is an expression too, 2*5.5 = 11.
    g.eZaokrouhlovaniZaokrouhlovat->setChecked(!P.Vykres.ZaokrouhlovaniRostlin.Zaokrouhlovat);
    g.eZaokrouhlovaniHranice[0]->setText("2*5.5");
    g.aOkExecute();
    EXPECT_TRUE(g.AktualizovatPrvky);
    EXPECT_DOUBLE_EQ(P.Vykres.ZaokrouhlovaniRostlin.Nastaveni[0].HodnotaOd, 11);
}

// The valid age 99 is entered together with a bad outline thickness. The project must still hold
// the old age after the refusal, so no value may be stored until every edit has been read.
TEST_F(NastaveniProjektu, ABadNumberKeepsTheDialogOpenAndTheProjectUnchanged) {
    const int16_t stari = P.Vykres.Stari;
    TNastaveniForm f;
    f.Nastav(&P, 1012, tTypOkna::toPudorys);
    f.xStari->setText("99");
    f.xTloustkaObrysu3D->setText("abc");
    EXPECT_THROW(f.aOkExecute(), tQuvError);
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(P.Vykres.Stari, stari);
}

// Command 1012 opens the page that suits the view: plan settings for the terrain view, 3D for
// perspective, the general page for the print layout. Commands 1030 and 1048 open the general page
// in the views tried here. Pages are compared by object name, so reordering the tabs does not
// break the test.
TEST_F(NastaveniProjektu, TheOpeningPageFollowsTheCommandAndTheView) {
    struct {
        int Kod;
        tTypOkna Typ;
        const char* Stranka;
    } const pripady[] = {{1012, tTypOkna::toTeren, "pgPudorys"},
                         {1012, tTypOkna::toPerspektiva, "pg3D"},
                         {1012, tTypOkna::toRozvrzeniTisku, "pgObecne"},
                         {1030, tTypOkna::toPudorys, "pgObecne"},
                         {1048, tTypOkna::toAxonometrie, "pgObecne"}};
    for (const auto& c : pripady) {
        TNastaveniForm f;
        f.Nastav(&P, c.Kod, c.Typ);
        f.show();
        EXPECT_EQ(f.Stranky->currentWidget()->objectName(), c.Stranka) << c.Kod;
        f.close();
    }
}

// The sky pictures are stored from 0 but named from 1, so 29 is the last of the 30 entries and
// reads as number 30.
TEST_F(NastaveniProjektu, TheSkyAndRoundingPagesShowTheirSettings) {
    P.Vykres.OblohaNebe = 29;
    P.Vykres.ZaokrouhlovaniRostlin.Nastaveni[0].HodnotaOd = 0;  // no threshold: an empty edit
    P.Vykres.ZaokrouhlovaniRostlin.Nastaveni[1].HodnotaOd = 50;
    TNastaveniForm f;
    f.Nastav(&P, 1012, tTypOkna::toPudorys);
    f.show();
    EXPECT_EQ(f.xOblohaNebe->count(), 30);
    EXPECT_EQ(f.xOblohaNebe->currentText(), QString::fromUtf8("snímek č. 30"));
    EXPECT_EQ(f.eZaokrouhlovaniHranice[0]->text(), "");
    EXPECT_EQ(f.eZaokrouhlovaniHranice[1]->text(), "50");
    f.Stranky->setCurrentWidget(f.pgObloha);
    UlozSnimek(f, "nastaveni_projektu_obloha.png");
    f.Stranky->setCurrentWidget(f.pgPocitaniRostlin);
    UlozSnimek(f, "nastaveni_projektu_pocitani.png");
    KontrolaRozvrzeni(f);
}

TEST_F(NastaveniProjektu, TypingTheAgeChoosesRealSizeAndFactoryResetEmptiesTheNotes) {
    P.Vykres.Realna = false;
    P.Vykres.Poznamky = "stare";
    P.Vykres.PoznamkyZobrazitPoOtevreni = false;
    TNastaveniForm f;
    f.Nastav(&P, 1030, tTypOkna::toPudorys);
    EXPECT_TRUE(f.xRealna0->isChecked());  // filling does not switch
    f.xStari->setFocus();
    // The signal is emitted by hand because setText raises only textChanged. The switch to real
    // size hangs on textEdited, which Qt sends for the user's typing, and that is why filling the
    // dialog leaves the other radio button checked.
    f.xStari->textEdited("12");
    EXPECT_TRUE(f.xRealna1->isChecked());
    // The factory reset asks first, and this queued answer lets it go on.
    FakeUser().fAnswers = {1};
    f.aTovarniNastaveniExecute();
    EXPECT_EQ(f.ePoznamky->toPlainText(), "");
    EXPECT_TRUE(f.ePoznamkyZobrazitPoOtevreni->isChecked());
    EXPECT_EQ(P.Vykres.Poznamky, "stare");  // only OK changes the project
}

// Stands in for the program's settings service and names the folder where the defaults for new
// projects are kept.
class tSlozkaDat : public iNastaveniProjektu {
public:
    QString fSlozka;
    QString SlozkaDat() const override { return fSlozka; }
};

// The defaults go to a temporary folder, so the test neither reads nor changes the defaults of the
// machine it runs on.
TEST_F(NastaveniProjektu, DefaultsAreSavedToProjektDatAndLoadedBack) {
    QTemporaryDir d;
    tSlozkaDat slozka;
    slozka.fSlozka = d.path();
    InstalujNastaveniProjektu(&slozka);
    TNastaveniForm f;
    f.Nastav(&P, 1012, tTypOkna::toPudorys);
    FakeUser().fAnswers = {1};
    // Loading before anything was saved gives a warning, not an exception, and the dialog can be
    // used further.
    f.aNacistVychoziExecute();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Žádné výchozí nastavení dosud nebylo uloženo."));
    f.xPomerna->setText("44");
    f.ePoznamky->setPlainText("vychozi");
    f.aUlozitVychoziExecute();
    EXPECT_TRUE(QFileInfo::exists(d.filePath("Projekt.dat")));
    // The edit is moved away from the saved 44, so that finding 44 after the load proves that it
    // came from the file.
    f.xPomerna->setText("80");
    f.aNacistVychoziExecute();
    EXPECT_EQ(f.xPomerna->text(), "44");
    EXPECT_EQ(f.ePoznamky->toPlainText(), "vychozi");
    tProjekt novy;  // a new project starts from the saved defaults
    EXPECT_EQ(novy.Vykres.PomVelikost, 44);
    // The service was installed as a pointer to a local object, so it is taken out before that
    // object goes out of scope.
    InstalujNastaveniProjektu(nullptr);
}

// The sample is 18 by 12 pixels, 216 = 6 * 6 * 6 colours, one pixel for each palette index from 16
// to 231. The index grows by 1 to the right and by 18 with each row down, which puts black in the
// top left corner and white in the bottom right.
TEST(VzorekBarev, TheSampleHoldsTheColourCubeAndTheModesRecolourIt) {
    const QImage v = VzorekBarevPalety();
    ASSERT_EQ(v.size(), QSize(18, 12));
    EXPECT_EQ(v.pixel(0, 0), qRgb(0, 0, 0));          // index 16
    EXPECT_EQ(v.pixel(17, 11), qRgb(255, 255, 255));  // index 16 + 180 + 18 + 17 = 231
    const QImage bila = PrepocitejVzorek(v, 0, 255, tRezimBarev0::trbBila);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 18; ++x) ASSERT_EQ(bila.pixel(x, y), qRgb(255, 255, 255));
    const QImage svetla = PrepocitejVzorek(v, 150, 255, tRezimBarev0::trbStandardni);
    EXPECT_EQ(svetla.pixel(0, 0), qRgb(150, 150, 150));
    // The range 150 to 255 has 106 levels, and integer division by 256 keeps the result inside it:
    // 255 * 106 / 256 = 105, so white ends at 150 + 105 = 255.
    EXPECT_EQ(qRed(svetla.pixel(17, 11)), 150 + (255 * 106) / 256);
    // A maximum below the minimum is allowed and turns the scale round: black becomes 200 and
    // white comes out darker. Grey mode gives the channels equal values.
    const QImage obracena = PrepocitejVzorek(v, 200, 100, tRezimBarev0::trbSeda);  // Max below Min
    EXPECT_EQ(qRed(obracena.pixel(0, 0)), 200);
    EXPECT_LT(qRed(obracena.pixel(17, 11)), 200);
    EXPECT_EQ(qRed(obracena.pixel(5, 5)), qGreen(obracena.pixel(5, 5)));
}

// The edits are indexed from 0 and the zones from 1, so eSit[0] belongs to zone 1 and eSit[6] to
// zone 7. An empty width means zero here, while text that is not a number is refused and leaves
// zone 2 at its 1.5.
TEST_F(NastaveniProjektu, ProtectionZonesWriteBackOnlyOnOkAndAnEmptyWidthIsZero) {
    TOchrannaPasmaForm f;
    f.Nastav(&P.Vykres.OchrannaPasma);
    EXPECT_EQ(f.eSit[5]->text(), FloatToStr(2.5));
    f.eSit[0]->setText("");
    f.eSit[6]->setText("3*1.5");
    f.eZobrazitOchrannaPasma->setChecked(true);
    f.aOkExecute();
    EXPECT_DOUBLE_EQ(P.Vykres.OchrannaPasma.DejSirkuPasma(1), 0);
    EXPECT_DOUBLE_EQ(P.Vykres.OchrannaPasma.DejSirkuPasma(7), 4.5);
    EXPECT_TRUE(P.Vykres.OchrannaPasma.ZobrazitOchrannaPasma);

    TOchrannaPasmaForm g;
    g.Nastav(&P.Vykres.OchrannaPasma);
    g.eSit[1]->setText("x");
    EXPECT_THROW(g.aOkExecute(), tQuvError);
    EXPECT_DOUBLE_EQ(P.Vykres.OchrannaPasma.DejSirkuPasma(2), 1.5);
}

// The dialog edits the copy PracovniHodnoty. The first form is cancelled and the second confirmed,
// so the same reset is seen once without and once with an effect on the project.
TEST_F(NastaveniProjektu, ValueGradesPreselectTheRowAndFactoryResetKeepsTheSwitches) {
    // A colour with three different channels, 12, 34 and 56 in hexadecimal, so that a swapped
    // channel would show in the pixel checks below.
    P.SadHodnotyObj.BarvyCary[4].BarvaBgra = 0xFF123456;
    P.SadHodnotyObj.Zobrazit = true;
    TSadHodnotyForm f;
    f.Nastav(&P, 3);
    EXPECT_EQ(f.Grid->currentRow(), 3);
    EXPECT_EQ(f.Grid->item(3, 0)->text(), "4");
    EXPECT_EQ(f.Grid->item(0, 0)->text(), "- ? -");
    {
        // the swatch of grade 4 ("3,5"): its colour inside a margin of the window colour
        f.resize(f.sizeHint());
        f.show();
        // visualRect gives viewport coordinates, so the viewport is grabbed and not the whole
        // table, whose headers would shift the pixels.
        const QRect b = f.Grid->visualRect(f.Grid->model()->index(4, 1));
        const QImage obr = f.Grid->viewport()->grab().toImage();
        const QColor okno = f.Grid->palette().color(QPalette::Base);
        EXPECT_EQ(obr.pixelColor(b.center()), QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(obr.pixelColor(b.left() + 1, b.center().y()), okno);
        EXPECT_EQ(obr.pixelColor(b.left() + 3, b.center().y()), okno);  // the frame
        // The colour begins at the fifth pixel from the left; the four before it belong to the
        // margin and frame.
        EXPECT_EQ(obr.pixelColor(b.left() + 4, b.center().y()), QColor(0x12, 0x34, 0x56));
        // the selected row shows in the highlight colour only while the grid has the focus
        const QRect t = f.Grid->visualRect(f.Grid->model()->index(3, 2));
        f.Grid->clearFocus();
        const QImage bez = f.Grid->viewport()->grab().toImage();
        // The pixel is taken from the bottom right corner of the cell, where text is unlikely to
        // cover the background.
        EXPECT_EQ(bez.pixelColor(t.right() - 1, t.bottom() - 1), okno);
        f.hide();
    }
    f.eZobrazit->setChecked(false);
    EXPECT_FALSE(f.eZobrazitIProNezadanyStupen->isEnabled());
    f.aTovarniNastaveniExecute();
    EXPECT_NE(f.PracovniHodnoty.BarvyCary[4].BarvaBgra, 0xFF123456u);
    f.reject();
    EXPECT_EQ(P.SadHodnotyObj.BarvyCary[4].BarvaBgra, 0xFF123456u);  // Storno
    EXPECT_TRUE(P.SadHodnotyObj.Zobrazit);

    TSadHodnotyForm g;
    // A grade of -1 asks for no particular row. The display switch is turned off before the reset
    // and must still be off after OK, while the colours go back to the factory ones.
    g.Nastav(&P, -1);
    g.eZobrazit->setChecked(false);
    g.aTovarniNastaveniExecute();
    g.aOkExecute();
    EXPECT_FALSE(P.SadHodnotyObj.Zobrazit);
    EXPECT_NE(P.SadHodnotyObj.BarvyCary[4].BarvaBgra, 0xFF123456u);
}

// A symbol number of 0 means the built-in symbol. PouzijVestavenou changes the working copy Prac,
// so the project keeps 17 until OK.
TEST_F(NastaveniProjektu, StandardSymbolsGoBackToTheBuiltInOnesOnOk) {
    P.Vykres.StdZnacky[2] = 17;
    P.Vykres.StdZnacky[30] = 5;
    TZnackyStandardniForm f;
    f.Nastav(&P);
    EXPECT_EQ(f.Prac[2], 17);
    f.PouzijVestavenou(2);
    EXPECT_EQ(P.Vykres.StdZnacky[2], 17);
    f.aOkExecute();
    EXPECT_EQ(P.Vykres.StdZnacky[2], 0);
    EXPECT_EQ(P.Vykres.StdZnacky[30], 5);  // entries beyond the ten stay
}

TEST(VyberEditovaneho, KindsAreSortedAndOkGivesTheChosenKeyOrNone) {
    TVyberEditovanehoForm f;
    const char* const kRadky[] = {"Strom (3)", "Lavička (2)", "Cesta (1)"};
    for (int i = 0; i < 3; ++i) {
        // Passing the list as the parent inserts the item and hands it over to the list. The key
        // travels with the item, so it still names the right kind after the list has sorted its
        // rows.
        auto* p = new QListWidgetItem(QString::fromUtf8(kRadky[i]), f.Seznam);
        p->setData(Qt::UserRole, i);
    }
    f.show();
    ASSERT_EQ(f.Seznam->count(), 3);
    EXPECT_EQ(f.Seznam->item(0)->text(), "Cesta (1)");
    EXPECT_EQ(f.Seznam->item(2)->text(), "Strom (3)");
    f.aOkExecute();
    EXPECT_EQ(f.VybranyDruh, -1);  // nothing selected
    // After sorting, the middle row is Lavička, which was added with key 1.
    f.Seznam->setCurrentRow(1);
    f.aOkExecute();
    EXPECT_EQ(f.VybranyDruh, 1);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

using SeznamPrvku = tPohledTest;

// Three points with the same attributes leave the position to decide the order: b and c at Y = 3
// come before a at Y = 1, and b at X = 1 comes before c at X = 2.
TEST_F(SeznamPrvku, TheListChoosesAndSortsAndKeepsItsSettingsOnlyOnOk) {
    tTestBod* a = Bod(5, 1);
    tTestBod* b = Bod(1, 3);
    tTestBod* c = Bod(2, 3);
    Vyber(a);
    TSeznamVsechPrvkuForm f;
    f.Nastav(&P());
    f.show();
    EXPECT_TRUE(f.eZpracovatVsechny->isChecked());
    ASSERT_EQ(f.Prehled->size(), 3u);
    // the same kind, category and layer: top to bottom, then left to right
    EXPECT_EQ((*f.Prehled)[0]->Prvek, b);
    EXPECT_EQ((*f.Prehled)[1]->Prvek, c);
    EXPECT_EQ((*f.Prehled)[2]->Prvek, a);
    // Row -1 asks for the column heading instead of a cell.
    EXPECT_EQ(f.TextBunky(-1, 11), QString::fromUtf8("Plocha"));
    EXPECT_EQ(f.TextBunky(0, 11), "");  // a point has no area
    EXPECT_EQ(f.TextBunky(0, 3), "");   // no site position: no S-JTSK
    EXPECT_FALSE(f.TextBunky(0, 1).isEmpty());

    // click acts as the user's mouse would and rebuilds the list at once, leaving just the
    // selected point a. Closing without OK must not store that choice.
    f.eZpracovatVybrane->click();
    ASSERT_EQ(f.Prehled->size(), 1u);
    EXPECT_EQ(f.GrSeznamVsechPrvku->model()->rowCount(), 1);
    f.reject();
    EXPECT_EQ(P().SeznamPrvku.Zpracovat, tSeznamPrvku_Nastaveni::tZpracovat::szVsechnyVProjektu);

    O().WmCommand(1027);  // deselect
    TSeznamVsechPrvkuForm g;
    g.Nastav(&P());
    g.show();
    g.eZpracovatVybrane->click();
    g.eRazeniPodleSouradnic->click();
    // The list itself is empty, yet the model still reports one row, so code that reads the model
    // must not take its row count for the number of elements.
    EXPECT_EQ(g.Prehled->size(), 0u);  // nothing selected: one blank row
    EXPECT_EQ(g.GrSeznamVsechPrvku->model()->rowCount(), 1);
    g.aOkExecute();
    EXPECT_EQ(P().SeznamPrvku.Zpracovat, tSeznamPrvku_Nastaveni::tZpracovat::szVybrane);
    EXPECT_EQ(P().SeznamPrvku.Razeni, tSeznamPrvku_Nastaveni::tRazeni::srPodleSouradnic);
}

// The grid made all its cells before the window showed, a million and a
// half for a hundred thousand elements: two seconds and more than the rows
// took to build. Now it shows what it draws, so the rows are the cost.
TEST_F(SeznamPrvku, ALongListShowsInLittleMoreThanItsRowsTakeToBuild) {
    // The points fill a grid of 200 columns and 100 rows: X is i % 200 and Y is i / 200.
    constexpr int kPrvku = 20000;
    for (int i = 0; i < kPrvku; ++i) Bod(i % 200, i / 200);
    tSeznamVsechPrvku radky(&P());
    // Building the rows alone is timed as the yardstick, so the limit scales with the speed of the
    // machine. It is processor time, which other programs disturb less than elapsed time.
    const tCasProcesoru stavba;
    radky.SestavPrehled(nullptr);
    const double radkyMs = stavba.Ms();

    TSeznamVsechPrvkuForm f;
    f.Nastav(&P());
    const tCasProcesoru zobrazeni;
    f.show();
    const double oknoMs = zobrazeni.Ms();
    // The factor allows for the rows being built once plus some drawing, and the constant 100 ms
    // covers the window's fixed costs, which would dominate if the rows were built very quickly.
    EXPECT_LT(oknoMs, 1.6 * radkyMs + 100) << "rows " << radkyMs << " ms";
    const QAbstractItemModel& m = *f.GrSeznamVsechPrvku->model();
    // An assertion, because the checks below index the last row.
    ASSERT_EQ(m.rowCount(), kPrvku);
    // top first, then left to right: the last row is the bottom right point
    EXPECT_EQ(m.data(m.index(kPrvku - 1, 1)).toString(), f.TextBunky(kPrvku - 1, 1));
    EXPECT_EQ((*f.Prehled)[kPrvku - 1]->Prvek->GetX(), 199);
    EXPECT_EQ((*f.Prehled)[kPrvku - 1]->Prvek->GetY(), 0);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Prvek");
    EXPECT_EQ(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignVCenter | Qt::AlignRight));
}

}  // namespace

// The alias SeznamPrvku from the unnamed namespace is still visible here, so this test belongs to
// the same suite. Opening is faked, but the table is really written to disk, so the test has to
// delete each file it causes.
TEST_F(SeznamPrvku, TheExcelButtonSendsTheTableToTheSpreadsheetProgram) {
    Bod(5, 1);
    Bod(1, 3);
    FakeShellOpen().Reset();
    TSeznamVsechPrvkuForm f;
    f.Nastav(&P());
    f.show();
    f.aExcelExecute();
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 1);
    const QString soubor = FakeShellOpen().fOpened[0].toLocalFile();
    EXPECT_TRUE(soubor.endsWith(QStringLiteral(".xlsx")));
    QFile x(soubor);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    // An xlsx file is a ZIP archive, and those begin with the letters PK, which tells a real
    // workbook from a text file with the same ending.
    EXPECT_TRUE(x.read(2) == "PK");
    // The file is closed first because Windows does not delete a file that is still open.
    x.close();
    QFile::remove(soubor);
    // No program to open it: the user hears where the table is.
    FakeShellOpen().fResult = false;
    try {
        f.aExcelExecute();
        ADD_FAILURE() << "a table no program opened was reported as shown";
    } catch (const tQuvError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("žádný tabulkový program")));
    }
    // The refused attempt is recorded as well, and its file stays on disk because the message
    // tells the user where to find it.
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 2);
    QFile::remove(FakeShellOpen().fOpened[1].toLocalFile());
    // The fake is shared, so its failing result must not reach the next test.
    FakeShellOpen().Reset();
}
