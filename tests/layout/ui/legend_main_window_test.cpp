// The plant legend in the real main window: a garden of 40 plants of 12
// taxa from the delivered databank, numbered; the legend window through
// "Seznam rostlin..." with its settings, the copy to the clipboard, the
// spreadsheet and the printed plant list saved as PDF from its preview; the
// numbering dialog; then a legend table inserted on a new print layout
// sheet, exported to PDF with the sheet, saved and opened again; the photo
// panel and the photos of the printed list.
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

#include "canvas/ui/report_preview.h"
#include "core/ui/program_icons.h"
#include "document/project_plant_numbers.h"
#include "elements/plants/perennial.h"
#include "plantdb/plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "layout/layout_services.h"
#include "layout/legend_table.h"
#include "layout/plant_legend.h"
#include "layout/plant_list_report.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_dialog_services.h"
#include "layout/ui/layout_properties_dialog.h"
#include "layout/ui/legend_settings_dialog.h"
#include "layout/ui/legend_table_dialog.h"
#include "layout/ui/legend_window.h"
#include "layout/ui/plant_numbering_dialog.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/plant_photo_strip.h"
#include "platform/clipboard.h"
#include "shell/ui/running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/event_pump.h"
#include "support/fake_plant_services.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "support/outside_program.h"

namespace {

// Drives the running main window through the plant legend's dialogs, with a garden planted from a
// copy of the delivered databank. Each dialog is modal, so a test first registers a step with
// PriDialogu, then triggers the menu action; the step runs while the dialog is open and has to
// close it, and a flag tells afterwards that it was reached. Taxony picks the plants and Zahrada
// plants and numbers them. The services installed in SetUp hold plain pointers to fDodana, so
// TearDown closes the window first, then withdraws the services, and frees the databank after
// that.
class LegendMainWindow : public tBeziciHlavniOknoTest {
protected:
    // The layout elements and the drawing service are installed before the base SetUp starts the
    // main window. The databank services follow, and the new project is made last, so it finds
    // them all in place.
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        InstalujRozvrzeniKresleni(&SluzbaRozvrzeniKresleni());
        tBeziciHlavniOknoTest::SetUp();
        // A fatal failure in the base SetUp returns just from that function; without this check
        // the code below would go on with a window that may not exist.
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        // The databank is opened from a copy in the test's own folder, so the file in the source
        // tree is not touched.
        const QString cesta = fDir.filePath(QStringLiteral("Dodane.dat"));
        ASSERT_TRUE(WriteFileBytes(cesta, ReadTestFile(BuildBasePath(QStringLiteral("Data/Dreviny.dat")))));
        fDodana = std::make_unique<tDreviny>(cesta);
        ASSERT_GT(fDodana->PocetPolozekCelkem(), 900);
        InstalujPrvkyRostlin();
        InstalujRostlinneSluzbyProjektu(fDodana.get());
        FakeRostliny().fBanka = fDodana.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        A("aNovyProjekt")->trigger();
        Obnov();
        ASSERT_NE(O().AktivniProjekt(), nullptr);
    }
    void TearDown() override {
        // The photo sources are shared by the whole process, so photos added by one test would
        // otherwise turn up in the next.
        ZdrojeFotek().Vlastni.Clear();
        // The window goes before the services and the databank, since its project may still use
        // them while closing.
        tBeziciHlavniOknoTest::TearDown();
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        InstalujRostlinneSluzbyProjektu(nullptr);
        fDodana.reset();
        InstalujRozvrzeniKresleni(nullptr);
    }
    // Has to be called before the action that opens dialog D, because that action does not return
    // until the dialog is closed. For a dialog opened from another dialog, call it inside the
    // outer step. Check aVideno afterwards: if the dialog never came up, the checks in the step
    // did not run either.
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    /// Ten woody plants and two perennials of the delivered bank.
    std::vector<int16_t> Taxony() {
        // The step of 37 spreads the choice over the databank instead of taking neighbouring
        // records. Records that are missing or have no Latin name are passed over. The result can
        // be shorter than 12 if the bank runs out, so the callers check its size.
        std::vector<int16_t> t;
        int trvalky = 0;
        for (int i = 1; i < fDodana->PocetPolozekCelkem() && t.size() < 12; i += 37) {
            const tDrevina* d = fDodana->RStrom_P(i);
            if (!d || DrevinaLatinName(*d).isEmpty()) continue;
            // Two separate quotas: with 7 taken, 2 of them perennials, 5 are woody, so a further
            // perennial is refused and a woody plant is still accepted.
            if (d->JeTrvalka() ? trvalky < 2 : int(t.size()) - trvalky < 10) {
                trvalky += d->JeTrvalka();
                t.push_back(int16_t(i));
            }
        }
        return t;
    }
    /// 40 plants: taxon k gets k % 3 + 2 plants, the rest (6) go to the first;
    /// every fifth plant is an existing one.
    void Zahrada(const std::vector<int16_t>& taxony) {
        // Counts the plants over all taxa, so the rule of every fifth plant runs on across taxon
        // boundaries: 40 plants give 8 existing ones.
        int n = 0;
        std::vector<int> pocty(taxony.size());
        for (size_t k = 1; k < taxony.size(); ++k) pocty[k] = int(k % 3) + 2;
        int jinde = 0;
        for (size_t k = 1; k < taxony.size(); ++k) jinde += pocty[k];
        // With 12 taxa the others take 34 plants and the first gets 6. With two taxa the second
        // takes 3 and the first 37. The total stays 40 as long as the others need fewer than that.
        pocty[0] = 40 - jinde;
        for (size_t k = 0; k < taxony.size(); ++k)
            for (int j = 0; j < pocty[k]; ++j) {
                const tDrevina* d = fDodana->RStrom_P(taxony[k]);
                // The class of the element has to agree with the record: perennials are tKvetina,
                // woody plants tRostlina. The casts give both branches of the condition a common
                // type.
                tBodovaRostlina* e = d->JeTrvalka() ? static_cast<tBodovaRostlina*>(new tKvetina(&P()))
                                                    : static_cast<tBodovaRostlina*>(new tRostlina(&P()));
                // Rost is the plant's index in the databank, the same number Taxony returns; the
                // legend rows are later matched by it.
                e->r->Rost = taxony[k];
                // Each taxon gets its own column, 6 apart, with its plants 4 apart, so no two
                // plants share a place.
                e->X = double(k) * 6;
                e->Y = double(j) * 4;
                if (++n % 5 == 0)
                    e->r->Par &= ~tRostlinaObj::kNovaVysadba;
                else
                    e->r->Par |= tRostlinaObj::kNovaVysadba;
                // Gives one taxon a purchase specification, so the garden has both plants with
                // this text and plants without it.
                if (k == 1) e->r->SpeficikaceNakupovanychRostlin = QStringLiteral("OK 14-16");
                bool ok = false;
                P().PridejPrvek(&P().VsechnyPrvky, e, true, ok);
                // Reported after the element is in the project and its properties are set.
                e->Changed(tTypZmeny::chVlastnosti, 0, 0);
            }
        // The numbers are computed once, after the last plant; the tests rely on one number for
        // each taxon right after this call.
        P().CislaRostlinProjektu().PrepocitejCislaRostlin();
    }
    // Owns the databank that the installed services and the fake plant services point to. It must
    // not be reset while any of them is still installed.
    std::unique_ptr<tDreviny> fDodana;
    // Passed to the helpers that wait for modal and file dialogs; as a member it lives through the
    // whole test.
    QObject fCasovace;
};

}  // namespace

// The parts of this test build on each other: the settings stored in the legend window decide the
// clipboard's columns, and the numbers fixed in the numbering dialog must still be there after the
// project is opened again at the end.
TEST_F(LegendMainWindow, AGardenIsListedCopiedPrintedNumberedAndItsLegendPlacedOnASheet) {
    const std::vector<int16_t> taxony = Taxony();
    ASSERT_EQ(taxony.size(), 12u);
    Zahrada(taxony);
    ASSERT_EQ(P().CislaRostlinProjektu().Cisla.Count(), 12);
    const QString pdfSeznam = fDir.filePath(QStringLiteral("seznam.pdf"));

    // The legend window through its menu action: 12 rows, 40 plants in all.
    bool okno = false, vlastnosti = false, nahled = false, soubor = false;
    PriDialogu<TLegendaZobrazForm>(
        [&](TLegendaZobrazForm& w) {
            ASSERT_EQ(w.Mrizka->rowCount(), 12);
            int celkem = 0;
            // Column 4 holds the total of new and existing plants, so its sum has to give the
            // whole garden.
            for (int r = 0; r < 12; ++r) celkem += w.Mrizka->item(r, 4)->text().toInt();
            EXPECT_EQ(celkem, 40);
            EXPECT_TRUE(w.aTisk->isEnabled());
            EXPECT_FALSE(w.aUlozit->isEnabled());
            KontrolaRozvrzeni(w);
            UlozSnimek(w, QStringLiteral("legend_window.png"));
            // the settings: national names only
            PriDialogu<TLegendaForm>(
                [&](TLegendaForm& d) {
                    UlozSnimek(d, QStringLiteral("legend_settings_dialog.png"));
                    // a bad photo height keeps the dialog open and changes nothing
                    d.eNazvoslovi[0]->setChecked(true);
                    // The name choice is changed together with the bad height, so the refused OK
                    // shows that valid fields are not stored on their own either: the project
                    // keeps nlOboji until the second OK.
                    d.eVyskaFotek->setText(QStringLiteral("x"));
                    QTest::mouseClick(d.btnOk, Qt::LeftButton);
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(P().Legenda.Nazvoslovi, tNazvosloviLegendy::nlOboji);
                    d.eVyskaFotek->setText(QStringLiteral("300"));
                    QTest::mouseClick(d.btnOk, Qt::LeftButton);
                },
                vlastnosti);
            w.aVlastnosti->trigger();
            EXPECT_TRUE(vlastnosti);
            EXPECT_EQ(P().Legenda.Nazvoslovi, tNazvosloviLegendy::nlVedecke);
            // The accepted 300 is stored as 150, so the value in the project can differ from the
            // one typed.
            EXPECT_EQ(P().Legenda.FotoVyskaMm, 150);
            w.aKopirovat->trigger();
            // the printed list: its preview, saved as PDF
            PriDialogu<TNahledSestavyForm>(
                [&](TNahledSestavyForm& n) {
                    EXPECT_GE(n.PocetStranek(), 1);
                    UlozSnimek(n, QStringLiteral("plant_list_preview.png"));
                    // Registered just before the call that opens the file dialog, as that call
                    // waits for the dialog to end.
                    PriDialoguSouboru(fCasovace, pdfSeznam, soubor);
                    EXPECT_TRUE(n.UlozitPdf());
                },
                nahled);
            // Returns when the preview is closed. Closing the legend window afterwards lets the
            // menu action that opened it return.
            w.aTisk->trigger();
            w.aZavrit->trigger();
        },
        okno);
    A("aSeznamRostlin")->trigger();
    Obnov();
    ASSERT_TRUE(okno);
    ASSERT_TRUE(nahled);
    ASSERT_TRUE(soubor);
    // The project was new and its legend settings were changed in the dialog, so it has to count
    // as modified.
    EXPECT_TRUE(P().Zmeneno());
    const QStringList text = Clipboard().Text().split(QStringLiteral("\r\n"));
    // The heading and the 12 plants make 13 of the 14 pieces.
    ASSERT_EQ(text.size(), 14);
    // There is one name column here, the scientific one, because the settings were switched to
    // nlVedecke before the copy was made.
    EXPECT_EQ(text[0], QString::fromUtf8("Číslo\tVědecký název rostliny\tNové\tStávající\tCelkem\tPoznámka"));
    ASSERT_TRUE(QFileInfo::exists(pdfSeznam));
    // The text of the PDF is checked where pdftotext is installed; elsewhere the test is content
    // that the file exists.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString t =
            RunOutsideProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfSeznam, QStringLiteral("-")});
        EXPECT_TRUE(t.contains(QString::fromUtf8("Seznam rostlin použitých v projektu"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8("Celkový součet:"))) << t.toStdString();
        EXPECT_TRUE(t.contains(DrevinaLatinName(*fDodana->RStrom_P(taxony[3])))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Strana 1 z "))) << t.toStdString();
        // the date day first, as Czech readers write it
        EXPECT_TRUE(t.contains(QDate::currentDate().toString(QStringLiteral("d.M.yyyy")))) << t.toStdString();
        // With -singlefile pdftoppm adds no page number, just the extension, so the picture is
        // found under this name with .png added.
        const QString obraz = fDir.filePath(QStringLiteral("seznam"));
        RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdfSeznam, obraz});
        EXPECT_FALSE(QImage(obraz + QStringLiteral(".png")).isNull());
        // The picture is kept outside the test's folder just when this variable names a place for
        // it.
        const QString snimky = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
        if (!snimky.isEmpty())
            QFile::copy(obraz + QStringLiteral(".png"), snimky + QStringLiteral("/plant_list_pdf.png"));
    }

    // The spreadsheet goes to the desktop's program.
    FakeShellOpen().fOpened.clear();
    // A fresh flag, because okno is already true from the first opening and would hide a window
    // that did not come up.
    bool okno2 = false;
    PriDialogu<TLegendaZobrazForm>(
        [&](TLegendaZobrazForm& w) {
            w.aExcel->trigger();
            w.aZavrit->trigger();
        },
        okno2);
    A("aSeznamRostlin")->trigger();
    Obnov();
    ASSERT_TRUE(okno2);
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 1);
    EXPECT_TRUE(FakeShellOpen().fOpened[0].toLocalFile().endsWith(QStringLiteral(".xlsx")));

    // The numbering dialog: fixing the numbers, then Storno: the project has changed all the same.
    P().SetZmeneno(false);
    // The answer for the question that fixing the numbers asks; it has to be queued before the
    // dialog opens.
    FakeUser().fAnswers = {1};
    bool cislovani = false;
    PriDialogu<TCislovaniRostlinForm>(
        [&](TCislovaniRostlinForm& d) {
            EXPECT_EQ(d.GridVsechna->rowCount(), 12);
            UlozSnimek(d, QStringLiteral("numbering_dialog.png"));
            d.Pages->setCurrentIndex(2);
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("numbering_dialog_own_numbers.png"));
            d.aZafixovatCisla->trigger();
            // Fixing fills the table of own numbers at once, one row for each of the 12 taxa.
            EXPECT_EQ(d.GridVlastni->rowCount(), 12);
            QTest::mouseClick(d.btnStorno, Qt::LeftButton);
        },
        cislovani);
    A("aCislovani")->trigger();
    Obnov();
    ASSERT_TRUE(cislovani);
    // Storno does not take the fixing back: the own numbers were written to the project when the
    // action ran, so the project has to be marked as modified.
    EXPECT_TRUE(P().Zmeneno());
    EXPECT_TRUE(P().CislaRostlinProjektu().Cislovani.VlastniCislovani);
    EXPECT_EQ(P().CislaRostlinProjektu().CislaVlastni.Count(), 12);

    // A new sheet and the legend table on it, in two parts.
    bool list = false, legenda = false;
    // Accepts the sheet's properties as offered. The new sheet then becomes the active view, which
    // the legend action below needs.
    PriDialogu<TRozvrzeniTiskuForm>([&](TRozvrzeniTiskuForm& d) { d.OKClick(); }, list);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(list);
    ASSERT_TRUE(V().JeRozvrzeni());
    PriDialogu<TVlozenaLegendaForm>(
        [&](TVlozenaLegendaForm& d) {
            EXPECT_EQ(d.eHlavniNadpisText->text(), QStringLiteral("Seznam rostlin"));
            d.ePocetCasti->setValue(2);
            d.eTisknoutRamecky->setChecked(true);
            d.eSloupce->item(4)->setCheckState(Qt::Checked);  // existing plants too
            UlozSnimek(d, QStringLiteral("legend_table_dialog.png"));
            d.OKClick();
        },
        legenda);
    A("aVlozitLegendu")->trigger();
    Obnov();
    ASSERT_TRUE(legenda);
    // A newly inserted element is the last one of the view's list.
    auto* t = dynamic_cast<tVlozenaLegenda*>(V().Prvky->LastItem());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->PocetCasti(), 2);
    // The ticked column of existing plants is counted in: five columns in all, and the same five
    // are expected after reopening.
    EXPECT_EQ(t->PocetSloupcu, 5);
    // on the sheet's printable area, the second part under the first
    t->X = -100;
    t->Y = 120;
    // A height of 40 is too low for 12 plants, so the remaining lines have to flow into the second
    // part.
    t->Casti[0].Vyska = 40;
    t->Casti[1].PoziceX = 0;
    t->Casti[1].PoziceY = -55;
    P().Deselect();
    // The fields were written directly, past the dialog, so the repaint is asked for here. The
    // rows and the computed height below are read after it has run.
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    ASSERT_NE(t->Legenda(), nullptr);
    EXPECT_EQ(t->Legenda()->Radky.size(), 12u);
    EXPECT_GT(t->Casti[1].SpocitanaVyska, 0);  // the lines flowed into the second part
    UlozSnimek(*AktivniOkno, QStringLiteral("legend_table_sheet.png"));

    // The sheet as PDF: the table's texts are texts.
    const QString pdf = fDir.filePath(QStringLiteral("list.pdf"));
    // Two dialogs, one inside the other: confirming the export settings opens the file dialog,
    // whose step is therefore registered before OKClick.
    bool exportVideno = false, souborVideno = false;
    PriDialogu<TExportPdfForm>(
        [&](TExportPdfForm& d) {
            PriDialoguSouboru(fCasovace, pdf, souborVideno);
            d.OKClick();
        },
        exportVideno);
    A("aExportPdf")->trigger();
    Obnov();
    ASSERT_TRUE(exportVideno);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << FakeUser().fWarnings.join(" | ").toStdString();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString tx = RunOutsideProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(tx.contains(QStringLiteral("Seznam rostlin"))) << tx.toStdString();
        EXPECT_TRUE(tx.contains(QString::fromUtf8("Vědecký název rostliny"))) << tx.toStdString();
        // The last of the 12 taxa, so a table cut off before its end would be noticed if that
        // plant stands among the lost lines.
        EXPECT_TRUE(tx.contains(DrevinaLatinName(*fDodana->RStrom_P(taxony[11])))) << tx.toStdString();
        const QString obraz = fDir.filePath(QStringLiteral("list"));
        RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, obraz});
        EXPECT_FALSE(QImage(obraz + QStringLiteral(".png")).isNull());
        const QString snimky = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
        if (!snimky.isEmpty())
            QFile::copy(obraz + QStringLiteral(".png"), snimky + QStringLiteral("/legend_sheet_pdf.png"));
    }

    // Saved and opened again: the table with its parts and columns is back.
    const QString prj = Slozky().Projekty + "legenda.prj";
    // The project is closed as well, so what is checked next comes from the file and not from
    // memory. The pointer t must not be used from here on.
    UlozAZavri(prj);
    O().FileOpen0(prj, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().Rozvrzeni.Count(), 1);
    auto* rt = dynamic_cast<tRozvrzeniTisku*>(P().Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    tVlozenaLegenda* t2 = nullptr;
    // The sheet's elements are searched by type, as nothing here relies on the table's place in
    // the list after loading.
    for (tObjektQv* p : rt->Prvky)
        if (auto* x = dynamic_cast<tVlozenaLegenda*>(p)) t2 = x;
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->PocetCasti(), 2);
    EXPECT_TRUE(t2->TisknoutRamecky);
    EXPECT_EQ(t2->PocetSloupcu, 5);
    // The numbers fixed in the numbering dialog are saved with the project too, not just the table
    // on the sheet.
    EXPECT_EQ(P().CislaRostlinProjektu().CislaVlastni.Count(), 12);
}

// The numbering dialog's two tables name and show the labels the project
// uses, numbers or abbreviations, also after a refill once the label switch
// was clicked: until the dialog is stored the plan shows the old kind. A
// refill read the switch, so one table named the new kind, the other the old.
TEST_F(LegendMainWindow, TheNumberingTablesShowTheLabelsTheProjectUses) {
    // Own numbering is switched on and filled with a copy of the computed numbers, so that both
    // tables of the dialog have rows to compare.
    Zahrada(Taxony());
    ASSERT_EQ(P().CislaRostlinProjektu().Cisla.Count(), 12);
    P().CislaRostlinProjektu().Cislovani.VlastniCislovani = true;
    P().CislaRostlinProjektu().CislaVlastni.CopyFrom(P().CislaRostlinProjektu().Cisla);
    for (const bool zkratky : {false, true}) {
        SCOPED_TRACE(zkratky);
        P().CislaRostlinProjektu().Cislovani.PouzivatZkratky = zkratky;
        // The labels are recomputed after the switch changes, so that the project and its list
        // agree before the dialog opens.
        P().CislaRostlinProjektu().PrepocitejCislaRostlin();
        bool videno = false;
        PriDialogu<TCislovaniRostlinForm>(
            [&](TCislovaniRostlinForm& d) {
                // Compares both tables with the kind of label the project holds, whatever the
                // dialog's switch says. An ASSERT inside leaves just this lambda, so the step goes
                // on and still closes the dialog.
                const auto kontrola = [&](const char* kdy) {
                    SCOPED_TRACE(kdy);
                    for (QTableWidget* t : {d.GridVlastni, d.GridVsechna}) {
                        EXPECT_EQ(t->horizontalHeaderItem(0)->text(),
                                  zkratky ? QStringLiteral("Zkratka") : QString::fromUtf8("Číslo"));
                        // The first entry of the project's list serves as the sample. The tables
                        // may be sorted differently, so its label is looked for in all rows of
                        // column 0 and not at a fixed one.
                        const tCisloRostlinyObj& e = *P().CislaRostlinProjektu().Cisla.GetItem(0);
                        const QString bunka = zkratky ? e.Zkratka : QString::number(e.Cislo);
                        ASSERT_FALSE(bunka.isEmpty());
                        bool je = false;
                        for (int r = 0; r < t->rowCount(); ++r) je |= t->item(r, 0) && t->item(r, 0)->text() == bunka;
                        EXPECT_TRUE(je) << bunka.toStdString();
                    }
                };
                d.Pages->setCurrentIndex(2);
                kontrola("shown");
                // Clicks the choice the project does not use: index 1 is abbreviations and index 0
                // numbers, so with zkratky false it checks index 1.
                d.ePouzivatZkratky[zkratky ? 0 : 1]->setChecked(true);
                kontrola("switched");
                d.ePoSkupinach->toggle();  // re-sorts the own numbers and fills both tables again
                kontrola("refilled");
                UlozSnimek(d, zkratky ? QStringLiteral("numbering_dialog_abbreviations_switched.png")
                                      : QStringLiteral("numbering_dialog_numbers_switched.png"));
                QTest::mouseClick(d.btnStorno, Qt::LeftButton);
            },
            videno);
        A("aCislovani")->trigger();
        Obnov();
        ASSERT_TRUE(videno);
        // The switch was clicked in the dialog, yet the project keeps its old value.
        EXPECT_EQ(P().CislaRostlinProjektu().Cislovani.PouzivatZkratky, zkratky);  // Storno stores nothing
    }
}

// The photo panel under the grid: the selected plant's own photos load in
// the strip; a click on one keeps it out of the printed list (its mark shows),
// a click on a photo cell keeps a whole plant out; the printed list follows,
// and the choices are saved with the project.
TEST_F(LegendMainWindow, ThePhotoPanelKeepsASinglePhotoAndAPlantOutOfThePrintedList) {
    const std::vector<int16_t> taxony = Taxony();
    ASSERT_GE(taxony.size(), 2u);
    // Two taxa give two legend rows: 37 plants of the first and 3 of the second. Photos are made
    // for the first one only.
    Zahrada({taxony[0], taxony[1]});
    const tDrevina* d = fDodana->RStrom_P(taxony[0]);
    QStringList soubory;
    for (int i = 0; i < 3; ++i) {
        QImage obr(400, 300, QImage::Format_RGB32);
        // The hues 40, 80 and 120 make the three pictures easy to tell apart in the screenshot.
        obr.fill(QColor::fromHsv(40 + 40 * i, 160, 200));
        soubory << fDir.filePath(QStringLiteral("foto%1.png").arg(i));
        ASSERT_TRUE(obr.save(soubory.back()));
        tFotka f;
        f.Soubor = soubory.back();
        f.Typ = tTypyFotek::tfHabitus;
        f.RostlinaSkupina = PlantRecordGroup(*d);
        // The photo is tied to its plant by group, number and Zadal together. The mask keeps the
        // low 15 bits of the number, and the next line does the same with Zadal.
        f.RostlinaCislo = d->Cislo & 0x7FFF;
        f.RostlinaZadal = d->Zadal & 0x7FFF;
        ZdrojeFotek().Vlastni.AddItem(f);
    }
    P().Legenda.TisknoutFotky = true;
    // Builds the legend anew before counting, so a choice made in the window since the last call
    // is taken into account. It counts the pictures in the body of the printed list.
    auto obrazkuVSeznamu = [&] {
        Sestav(P().Legenda, P(), nullptr);
        size_t n = 0;
        for (const tPasSestavy& p : SestavaSeznamuRostlin(P(), P().Legenda).Telo)
            for (const tPrvekPasu& e : p.Prvky) n += e.Druh == tPrvekPasu::tDruh::Obrazek;
        return n;
    };
    EXPECT_EQ(obrazkuVSeznamu(), 3u);

    bool okno = false;
    PriDialogu<TLegendaZobrazForm>(
        [&](TLegendaZobrazForm& w) {
            int radek = -1;
            // Row r of the grid belongs to Radky[r] of the legend, so the plant is found by its
            // databank index without relying on the sorting.
            for (int r = 0; r < w.Mrizka->rowCount(); ++r)
                if (P().Legenda.Radky[size_t(r)]->Rost == taxony[0]) radek = r;
            ASSERT_GE(radek, 0);
            w.Mrizka->selectRow(radek);
            // The photos load while events are processed, so the test waits for all three, at most
            // 10 seconds, before it clicks on one.
            ASSERT_TRUE(ProcessEventsUntil([&] { return w.frFotky->ImgFotky().size() == 3; }, 10000));
            ASSERT_EQ(w.frFotky->ImgOverlay().size(), 3u);
            QLabel* druha = w.frFotky->ImgOverlay()[1];
            QTest::mouseClick(druha, Qt::LeftButton);
            EXPECT_EQ(P().Legenda.FotoPotlacitFotky.Count(), 1);
            // A blocked photo is stored as a pair of plant and file name, so the same file stays
            // allowed for another plant.
            EXPECT_GE(P().Legenda.FotoPotlacitFotky.IndexOf(taxony[0], w.frFotky->FotkaObrazku(druha)->Soubor), 0);
            EXPECT_TRUE(druha->property("blokovana").toBool());
            EXPECT_FALSE(w.frFotky->ImgOverlay()[0]->property("blokovana").toBool());
            UlozSnimek(w, QStringLiteral("legend_window_photos.png"));
            // the other plant's photo cell keeps all its photos out
            const int druhy = 1 - radek;
            // A real click in the middle of the cell goes through the grid's own mouse handling.
            // There are two rows, so the other plant's row is 1 - radek.
            QTest::mouseClick(w.Mrizka->viewport(), Qt::LeftButton, {},
                              w.Mrizka->visualItemRect(w.Mrizka->item(druhy, 5)).center());
            EXPECT_GE(P().Legenda.FotoPotlacitTaxony.IndexOf(taxony[1]), 0);
            // its cell shows the crossed-out camera, the other one the camera
            EXPECT_EQ(w.Mrizka->item(druhy, 5)->icon().cacheKey(), IkonaAkce(QStringLiteral("photo-blocked")).cacheKey());
            EXPECT_EQ(w.Mrizka->item(radek, 5)->icon().cacheKey(), IkonaAkce(QStringLiteral("camera")).cacheKey());
            EXPECT_TRUE(w.Mrizka->item(druhy, 5)->text().isEmpty());
            // the panel hides with its check box
            w.cbPanelFotek->setChecked(false);
            EXPECT_FALSE(w.pFoto->isVisible());
            w.aZavrit->trigger();
        },
        okno);
    A("aSeznamRostlin")->trigger();
    Obnov();
    ASSERT_TRUE(okno);
    // Three photos less the blocked one. The plant kept out as a whole had no photos, so it does
    // not change the count.
    EXPECT_EQ(obrazkuVSeznamu(), 2u);
    const QString snimky = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
    if (!snimky.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        const QString pdf = fDir.filePath(QStringLiteral("seznam_s_fotkami.pdf"));
        SestavaSeznamuRostlin(P(), P().Legenda).UlozPdf(pdf);
        RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                                       QStringLiteral("-singlefile"), pdf,
                                                       snimky + QStringLiteral("/plant_list_photos_pdf")});
    }

    const QString prj = Slozky().Projekty + "fotky.prj";
    UlozAZavri(prj);
    O().FileOpen0(prj, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().Legenda.FotoPotlacitFotky.Count(), 1);
    // Compared without regard to case, so a difference in the case of the path alone does not fail
    // the test.
    EXPECT_EQ(P().Legenda.FotoPotlacitFotky.GetItem(0).fSouborSFotografii.toLower(), soubory[1].toLower());
    EXPECT_GE(P().Legenda.FotoPotlacitTaxony.IndexOf(taxony[1]), 0);
    EXPECT_TRUE(P().Legenda.TisknoutFotky);
    // The photo sources are still registered at this point, so the reopened project finds the same
    // files, and the restored choices again leave two pictures.
    EXPECT_EQ(obrazkuVSeznamu(), 2u);
}
