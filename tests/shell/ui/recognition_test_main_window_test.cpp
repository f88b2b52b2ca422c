// The plant recognition test from the real main window: a timed test over
// a small databank with photos the test makes, answered, ended and
// evaluated; learning from the start panel with both names, the large
// photo fitted and zoomed, and the photos of a plant stepped through;
// without any photo installed the window says so.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "core/number_format.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/ui/plant_photo_strip.h"
#include "plantdb/ui/recognition_photo_view.h"
#include "plantdb/ui/recognition_test_window.h"
#include "plantdb/user_notes.h"
#include "shell/ui/running_main_window_fixture.h"
#include "shell/ui/start_switch_panel.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

// Drives the recognition window the way a user would and reads its widgets and public fields to
// see what came of it. SetUp installs a databank, user notes and a photo list that are shared by
// the whole process, so TearDown has to take them out again once the main window is gone. Because
// the commands open modal windows, a test first registers a handler with PriModalnimDialogu and
// then triggers the action. The handler does the checks while the window is open and must close
// it, and a flag checked at the end proves that it ran.
class RecognitionTestMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so without this
        // check the setup would go on without a usable main window.
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        const QString cesta = fDir.filePath(QStringLiteral("Poznavani.dat"));
        std::vector<tDrevina> z;
        uint16_t c = 1;
        for (auto [lat, ces] : {std::pair{"Picea abies", "smrk ztepilý"}, std::pair{"Tilia cordata", "lípa malolistá"},
                                std::pair{"Fagus sylvatica", "buk lesní"}, std::pair{"Acer campestre", "javor babyka"}}) {
            tDrevina d = TestPlant(c, 0, lat, ces);
            // The first plant gets type 0 and plants 2 to 4 get type 1, so both kinds that the
            // settings can switch off are present.
            d.Cha.Typ = c == 1 ? 0 : 1;
            z.push_back(d);
            ++c;
        }
        WriteTestFile(cesta, TestBankBytes(z));
        fBanka = std::make_unique<tDreviny>(cesta);
        // The databank and the notes are handed over as plain pointers to members of the fixture,
        // so they must outlive their use; TearDown installs null before it frees the databank.
        InstalujDatabankuRostlin(fBanka.get(), &fPoznamky);
        // The old value of the process-wide switch is kept for TearDown to put back.
        fQuv = std::exchange(ZdrojeFotek().PropojeniFotkyQuv, true);
        // two photos of each of the first three plants: a large one and a small one
        for (uint16_t r = 1; r <= 3; ++r)
            for (auto [w, h] : {std::pair{4000, 3000}, std::pair{200, 150}}) {
                // The sizes serve the zoom checks: 4000 x 3000 has to be shrunk to fit the view,
                // while 200 x 150 may fit without scaling. The width is also part of the file
                // name, which keeps the two files of a plant apart, as in r1_4000.png and
                // r1_200.png.
                QImage i(w, h, QImage::Format_RGB32);
                i.fill(QColor::fromHsv(r * 90, 160, 200));
                tFotka f;
                f.Soubor = fDir.filePath(QStringLiteral("r%1_%2.png").arg(r).arg(w));
                ASSERT_TRUE(i.save(f.Soubor));
                f.Typ = tTypyFotek::tfHabitus;
                // Links the photo to a plant by the plant's number, not by its position in the
                // databank. Numbers 1 to 3 get photos and number 4 stays without, so a selection
                // can hold at most three plants.
                f.RostlinaCislo = r;
                ZdrojeFotek().Quv.AddItem(f);
            }
    }
    void TearDown() override {
        // The base goes first because it destroys the main window; the photos and the databank are
        // withdrawn after that, so no window is left that could still use them.
        tBeziciHlavniOknoTest::TearDown();
        ZdrojeFotek().Quv.Clear();
        ZdrojeFotek().PropojeniFotkyQuv = fQuv;
        InstalujDatabankuRostlin(nullptr, nullptr);
        fBanka.reset();
    }
    /// Waits until the large view shows a photo.
    static bool Fotka(TZkouseniForm& f) {
        // The photo need not be there as soon as the window changes its item. The wait keeps the
        // event loop running and ends as soon as a picture is present, or with false after 5
        // seconds.
        return QTest::qWaitFor([&] { return f.imgVelkeFoto->MaObrazek(); }, 5000);
    }
    std::unique_ptr<tDreviny> fBanka;
    tVlastniUdajeORostlinach fPoznamky;
    bool fQuv = true;
    QObject fCasovace;
};

}  // namespace

// Takes one test through its phases: Faze is 0 on the settings, 2 while the test runs and 3 once
// it is evaluated. An ASSERT in the handler leaves just the handler, and the test body then
// continues after trigger().
TEST_F(RecognitionTestMainWindow, ATestIsAnsweredEndedAndEvaluated) {
    bool videno = false;
    PriModalnimDialogu<TZkouseniForm>(
        fCasovace,
        [&](TZkouseniForm& f) {
            EXPECT_TRUE(f.eRezimZkouseni->isChecked());
            EXPECT_EQ(f.Faze, 0);
            f.ePocetVariant->setValue(3);
            UlozSnimek(f, QStringLiteral("recognition_test_settings.png"));
            f.aStart->trigger();
            ASSERT_EQ(f.Faze, 2);
            ASSERT_EQ(f.VybraneRostliny.size(), 3u);  // the fourth plant has no photo
            EXPECT_EQ(f.Stranky->currentWidget(), f.pgVyuka);
            EXPECT_EQ(f.Stranky->tabText(f.Stranky->currentIndex()), QString::fromUtf8("Zkoušení"));
            EXPECT_EQ(f.ePozice->text(), QStringLiteral(" 1/3 "));
            EXPECT_FALSE(f.pUceni->isVisible());  // no names given away
            ASSERT_TRUE(Fotka(f));
            EXPECT_EQ(f.fOdpovediRadio.size(), 3u);
            // The right plant must be among the offered variants of each item, otherwise the
            // question could not be answered and the row search below would find no right row.
            for (size_t i = 0; i < 3; ++i) {
                const std::vector<int>& v = f.Varianty[i];
                EXPECT_NE(std::find(v.begin(), v.end(), f.VybraneRostliny[i]), v.end());
            }
            // item 1 right (a click on its label), item 2 wrong, item 3 left unanswered
            const auto radek = [&](size_t i, bool spravne) {
                // Finds the first row that is right or wrong, as asked. With the right plant 2 and
                // the variants {3, 2, 1}, radek(i, true) gives 1 and radek(i, false) gives 0. The
                // callers cast the result to size_t to index the widgets, so a matching row has to
                // exist.
                const std::vector<int>& v = f.Varianty[i];
                for (size_t r = 0; r < v.size(); ++r)
                    if ((v[r] == f.VybraneRostliny[i]) == spravne) return int(r);
                return -1;
            };
            QTest::mouseClick(f.fOdpovediLabel[size_t(radek(0, true))], Qt::LeftButton);
            // An answer is stored as the chosen plant, not as the row clicked, so it can be
            // compared directly with the plant asked for.
            EXPECT_EQ(f.OdpovediVybrane[0], f.VybraneRostliny[0]);
            UlozSnimek(f, QStringLiteral("recognition_test_running.png"));
            f.aDalsiRostlina->trigger();
            // Lets the step to the second item finish, so that the radio button clicked next
            // belongs to the variants of that item.
            QTest::qWait(80);
            EXPECT_EQ(f.ePozice->text(), QStringLiteral(" 2/3 "));
            f.fOdpovediRadio[size_t(radek(1, false))]->click();
            EXPECT_NE(f.OdpovediVybrane[1], f.VybraneRostliny[1]);
            // closing asks to end the test; not confirmed, it goes on
            f.close();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.Faze, 2);
            // The scripted 1 confirms the next question. Without an answer in the script the close
            // above counted as refused.
            FakeUser().fAnswers = {1};
            f.aKonecZkouseni->trigger();
            EXPECT_EQ(f.Faze, 3);
            // The same question is expected twice, once from the refused close and once from the
            // command that ends the test.
            EXPECT_EQ(FakeUser().fQuestions.count(QString::fromUtf8("Opravdu chcete ukončit zkoušení a vyhodnotit výsledky?")), 2);
            ASSERT_EQ(FakeUser().fWarnings.size(), 1);
            // One right answer out of three is 33.3... %. Comparing the beginning alone keeps the
            // check independent of how the decimals are written.
            EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Úspěšnost při poznávání rostlin: 33")))
                << FakeUser().fWarnings[0].toStdString();
            EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("Počet správných odpovědí: 1")));
            // The two wrong ones are item 2, answered wrongly, and item 3, which was left without
            // an answer.
            EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("Počet špatných odpovědí: 2")));
            EXPECT_TRUE(f.pProhlizeniVysledku->isVisible());
            EXPECT_TRUE(f.pUceni->isVisible());
            for (QRadioButton* r : f.fOdpovediRadio) EXPECT_FALSE(r->isEnabled());
            EXPECT_EQ(f.ePocetVysl->text(), QStringLiteral("3"));
            EXPECT_EQ(f.eCasVysl->text(), QStringLiteral("10"));
            EXPECT_FALSE(f.imgHodnoceniProhlizeni->pixmap().isNull());
            // The result is not checked here; the wait gives the photo time to appear before the
            // picture of the window is saved.
            Fotka(f);
            // The expected text is built from the item the window is showing, so the check does
            // not depend on which item the results open with.
            EXPECT_EQ(f.eProhlizeniZadani->text(), DrevinaLatinName(*fBanka->RStrom_P(f.VybraneRostliny[size_t(f.AktPolozka)])) +
                                                      QStringLiteral("  (") +
                                                      DrevinaNationalName(*fBanka->RStrom_P(f.VybraneRostliny[size_t(f.AktPolozka)])) +
                                                      QLatin1Char(')'));
            UlozSnimek(f, QStringLiteral("recognition_test_results.png"));
            FakeUser().fAnswers = {1};  // closing the results is confirmed
            f.close();
            EXPECT_FALSE(f.isVisible());
        },
        videno);
    A("aPoznavaniRostlin")->trigger();
    Obnov();
    // Without this the test would pass with none of its checks done if the window did not come up.
    ASSERT_TRUE(videno);
    EXPECT_FALSE(FakeUser().fNotices.contains(kNeniKDispozici));
}

// Two modal windows are nested here: the handler of the start panel registers the handler of the
// recognition window and then clicks the button that opens it. Learning is phase 1 of Faze.
TEST_F(RecognitionTestMainWindow, LearningFromTheStartPanelShowsNamesAndZoomsThePhotos) {
    // Enabled by hand, so that the trigger at the end does not depend on the state in which the
    // main window left the action.
    A("aPrepinaciPanel")->setEnabled(true);
    bool panel = false, videno = false;
    PriModalnimDialogu<TPrepinaciPanelForm>(
        fCasovace,
        [&](TPrepinaciPanelForm& p) {
            PriModalnimDialogu<TZkouseniForm>(
                fCasovace,
                [&](TZkouseniForm& f) {
                    EXPECT_TRUE(f.eRezimVyuka->isChecked());
                    EXPECT_FALSE(f.gZkouseni->isVisible());
                    // Made small on purpose, so that the width checked after the start can come
                    // from the start alone. With the main window 1280 wide, at least 1230 is
                    // expected.
                    f.resize(500, 400);
                    f.aStart->trigger();
                    ASSERT_EQ(f.Faze, 1);
                    EXPECT_EQ(f.VybraneRostliny.size(), 3u);
                    EXPECT_GE(f.width(), O().frameGeometry().width() - 50);  // placed over the main window
                    EXPECT_TRUE(f.pUceni->isVisible());
                    EXPECT_FALSE(f.pZkouseni->isVisible());
                    const tDrevina* d = fBanka->RStrom_P(f.VybraneRostliny[0]);
                    EXPECT_EQ(f.eVedecky->text(), DrevinaLatinName(*d));
                    EXPECT_EQ(f.eNarodni->text(), DrevinaNationalName(*d));
                    ASSERT_TRUE(Fotka(f));
                    // the large photo is fitted (never enlarged) and zoomed within 5 % .. 200 %
                    const tVelkeFoto& v = *f.imgVelkeFoto;
                    // The smaller ratio decides, so that the whole photo is visible. A 4000 x 3000
                    // photo in a view of 1000 x 600 gives 0.25 and 0.2, so 0.2 is used; for a
                    // photo smaller than the view the 1.0 wins.
                    const double fit = std::min({double(v.width()) / v.Obrazek().width(),
                                                 double(v.height()) / v.Obrazek().height(), 1.0});
                    EXPECT_DOUBLE_EQ(v.Meritko(), std::max(fit, tVelkeFoto::kNejmensi));
                    // Many presses in a row show that the scale stops exactly at the upper limit
                    // and stays there.
                    for (int i = 0; i < 30; ++i) f.aZvetsit->trigger();
                    EXPECT_DOUBLE_EQ(v.Meritko(), 2.0);
                    // The expected text goes through the user's number format too, so the check
                    // holds whatever decimal separator is set.
                    EXPECT_EQ(f.eLupa->text(), FormatFloatValue(QStringLiteral("%.1n %%"), 200, UserNumberFormat()));
                    // The way down from 2.0 to 0.05 is a factor of 40, hence the larger number of
                    // presses.
                    for (int i = 0; i < 60; ++i) f.aZmensit->trigger();
                    EXPECT_DOUBLE_EQ(v.Meritko(), 0.05);
                    f.aLupa100->trigger();
                    EXPECT_DOUBLE_EQ(v.Meritko(), 1.0);
                    // the next photo of the plant, and from the last one back to the first
                    EXPECT_TRUE(QTest::qWaitFor([&] { return f.frFotky->ImgFotky().size() == 2; }, 5000));
                    // The photos are compared by address. With two of them, the first step must
                    // leave this one and the second must come back to it.
                    const tFotka* prvni = f.MinulaFotka;
                    f.aDalsiFotka->trigger();
                    EXPECT_NE(f.MinulaFotka, prvni);
                    f.aDalsiFotka->trigger();
                    EXPECT_EQ(f.MinulaFotka, prvni);
                    UlozSnimek(f, QStringLiteral("recognition_test_learning.png"));
                    f.aDalsiRostlina->trigger();
                    EXPECT_TRUE(QTest::qWaitFor([&] { return f.ePozice->text() == QStringLiteral(" 2/3 "); }, 2000));
                    // The photo may follow later than the position text, and the pointer may be
                    // null meanwhile. VybraneRostliny holds databank positions, so the plant's
                    // number has to be looked up before it is compared with the number in the
                    // photo.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return f.MinulaFotka && f.MinulaFotka->RostlinaCislo == fBanka->RStrom_P(f.VybraneRostliny[1])->Cislo; }, 5000));
                    f.close();  // learning closes without a question
                    EXPECT_FALSE(f.isVisible());
                    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
                },
                videno);
            // Clicked after the inner handler is registered, because the click opens the
            // recognition window and the handler has to be waiting by then.
            p.btnUcitSe->click();
        },
        panel);
    A("aPrepinaciPanel")->trigger();
    Obnov();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(videno);
}

TEST_F(RecognitionTestMainWindow, SettingsThatMatchNoPlantSaySoAndStayOnTheSettings) {
    bool videno = false;
    PriModalnimDialogu<TZkouseniForm>(
        fCasovace,
        [&](TZkouseniForm& f) {
            // Switching off both kinds excludes all four plants, although three of them have
            // photos.
            f.eListnate->setChecked(false);
            f.eJehlicnate->setChecked(false);
            f.aStart->trigger();
            EXPECT_EQ(f.Faze, 0);
            EXPECT_EQ(f.Stranky->currentWidget(), f.pgNastaveni);
            // Comparing the whole list also proves that no other warning was given.
            EXPECT_EQ(FakeUser().fWarnings,
                      QStringList{QString::fromUtf8("Bohužel nebyly nalezeny žádné rostliny, které by splnily Vaše "
                                                    "podmínky. Prosím zadejte podmínky jinak.")});
            f.close();
        },
        videno);
    A("aPoznavaniRostlin")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
}

TEST_F(RecognitionTestMainWindow, WithoutAnyPhotosInstalledTheWindowSaysSo) {
    // as delivered: neither the program's photo set nor the conifer atlas is there
    ZdrojeFotek().Quv.Clear();
    bool videno = false;
    PriModalnimDialogu<TZkouseniForm>(
        fCasovace,
        [&](TZkouseniForm& f) {
            for (QCheckBox* c : {f.eFotoQuv, f.eFotoJehlicnany}) {
                EXPECT_FALSE(c->isEnabled());
                EXPECT_FALSE(c->isChecked());
                EXPECT_TRUE(c->toolTip().contains(QString::fromUtf8("není nainstalována")));
            }
            f.aStart->trigger();
            EXPECT_EQ(f.Faze, 0);
            ASSERT_EQ(FakeUser().fWarnings.size(), 1);
            EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("žádné nejsou nainstalovány")));
            f.close();
        },
        videno);
    A("aPoznavaniRostlin")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
}

// Covers the two ways an item is evaluated without the user ending the test: on moving to the next
// item, and when the time is up.
TEST_F(RecognitionTestMainWindow, ImmediateEvaluationShowsTheLastAnswerAndLocksIt) {
    bool videno = false;
    PriModalnimDialogu<TZkouseniForm>(
        fCasovace,
        [&](TZkouseniForm& f) {
            f.eVyhodnotitOkamzite->setChecked(true);
            f.ePocetVariant->setValue(2);
            f.aStart->trigger();
            ASSERT_EQ(f.Faze, 2);
            ASSERT_TRUE(Fotka(f));
            EXPECT_FALSE(f.pHodnoceniMinuleho->isVisible());
            const std::vector<int>& v = f.Varianty[0];
            // With two variants, the right plant is in row 1 whenever it is not in row 0.
            const size_t spravny = v[0] == f.VybraneRostliny[0] ? 0 : 1;
            f.fOdpovediRadio[spravny]->click();
            f.aDalsiRostlina->trigger();
            // This is the index of the evaluated item, so 0 stands for the first one.
            EXPECT_EQ(f.PosledniVyhodnoceny, 0);
            EXPECT_TRUE(f.pHodnoceniMinuleho->isVisible());
            EXPECT_FALSE(f.imgHodnoceni->pixmap().isNull());
            // The two texts are equal because the answer was right; the plant asked for and the
            // plant chosen are the same.
            EXPECT_EQ(f.eMinuleZadani->text(), f.eMinuleOdpoved->text());
            // back on the answered item its answer can no longer be changed
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.ePozice->text() == QStringLiteral(" 2/3 "); }, 2000));
            f.aPredchoziRostlina->trigger();
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.ePozice->text() == QStringLiteral(" 1/3 "); }, 2000));
            for (QRadioButton* r : f.fOdpovediRadio) EXPECT_FALSE(r->isEnabled());
            EXPECT_TRUE(f.fOdpovediRadio[spravny]->isChecked());
            // the time running out evaluates; unanswered items count as wrong
            f.KonecZkouseni = QDateTime::currentDateTime().addSecs(-1);
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.Faze == 3; }, 2000));
            ASSERT_EQ(FakeUser().fWarnings.size(), 1);
            EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("Počet správných odpovědí: 1")));
            FakeUser().fAnswers = {1};
            f.close();
        },
        videno);
    A("aPoznavaniRostlin")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
}
