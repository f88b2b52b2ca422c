// The plant record editor in the real main window: the Data menu's
// "Databanka rostlin...", "Upravit..." on the current plant, a new height
// and a new adult crown confirmed with OK; the bank file then holds the
// change and every other record byte for byte as it was; the origin, the
// scent and the flowers' attractiveness typed on the same page go with it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "plantdb/ui/crown_outline_editor.h"
#include "plantdb/ui/plant_record_editor.h"
#include "shell/ui/plant_bank_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

class PlantRecordEditorMainWindow : public tHlavniOknoSBankouTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        std::vector<tDrevina> z;
        uint16_t c = 1;
        for (const char* n : {"Tilia cordata", "Carpinus betulus", "Fagus sylvatica"}) {
            tDrevina d = TestPlant(c++, 0, n);
            d.Cha.Typ = 1;
            d.Cha.Vyska = 2000, d.Cha.Sirka = 1000, d.Cha.Vek = 60;
            d.Cha.Koruna = d.Cha.Koruna0 = DefaultCrownOutline();
            d.Cha.Rust = StandardGrowthCurve();
            z.push_back(d);
        }
        // the program keeps its own "Dreviny.dat" in the data folder
        InstalujBanku(z, QStringLiteral("Upravovana.dat"));
    }
};

}  // namespace

TEST_F(PlantRecordEditorMainWindow, FromTheDataMenuTheEditedRecordReachesTheFileAlone) {
    const QByteArray pred = ReadFileBytes(fCesta);
    bool prohlizec = false, editor = false, koruna = false;
    PriModalnimDialogu<TDbfDrevinyForm>(
        fCasovace,
        [&](TDbfDrevinyForm& b) {
            b.NajdiTaxon(1, false);  // Carpinus betulus
            PriModalnimDialogu<TDreviny1Form>(
                fCasovace,
                [&](TDreviny1Form& e) {
                    EXPECT_EQ(e.dLat->text(), QStringLiteral("Carpinus betulus"));
                    e.zVyska->setText(QStringLiteral("18"));
                    e.zPuvod->setText(QStringLiteral("Evropa"));
                    e.zAtrKvet->setCurrentIndex(2);  // "střední"
                    e.zKvety->setCurrentIndex(1);    // "vonné"
                    PriModalnimDialogu<TDrevinyTvarForm>(
                        fCasovace,
                        [](TDrevinyTvarForm& f) {
                            f.w.x[1] = int8_t(f.w.x[1] == 30 ? 40 : 30);
                            f.aOkExecute();
                        },
                        koruna);
                    QTest::mouseClick(e.pxKoruna1, Qt::LeftButton);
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
    ASSERT_TRUE(koruna);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
    const QByteArray po = ReadFileBytes(fCesta);
    ASSERT_EQ(po.size(), pred.size());
    for (int i : {0, 2}) EXPECT_EQ(po.mid(10 + i * 305, 305), pred.mid(10 + i * 305, 305)) << i;
    const tDrevina z = tDrevina::ZBajtu(po.mid(10 + 305, 305));
    EXPECT_EQ(z.Cha.Vyska, 1800);
    EXPECT_FALSE(z.Cha.Koruna == DefaultCrownOutline());
    EXPECT_TRUE(z.Cha.Koruna0 == DefaultCrownOutline());
    EXPECT_EQ(DrevinaOrigin(z), QStringLiteral("Evropa"));
    EXPECT_EQ(z.Cha.aKvety, 2);
    EXPECT_EQ(z.Cha.KvetyVune, 1);
}
