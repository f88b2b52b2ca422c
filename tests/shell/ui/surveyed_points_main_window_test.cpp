// Surveyed points from the running main window: in a terrain window the
// import reads a general DMT point list with its connections, page by page,
// and makes points, edges and the triangle in one undo step; the export
// writes them back as a point list with the same values; saved and opened
// again they are there.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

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
