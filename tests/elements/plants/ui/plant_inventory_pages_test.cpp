// The tree-inventory pages of the plant dialog: trunk circumferences and
// diameters convert both ways; a code shared by the selected plants is no
// duplicate, the same code on an unselected plant in other letter case is;
// with two plants the photo page is hidden, the interventions are left
// alone and an empty code keeps both codes, with one an empty code clears
// it; latitude 0 shows empty and a typed coordinate that reads as 0 is
// refused instead of being lost; photos reach the element only on OK, and
// the typed code cannot lead the photo file out of the photo folder, and a
// chosen file that is no picture is refused at once by name. The
// code choosers show the scales' lines and keep a stored code as its line;
// the interventions show their catalogue names and urgencies, a number the
// catalogue lacks stays as stored, and a new row left without a choice
// records nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/number_format.h"
#include "document/project_view_window.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/ui/element_photo_list.h"
#include "elements/plants/ui/plant_dialog.h"
#include "elements/plants/ui/plant_inventory_pages.h"
#include "plantdb/element_photos.h"
#include "plantsurvey/ui/camera_window.h"
#include "plantsurvey/ui/interventions_frame.h"
#include "plantdb/project_plant_services.h"
#include "platform/errors.h"
#include "plantdb/care_interventions.h"
#include "plantdb/plant_data.h"
#include "plantdb/ui/image_viewer_form.h"
#include "support/dialog_test_steps.h"
#include "support/event_pump.h"
#include "support/fake_user_interaction.h"
#include "support/synthetic_camera.h"

namespace {

using plant_test::tZahrada;

/// A plant without a photo list has no photos.
int PocetFotekRostliny(const tRostlinaObj& r) {
    return r.DejInventarizaci().FotografieKPrvkuSeznam ? r.DejInventarizaci().FotografieKPrvkuSeznam->Count() : 0;
}

QString Dva(double v) { return FormatFloatValue(QStringLiteral("%.2f"), v, UserNumberFormat()); }

class tOknoPrvku : public iOknoProjektu {
public:
    explicit tOknoPrvku(tPrvky* p) : fPrvky(p) {}
    tOkno* ZaznamOkna() override { return nullptr; }
    tPrvky* Prvky() override { return fPrvky; }
    tPlatno* Platno() override { return nullptr; }
    void VyvolejPrekresleni(tCastiObrazu) override {}

private:
    tPrvky* fPrvky;
};

class PlantInventoryPagesTest : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        InstalujPrvkyRostlin();  // the confirmation backs the elements up for undo
        for (int i = 0; i < 3; ++i) fRostliny[i] = fZahrada.Pridej<tRostlina>(plant_test::kListnac, i, 0);
        fZahrada.pr.NazevSouboru = fDir.filePath(QStringLiteral("zahrada.qv"));
        fZahrada.pr.SlozkaFotografieKPrvku = QStringLiteral("Fotografie");
    }
    tRostlinaObj& R(int i) { return *fRostliny[i]->r; }
    /// The dialog on the first n plants.
    TfrInventarizaceRostliny& Otevri(int n) {
        fVyber.Clear();
        for (int i = 0; i < n; ++i) fVyber.Add(fRostliny[i], false);
        fDialog = std::make_unique<TRostlinaForm>();
        fDialog->NastavProjekt(&fZahrada.pr);  // as opening from the window sets it
        fDialog->Nastav(fVyber, &fOkno, false);
        return *fDialog->frInventarizace;
    }
    /// OK as the dialog's button does it; false when the dialog stayed open.
    bool Ok() {
        fDialog->OK->click();
        const bool ok = fDialog->result() == QDialog::Accepted;
        return ok;
    }
    QString Foto(const char* jmeno) {
        const QString c = fDir.filePath(QString::fromLatin1(jmeno));
        QImage i(40, 30, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        i.save(c, "JPG");
        return c;
    }
    QDir Slozka() { return QDir(fDir.filePath(QStringLiteral("Fotografie"))); }

    QTemporaryDir fDir;
    tZahrada fZahrada;
    tOknoPrvku fOkno{&fZahrada.pr.VsechnyPrvky};
    tRostlina* fRostliny[3] = {};
    tPrvky fVyber;
    std::unique_ptr<TRostlinaForm> fDialog;
};

TEST(TrunkConversion, CircumferencesBecomeDiametersAndBack) {
    EXPECT_EQ(TrunkCircumferencesToDiameters(QStringLiteral("64;80")), Dva(0.20) + QLatin1Char(';') + Dva(0.25));
    EXPECT_EQ(TrunkDiametersToCircumferences(QStringLiteral("0,3")), QStringLiteral("94"));
    EXPECT_EQ(TrunkDiametersToCircumferences(QStringLiteral("0.3;0,45")), QStringLiteral("94;141"));
    EXPECT_EQ(TrunkCircumferencesToDiameters(QStringLiteral("64;?")), Dva(0.20) + QStringLiteral(";?"));
}

TEST_F(PlantInventoryPagesTest, TypingACircumferenceFillsTheDiameter) {
    TfrInventarizaceRostliny& p = Otevri(1);
    p.eObvodKmene->setText(QStringLiteral("64;80"));
    p.eObvodKmeneChange();
    EXPECT_EQ(p.ePrumerKmene->text(), Dva(0.20) + QLatin1Char(';') + Dva(0.25));
    p.ePrumerKmene->setText(QStringLiteral("0,3"));
    p.ePrumerKmeneChange();
    EXPECT_EQ(p.eObvodKmene->text(), QStringLiteral("94"));
}

TEST_F(PlantInventoryPagesTest, OnlyAnUnselectedPlantWithTheCodeInOtherCaseIsADuplicate) {
    R(0).InventarizaceProZapis().InvKod = R(1).InventarizaceProZapis().InvKod = QStringLiteral("A17");
    TfrInventarizaceRostliny& p = Otevri(2);
    EXPECT_EQ(p.PocetDuplicitKodu(), 0);
    EXPECT_TRUE(p.pInvKodDuplicita->isHidden());
    R(2).InventarizaceProZapis().InvKod = QStringLiteral("a17");
    EXPECT_EQ(p.PocetDuplicitKodu(), 1);
    EXPECT_FALSE(p.pInvKodDuplicita->isHidden());
    FakeUser().fAnswers = {1};  // yes, correct the code: the dialog stays open
    EXPECT_FALSE(Ok());
    EXPECT_TRUE(FakeUser().fQuestions.back().contains(QStringLiteral("(celkem 1)")));
    FakeUser().fAnswers = {0};  // no: goes on
    EXPECT_TRUE(Ok());
}

TEST_F(PlantInventoryPagesTest, TwoPlantsHideThePhotosKeepInterventionsAndCodesWhenEmpty) {
    R(0).InventarizaceProZapis().InvKod = QStringLiteral("A1");
    R(1).InventarizaceProZapis().InvKod = QStringLiteral("A2");
    R(0).ZasahyProZapis().Add(std::make_unique<tRostlinaInventarizaceZasah>());
    R(0).InventarizaceProZapis().PoskozeniKmene = true;
    TfrInventarizaceRostliny& p = Otevri(2);
    EXPECT_FALSE(fDialog->Pages->isTabVisible(fDialog->Pages->indexOf(p.pgFotografieKPrvku)));
    EXPECT_FALSE(p.frZasahy->isEnabled());
    EXPECT_TRUE(p.eInvKod->text().isEmpty());
    EXPECT_EQ(p.ePoskozeniKmene->checkState(), Qt::PartiallyChecked);
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(R(0).DejInventarizaci().PoskozeniKmene);
    EXPECT_FALSE(R(1).DejInventarizaci().PoskozeniKmene);
    EXPECT_EQ(R(0).DejInventarizaci().InvKod, QStringLiteral("A1"));
    EXPECT_EQ(R(1).DejInventarizaci().InvKod, QStringLiteral("A2"));
    EXPECT_EQ(R(0).DejInventarizaci().Zasahy->Count(), 1);

    Otevri(1).eInvKod->clear();
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(R(0).DejInventarizaci().InvKod.isEmpty());
    EXPECT_EQ(R(0).DejInventarizaci().Zasahy->Count(), 1);  // the grid showed the one intervention and wrote it back
}

TEST_F(PlantInventoryPagesTest, CodeChoosersShowTheScalesAndInterventionsTheirCatalogueNames) {
    R(0).InventarizaceProZapis().ZdravotniStavKod = 3;
    R(0).InventarizaceProZapis().FyziologickeStariKod = 0;
    R(0).InventarizaceProZapis().EstetickyVyznamKod = 9;  // beyond its scale: no line, and kept
    auto z = std::make_unique<tRostlinaInventarizaceZasah>();
    z->ZasahKod = 123;
    z->NalehavostZasahuKod = 1;
    R(0).ZasahyProZapis().Add(std::move(z));
    auto neznamy = std::make_unique<tRostlinaInventarizaceZasah>();
    neznamy->ZasahKod = 16;
    neznamy->NalehavostZasahuKod = 255;
    R(0).ZasahyProZapis().Add(std::move(neznamy));
    TfrInventarizaceRostliny& p = Otevri(1);
    EXPECT_EQ(p.frZdravotniStav->currentText(), QString::fromUtf8("3 - výrazně zhoršený"));
    EXPECT_EQ(p.frFyziologickeStari->currentText(), QStringLiteral("-"));
    EXPECT_EQ(p.frFyziologickeStari->itemText(1), QString::fromUtf8("1 - mladý jedinec ve stádiu aklimatizace"));
    EXPECT_EQ(p.frEstetickyVyznam->currentIndex(), -1);
    QTableWidget* g = p.frZasahy->grZasahy;
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("S-STR"));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("0"));  // the first urgency row's short code
    EXPECT_EQ(g->item(0, 2)->text(), QString::fromUtf8("Instalace/oprava zastřešení dutiny"));
    // a number the catalogue does not know, an urgency beyond the scale: empty cells
    EXPECT_TRUE(g->item(1, 0)->text().isEmpty());
    EXPECT_TRUE(g->item(1, 1)->text().isEmpty());
    fDialog->show();
    fDialog->Pages->setCurrentWidget(p.pgOsetreni);
    UlozSnimek(*fDialog, QStringLiteral("plant_dialog_care_page.png"));
    fDialog->Pages->setCurrentWidget(p.pgInventarizace1);
    UlozSnimek(*fDialog, QStringLiteral("plant_dialog_inventory_page.png"));
    fDialog->hide();
    p.frFunkcniVyznam->setCurrentIndex(5);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(R(0).DejInventarizaci().ZdravotniStavKod, 3);
    EXPECT_EQ(R(0).DejInventarizaci().EstetickyVyznamKod, 9);
    EXPECT_EQ(R(0).DejInventarizaci().FunkcniVyznamKod, 5);
    ASSERT_EQ(R(0).DejInventarizaci().Zasahy->Count(), 2);
    EXPECT_EQ(R(0).DejInventarizaci().Zasahy->GetItem(0)->ZasahKod, 123);
    EXPECT_EQ(R(0).DejInventarizaci().Zasahy->GetItem(0)->NalehavostZasahuKod, 1);
    EXPECT_EQ(R(0).DejInventarizaci().Zasahy->GetItem(1)->ZasahKod, 16);
    EXPECT_EQ(R(0).DejInventarizaci().Zasahy->GetItem(1)->NalehavostZasahuKod, 255);  // beyond the scale: kept
}

TEST_F(PlantInventoryPagesTest, LatitudeZeroShowsEmptyAndATypedZeroOrADegreeOffTheGlobeIsRefused) {
    R(0).InventarizaceProZapis().GpsPoziceSirkaRucne = 0;
    R(0).InventarizaceProZapis().GpsPoziceDelkaRucne = 14.5;
    TfrInventarizaceRostliny& p = Otevri(1);
    EXPECT_TRUE(p.eGpsSirka->text().isEmpty());
    EXPECT_TRUE(p.eGpsDelka->text().startsWith(QLatin1String("E ")));
    p.eGpsSirka->setText(QStringLiteral("N 0°0'0\""));
    EXPECT_FALSE(Ok());
    const QStringList zpravy = FakeUser().fErrors + FakeUser().fWarnings;
    ASSERT_FALSE(zpravy.empty());
    EXPECT_TRUE(zpravy.back().contains(QString::fromUtf8("nejsou zadané"))) << zpravy.back().toStdString();
    // a degree off the globe would be dropped when the project is opened again
    for (const auto& [sirka, delka] : {std::pair{"N 90°0'1\"", "E 14°"}, std::pair{"S 12°", "W 180°0'1\""},
                                       std::pair{"N 300°", "E 14°"}}) {
        SCOPED_TRACE(sirka);
        p.eGpsSirka->setText(QString::fromUtf8(sirka));
        p.eGpsDelka->setText(QString::fromUtf8(delka));
        EXPECT_FALSE(Ok());
        const QStringList z = FakeUser().fErrors + FakeUser().fWarnings;
        ASSERT_FALSE(z.empty());
        EXPECT_TRUE(z.back().contains(QString::fromUtf8("mimo zeměkouli"))) << z.back().toStdString();
        EXPECT_DOUBLE_EQ(R(0).DejInventarizaci().GpsPoziceDelkaRucne, 14.5);  // nothing taken
    }
    p.eGpsDelka->setText(QStringLiteral("E 14°30'0\""));
    p.eGpsSirka->setText(QStringLiteral("S 12°30'0\""));
    ASSERT_TRUE(Ok());
    EXPECT_DOUBLE_EQ(R(0).DejInventarizaci().GpsPoziceSirkaRucne, -12.5);
    EXPECT_DOUBLE_EQ(R(0).DejInventarizaci().GpsPoziceDelkaRucne, 14.5);
}

TEST_F(PlantInventoryPagesTest, PhotosNeedACodeAndReachTheElementOnlyOnOk) {
    TfrInventarizaceRostliny& p = Otevri(1);
    EXPECT_THROW(p.PridejFotkuZeSouboru(Foto("a.jpg")), tQuvError);
    p.eInvKod->setText(QStringLiteral("../../ven"));
    p.PridejFotkuZeSouboru(Foto("a.jpg"));
    EXPECT_EQ(p.frFotografieKPrvku->count(), 1);
    EXPECT_TRUE(p.eInvKod->isReadOnly());
    fDialog->reject();
    EXPECT_EQ(PocetFotekRostliny(R(0)), 0);
    EXPECT_FALSE(Slozka().exists());

    TfrInventarizaceRostliny& q = Otevri(1);
    q.eInvKod->setText(QStringLiteral("../../ven"));
    q.PridejFotkuZeSouboru(Foto("a.jpg"));
    ASSERT_TRUE(Ok());
    ASSERT_EQ(PocetFotekRostliny(R(0)), 1);
    const QString nazev = R(0).DejInventarizaci().FotografieKPrvkuSeznam->GetItem(0)->NazevSouboru;
    EXPECT_FALSE(nazev.contains(QLatin1Char('/')) || nazev.contains(QLatin1Char('\\'))) << nazev.toStdString();
    EXPECT_TRUE(QFile::exists(Slozka().filePath(nazev)));
    EXPECT_FALSE(QDir(fDir.path()).exists(QStringLiteral("ven_1.jpg")));

    // removing it is also done on OK only, and its file goes with the
    // next save that no longer names it, so Undo before it still finds it
    FakeUser().fAnswers = {1, 1};  // Yes to the question before each removal
    TfrInventarizaceRostliny& r = Otevri(1);
    r.OdstranFotku(0);
    fDialog->reject();
    EXPECT_EQ(PocetFotekRostliny(R(0)), 1);
    Otevri(1).OdstranFotku(0);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(PocetFotekRostliny(R(0)), 0);
    EXPECT_TRUE(QFile::exists(Slozka().filePath(nazev)));
    ASSERT_EQ(fZahrada.pr.FotkyKOdstraneni.size(), 1);
    InstalujRostlinneSluzbyProjektu(nullptr);  // the plant table that counts the photos' names
    auto vracena = std::make_unique<tFotografieKPrvku>();  // as Undo brings the record back
    vracena->NazevSouboru = nazev;
    R(0).FotografieProZapis().Add(std::move(vracena));
    const QStringList kandidati = fZahrada.pr.FotkyKOdstraneni;
    fZahrada.pr.OdstranNepouziteFotky();
    EXPECT_TRUE(QFile::exists(Slozka().filePath(nazev)));
    R(0).FotografieProZapis().Clear();
    fZahrada.pr.FotkyKOdstraneni = kandidati;
    fZahrada.pr.OdstranNepouziteFotky();
    EXPECT_FALSE(QFile::exists(Slozka().filePath(nazev)));
    EXPECT_TRUE(fZahrada.pr.FotkyKOdstraneni.isEmpty());
}

}  // namespace

namespace {

// A chosen file that holds no picture (here text named .jpg) is refused at
// once with a Czech message naming it; the good files chosen with it are
// added and reach the element on OK, which succeeds.
TEST_F(PlantInventoryPagesTest, AChosenFileThatIsNoPictureIsRefusedByNameAndTheOthersAreAdded) {
    const QString spatna = fDir.filePath(QStringLiteral("spatna.jpg"));
    {
        QFile f(spatna);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    TfrInventarizaceRostliny& p = Otevri(1);
    p.eInvKod->setText(QStringLiteral("S1"));
    for (const QString& f : {Foto("a.jpg"), spatna, Foto("b.jpg")}) p.PridejFotkuZeSouboru(f);
    EXPECT_EQ(p.frFotografieKPrvku->count(), 2);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(
        QString::fromUtf8("Soubor \"%1\" nelze připojit jako fotografii").arg(QDir::toNativeSeparators(spatna))))
        << FakeUser().fWarnings[0].toStdString();
    ASSERT_TRUE(Ok()) << FakeUser().fErrors.join('\n').toStdString();
    EXPECT_EQ(PocetFotekRostliny(R(0)), 2);
    EXPECT_EQ(Slozka().entryList(QDir::Files).size(), 2);
}

// "Vyfotit...": the camera window opens over the photo page, its photo waits
// for the dialog's OK and is then saved with the element's other photos.
TEST_F(PlantInventoryPagesTest, APhotoFromTheCameraReachesTheElementOnOk) {
    tSyntetickeKamery kamery = tSyntetickeKamery::Webkamera();
    InstalujZdrojKamer(&kamery);
    TfrInventarizaceRostliny& p = Otevri(1);
    p.eInvKod->setText(QStringLiteral("B7"));
    QObject casovace;
    bool videno = false;
    PriModalnimDialogu<TFotoaparatForm>(
        casovace,
        [](TFotoaparatForm& w) {
            ASSERT_TRUE(ProcessEventsUntil([&] { return w.btnOk->isEnabled(); }, 5000));
            w.btnOk->click();
        },
        videno);
    p.bVyfotit->click();
    InstalujZdrojKamer(nullptr);
    ASSERT_TRUE(videno);
    ASSERT_EQ(p.frFotografieKPrvku->count(), 1);
    ASSERT_TRUE(Ok());
    ASSERT_EQ(PocetFotekRostliny(R(0)), 1);
    const QString soubor = Slozka().filePath(R(0).DejInventarizaci().FotografieKPrvkuSeznam->GetItem(0)->NazevSouboru);
    QImage foto(soubor, "JPG");
    EXPECT_EQ(foto.size(), QSize(640, 480));
}

}  // namespace

namespace {

// The photo page's list shows each photo reduced to its cell, "Soubor chybí"
// for a file that is gone, and a click on a selected row's photo opens it.
TEST_F(PlantInventoryPagesTest, ThePhotoListShowsThumbnailsAndMissingFilesAndOpensAPhoto) {
    TfrInventarizaceRostliny& p = Otevri(1);
    p.eInvKod->setText(QStringLiteral("C3"));
    p.PridejFotkuZeSouboru(Foto("a.jpg"));
    p.PridejFotkuZeSouboru(Foto("b.jpg"));
    ASSERT_TRUE(Ok());
    ASSERT_EQ(PocetFotekRostliny(R(0)), 2);
    const QString chybi = Slozka().filePath(R(0).DejInventarizaci().FotografieKPrvkuSeznam->GetItem(1)->NazevSouboru);
    ASSERT_TRUE(QFile::remove(chybi));

    TfrInventarizaceRostliny& q = Otevri(1);
    fDialog->show();
    if (auto* t = qobject_cast<QTabWidget*>(q.pgFotografieKPrvku->parentWidget()->parentWidget()))
        t->setCurrentWidget(q.pgFotografieKPrvku);
    tSeznamFotekPrvku* l = q.frFotografieKPrvku;
    l->resize(640, 300);
    const QImage obraz = l->viewport()->grab().toImage();
    const tFotoCache& c = l->Delegat->fFotoCache;
    const QString ma = Slozka().filePath(R(0).DejInventarizaci().FotografieKPrvkuSeznam->GetItem(0)->NazevSouboru);
    ASSERT_NE(c.Polozka(ma), nullptr);
    ASSERT_FALSE(c.Polozka(ma)->fBmp.isNull());
    EXPECT_LE(c.Polozka(ma)->fBmp.width(), 200);
    EXPECT_LE(c.Polozka(ma)->fBmp.height(), 120);
    ASSERT_NE(c.Polozka(chybi), nullptr);
    EXPECT_TRUE(c.Polozka(chybi)->fBmp.isNull());
    // the second row's photo cell has the red text, the first one's none
    auto cervenych = [&](int radek) {
        const QRect r = tFotkyPrvkuDelegat::BunkaFotky(l->visualItemRect(l->item(radek)));
        int n = 0;
        for (int y = r.top(); y <= r.bottom() && y < obraz.height(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor b = obraz.pixelColor(x, y);
                n += b.red() > 200 && b.green() < 60 && b.blue() < 60;
            }
        return n;
    };
    EXPECT_GT(cervenych(1), 10);
    EXPECT_EQ(cervenych(0), 0);
    obraz.save(QDir(fDir.path()).filePath(QStringLiteral("seznam_fotek.png")));

    QObject casovace;
    bool videno = false;
    QString titulek;
    PriModalnimDialogu<TProhlizecObrazkuForm>(
        casovace,
        [&](TProhlizecObrazkuForm& v) {
            titulek = v.windowTitle();
            v.reject();
        },
        videno);
    l->setCurrentRow(0);
    const QPoint bod = tFotkyPrvkuDelegat::BunkaFotky(l->visualItemRect(l->item(0))).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, bod);
    ASSERT_TRUE(videno);
    EXPECT_TRUE(titulek.contains(QStringLiteral("(40 x 30, "))) << titulek.toStdString();
}

}  // namespace

namespace {

// A project never saved has no folder for photos: both ways of adding one
// say so before a file dialog or the camera opens, and nothing is added.
TEST_F(PlantInventoryPagesTest, AProjectNeverSavedRefusesPhotosWithTheSaveMessage) {
    fZahrada.pr.NazevSouboru = QStringLiteral("Projekt 1");  // as a new project is named until its first save
    fZahrada.pr.ZadalNazevSouboru = false;
    TfrInventarizaceRostliny& p = Otevri(1);
    p.eInvKod->setText(QStringLiteral("D4"));
    int otevreno = 0;
    p.VyberSoubory = [&otevreno] {
        ++otevreno;
        return QStringList();
    };
    p.Vyfotit = [&otevreno] {
        ++otevreno;
        return QImage();
    };
    p.bPridatFotku->click();
    p.bVyfotit->click();
    EXPECT_EQ(otevreno, 0);
    ASSERT_EQ(FakeUser().fWarnings.size(), 2);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Než budete tuto funkci používat, projekt prosím uložte")));
    EXPECT_EQ(p.frFotografieKPrvku->count(), 0);
}

}  // namespace
