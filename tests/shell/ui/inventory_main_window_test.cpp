// The tree inventory from the real main window, over the delivered
// databank: "Import inventarizačních seznamů..." opens the import, which
// reads a sheet of 30 surveyed trees the test writes, recognises its
// columns, adds the trees and shows the protocol; "Inventarizace..." lists
// them, sorted by code once the user chooses so; a tree edited in the plan
// shows its new code; the saved project gives back the trees and the sort
// order and the label style given to two trees in their dialog. Opening a file that is not there warns and stays on the first step.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "elements/plants/register_plant_elements.h"
#include "document/plant_numbering_settings.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/ui/plant_dialog.h"
#include "inventory/inventory_table.h"
#include "inventory/ui/inventory_import_form.h"
#include "inventory/ui/inventory_table_form.h"
#include "inventory/ui/plant_numbering_frame.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/project_plant_services.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/inventory_sheet.h"
#include "support/test_environment.h"
#include "running_main_window_fixture.h"

namespace {

class InventoryMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        const QString cesta = fBankaDir.filePath(QStringLiteral("Dreviny.dat"));
        ASSERT_TRUE(WriteFileBytes(cesta, ReadTestFile(BuildBasePath(QStringLiteral("Data/Dreviny.dat")))));
        fBanka = std::make_unique<tDreviny>(cesta);
        RegisterPlantElements();
        RegisterProjectPlantServices(fBanka.get());
        FakeRostliny().fBanka = fBanka.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        InstalujDatabankuRostlin(fBanka.get(), nullptr);
        A("aNovyProjekt")->trigger();
        Obnov();
        ASSERT_NE(O().AktivniProjekt(), nullptr);
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujDatabankuRostlin(nullptr, nullptr);
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        RegisterProjectPlantServices(nullptr);
        fBanka.reset();
    }
    std::vector<tRostlina*> Stromy() {
        std::vector<tRostlina*> t;
        for (tObjektQv* o : P().VsechnyPrvky)
            if (auto* r = dynamic_cast<tRostlina*>(o)) t.push_back(r);
        return t;
    }
    /// Runs the table window from its action; aKrok sees it filled.
    void Tabulka(std::function<void(TInventarizaceZobrazForm&)> aKrok) {
        bool videno = false;
        PriModalnimDialogu<TInventarizaceZobrazForm>(fCasovace, std::move(aKrok), videno);
        A("aInventarizaceZobraz")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
    }

    QTemporaryDir fBankaDir;
    std::unique_ptr<tDreviny> fBanka;
    QObject fCasovace;
};

}  // namespace

TEST_F(InventoryMainWindowTest, ImportedTreesAreListedEditedAndSaved) {
    const QString list = fBankaDir.filePath(QStringLiteral("inventura.xlsx"));
    auto radky = TricetStromu();
    radky.push_back(InventarniStrom(30));
    radky.back()[1] = QVariant();  // a row without a name is reported, not imported
    ASSERT_TRUE(ZapisInventarniList(list, radky));

    bool videno = false;
    QString protokol;
    PriModalnimDialogu<TImportInventarizaceForm>(
        fCasovace,
        [&](TImportInventarizaceForm& d) {
            EXPECT_FALSE(d.bOtevrit->isEnabled());
            // a file that is not there: a warning, still the first step
            QTest::keyClicks(d.eSoubor, fBankaDir.filePath(QStringLiteral("chybi.xlsx")));
            QTest::mouseClick(d.bOtevrit, Qt::LeftButton);
            EXPECT_EQ(d.AktKrok, 1);
            d.eSoubor->setText(list);
            QTest::mouseClick(d.bOtevrit, Qt::LeftButton);
            ASSERT_EQ(d.AktKrok, 2);
            EXPECT_EQ(d.eSloupce[size_t(tPoleInventarizace::Lat)]->currentText(), QString::fromUtf8("Název taxonu"));
            EXPECT_EQ(d.eSloupce[size_t(tPoleInventarizace::SouradniceY)]->currentIndex(), 9);
            EXPECT_FALSE(d.eSloupce[size_t(tPoleInventarizace::GpsSirka)]->isEnabled());  // no site position
            UlozSnimek(d, QStringLiteral("inventory_import.png"));
            QTest::mouseClick(d.bImportovat, Qt::LeftButton);
            EXPECT_EQ(d.AktKrok, 4);
            protokol = d.eProtokol->toPlainText();
            EXPECT_EQ(d.bStorno->text(), QString::fromUtf8("Zavřít"));
            UlozSnimek(d, QStringLiteral("inventory_import_protocol.png"));
            QTest::mouseClick(d.bStorno, Qt::LeftButton);
        },
        videno);
    A("aImportInventarizace")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(FakeUser().fWarnings.join('\n').contains(QString::fromUtf8("nenalezen")))
        << FakeUser().fWarnings.join('\n').toStdString();
    EXPECT_EQ(protokol.count(QStringLiteral(" - OK - ")), 30) << protokol.toStdString();
    EXPECT_TRUE(protokol.contains(QString::fromUtf8("   32 - CHYBA - Chybí název taxonu"))) << protokol.toStdString();
    ASSERT_EQ(Stromy().size(), 30u);

    // the table lists them; sorting by code is the user's choice, kept in the project
    Tabulka([](TInventarizaceZobrazForm& t) {
        EXPECT_EQ(t.Grid->model()->rowCount(), 30);
        EXPECT_EQ(t.Grid->model()->columnCount(), 27);
        EXPECT_TRUE(t.bKopirovat->isEnabled());
        t.eRazeni->setCurrentIndex(1);
        EXPECT_EQ(t.Grid->model()->index(1, 0).data().toString(), QStringLiteral("S2"));
        UlozSnimek(t, QStringLiteral("inventory_table.png"));
        QTest::mouseClick(t.bKopirovat, Qt::LeftButton);
        QTest::mouseClick(t.bZavrit, Qt::LeftButton);
    });
    EXPECT_EQ(P().InventarizaceNastaveni.Razeni, 1);
    // a tree edited: its new code and diameter show in the table
    tRostlina* s5 = nullptr;
    for (tRostlina* s : Stromy())
        if (s->r->InvKod == QStringLiteral("S5")) s5 = s;
    ASSERT_NE(s5, nullptr);
    s5->r->InvKod = QStringLiteral("S5a");
    s5->r->ObvodKmene = QStringLiteral("157");
    Tabulka([](TInventarizaceZobrazForm& t) {
        EXPECT_EQ(t.Tabulka().DejHodnotu(4, 0), QStringLiteral("S5a"));
        EXPECT_EQ(t.Tabulka().DejHodnotu(4, 7), TrunkCircumferencesToDiameters(QStringLiteral("157")));
        QTest::keyClick(&t, Qt::Key_Escape);
    });

    // two trees edited in their dialog: a label style of their own; a font
    // size that is no number keeps the dialog open and writes nothing
    P().Deselect(&V());
    for (tRostlina* s : Stromy())
        if (s->r->InvKod == QStringLiteral("S1") || s->r->InvKod == QStringLiteral("S2")) P().Select(s, &V(), true);
    Obnov();
    bool dialog = false, otevrenyPriChybe = false;
    PriModalnimDialogu<TRostlinaForm>(
        fCasovace,
        [&](TRostlinaForm& d) {
            TfrCislovaniUPrvkuFrame& f = *d.frCislovaniUPrvku;
            EXPECT_EQ(f.eTucne->count(), 4);  // several trees: "- neměnit -" first
            f.eTucne->setCurrentIndex(f.eTucne->findText(QStringLiteral("Ano")));
            f.eVelikostPisma->setText(QStringLiteral("x"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
            otevrenyPriChybe = d.isVisible();
            f.eVelikostPisma->setText(QStringLiteral("12"));
            d.Pages->setCurrentWidget(d.pgCislovani);
            UlozSnimek(d, QStringLiteral("plant_numbering_page.png"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        dialog);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(otevrenyPriChybe);

    const QString soubor = Slozky().Projekty + "inventura.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(Stromy().size(), 30u);
    EXPECT_EQ(P().InventarizaceNastaveni.Razeni, 1);
    int styly = 0;
    for (tRostlina* s : Stromy())
        if (s->r->KotaUpresneni->fTucne.IsTrue() && s->r->KotaUpresneni->fVelikostPisma == 12) ++styly;
    EXPECT_EQ(styly, 2);
    Tabulka([](TInventarizaceZobrazForm& t) {
        EXPECT_EQ(t.eRazeni->currentIndex(), 1);
        ASSERT_EQ(t.Tabulka().Count(), 30);
        EXPECT_EQ(t.Tabulka().DejHodnotu(4, 0), QStringLiteral("S5a"));
        EXPECT_EQ(t.Tabulka().DejHodnotu(0, 18), QString::fromUtf8("suché větve v koruně"));
        EXPECT_EQ(t.Tabulka().DejHodnotu(0, 6), QStringLiteral("64;80"));
        QTest::mouseClick(t.bZavrit, Qt::LeftButton);
    });
}

// "CD-ROM Orvandis...": the folder typed in the main window becomes the
// encyclopaedia's, whose pages a plant's name then leads to.
TEST_F(InventoryMainWindowTest, TheEncyclopaediaFolderTypedInTheDataMenuIsKept) {
    tEncyklopedie& e = ZdrojeFotek().Orvandis;
    const QString puvodni = e.Adresar;
    FakeUser().Reset();
    FakeUser().fInputAnswers.push_back(QStringLiteral("/media/orvandis"));
    A("aOrvandis")->trigger();
    ASSERT_EQ(FakeUser().fInputs.size(), 1);
    EXPECT_EQ(e.Adresar, QStringLiteral("/media/orvandis/"));
    EXPECT_TRUE(e.Zmeneno);
    EXPECT_EQ(e.DejHtmlSouborProDrevinu(QStringLiteral("Tilia cordata"), false),
              QStringLiteral("/media/orvandis/orvandis/rody/tilia/tilia_cordata/tilia_cordata_ramy.htm"));
    e.Adresar = puvodni;
    e.Zmeneno = false;
}
