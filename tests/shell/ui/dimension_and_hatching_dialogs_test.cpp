// The dimension dialog and the hatching dialogs from the real main window:
// "Vlastnosti prvku" on a selected dimension opens its dialog, a changed
// size and value are kept through saving and reopening, and one Undo
// reverts the whole confirmation; inserting a dimension opens its dialog,
// Cancel removes it and OK keeps it; a write failing on the second
// dimension, and a bad typed number, keep the dialog open with the message
// and every dimension as it was; a circle's dialog gets a solid fill through
// the hatching chooser; "Šrafování podle barvy květů..." opens its dialog,
// keeps the chosen values in the project and, where no selected element has
// a flower colour, says so and records nothing.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "core/number_format.h"
#include "core/stream.h"
#include "document/project_undo.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/hatch_pattern_chooser.h"
#include "document/ui/hatching_by_flower_colour.h"
#include "document/ui/hatching_frame.h"
#include "document/ui/opacity_frames.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/ui/drawing_dimension_dialog.h"
#include "elements/annotation/ui/drawing_tool_dialogs.h"
#include "elements/annotation/ui/free_text_dialog.h"
#include "platform/errors.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

class DimensionAndHatchingDialogsTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        PrazdnyPlan();
    }
    void TearDown() override {
        InstalujDialogyPopisnychPrvku();
        tBeziciHlavniOknoTest::TearDown();
    }
    tKotaVykresu* Kota(double x1, double x2, bool aVybrat = true) {
        auto* k = new tKotaVykresu(&P());
        k->BodyKoty[1] = {x1, 0};
        k->BodyKoty[2] = {x2, 0};
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, k, true, ok);
        EXPECT_TRUE(ok);
        if (aVybrat) P().Select(k, &V(), true);
        return k;
    }
    std::vector<tKotaVykresu*> Koty() {
        std::vector<tKotaVykresu*> k;
        for (tObjektQv* o : P().VsechnyPrvky)
            if (auto* x = dynamic_cast<tKotaVykresu*>(o)) k.push_back(x);
        return k;
    }
    QByteArray Zaznamy() {
        tMemoryStream m;
        for (tKotaVykresu* k : Koty()) k->Put(m);
        return m.Data();
    }
    /// Runs the step on the next modal dialog of the class once it is up; a
    /// dialog the step leaves open is closed, so the test never hangs.
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    QObject fCasovace;
};

TEST_F(DimensionAndHatchingDialogsTest, AChangedDimensionIsSavedAndOneUndoRevertsIt) {
    Kota(0, 4);
    Obnov();
    bool videno = false;
    QString hodnota;
    PriDialogu<TKotaVykresuForm>(
        [&](TKotaVykresuForm& d) {
            hodnota = d.eHodnota->text();
            d.eVelikostPisma->setText(QStringLiteral("1.25"));
            d.eHodnota->setText(QStringLiteral("6"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(hodnota, FloatToStr(4));
    ASSERT_EQ(Koty().size(), 1u);
    EXPECT_EQ(Koty()[0]->VelikostPisma, 1.25);
    EXPECT_NEAR(Koty()[0]->HodnotaKoty(0, true), 6, 1e-12);
    EXPECT_TRUE(P().Zmeneno());

    // One Undo reverts the size and the value together.
    A("aUndo")->trigger();
    Obnov();
    ASSERT_EQ(Koty().size(), 1u);
    EXPECT_EQ(Koty()[0]->VelikostPisma, 0.75);
    EXPECT_DOUBLE_EQ(Koty()[0]->HodnotaKoty(0, true), 4);

    // Changed again, saved and opened again.
    P().Select(Koty()[0], &V(), true);
    videno = false;
    PriDialogu<TKotaVykresuForm>(
        [&](TKotaVykresuForm& d) {
            d.ePredponaTextu->setText(QStringLiteral("L = "));
            d.eJednotka->setCurrentIndex(3);
            d.eHodnota->setText(QStringLiteral("2.5"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    const QString soubor = Slozky().Projekty + "koty.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(Koty().size(), 1u);
    const tKotaVykresu& k = *Koty()[0];
    EXPECT_EQ(k.PredponaTextu, QStringLiteral("L = "));
    EXPECT_EQ(k.Jednotka, 3);
    EXPECT_NEAR(k.HodnotaKoty(0, false), 2.5, 1e-12);  // typed in the metres it was shown in
    EXPECT_EQ(k.DejTextKoty(), QStringLiteral("L = 250"));
}

TEST_F(DimensionAndHatchingDialogsTest, InsertingADimensionOpensItsDialogCancelRemovesItOkKeepsIt) {
    bool videno = false;
    PriDialogu<TKotaVykresuForm>([&](TKotaVykresuForm& d) { QTest::mouseClick(d.Storno, Qt::LeftButton); }, videno);
    A("aPrvekKota")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(Koty().empty());

    videno = false;
    QString titulek;
    PriDialogu<TKotaVykresuForm>(
        [&](TKotaVykresuForm& d) {
            titulek = d.windowTitle();
            d.eDruh->setCurrentIndex(1);
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videno);
    A("aPrvekKota")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(titulek, QString::fromUtf8("Kóta na výkrese"));
    ASSERT_EQ(Koty().size(), 1u);
    EXPECT_EQ(Koty()[0]->Druh, 1);
}

TEST_F(DimensionAndHatchingDialogsTest, AFailedWriteOrABadNumberKeepsTheDialogOpenAndChangesNothing) {
    Kota(0, 4);
    Kota(0, 5);
    Obnov();
    const QByteArray pred = Zaznamy();
    const int kroky = P().UndoProjektu().Zaznamy.Count();

    RegisterElementDialog(kKodKotaVykresu, []() -> QDialog* { return new tSelhavajiciZapis<TKotaVykresuForm>(); });
    bool videno = false, otevreny = false;
    PriDialogu<TKotaVykresuForm>(
        [&](TKotaVykresuForm& d) {
            d.eVelikostPisma->setText(QStringLiteral("3"));
            d.eHodnota->setText(QStringLiteral("7"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
            otevreny = d.isVisible();
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(otevreny);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Zápis se nezdařil.")});
    EXPECT_EQ(Zaznamy(), pred);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky);

    InstalujDialogyPopisnychPrvku();
    FakeUser().Reset();
    videno = otevreny = false;
    bool fokus = false;
    PriDialogu<TKotaVykresuForm>(
        [&](TKotaVykresuForm& d) {
            d.eVelikostSipky->setText(QStringLiteral("1"));
            d.eVelikostPisma->setText(QStringLiteral("velké"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
            otevreny = d.isVisible();
            fokus = d.focusWidget() == d.eVelikostPisma;
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(otevreny);
    EXPECT_TRUE(fokus);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(Zaznamy(), pred);
}

TEST_F(DimensionAndHatchingDialogsTest, ACircleGetsASolidFillThroughTheHatchingChooser) {
    tKresleniKruznice* k = Kruh(0, 0, 3);
    P().Select(k, &V(), true);
    Obnov();
    bool videnDialog = false, videnVyber = false;
    PriDialogu<TKresleniKruzniceForm>(
        [&](TKresleniKruzniceForm& d) {
            PriDialogu<TVyberSrafovaniForm>(
                [&](TVyberSrafovaniForm& s) {
                    s.eSrafovani4->setChecked(true);
                    QTest::mouseClick(s.btnOk, Qt::LeftButton);
                },
                videnVyber);
            d.frSrafovani->aUpravit->trigger();
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        videnDialog);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videnDialog);
    ASSERT_TRUE(videnVyber);
    auto kruh = [this]() -> tKresleniKruznice* {
        for (tObjektQv* o : P().VsechnyPrvky)
            if (auto* x = dynamic_cast<tKresleniKruznice*>(o)) return x;
        return nullptr;
    };
    ASSERT_NE(kruh(), nullptr);
    EXPECT_EQ(kruh()->Srafovani.Typ, tSrafovaniVPudoryseObj::kPlne);
    A("aUndo")->trigger();
    Obnov();
    ASSERT_NE(kruh(), nullptr);
    EXPECT_EQ(kruh()->Srafovani.Typ, tSrafovaniVPudoryseObj::kZadne);
}

TEST_F(DimensionAndHatchingDialogsTest, HatchingByFlowerColourOpensItsDialogAndKeepsTheValues) {
    tKresleniKruznice* k = Kruh(0, 0, 3);
    P().Select(k, &V(), true);
    Obnov();
    P().SetZmeneno(false);
    const int kroky = P().UndoProjektu().Zaznamy.Count();
    bool videno = false;
    PriDialogu<TSrafovaniPodleBarvyKvetuForm>(
        [&](TSrafovaniPodleBarvyKvetuForm& d) {
            d.frKryti->SetHodnota(30);
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        videno);
    A("aSrafovaniPodleBarvyKvetu")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_FLOAT_EQ(P().MinuleSrafovaniPodleBarvyKvetuKryti, 0.3f);
    EXPECT_FLOAT_EQ(P().MinuleSrafovaniPodleBarvyKvetuPomerBile, 0.6f);
    EXPECT_FALSE(FakeUser().fNotices.contains(kNeniKDispozici));
    // a circle has no flower colour: the user is told, and nothing is
    // recorded or marked as changed
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QString::fromUtf8("Žádný z vybraných prvků nemá v databance zadanou barvu kvetení, "
                                            "šrafování se proto nezměnilo.")});
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky);
    EXPECT_FALSE(P().Zmeneno());
    EXPECT_EQ(k->Srafovani.Typ, tSrafovaniVPudoryseObj::kZadne);
}

}  // namespace
