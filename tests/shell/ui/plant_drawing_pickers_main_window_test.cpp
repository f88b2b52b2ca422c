// The plant drawing pickers in the real main window: the Data menu's
// "Databanka rostlin...", "Upravit..." on a woody plant, "Nová kresba..."
// lists every delivered raster drawing as a preview of that plant and the
// chosen one reaches the bank file; "Stará kresba..." chooses a vector shape;
// on a perennial "Vzhled květiny..." lists the delivered vector drawings and
// the chosen number reaches the bank. The pickers are saved as pictures.
#include <QDir>
#include <QPushButton>

#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/ui/plant_record_editor.h"
#include "plantdb/user_notes.h"
#include "plantdb/vector_plant_shapes.h"
#include "shell/ui/running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"
#include "view3d/raster_plant_drawings.h"
#include "view3d/ui/drawing_picker_grid.h"
#include "view3d/ui/plant_drawing_pickers.h"
#include "view3d/ui/raster_drawing_picker.h"
#include "view3d/vector_plant_drawings.h"

namespace {

class PlantDrawingPickersMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        // what the program's start does with the textures folder
        const QString textury = BuildBasePath(QStringLiteral("Textury"));
        PripravNoveKresby(textury, 256);
        Vdf2Cache().Clear();
        Vdf2Cache().NastavSlozku(textury);
        VDFtvary().Clear();
        VDFtvary().Nacti(textury);
        fCesta = fDir.filePath(QStringLiteral("Upravovana.dat"));
        tDrevina d = TestPlant(1, 0, "Cornus mas");
        d.Cha.Typ = 1;
        d.Cha.Vzrust = 1;
        d.Cha.Vyska = 400, d.Cha.Sirka = 300, d.Cha.Vek = 20;
        d.Cha.Koruna = d.Cha.Koruna0 = DefaultCrownOutline();
        d.Cha.Rust = StandardGrowthCurve();
        d.Cha.kListy.fill(82);
        d.Cha.Kura = 130;
        d.Cha.kKvety[2] = 47;  // yellow in March
        d.Cha.kPlody[7] = 12;  // red in August
        tDrevina t = TestPlant(2, 0, "Salvia nemorosa", "", tDrevina::kTrvalka);
        t.TrvCha.BarvaOlisteni = 82;
        t.TrvCha.KvetyBarvy[0] = 170;
        WriteTestFile(fCesta, TestBankBytes({d, t}));
        fBanka = std::make_unique<tDreviny>(fCesta);
        InstalujDatabankuRostlin(fBanka.get(), &fPoznamky);
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujDatabankuRostlin(nullptr, nullptr);
        fBanka.reset();
        NoveKresbyCache().OdstranVse();
        Vdf2Cache().Clear();
        VDFtvary().Clear();
    }
    /// Opens the editor of plant aIndex from the Data menu, runs aKrok in it
    /// and confirms it with OK.
    void VEditoru(int aIndex, const std::function<void(TDreviny1Form&)>& aKrok) {
        bool prohlizec = false, editor = false;
        PriModalnimDialogu<TDbfDrevinyForm>(
            fCasovace,
            [&](TDbfDrevinyForm& b) {
                b.NajdiTaxon(aIndex, false);
                PriModalnimDialogu<TDreviny1Form>(
                    fCasovace,
                    [&](TDreviny1Form& e) {
                        aKrok(e);
                        e.aOk->click();
                    },
                    editor);
                b.aUpravit->trigger();
                QTest::mouseClick(b.btnOk, Qt::LeftButton);
            },
            prohlizec);
        A("aDatabankaRostlin")->trigger();
        Obnov();
        ASSERT_TRUE(prohlizec);
        ASSERT_TRUE(editor);
    }
    tDrevina Zaznam(int i) { return tDrevina::ZBajtu(ReadFileBytes(fCesta).mid(10 + i * 305, 305)); }
    static void Uloz(QWidget& w, const char* jmeno) {
        w.grab().save(QDir::temp().filePath(QString::fromLatin1(jmeno)));
    }
    QString fCesta;
    std::unique_ptr<tDreviny> fBanka;
    tVlastniUdajeORostlinach fPoznamky;
    QObject fCasovace;
};

}  // namespace

TEST_F(PlantDrawingPickersMainWindow, TheRasterDrawingChosenForAShrubReachesTheBank) {
    bool videl = false;
    VEditoru(0, [&](TDreviny1Form& e) {
        PriModalnimDialogu<TNoveKresbyVyberForm>(
            fCasovace,
            [&](TNoveKresbyVyberForm& f) {
                // every delivered drawing as a preview, five in a row, the plant's own (none) leaves cell 0
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Nové kresby rostlin"));
                ASSERT_EQ(f.Nahledy.size(), 8u);
                EXPECT_EQ(f.Grid->Radku(), 2);
                EXPECT_EQ(f.Grid->Vybrana(), 0);
                EXPECT_EQ(f.Nahledy[2].IdKresby, 3);
                EXPECT_EQ(f.Nahledy[0].NahledBmp.size(), QSize(192, 192));
                Uloz(f, "florvane_raster_drawing_picker.png");
                QTest::mouseClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(2).center());
                EXPECT_TRUE(f.aPouzit->isEnabled());
                // a cell without a preview cannot be chosen
                QTest::mouseClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(9).center());
                EXPECT_EQ(f.Grid->Vybrana(), 2);
                f.aPouzit->click();
            },
            videl);
        e.aNovaKresba->click();
        Uloz(e, "florvane_record_editor_new_drawing.png");
    });
    EXPECT_TRUE(videl);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Zaznam(0).Tva.NovyLetni3D, 3);
    EXPECT_EQ(Zaznam(1).TrvKresba.IdKresby, 0u);
}

TEST_F(PlantDrawingPickersMainWindow, ThePickerPreselectsTheCurrentDrawingAndRebuildsOnANewBackground) {
    bool videl = false;
    VEditoru(0, [&](TDreviny1Form& e) {
        e.w.Tva.NovyLetni3D = 12;
        PriModalnimDialogu<TNoveKresbyVyberForm>(
            fCasovace,
            [&](TNoveKresbyVyberForm& f) {
                ASSERT_EQ(f.Nahledy.size(), 8u);
                EXPECT_EQ(f.Nahledy[size_t(f.Grid->Vybrana())].IdKresby, 12);
                const QImage pred = f.Nahledy[0].NahledBmp;
                EXPECT_EQ(pred.pixel(1, 1) & 0xFFFFFF, 0xDDDDDDu);
                f.BarvaPozadi->SetBarvaBgra(0xFF2040A0u);
                EXPECT_EQ(f.Nahledy[0].NahledBmp.pixel(1, 1) & 0xFFFFFF, 0x2040A0u);
                QTest::keyClick(f.Grid, Qt::Key_Escape);
            },
            videl);
        e.aNovaKresba->click();
    });
    EXPECT_TRUE(videl);
    EXPECT_EQ(Zaznam(0).Tva.NovyLetni3D, 12);  // set before the picker, kept after its cancel
}

TEST_F(PlantDrawingPickersMainWindow, TheOldVectorShapeIsChosenInTheShapePicker) {
    bool videl = false;
    uint16_t zvoleny = 0;
    VEditoru(0, [&](TDreviny1Form& e) {
        PriModalnimDialogu<TVzhledForm>(
            fCasovace,
            [&](TVzhledForm& f) {
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Vzhled rostliny"));
                ASSERT_GE(f.Seznam.size(), 2u);
                EXPECT_FALSE(f.aPouzit->isEnabled());
                QTest::mouseDClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(1).center());
                zvoleny = f.Seznam[1]->id;
            },
            videl);
        e.aStaraKresba->click();
    });
    EXPECT_TRUE(videl);
    EXPECT_NE(zvoleny, 0);
    EXPECT_EQ(Zaznam(0).Tva.Letni3D, zvoleny);
}

TEST_F(PlantDrawingPickersMainWindow, APerennialTakesTheVectorDrawingChosenInTheFlowerPicker) {
    bool videl = false;
    VEditoru(1, [&](TDreviny1Form& e) {
        PriModalnimDialogu<TVzhledKvetinyForm>(
            fCasovace,
            [&](TVzhledKvetinyForm& f) {
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Vzhled květiny"));
                ASSERT_EQ(f.KresbyId.size(), 5u);
                EXPECT_EQ(f.KresbyId[0], int32_t(0x80000001u));
                EXPECT_EQ(f.BarvaListu, 82);
                EXPECT_EQ(f.BarvaKvetu, 170);
                const int sloupcu = f.grKresby->Sloupcu();
                f.eVelikost->setValue(200);
                EXPECT_LE(f.grKresby->Sloupcu(), std::max(1, sloupcu / 2));
                f.eVelikost->setValue(100);
                QTest::mouseClick(f.grKresby, Qt::LeftButton, {}, f.grKresby->Bunka(3).center());
                f.aOK->click();
            },
            videl);
        e.aVzhledKvetiny->click();
    });
    EXPECT_TRUE(videl);
    EXPECT_EQ(Zaznam(1).TrvKresba.IdKresby, 0x80000004u);
}
