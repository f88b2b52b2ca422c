// Shapefile underlays from the running main window: "Připojené podklady z
// GIS" lists them; "Přidat" opens the underlay dialog, which asks for the
// file at once; a set written by GDAL and one written by us are attached,
// drawn in the plan at their shift and scale, listed, saved with the project
// and read back to the same record; from a terrain window the list's
// terrain import makes the points and edges of a line shapefile.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>

#include "core/stream.h"
#include "geodata/cadastral_parcel.h"
#include "geodata/position_services.h"
#include "geodata/shapefile_underlay.h"
#include "geodata/ui/gis_underlays_window.h"
#include "geodata/ui/shapefile_terrain_import_form.h"
#include "geodata/ui/shapefile_underlay_dialog.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"
#include "terrain/ui/terrain_manager_dialog.h"

namespace {

// Both tests drive modal dialogs the same way: a step is registered with PriDialogu first, and
// then the action that opens the dialog is triggered. The test data come from SadaGdal and
// NaseSada as shapefiles in the fixture's folder. Pridej attaches them through the dialogs, while
// Podklady, Zaznam and Nakresleno look at the result from three sides: the project's elements,
// their saved bytes and the pixels of the plan.
class GisUnderlaysMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyTerenu();
        InstalujPrvkyGeodat();
        InstalujDialogPodkladuShp();
        InstalujPrevodyGeodat();
    }
    // Takes back the conversions installed last in SetUp before the base class tears down, so the
    // two run in mirrored order.
    void TearDown() override {
        OdinstalujPrevodyGeodat();
        tBeziciHlavniOknoTest::TearDown();
    }
    // Registers aKrok for a modal dialog of type D. Call it before the action that opens the
    // dialog, because a modal dialog holds up the code after the trigger. aVideno tells afterwards
    // whether the step ran; without checking it, a dialog that never opened would leave the
    // expectations inside the step unnoticed.
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    /// A line with heights written by GDAL from a text table; empty without GDAL.
    QString SadaGdal() {
        // An empty result means that the tool is not on the path, and callers skip their test on
        // it.
        const QString ogr2ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
        if (ogr2ogr.isEmpty()) return {};
        const QString csv = fDir.filePath(QStringLiteral("cesta.csv"));
        QFile f(csv);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Three vertices with heights 250, 251 and 252 make two segments at a right angle. The
        // accented name is why the shapefile is asked for in UTF-8 below.
        f.write("WKT,NAZEV\n\"LINESTRING Z (1000 2000 250,1010 2000 251,1010 2010 252)\",Mlatová cesta\n");
        // Closing flushes the text to disk before the other process reads it.
        f.close();
        const QString shp = fDir.filePath(QStringLiteral("gdal_cesta.shp"));
        QProcess o;
        // The geometry is taken from the WKT column, which is then kept out of the attributes, so
        // NAZEV remains as the table's own column. The output path comes before the input path.
        o.start(ogr2ogr,
                {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"), QStringLiteral("-lco"),
                 QStringLiteral("ENCODING=UTF-8"), QStringLiteral("-oo"), QStringLiteral("GEOM_POSSIBLE_NAMES=WKT"),
                 QStringLiteral("-oo"), QStringLiteral("KEEP_GEOM_COLUMNS=NO"), shp, csv});
        EXPECT_TRUE(o.waitForFinished(60000));
        EXPECT_EQ(o.exitCode(), 0) << o.readAllStandardError().toStdString();
        return shp;
    }
    /// A parcel outline and two surveyed points written by our writer.
    QString NaseSada() {
        tEsriShp shp;
        auto l = std::make_unique<tEsriPolyline>(0);
        // A 10 by 10 square whose first point is repeated at the end to close the outline. With
        // the shift (1000, 2000) it covers x from -10 to 0 and y from -20 to -10 in the plan.
        l->PridejBody({{990, 1990}, {1000, 1990}, {1000, 1980}, {990, 1980}, {990, 1990}});
        l->PridejPolozkuTabulkyProExport(QStringLiteral("NAZEV"), QStringLiteral("Parcela 12/3"));
        shp.Pridej(std::move(l), true);
        const QString s = fDir.filePath(QStringLiteral("nase_parcela.shp"));
        shp.ZapisDoSouboru(s, {QStringLiteral("NAZEV")});
        return s;
    }
    /// "Přidat" in the list window: the dialog's file dialog chooses the
    /// file, the shift puts the file point (1000, 2000) at the plan's origin.
    void Pridej(TPripojeneGisFrmForm& aSeznam, const QString& aSoubor, TAlphaColor aBarva, const QString& aSnimek) {
        bool souborovy = false, dialog = false;
        // The new underlay's dialog asks for its file first; its own step follows the choice.
        PriDialogu<QFileDialog>(
            [&](QFileDialog& f) {
                f.selectFile(aSoubor);
                // accept is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(&f, "accept");
                // Registered from inside the file dialog's step, so that it waits for the underlay
                // dialog once the file is chosen.
                PriDialogu<TVlozenyPodkladShpForm>(
                    [&, aSoubor, aBarva, aSnimek](TVlozenyPodkladShpForm& d) {
                        EXPECT_EQ(d.eSoubor->text(), aSoubor);
                        EXPECT_FALSE(d.eShapeType->text().isEmpty());
                        d.aPosunPodleExtremu->trigger();  // the middle, proposed
                        EXPECT_FALSE(d.ePosunX->text().isEmpty());
                        // Fixed values replace the proposal, so the expected plan coordinates do
                        // not depend on the extent of the file: file point (1010, 2000) lands at
                        // (10, 0).
                        d.ePosunX->setText(QStringLiteral("1000"));
                        d.ePosunY->setText(QStringLiteral("2000"));
                        d.ePosunZ->setText(QStringLiteral("0"));
                        d.eBarva2D->SetBarvaBgra(aBarva);
                        d.eSymbolBodu2DVelikostPx->setText(QStringLiteral("9"));
                        KontrolaRozvrzeni(d);
                        UlozSnimek(d, aSnimek);
                        UlozSnimek(d, QStringLiteral("florvane_") + aSnimek);
                        // Comes last because an accepted dialog closes, after which its fields
                        // should no longer be read.
                        QTest::mouseClick(d.OK, Qt::LeftButton);
                    },
                    dialog);
            },
            souborovy);
        aSeznam.aPridat->trigger();
        EXPECT_TRUE(souborovy);
        EXPECT_TRUE(dialog);
    }
    // Keeps the order of the project's element list, so index 0 is the underlay attached first.
    // The pointers belong to the open project; collect them again after it is closed and reopened.
    std::vector<tVlozenyPodkladShp*> Podklady() {
        std::vector<tVlozenyPodkladShp*> v;
        for (tObjektQv* p : P().VsechnyPrvky)
            if (auto* x = dynamic_cast<tVlozenyPodkladShp*>(p)) v.push_back(x);
        return v;
    }
    // The bytes the element writes when saved. Comparing them covers every stored field without
    // naming each one.
    static QByteArray Zaznam(const tObjektQv& e) {
        tMemoryStream s;
        e.Put(s);
        return s.Data();
    }
    /// Whether a pixel near the plan point has the colour (red or blue dominant).
    bool Nakresleno(const QImage& aObraz, double x, double y, bool aCervena) {
        const QPoint p = Pixel(x, y);
        // A window of 5 by 5 pixels allows for rounding and for the line's edge. The limits suit
        // the colours used here: 0xFFE01010 has red 224 and the other two 16, and 0xFF1010E0 is
        // the same with blue.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = aObraz.pixelColor(p.x() + dx, p.y() + dy);
                if (aCervena ? c.red() > 150 && c.green() < 90 && c.blue() < 90
                             : c.blue() > 150 && c.red() < 90 && c.green() < 90)
                    return true;
            }
        return false;
    }
    QObject fCasovace;
};

}  // namespace

TEST_F(GisUnderlaysMainWindowTest, SetsOfGdalAndOursAreAttachedDrawnListedAndSaved) {
    const QString gdal = SadaGdal();
    if (gdal.isEmpty()) GTEST_SKIP() << "GDAL (ogr2ogr from gdal-bin) is not installed: the check is skipped";
    const QString nase = NaseSada();

    bool seznam = false;
    QStringList radky;
    // Starts as true so that the check below fails if the step never runs.
    bool prazdnyPovoleny = true;
    PriDialogu<TPripojeneGisFrmForm>(
        [&](TPripojeneGisFrmForm& d) {
            // an empty list: one empty row, only adding and closing are enabled
            EXPECT_EQ(d.Grid->rowCount(), 1);
            prazdnyPovoleny = d.aOdstranit->isEnabled() || d.aNastavit->isEnabled() || d.aImportTerenu->isEnabled();
            EXPECT_TRUE(d.aPridat->isEnabled());
            Pridej(d, gdal, 0xFFE01010u, QStringLiteral("shapefile_underlay_dialog.png"));
            Pridej(d, nase, 0xFF1010E0u, QStringLiteral("shapefile_underlay_dialog_ours.png"));
            // Columns 0, 1 and 3 are copied as text now, since the window is gone when they are
            // compared.
            for (int r = 0; r < d.Grid->rowCount(); ++r)
                radky << d.Grid->item(r, 0)->text().trimmed() + QLatin1Char('|') +
                             d.Grid->item(r, 1)->text().trimmed() + QLatin1Char('|') +
                             d.Grid->item(r, 3)->text().trimmed();
            EXPECT_TRUE(d.aImportTerenu->isEnabled());
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("gis_underlays_window.png"));
            UlozSnimek(d, QStringLiteral("florvane_gis_underlays_window.png"));
            // Ends the modal window, which lets the trigger below return.
            d.aZavrit->trigger();
        },
        seznam);
    A("aPripojenePodkladyGis")->trigger();
    Obnov();
    ASSERT_TRUE(seznam);
    EXPECT_FALSE(prazdnyPovoleny);
    EXPECT_EQ(radky, (QStringList{QStringLiteral("gdal_cesta|Ano|gdal_cesta.shp - ") + gdal,
                                  QStringLiteral("nase_parcela|Ano|nase_parcela.shp - ") + nase}));
    ASSERT_EQ(Podklady().size(), 2u);
    EXPECT_EQ(Podklady()[0]->PosunX, 1000);
    EXPECT_EQ(Podklady()[0]->Barva2DBgra, 0xFFE01010u);
    EXPECT_EQ(Podklady()[1]->SymbolBodu2DVelikostPx, 9);
    EXPECT_TRUE(P().Zmeneno());

    // In the plan at their places: GDAL's line along x from the origin, our parcel below-left of it.
    V().NastavMeritko(200);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    const QImage obraz = Box()->grab().toImage();
    UlozSnimek(*AktivniOkno, QStringLiteral("florvane_gis_underlays_plan.png"));
    // Less the shift, the line runs (0, 0), (10, 0), (10, 10). The points (5, 0) and (10, 5) lie
    // on its segments and (5, 5) lies off them.
    EXPECT_TRUE(Nakresleno(obraz, 5, 0, true));
    EXPECT_TRUE(Nakresleno(obraz, 10, 5, true));
    EXPECT_FALSE(Nakresleno(obraz, 5, 5, true));
    // Middles of the square's top and left sides; its centre (-5, -15) must stay unfilled.
    EXPECT_TRUE(Nakresleno(obraz, -5, -10, false));
    EXPECT_TRUE(Nakresleno(obraz, -10, -15, false));
    EXPECT_FALSE(Nakresleno(obraz, -5, -15, false));

    // The attributes of the shape under the active point.
    tVlozenyPodkladShp* nasPodklad = Podklady()[1];
    P().BodPrvek = nasPodklad;
    P().BodCara = 0;
    P().BodBod = 0;
    tWhoAmi info;
    nasPodklad->WhoAmI(&info, &P());
    EXPECT_EQ(info.Info2, QStringLiteral("NAZEV = Parcela 12/3"));
    // Cleared before the project is closed, so that the active point does not keep pointing to an
    // element that goes with it.
    P().BodPrvek = nullptr;

    // Taken as byte copies before closing, because the elements themselves do not outlive the
    // project.
    const QByteArray zaznam0 = Zaznam(*Podklady()[0]), zaznam1 = Zaznam(*Podklady()[1]);
    const QString soubor = Slozky().Projekty + "podklady.prj";
    UlozAZavri(soubor);
    // A fatal failure inside a helper returns from the helper alone, so the test has to stop
    // itself.
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(Podklady().size(), 2u);
    EXPECT_EQ(Zaznam(*Podklady()[0]).toHex(), zaznam0.toHex());
    EXPECT_EQ(Zaznam(*Podklady()[1]).toHex(), zaznam1.toHex());
    QFile prvni(soubor);
    ASSERT_TRUE(prvni.open(QIODevice::ReadOnly));
    const QByteArray bajty = prvni.readAll();
    prvni.close();
    // Saved again as it was read: the same bytes.
    P().SetZmeneno(true);
    A("aUlozit")->trigger();
    Obnov();
    ASSERT_TRUE(prvni.open(QIODevice::ReadOnly));
    // Compared as a plain truth value, so a difference does not print two whole project files.
    EXPECT_TRUE(prvni.readAll() == bajty) << "the project saved again differs";
}

TEST_F(GisUnderlaysMainWindowTest, TheTerrainImportFromALineSetMakesPointsAndEdges) {
    const QString gdal = SadaGdal();
    if (gdal.isEmpty()) GTEST_SKIP() << "GDAL (ogr2ogr from gdal-bin) is not installed: the check is skipped";
    // Attached directly, without the dialogs; after PridejPrvek the test does not delete it.
    auto* podklad = new tVlozenyPodkladShp(&P());
    podklad->Soubor = gdal;
    podklad->PoznamkaKPodkladu = QStringLiteral("Zaměřená cesta");
    podklad->PosunX = 1000;
    podklad->PosunY = 2000;
    bool ok = false;
    P().PridejPrvek(&P().VsechnyPrvky, podklad, true, ok);
    ASSERT_TRUE(ok);

    NovyTerenZeSpravce(QStringLiteral("Zaměření"), QStringLiteral("240"));
    if (HasFatalFailure()) return;
    auto* teren = dynamic_cast<tTeren*>(P().Teren[0]);
    ASSERT_NE(teren, nullptr);

    bool seznam = false, import = false;
    QString sVyskou, bezVysky, nejmensi;
    // Registered first though it runs second: the import dialog opens from within the list's step
    // below, so its step must already be waiting.
    PriDialogu<TImportTerenuZShpForm>(
        [&](TImportTerenuZShpForm& d) {
            sVyskou = d.ePocetBoduSVyskou->text();
            bezVysky = d.ePocetBoduBezVysky->text();
            nejmensi = d.eRelVyskaMin->text();
            EXPECT_EQ(d.eTeren->text(), QStringLiteral("Zaměření"));
            EXPECT_TRUE(d.aImportovat->isEnabled());
            KontrolaRozvrzeni(d);
            UlozSnimek(d, QStringLiteral("shapefile_terrain_import.png"));
            UlozSnimek(d, QStringLiteral("florvane_shapefile_terrain_import.png"));
            QTest::mouseClick(d.bImportovat, Qt::LeftButton);
        },
        import);
    PriDialogu<TPripojeneGisFrmForm>(
        [&](TPripojeneGisFrmForm& d) {
            // The import works from the list's current row, here the single underlay.
            d.Grid->selectRow(0);
            d.aImportTerenu->trigger();
        },
        seznam);
    // Drops earlier warnings so that the exact comparison below sees just the import's message.
    FakeUser().fWarnings.clear();
    A("aPripojenePodkladyGis")->trigger();
    Obnov();
    ASSERT_TRUE(seznam && import);
    EXPECT_EQ(sVyskou, QStringLiteral("3"));
    EXPECT_EQ(bezVysky, QStringLiteral("0"));
    EXPECT_FALSE(nejmensi.isEmpty());
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QStringLiteral("Přidávání bodů do terénu \"Zaměření\" dokončeno. Počet přidaných normálních "
                                         "bodů: 3, počet přidaných pomocných bodů: 0.")});
    std::vector<tBodTerenu*> body;
    int usecek = 0;
    for (tObjektQv* p : teren->Prvky) {
        if (auto* b = dynamic_cast<tBodTerenu*>(p)) body.push_back(b);
        usecek += dynamic_cast<tUseckaTerenu*>(p) != nullptr;
    }
    ASSERT_EQ(body.size(), 3u);
    // Three vertices in a row are joined by two edges.
    EXPECT_EQ(usecek, 2);
    EXPECT_EQ(body[1]->X, 10);
    EXPECT_EQ(body[1]->Y, 0);
    // Height above the terrain's zero: the file's 251 less the 240 given to the new terrain makes
    // 11. In the plan the same vertex is (1010 - 1000, 2000 - 2000) = (10, 0).
    EXPECT_DOUBLE_EQ(body[1]->Z, 11);
    EXPECT_EQ(P().Vykres.NadmorskaVyskaNuly, 240);

    // One undo takes the points and edges away again.
    A("aUndo")->trigger();
    Obnov();
    int zbylo = 0;
    for (tObjektQv* p : teren->Prvky)
        zbylo += dynamic_cast<tBodTerenu*>(p) != nullptr || dynamic_cast<tUseckaTerenu*>(p) != nullptr;
    // Points and edges are counted together, so a single undo must have removed all five.
    EXPECT_EQ(zbylo, 0);
}
