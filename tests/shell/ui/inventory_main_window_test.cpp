// The tree inventory from the real main window, over the delivered
// databank: "Import inventarizačních seznamů..." opens the import, which
// reads a sheet of 30 surveyed trees the test writes, recognises its
// columns, adds the trees and shows the protocol; "Inventarizace..." lists
// them, sorted by code once the user chooses so; a tree edited in the plan
// shows its new code; the saved project gives back the trees and the sort
// order and the label style given to two trees in their dialog. Opening a file that is not there warns and stays on the first step.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "elements/plants/register_plant_elements.h"
#include "document/plant_numbering_settings.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/ui/element_photo_list.h"
#include "elements/plants/ui/plant_dialog.h"
#include "elements/plants/ui/plant_inventory_pages.h"
#include "plantdb/element_photos.h"
#include "plantsurvey/ui/camera_window.h"
#include "plantdb/ui/image_viewer_form.h"
#include "support/cpu_time.h"
#include "support/event_pump.h"
#include "support/fake_shell_open.h"
#include "support/synthetic_camera.h"
#include "inventory/inventory_table.h"
#include "plantsurvey/trunk_measures.h"
#include "inventory/ui/inventory_import_form.h"
#include "inventory/ui/inventory_table_form.h"
#include "document/ui/plant_numbering_frame.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/project_plant_services.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/inventory_sheet.h"
#include "support/outside_program.h"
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
        InstalujPrvkyRostlin();
        InstalujRostlinneSluzbyProjektu(fBanka.get());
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
        InstalujRostlinneSluzbyProjektu(nullptr);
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

    /// Imports the sheet through the main window's import, start to end.
    void Importuj(const QString& aList) {
        bool videno = false;
        PriModalnimDialogu<TImportInventarizaceForm>(
            fCasovace,
            [&](TImportInventarizaceForm& d) {
                d.eSoubor->setText(aList);
                QTest::mouseClick(d.bOtevrit, Qt::LeftButton);
                ASSERT_EQ(d.AktKrok, 2);
                QTest::mouseClick(d.bImportovat, Qt::LeftButton);
                EXPECT_EQ(d.AktKrok, 4);
                QTest::mouseClick(d.bStorno, Qt::LeftButton);
            },
            videno);
        A("aImportInventarizace")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
    }
    tRostlina* Strom(const QString& aKod) {
        for (tRostlina* s : Stromy())
            if (s->r->DejInventarizaci().InvKod == aKod) return s;
        return nullptr;
    }
    /// Opens the tree's dialog from the main window on its photo page; aKrok works in it.
    void DialogStromu(tRostlina* aStrom, std::function<void(TRostlinaForm&)> aKrok) {
        P().Deselect(&V());
        P().Select(aStrom, &V(), true);
        Obnov();
        bool videno = false;
        PriModalnimDialogu<TRostlinaForm>(
            fCasovace,
            [&](TRostlinaForm& d) {
                d.Pages->setCurrentWidget(d.frInventarizace->pgFotografieKPrvku);
                aKrok(d);
            },
            videno);
        A("aUpravitVlastnosti")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
    }

    QTemporaryDir fBankaDir;
    std::unique_ptr<tDreviny> fBanka;
    QObject fCasovace;
};

}  // namespace

TEST_F(InventoryMainWindowTest, AnInventoryKeptAsAnOpenDocumentSheetImportsAsItsWorkbookDoes) {
    // the same sheet, saved as an OpenDocument spreadsheet by the spreadsheet program
    const QString xlsx = fBankaDir.filePath(QStringLiteral("inventura.xlsx"));
    ASSERT_TRUE(ZapisInventarniList(xlsx, TricetStromu()));
    QString chyba;
    const QString ods = SpreadsheetSavedAs(xlsx, QStringLiteral("ods"), fBankaDir.path(), chyba);
    ASSERT_FALSE(ods.isEmpty()) << chyba.toStdString();
    Importuj(xlsx);
    Importuj(ods);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('\n').toStdString();
    const std::vector<tRostlina*> s = Stromy();
    ASSERT_EQ(s.size(), 60u);
    for (size_t i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const tRostlina& a = *s[i];
        const tRostlina& b = *s[30 + i];
        EXPECT_EQ(b.r->DejInventarizaci().InvKod, a.r->DejInventarizaci().InvKod);
        EXPECT_EQ(b.r->DejInventarizaci().ObvodKmene, a.r->DejInventarizaci().ObvodKmene);
        EXPECT_EQ(b.r->DejInventarizaci().SadHodnota, a.r->DejInventarizaci().SadHodnota);
        EXPECT_EQ(b.r->DejInventarizaci().ZdravotniStavPoznamka, a.r->DejInventarizaci().ZdravotniStavPoznamka);
        EXPECT_EQ(b.r->DejInventarizaci().PoznamkaKInventarizaci, a.r->DejInventarizaci().PoznamkaKInventarizaci);
        EXPECT_EQ(b.r->Rost, a.r->Rost);
        EXPECT_EQ(b.r->Vyska, a.r->Vyska);
        EXPECT_EQ(b.r->Sirka, a.r->Sirka);
        EXPECT_EQ(b.r->Vek, a.r->Vek);
        EXPECT_EQ(b.X, a.X);
        EXPECT_EQ(b.Y, a.Y);
    }
    EXPECT_EQ(s[30]->r->Vyska, 1500);  // the range 10 - 20
}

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
            // a workbook of 30 kB that would inflate to a gigabyte: refused at once
            const QString bomba = fBankaDir.filePath(QStringLiteral("bomba.xlsx"));
            QFile::copy(TestDataPath(QStringLiteral("../fuzz/regressions/inventory_spreadsheet/sheet_declaring_1_gb.xlsx")),
                        bomba);
            QElapsedTimer t;
            t.start();
            d.eSoubor->setText(bomba);
            QTest::mouseClick(d.bOtevrit, Qt::LeftButton);
            EXPECT_LT(t.elapsed(), 1000);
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
    EXPECT_EQ(FakeUser().fErrors.join('\n'),
              QString::fromUtf8("Soubor \"%1\" nelze načíst jako sešit tabulkového procesoru (po rozbalení je větší "
                                "než 256 MB).")
                  .arg(fBankaDir.filePath(QStringLiteral("bomba.xlsx"))));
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
        if (s->r->DejInventarizaci().InvKod == QStringLiteral("S5")) s5 = s;
    ASSERT_NE(s5, nullptr);
    s5->r->InventarizaceProZapis().InvKod = QStringLiteral("S5a");
    s5->r->InventarizaceProZapis().ObvodKmene = QStringLiteral("157");
    Tabulka([](TInventarizaceZobrazForm& t) {
        EXPECT_EQ(t.Tabulka().DejHodnotu(4, 0), QStringLiteral("S5a"));
        EXPECT_EQ(t.Tabulka().DejHodnotu(4, 7), TrunkCircumferencesToDiameters(QStringLiteral("157")));
        QTest::keyClick(&t, Qt::Key_Escape);
    });

    // two trees edited in their dialog: a label style of their own; a font
    // size that is no number keeps the dialog open and writes nothing
    P().Deselect(&V());
    for (tRostlina* s : Stromy())
        if (s->r->DejInventarizaci().InvKod == QStringLiteral("S1") ||
            s->r->DejInventarizaci().InvKod == QStringLiteral("S2"))
            P().Select(s, &V(), true);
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
        if (s->r->DejKotaUpresneni().fTucne.IsTrue() && s->r->DejKotaUpresneni().fVelikostPisma == 12) ++styly;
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

// A stray note in the sheet's last row (1,048,576) under three trees: the
// rows between are one line of the protocol, passed over at once rather
// than row by row (it was: 12 s and 2 million lines, then 4.3 s of CPU under
// the address checker to look at each empty row's cells).
TEST_F(InventoryMainWindowTest, AStrayValueAtTheSheetsLastRowLeavesAShortProtocolSoon) {
    const QString list = fBankaDir.filePath(QStringLiteral("inventura.xlsx"));
    std::vector<tInventarniRadekListu> radky(1048575);
    for (int i = 0; i < 3; ++i) radky[size_t(i)] = InventarniStrom(i);
    radky.back().resize(12);
    radky.back()[11] = QStringLiteral("x");
    ASSERT_TRUE(ZapisInventarniList(list, radky));
    bool videno = false;
    QStringList protokol;
    double cas = 0;
    PriModalnimDialogu<TImportInventarizaceForm>(
        fCasovace,
        [&](TImportInventarizaceForm& d) {
            d.eSoubor->setText(list);
            QTest::mouseClick(d.bOtevrit, Qt::LeftButton);
            ASSERT_EQ(d.AktKrok, 2);
            const double od = ThreadCpuSeconds();
            QTest::mouseClick(d.bImportovat, Qt::LeftButton);
            cas = (ThreadCpuSeconds() - od) * 1e3;
            EXPECT_EQ(d.AktKrok, 4);
            protokol = d.eProtokol->toPlainText().split(QLatin1Char('\n'));
            QTest::mouseClick(d.bStorno, Qt::LeftButton);
        },
        videno);
    A("aImportInventarizace")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_LT(cas, kCasNepratelskehoPripaduMs / 2);
    ASSERT_EQ(protokol.size(), 6) << protokol.mid(0, 10).join('\n').toStdString();
    EXPECT_EQ(protokol[3], QString::fromUtf8("    5 - Upozornění: Prázdné řádky 5 až 1048575 přeskočeny"));
    EXPECT_EQ(protokol[4], QString::fromUtf8("1048576 - CHYBA - Chybí souřadnice i GPS pozice"));
    EXPECT_EQ(Stromy().size(), 3u);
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

// A surveyed inventory with photos: 30 trees imported from a sheet show in
// the table; one edited shows its new code there and in the exported
// workbook; a photo from a file and one from the camera are attached on the
// tree's photo page, show as thumbnails, are saved with the project and are
// there again, openable in the viewer, after it is reopened.
TEST_F(InventoryMainWindowTest, AnInventoryWithPhotosIsImportedEditedExportedAndReopened) {
    const QString list = fBankaDir.filePath(QStringLiteral("inventura.xlsx"));
    ASSERT_TRUE(ZapisInventarniList(list, TricetStromu()));
    Importuj(list);
    ASSERT_EQ(Stromy().size(), 30u);
    tRostlina* s7 = Strom(QStringLiteral("S7"));
    ASSERT_NE(s7, nullptr);
    s7->r->InventarizaceProZapis().InvKod = QStringLiteral("S7a");

    // the table shows the edit and exports it
    FakeShellOpen().Reset();
    Tabulka([](TInventarizaceZobrazForm& t) {
        ASSERT_EQ(t.Grid->model()->rowCount(), 30);
        t.resize(1400, 700);
        UlozSnimek(t, QStringLiteral("inventory_photos_table.png"));
        QTest::mouseClick(t.bExcel, Qt::LeftButton);
        QTest::mouseClick(t.bZavrit, Qt::LeftButton);
    });
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 1);
    const QString sesit = FakeShellOpen().fOpened[0].toLocalFile();
    ASSERT_TRUE(QFileInfo::exists(sesit)) << sesit.toStdString();
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!python.isEmpty()) {
        QProcess p;
        p.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import sys,zipfile; print(zipfile.ZipFile(sys.argv[1]).read("
                                        "'xl/sharedStrings.xml').decode())"),
                         sesit});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString xml = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(xml.contains(QStringLiteral(">S7a<"))) << xml.left(400).toStdString();
    }
    // The spreadsheet program reads the sizes, ages and single trunks as
    // numbers (a text cell comes quoted, a number not), two trunks as text.
    QString chyba;
    const std::vector<QStringList> bunky = SpreadsheetCells(sesit, fBankaDir.path(), chyba, {}, true);
    ASSERT_EQ(bunky.size(), 31u) << chyba.toStdString();
    EXPECT_EQ(bunky[0].value(3), QStringLiteral("\"Výška [m]\""));
    auto radek = [&](const char* aKod) {
        for (const QStringList& r : bunky)
            if (r.value(0) == QStringLiteral("\"%1\"").arg(QLatin1String(aKod))) return r;
        return QStringList();
    };
    const QStringList s1 = radek("S1"), s2 = radek("S2"), upraveny = radek("S7a");
    ASSERT_EQ(s1.size(), 27) << s1.join('|').toStdString();
    ASSERT_EQ(s2.size(), 27) << s2.join('|').toStdString();
    EXPECT_EQ(upraveny.size(), 27);
    EXPECT_EQ(s1.mid(3, 4), QStringList({"15", "4.5", "30", "\"64;80\""})) << s1.join('|').toStdString();
    EXPECT_TRUE(s1.value(7).startsWith(u'"') && s1.value(7).contains(u';')) << s1.value(7).toStdString();
    EXPECT_EQ(s2.mid(3, 5), QStringList({"9", "5.5", "31", "61", "0.19"})) << s2.join('|').toStdString();
    EXPECT_EQ(s2.value(1), QStringLiteral("\"Tilia cordata\""));

    // the project is saved first: its photos go beside it
    const QString soubor = Slozky().Projekty + "inventura_fotky.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);

    // a photo from a file and one from the camera on the tree's photo page
    QImage foto(800, 600, QImage::Format_RGB32);
    {
        QPainter p(&foto);
        p.fillRect(foto.rect(), QColor(170, 210, 240));
        p.fillRect(QRect(0, 450, 800, 150), QColor(90, 160, 70));
        p.fillRect(QRect(385, 300, 30, 170), QColor(110, 80, 50));
        p.setBrush(QColor(40, 120, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(400, 230), 170, 150);
    }
    const QString zeSouboru = fBankaDir.filePath(QStringLiteral("lipa_S7.jpg"));
    ASSERT_TRUE(foto.save(zeSouboru, "JPG"));
    tSyntetickeKamery kamery = tSyntetickeKamery::Webkamera();
    InstalujZdrojKamer(&kamery);
    bool kamera = false;
    DialogStromu(Strom(QStringLiteral("S7a")), [&](TRostlinaForm& d) {
        TfrInventarizaceRostliny& f = *d.frInventarizace;
        f.VyberSoubory = [&] { return QStringList{zeSouboru}; };
        QTest::mouseClick(f.bPridatFotku, Qt::LeftButton);
        PriModalnimDialogu<TFotoaparatForm>(
            fCasovace,
            [](TFotoaparatForm& w) {
                ASSERT_TRUE(ProcessEventsUntil([&] { return w.btnOk->isEnabled(); }, 5000));
                UlozSnimek(w, QStringLiteral("inventory_photos_camera.png"));
                w.btnOk->click();
            },
            kamera);
        QTest::mouseClick(f.bVyfotit, Qt::LeftButton);
        EXPECT_EQ(f.frFotografieKPrvku->count(), 2);
        UlozSnimek(d, QStringLiteral("inventory_photos_page_new.png"));
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    InstalujZdrojKamer(nullptr);
    ASSERT_TRUE(kamera);
    ASSERT_TRUE(Strom(QStringLiteral("S7a"))->r->DejInventarizaci().FotografieKPrvkuSeznam);
    ASSERT_EQ(Strom(QStringLiteral("S7a"))->r->DejInventarizaci().FotografieKPrvkuSeznam->Count(), 2);
    const QDir slozka(QFileInfo(soubor).absoluteDir().filePath(QStringLiteral("Fotografie")));
    EXPECT_TRUE(slozka.exists(QStringLiteral("S7a_1.jpg")));
    EXPECT_TRUE(slozka.exists(QStringLiteral("S7a_2.jpg")));

    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(Stromy().size(), 30u);
    tRostlina* znovu = Strom(QStringLiteral("S7a"));
    ASSERT_NE(znovu, nullptr);
    ASSERT_TRUE(znovu->r->DejInventarizaci().FotografieKPrvkuSeznam);
    ASSERT_EQ(znovu->r->DejInventarizaci().FotografieKPrvkuSeznam->Count(), 2);
    bool prohlizec = false;
    QString titulek;
    DialogStromu(znovu, [&](TRostlinaForm& d) {
        tSeznamFotekPrvku* l = d.frInventarizace->frFotografieKPrvku;
        ASSERT_EQ(l->count(), 2);
        d.resize(900, 700);
        QApplication::processEvents();
        UlozSnimek(d, QStringLiteral("inventory_photos_page.png"));
        const tFotoCache& c = l->Delegat->fFotoCache;
        const tFotoCachePolozka* prvni = c.Polozka(slozka.filePath(QStringLiteral("S7a_1.jpg")));
        ASSERT_NE(prvni, nullptr);
        EXPECT_EQ(prvni->fPuvodniSirka, 800);
        EXPECT_FALSE(prvni->fBmp.isNull());
        EXPECT_LE(prvni->fBmp.width(), 200);
        PriModalnimDialogu<TProhlizecObrazkuForm>(
            fCasovace,
            [&](TProhlizecObrazkuForm& v) {
                titulek = v.windowTitle();
                UlozSnimek(v, QStringLiteral("inventory_photos_viewer.png"));
                QTest::keyClick(&v, Qt::Key_Escape);
            },
            prohlizec);
        l->setCurrentRow(0);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          tFotkyPrvkuDelegat::BunkaFotky(l->visualItemRect(l->item(0))).center());
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    ASSERT_TRUE(prohlizec);
    EXPECT_TRUE(titulek.contains(QStringLiteral(" (800 x 600, "))) << titulek.toStdString();
}

// A new project has no folder for photos until it is saved: attaching one
// says so and opens no file dialog, and nothing lands in the working folder.
// Once saved, the photo is attached beside the project; removing it asks
// first (No keeps it), and the list shows its date in Czech.
TEST_F(InventoryMainWindowTest, PhotosWaitForTheFirstSaveAndRemovingOneAsks) {
    const QString list = fBankaDir.filePath(QStringLiteral("inventura.xlsx"));
    ASSERT_TRUE(ZapisInventarniList(list, TricetStromu()));
    Importuj(list);
    ASSERT_NE(Strom(QStringLiteral("S7")), nullptr);
    QImage foto(320, 240, QImage::Format_RGB32);
    foto.fill(QColor(90, 150, 60));
    const QString zeSouboru = fBankaDir.filePath(QStringLiteral("lipa.jpg"));
    ASSERT_TRUE(foto.save(zeSouboru, "JPG"));
    const QStringList predtim = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    FakeUser().Reset();
    int dialogu = 0;
    DialogStromu(Strom(QStringLiteral("S7")), [&](TRostlinaForm& d) {
        TfrInventarizaceRostliny& f = *d.frInventarizace;
        f.VyberSoubory = [&] {
            ++dialogu;
            return QStringList{zeSouboru};
        };
        QTest::mouseClick(f.bPridatFotku, Qt::LeftButton);
        EXPECT_EQ(f.frFotografieKPrvku->count(), 0);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    EXPECT_EQ(dialogu, 0);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Než budete tuto funkci používat, projekt prosím uložte")));
    EXPECT_FALSE(Strom(QStringLiteral("S7"))->r->DejInventarizaci().FotografieKPrvkuSeznam &&
                 Strom(QStringLiteral("S7"))->r->DejInventarizaci().FotografieKPrvkuSeznam->Count() > 0);

    const QString soubor = Slozky().Projekty + "nova_inventura.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), predtim)
        << "nothing of the project in the working folder";
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    DialogStromu(Strom(QStringLiteral("S7")), [&](TRostlinaForm& d) {
        TfrInventarizaceRostliny& f = *d.frInventarizace;
        f.VyberSoubory = [&] { return QStringList{zeSouboru}; };
        QTest::mouseClick(f.bPridatFotku, Qt::LeftButton);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    const QString cil = QFileInfo(soubor).absoluteDir().filePath(QStringLiteral("Fotografie/S7_1.jpg"));
    ASSERT_TRUE(QFileInfo::exists(cil));

    FakeUser().Reset();
    FakeUser().fAnswers = {0, 1};  // No, then Yes
    QString nadpis;
    int poNe = -1, poAno = -1;
    DialogStromu(Strom(QStringLiteral("S7")), [&](TRostlinaForm& d) {
        tSeznamFotekPrvku* l = d.frInventarizace->frFotografieKPrvku;
        ASSERT_EQ(l->count(), 1);
        nadpis = l->item(0)->data(kRoleFotkaNadpis).toString();
        l->setCurrentRow(0);
        QTest::mouseClick(d.frInventarizace->bOdstranitFotku, Qt::LeftButton);
        poNe = l->count();
        QTest::mouseClick(d.frInventarizace->bOdstranitFotku, Qt::LeftButton);
        poAno = l->count();
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    EXPECT_EQ(poNe, 1);
    EXPECT_EQ(poAno, 0);
    ASSERT_EQ(FakeUser().fQuestions.size(), 2);
    EXPECT_EQ(FakeUser().fQuestions[0],
              QString::fromUtf8("Opravdu chcete odstranit fotografii od vybraného prvku a zároveň smazat soubor "
                                "\"Fotografie/S7_1.jpg\", ve kterém je fotografie uložena?\n\nSmazání souboru s "
                                "fotografií z disku není možné vrátit funkcí Zpět."));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}\\. \\d{1,2}\\. \\d{4} \\d{1,2}:\\d{2}:\\d{2}"))
                    .match(nadpis)
                    .hasMatch())
        << nadpis.toStdString();
    UlozAZavri(soubor);
    EXPECT_FALSE(QFileInfo::exists(cil)) << "the file goes with the save that no longer names it";
}
