// The plant databank browser in the real main window: the woody filter
// narrows the list by kind, height and flowering month, and the list is
// sorted by the scientific and by the national name in Czech order ("ch"
// after "h"). The settings choose which of its photo and notes panels the
// browser shows at its next opening and when it is made anew.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/ui/colour_swatch.h"
#include "plantdb/ui/databank_filter_dialog.h"
#include "plantdb/ui/month_colour_grid.h"
#include "shell/ui/plant_bank_main_window_fixture.h"
#include "shell/ui/settings_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

// Drives the databank browser and the dialogs it opens through handlers that are registered before
// the command that opens the dialog is triggered. A handler works the widgets and copies what it
// sees into locals of the test, and the checks run after the triggering call has returned. One
// case nests three handlers, browser, filter and month grid, each registered inside the one around
// it. The other case sets two options in the settings dialog and compares the browser's boxes and
// panels with them. Both work on a bank of five plants that is written anew for each test.
QPushButton* OkFiltruDreviny(QWidget& w) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&OK")) return b;
    return nullptr;
}

// The plants are picked so that three of them fail the filter for one reason each: the cypress by
// its kind 0, the hydrangea by its height of 150, the beech by having no July colour. Changing a
// record here changes which criterion the filter test really proves.
class PlantDatabankFilterMainWindow : public tHlavniOknoSBankouTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so it has to be asked for
        // here before the bank is installed.
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        struct {
            const char *Lat, *Ces;
            uint8_t Typ;
            int16_t Vyska;
            int Cervenec;  // flower colour in July, 0 none
        } const rostliny[] = {
            {"Tilia cordata", "lípa srdčitá", 1, 2500, 45},
            {"Chamaecyparis pisifera", "cypřišek hrachonosný", 0, 1000, 45},
            {"Humulus lupulus", "chmel otáčivý", 1, 600, 45},
            {"Hydrangea arborescens", "hortenzie stromečkovitá", 1, 150, 45},
            {"Fagus sylvatica", "buk lesní", 1, 3000, 0},
        };
        std::vector<tDrevina> z;
        // Plant numbers run from 1 in table order, so no two records share one.
        uint16_t c = 1;
        for (const auto& r : rostliny) {
            tDrevina d = TestPlant(c++, 0, r.Lat, r.Ces);
            d.Cha.Typ = r.Typ;
            d.Cha.Vyska = r.Vyska;
            d.Cha.Sirka = r.Vyska / 2;
            // Months count from zero, which puts July at index 6.
            d.Cha.kKvety[6] = uint8_t(r.Cervenec);
            z.push_back(d);
        }
        InstalujBanku(z, QStringLiteral("Filtrovana.dat"));
    }
    // Reads the displayed text row by row through the view's model, so the result carries the
    // order and filtering in force at the moment of the call.
    static QStringList Sloupec(const TDbfDrevinyForm& b, int aSloupec) {
        QStringList t;
        for (int r = 0; r < b.DrGrid->model()->rowCount(); ++r)
            t << b.DrGrid->model()->index(r, aSloupec).data().toString();
        return t;
    }
};

}  // namespace

TEST_F(PlantDatabankFilterMainWindow, KindHeightAndFloweringMonthNarrowTheListSortedInCzechOrder) {
    bool prohlizec = false, filtr = false, mesice = false;
    QStringList vedecke, narodni, vyfiltrovane;
    PriModalnimDialogu<TDbfDrevinyForm>(
        fCasovace,
        [&](TDbfDrevinyForm& b) {
            b.eNazvoslovi->setCurrentIndex(0);
            vedecke = Sloupec(b, 1);
            // Column 1 shows the name in the chosen nomenclature, so the same column is read again
            // after the switch.
            b.eNazvoslovi->setCurrentIndex(1);
            narodni = Sloupec(b, 1);
            // Back to scientific names, because the filtered list is later compared with Latin
            // ones.
            b.eNazvoslovi->setCurrentIndex(0);
            PriModalnimDialogu<TDrevinyFiltrForm>(
                fCasovace,
                [&](TDrevinyFiltrForm& f) {
                    f.zListnac->setChecked(true);
                    // The field takes metres and the records hold centimetres: 3 stands for 300,
                    // which lets 600 pass and stops 150.
                    f.zVyskaOd->setText(QStringLiteral("3"));
                    PriModalnimDialogu<TDrevinyFrm2Form>(
                        fCasovace,
                        [](TDrevinyFrm2Form& g) {
                            // The colour has to be chosen before the cell is clicked; 45 is the
                            // July value the table gives to four of the five plants.
                            g.Vybrana->SetBarva(45);
                            g.KlikNaBunku(7, 2, false);  // flowers in July
                            g.aOKExecute();
                        },
                        mesice);
                    QTest::mouseClick(f.pxKvet, Qt::LeftButton);
                    UlozSnimek(f, QStringLiteral("databank_filter_main_window.png"));
                    QTest::mouseClick(OkFiltruDreviny(f), Qt::LeftButton);
                },
                filtr);
            // The nested handler is already registered, and the list is read after this call, once
            // the filter has been confirmed.
            b.aFiltrDreviny->trigger();
            vyfiltrovane = Sloupec(b, 1);
            UlozSnimek(b, QStringLiteral("databank_browser_filtered.png"));
            QTest::mouseClick(b.btnStorno, Qt::LeftButton);
        },
        prohlizec);
    A("aDatabankaRostlin")->trigger();
    Obnov();
    // Checked first, since a dialog that never showed would leave the lists empty and make the
    // comparisons below misleading.
    ASSERT_TRUE(prohlizec);
    ASSERT_TRUE(filtr);
    ASSERT_TRUE(mesice);
    // Plain letter order would put Chamaecyparis second, before Fagus; as "ch" sorts after "h" it
    // follows both plants beginning with H.
    EXPECT_EQ(vedecke, (QStringList{"Fagus sylvatica", "Humulus lupulus", "Hydrangea arborescens",
                                    "Chamaecyparis pisifera", "Tilia cordata"}));
    EXPECT_EQ(narodni, (QStringList{QString::fromUtf8("buk lesní"), QString::fromUtf8("cypřišek hrachonosný"),
                                    QString::fromUtf8("hortenzie stromečkovitá"), QString::fromUtf8("chmel otáčivý"),
                                    QString::fromUtf8("lípa srdčitá")}));
    // a broadleaf from 3 m up flowering in July
    EXPECT_EQ(vyfiltrovane, (QStringList{"Humulus lupulus", "Tilia cordata"}));
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PlantDatabankFilterMainWindow, TheSettingsChooseThePanelsTheBrowserStartsWith) {
    struct tPripad {
        bool fotky, poznamky;
    };
    // The two cases are opposites, so a panel that ignored its setting would fail in one of them.
    for (const tPripad& p : {tPripad{false, true}, tPripad{true, false}}) {
        SCOPED_TRACE(std::to_string(p.fotky) + std::to_string(p.poznamky));
        bool nastaveni = false;
        PriModalnimDialogu<TConfigForm>(
            fCasovace,
            [&](TConfigForm& f) {
                f.eDatabankaStdSFotkami->setChecked(p.fotky);
                f.eDatabankaStdSPoznamkami->setChecked(p.poznamky);
                QTest::mouseClick(f.btnOk, Qt::LeftButton);
            },
            nastaveni);
        A("aMoznosti")->trigger();
        ASSERT_TRUE(nastaveni);
        // the browser at its next opening, and a browser made anew (the next start)
        for (int kolikrat = 0; kolikrat < 2; ++kolikrat) {
            bool prohlizec = false;
            // Each value starts as the opposite of what is expected, so one that the handler did
            // not fill in fails its check.
            bool fotky = !p.fotky, poznamky = !p.poznamky, panelFotek = !p.fotky, panelPoznamek = !p.poznamky;
            PriModalnimDialogu<TDbfDrevinyForm>(
                fCasovace,
                [&](TDbfDrevinyForm& b) {
                    fotky = b.eFoto->isChecked();
                    poznamky = b.ePoznamky->isChecked();
                    // Read while the browser is open, because isVisible() is false for a child of
                    // a hidden window.
                    panelFotek = b.pFoto->isVisible();
                    panelPoznamek = b.pPoznamky->isVisible();
                    UlozSnimek(b, QStringLiteral("databank_browser_panels_%1%2.png").arg(p.fotky).arg(p.poznamky));
                    QTest::mouseClick(b.btnStorno, Qt::LeftButton);
                },
                prohlizec);
            A("aDatabankaRostlin")->trigger();
            Obnov();
            ASSERT_TRUE(prohlizec);
            EXPECT_EQ(fotky, p.fotky);
            EXPECT_EQ(poznamky, p.poznamky);
            EXPECT_EQ(panelFotek, p.fotky);
            EXPECT_EQ(panelPoznamek, p.poznamky);
            // Installs the same bank again without reopening it; the fixture keeps owning both
            // objects.
            InstalujDatabankuRostlin(fBanka.get(), &fPoznamky);
        }
    }
}
