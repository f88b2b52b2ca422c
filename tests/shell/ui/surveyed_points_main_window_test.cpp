// Surveyed points from the running main window: in a terrain window the
// import reads a general DMT point list with its connections, page by page,
// and makes points, edges and the triangle in one undo step; the export
// writes them back as a point list with the same values; saved and opened
// again they are there. The preview's ranges are those of the points made.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "core/jtsk_conversion.h"
#include "geodata/position_services.h"
#include "geodata/ui/export_jtsk_form.h"
#include "geodata/ui/import_jtsk_form.h"
#include "geodata/ui/step_frame.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"
#include "terrain/ui/terrain_manager_dialog.h"

namespace {

class SurveyedPointsMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujPrvkyTerenu();
        InstalujPrevodyGeodat();
    }
    void TearDown() override {
        OdinstalujPrevodyGeodat();
        tBeziciHlavniOknoTest::TearDown();
    }
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    tTeren* Teren() { return P().Teren.Count() > 0 ? dynamic_cast<tTeren*>(P().Teren[0]) : nullptr; }
    template <class T>
    int Pocet() {
        int n = 0;
        for (tObjektQv* p : Teren()->Prvky) n += dynamic_cast<T*>(p) != nullptr;
        return n;
    }
    /// A new terrain from the manager, its window open and active.
    void NovyTeren() { NovyTerenZeSpravce(QStringLiteral("Zaměření"), QStringLiteral("200")); }
    static void Dalsi(QStackedWidget* aPages, const std::vector<TfrKrokyFrame*>& aKroky) {
        QTest::mouseClick(aKroky[size_t(aPages->currentIndex())]->Dalsi, Qt::LeftButton);
    }
    static void Napis(const QString& aSoubor, const QByteArray& aText) {
        QFile f(aSoubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aText);
    }
    QObject fCasovace;
};

}  // namespace

TEST_F(SurveyedPointsMainWindowTest, ImportedPointsAreOneUndoStepAreSavedAndExportedBack) {
    NovyTeren();
    const QString body = fDir.filePath(QStringLiteral("zamereni.dmb"));
    Napis(body, "1 110.5 220 201.5 roh plotu\n2 130.5 220 202\n3 120.5 240 203 ;vrchol\n4 12x 1 1\n");
    Napis(fDir.filePath(QStringLiteral("zamereni.DMH")), "1 2\n2 3\n3 1\n");

    bool videno = false;
    QStringList stranky;
    int radku = 0;
    QString chybnych;
    PriDialogu<TImportJtskForm>(
        [&](TImportJtskForm& d) {
            d.eSoubor->setText(body);
            Dalsi(d.Pages, d.Kroky);
            stranky << QString::number(d.Stranka());
            Dalsi(d.Pages, d.Kroky);  // the default columns
            stranky << QString::number(d.Stranka());
            radku = d.Grid->rowCount();
            chybnych = d.ePocetChybnych->text();
            UlozSnimek(d, QStringLiteral("import_jtsk_points.png"));
            Dalsi(d.Pages, d.Kroky);  // local values: manual, the centre as the origin
            stranky << QString::number(d.Stranka());
            UlozSnimek(d, QStringLiteral("import_jtsk_origin.png"));
            Dalsi(d.Pages, d.Kroky);
            stranky << QString::number(d.Stranka());
            Dalsi(d.Pages, d.Kroky);  // Dokončit
        },
        videno);
    A("aImportJtsk")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(stranky, (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(radku, 3);
    EXPECT_TRUE(chybnych.endsWith(QStringLiteral(": 1"))) << chybnych.toStdString();
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(QStringLiteral("|")).toStdString();
    ASSERT_EQ(Pocet<tBodTerenu>(), 3);
    EXPECT_EQ(Pocet<tUseckaTerenu>(), 3);
    EXPECT_EQ(Pocet<tTrojuhelnikTerenu>(), 1);
    auto* b1 = dynamic_cast<tBodTerenu*>(Teren()->Prvky[0]);
    ASSERT_TRUE(b1);
    // the centre of the points (Y 120.5, X 230) is the origin, the height from the drawing's zero altitude
    EXPECT_DOUBLE_EQ(b1->X, -10);
    EXPECT_DOUBLE_EQ(b1->Y, -10);
    EXPECT_DOUBLE_EQ(b1->Z, 1.5);
    EXPECT_EQ(b1->Poznamka, QStringLiteral("roh plotu"));
    EXPECT_EQ(b1->CisloBodu, 1);

    // One step of the terrain window takes it all back and brings it again.
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(Teren()->Prvky.Count(), 0);
    A("aRedo")->trigger();
    Obnov();
    EXPECT_EQ(Pocet<tBodTerenu>(), 3);
    EXPECT_EQ(Pocet<tUseckaTerenu>(), 3);

    // The export in the same columns and origin gives the surveyed values again.
    const QString vystup = fDir.filePath(QStringLiteral("export.txt"));
    videno = false;
    PriDialogu<TExportJtskForm>(
        [&](TExportJtskForm& d) {
            d.eSoubor->setText(vystup);
            Dalsi(d.Pages, d.Kroky);
            // a decimal separator that numbers cannot be read back with
            const int stranka = d.Pages->currentIndex();
            for (const auto& [pole, desetiny] : std::initializer_list<std::pair<int, const char*>>{
                     {0, ","}, {2, " "}, {3, "1"}, {1, ".."}, {1, ""}, {1, "-"}}) {
                FakeUser().Reset();
                d.eOddelovacPoli->setCurrentIndex(pole);
                d.eOddelovacDesetin->setCurrentText(QString::fromLatin1(desetiny));
                Dalsi(d.Pages, d.Kroky);
                EXPECT_EQ(d.Pages->currentIndex(), stranka) << pole << " '" << desetiny << "'";
                EXPECT_EQ(FakeUser().fWarnings,
                          QStringList{QStringLiteral("Oddělovač desetinných míst musí být jeden znak, který není "
                                                     "číslicí, znaménkem, mezerou ani oddělovačem položek.")});
            }
            FakeUser().Reset();
            d.eOddelovacPoli->setCurrentIndex(2);  // a space
            d.eOddelovacDesetin->setCurrentText(QStringLiteral("."));
            Dalsi(d.Pages, d.Kroky);
            d.ePocatekVodorovne->setText(QStringLiteral("120.5"));
            d.ePocatekSvisle->setText(QStringLiteral("230"));
            d.ePocatekVyska->setText(QStringLiteral("200"));
            Dalsi(d.Pages, d.Kroky);
            UlozSnimek(d, QStringLiteral("export_jtsk.png"));
            Dalsi(d.Pages, d.Kroky);  // Dokončit
        },
        videno);
    A("aExportJtsk")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    QFile f(vystup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()),
              QStringLiteral("1 110.5 220 201.5 rohplotu\r\n2 130.5 220 202 \r\n3 120.5 240 203 \r\n"));

    const QString soubor = Slozky().Projekty + "zamereni.prj";
    UlozAZavri(soubor);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_TRUE(Teren());
    ASSERT_EQ(Pocet<tBodTerenu>(), 3);
    EXPECT_EQ(Pocet<tTrojuhelnikTerenu>(), 1);
}

namespace {

/// A number as the wizard shows it (Czech decimal comma, spaces between thousands).
double CisloStitku(const QLabel* l) {
    QString t = l->text();
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0)).remove(QChar(0x202F)).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << l->text().toStdString();
    return v;
}

}  // namespace

// Points surveyed in S-JTSK in a project with its site position: the page
// before the last shows the ranges the points will have in the plan, turned
// by the meridian convergence, and they are the ranges of what the import makes.
TEST_F(SurveyedPointsMainWindowTest, ThePreviewShowsTheRangesOfTheImportedPoints) {
    JtskPoint stred;
    stred.Y = 742825;
    stred.X = 1043020;
    ASSERT_TRUE(JtskToWgs(stred, P().Vykres.GpsPoziceSirka, P().Vykres.GpsPoziceDelka));
    NovyTeren();
    const QString body = fDir.filePath(QStringLiteral("zamereni.txt"));
    // a diamond of points, 50 m by 40 m, in positive S-JTSK values (Y, X, height): no point at
    // a corner of the file's box
    Napis(body,
          "1 742825 1043000 250.0\n2 742850 1043020 251.0\n3 742825 1043040 252.5\n"
          "4 742800 1043020 250.5\n5 742825 1043020 253.0\n");
    bool videno = false;
    double nahled[6] = {};
    int stranka = 0;
    PriDialogu<TImportJtskForm>(
        [&](TImportJtskForm& d) {
            d.eSoubor->setText(body);
            Dalsi(d.Pages, d.Kroky);
            Dalsi(d.Pages, d.Kroky);  // the default columns
            Dalsi(d.Pages, d.Kroky);  // found to be S-JTSK: placed through the site position
            stranka = d.Stranka();
            const QLabel* stitky[] = {d.nMinX, d.nMaxX, d.nMinY, d.nMaxY, d.nMinZ, d.nMaxZ};
            for (int i = 0; i < 6; ++i) nahled[i] = CisloStitku(stitky[i]);
            Dalsi(d.Pages, d.Kroky);
            Dalsi(d.Pages, d.Kroky);  // Dokončit
        },
        videno);
    A("aImportJtsk")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(stranka, 4);
    ASSERT_EQ(Pocet<tBodTerenu>(), 5);
    double mn[3] = {1e300, 1e300, 1e300}, mx[3] = {-1e300, -1e300, -1e300};
    for (tObjektQv* p : Teren()->Prvky)
        if (auto* b = dynamic_cast<tBodTerenu*>(p)) {
            const double v[3] = {b->X, b->Y, b->Z};
            for (int i = 0; i < 3; ++i) mn[i] = std::min(mn[i], v[i]), mx[i] = std::max(mx[i], v[i]);
        }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(nahled[2 * i], mn[i], 0.0005) << "minimum " << i;
        EXPECT_NEAR(nahled[2 * i + 1], mx[i], 0.0005) << "maximum " << i;
    }
}
