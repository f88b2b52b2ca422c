#pragma once
// The main window with a small bank of one shrub and one perennial, the
// delivered plant drawings and shapes prepared as the program's start
// prepares them, and a step that edits one plant from the Data menu.
#include <QDir>
#include <QPushButton>

#include "plantdb/ui/plant_record_editor.h"
#include "plantdb/vector_plant_shapes.h"
#include "shell/ui/plant_bank_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/ui/drawing_picker_grid.h"
#include "plantlook/ui/plant_drawing_pickers.h"
#include "plantlook/ui/raster_drawing_picker.h"
#include "plantlook/vector_plant_drawings.h"

namespace plant_drawing_pickers_test {

class PlantDrawingPickersMainWindow : public tHlavniOknoSBankouTest {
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
        InstalujBanku({d, t}, QStringLiteral("Upravovana.dat"));
    }
    void TearDown() override {
        tHlavniOknoSBankouTest::TearDown();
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
};

}  // namespace plant_drawing_pickers_test
