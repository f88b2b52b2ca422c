// The hatching frame, the hatch pattern chooser and the hatching by flower
// colour: two areas with different patterns show a white preview, and the
// chooser confirmed with only the colour changed colours both and keeps each
// pattern; choosing "Šrafování" without a pattern picks "QUV1"; the angle
// spin wraps within 0..360; a typed scale is taken as its absolute value and
// kept within its limits; the chooser fills empty, grayed or without colour
// what the two hatchings do not share; only a result every selected element
// shares goes to the recently used list; an empty grid shows one empty
// row; the flower colour dialog starts from the project's values and gives
// them back. Shown, the chooser and the dialog fit their controls; with
// FLORVANE_SCREENSHOTS set to a folder they are saved there.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "canvas/hatch_patterns.h"
#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/hatch_pattern_chooser.h"
#include "document/ui/hatching_by_flower_colour.h"
#include "document/ui/hatching_frame.h"
#include "document/ui/line_width_frame.h"
#include "document/ui/opacity_frames.h"
#include "support/dialog_test_steps.h"
#include "support/test_environment.h"

namespace {

/// A small pattern library: two patterns in "Čáry", one in "Tečky", and the
/// empty category "Prázdná" (added by a file without patterns).
class HatchingFramesTest : public testing::Test {
protected:
    void SetUp() override {
        SrafovaniSeznam().Clear();
        SrafovaniSeznam().NactiDefinice({"*QUV1,plain", "0, 0,0, 0,1", "*CARKY,dashed", "0, 0,0, 0,2, 1,-1"},
                                        QString::fromUtf8("Čáry"), 1, true);
        SrafovaniSeznam().NactiDefinice({"*TECKY,dots", "0, 0,0, 1,1, 0,-1"}, QString::fromUtf8("Tečky"), 1, false);
        JadroPrvku().PouziteSrafy->Clear();
    }
    void TearDown() override {
        SrafovaniSeznam().Clear();
        JadroPrvku().PouziteSrafy->Clear();
    }
    static tSrafovaniVPudoryseObj Vzor(const char* aNazev) {
        tSrafovaniVPudoryseObj s;
        s.Typ = tSrafovaniVPudoryseObj::kVzor;
        s.NazevSrafy = QString::fromLatin1(aNazev);
        return s;
    }
    /// Runs the step on the chooser once it is up, then closes it if the
    /// step left it open.
    void PriVyberu(std::function<void(TVyberSrafovaniForm&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<TVyberSrafovaniForm>(fCasovace, std::move(aKrok), aVideno);
    }
    QObject fCasovace;
};

TEST_F(HatchingFramesTest, TwoPatternsShowWhiteAndOnlyTheColourChangedKeepsEachPattern) {
    tSrafovaniVPudoryseObj a = Vzor("QUV1"), b = Vzor("CARKY");
    TfrSrafovaniFrame f;
    f.NastavZVyberu({&a, &b});
    EXPECT_FALSE(f.StejneNastaveni());
    f.resize(200, 60);
    QImage nahled = f.eNahled->grab().toImage();
    EXPECT_EQ(nahled.pixelColor(nahled.width() / 2, nahled.height() / 2), QColor(Qt::white));

    bool videno = false;
    QString nazev;
    Qt::CheckState vlastni = Qt::Unchecked;
    PriVyberu(
        [&](TVyberSrafovaniForm& d) {
            nazev = d.fNazevSrafy;
            vlastni = d.eVlastniBarva->checkState();
            d.eBarva->SetBarvaBgra(0xFF2080C0u);  // as the colour chooser sets it
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        videno);
    f.aUpravit->trigger();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(nazev.isEmpty());
    EXPECT_EQ(vlastni, Qt::Unchecked);  // both have none
    for (tSrafovaniVPudoryseObj* s : {&a, &b}) f.ZapisNastaveniDoPrvku(s);
    EXPECT_EQ(a.NazevSrafy, QStringLiteral("QUV1"));
    EXPECT_EQ(b.NazevSrafy, QStringLiteral("CARKY"));
    for (tSrafovaniVPudoryseObj* s : {&a, &b}) {
        EXPECT_TRUE(s->VlastniBarva);  // a chosen colour ticks "Zadat barvu:"
        EXPECT_EQ(s->BarvaBgra, 0xFF2080C0u);
        EXPECT_EQ(s->Typ, tSrafovaniVPudoryseObj::kVzor);
    }
    // Two different results are not one hatching to offer again.
    EXPECT_EQ(JadroPrvku().PouziteSrafy->Count(), 0);
}

TEST_F(HatchingFramesTest, ThreeElementsWhereOnlyTheThirdDiffersAreMixed) {
    tSrafovaniVPudoryseObj a = Vzor("QUV1"), b = Vzor("QUV1"), c = Vzor("QUV1");
    c.UhelSrafDeg = 30;
    c.Kryti = 0.5f;
    TfrSrafovaniFrame f;
    f.NastavZVyberu({&a, &b, &c});
    EXPECT_FALSE(f.StejneNastaveni());
    TVyberSrafovaniForm d;
    d.Nastav(&f.fPrvniNastaveni, &f.fDruheNastaveni);
    EXPECT_TRUE(d.eSrafovani1->isChecked());
    EXPECT_EQ(d.fNazevSrafy, QStringLiteral("QUV1"));
    EXPECT_TRUE(d.eUhel->text().isEmpty());
    EXPECT_TRUE(d.frKryti->eHodnota->currentText().isEmpty());
    EXPECT_EQ(d.eMeritko->currentText(), FloatToStr(1));
    EXPECT_EQ(d.frTloustkaCary->AktHodnota(), 1);
    // Read back, the mixed fields keep each element's own value.
    tSrafovaniVPudoryseObj cil = Vzor("TECKY");
    cil.UhelSrafDeg = 12;
    cil.Kryti = 0.25f;
    d.ZiskejNastaveni(&cil);
    EXPECT_EQ(cil.NazevSrafy, QStringLiteral("QUV1"));
    EXPECT_EQ(cil.UhelSrafDeg, 12);
    EXPECT_FLOAT_EQ(cil.Kryti, 0.25f);
}

TEST_F(HatchingFramesTest, TheCategoriesAreInCzechOrder) {
    SrafovaniSeznam().NactiDefinice({"*CIHLA,brick", "0, 0,0, 0,1"}, QString::fromUtf8("Cihly"), 1, false);
    SrafovaniSeznam().NactiDefinice({"*DLAZBA,paving", "0, 0,0, 0,1"}, QString::fromUtf8("Dlažba"), 1, false);
    TVyberSrafovaniForm d;
    QStringList poradi;
    for (int i = 0; i < d.eKategorie->topLevelItemCount(); ++i) poradi << d.eKategorie->topLevelItem(i)->text(0);
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("Cihly"), QString::fromUtf8("Čáry"), QString::fromUtf8("Dlažba"),
                                   QString::fromUtf8("Tečky")}));
    // Each row still opens its own category.
    d.eKategorie->setCurrentItem(d.eKategorie->topLevelItem(2));
    ASSERT_EQ(d.SrafyVKategorii.size(), 1u);
    EXPECT_EQ(d.SrafyVKategorii[0]->Jmeno(), QStringLiteral("DLAZBA"));
}

TEST_F(HatchingFramesTest, ChoosingHatchingWithoutAPatternPicksQuv1AndShowsIt) {
    tSrafovaniVPudoryseObj s;
    TVyberSrafovaniForm d;
    d.Nastav(&s, nullptr);
    EXPECT_TRUE(d.eSrafovani0->isChecked());
    EXPECT_FALSE(d.pPodlozeni->isVisibleTo(&d));
    d.eSrafovani1->setChecked(true);
    EXPECT_EQ(d.fNazevSrafy, QStringLiteral("QUV1"));
    EXPECT_TRUE(d.pPodlozeni->isVisibleTo(&d));
    ASSERT_NE(d.eKategorie->currentItem(), nullptr);
    EXPECT_EQ(d.eKategorie->currentItem()->text(0), QString::fromUtf8("Čáry"));
    ASSERT_LT(size_t(d.grSrafy->AktIndex()), d.SrafyVKategorii.size());
    EXPECT_EQ(d.SrafyVKategorii[size_t(d.grSrafy->AktIndex())]->Jmeno(), QStringLiteral("QUV1"));
    tSrafovaniVPudoryseObj cil;
    d.ZiskejNastaveni(&cil);
    EXPECT_EQ(cil.Typ, tSrafovaniVPudoryseObj::kVzor);
    EXPECT_EQ(cil.NazevSrafy, QStringLiteral("QUV1"));
}

TEST_F(HatchingFramesTest, TheAngleSpinWrapsWithinAFullTurn) {
    TVyberSrafovaniForm d;
    const struct {
        const char* fPred;
        int fSmer;
        QString fPo;
    } pripady[] = {
        {"350", 1, QStringLiteral("5")},   {"5", -1, QStringLiteral("350")},  {"345", 1, QStringLiteral("0")},
        {"700", 1, QStringLiteral("355")}, {"abc", 1, QStringLiteral("abc")},  // a text that is no number stays
    };
    for (const auto& c : pripady) {
        d.eUhel->setText(QString::fromLatin1(c.fPred));
        (c.fSmer > 0 ? d.eUhelNahoru : d.eUhelDolu)->click();
        EXPECT_EQ(d.eUhel->text(), c.fPo) << c.fPred;
    }
}

TEST_F(HatchingFramesTest, TheTypedScaleIsItsAbsoluteValueWithinItsLimits) {
    TVyberSrafovaniForm d;
    const struct {
        QString fText;
        double fMeritko;
    } pripady[] = {
        {FloatToStr(-2), 2},       {QStringLiteral("0"), 0.01}, {QStringLiteral("5000000"), 1000000},
        {FloatToStr(0.25), 0.25},  {QStringLiteral("x"), 7},  // no number: the value stays
        {QStringLiteral("  "), 7},                            // blanks: not filled in
    };
    for (const auto& c : pripady) {
        tSrafovaniVPudoryseObj s;
        s.Meritko = 7;
        d.eMeritko->setEditText(c.fText);
        d.ZiskejNastaveni(&s);
        EXPECT_DOUBLE_EQ(s.Meritko, c.fMeritko) << c.fText.toStdString();
    }
}

TEST_F(HatchingFramesTest, TheFillShowsWhatTheTwoShareAndTheRestEmpty) {
    tSrafovaniVPudoryseObj a = Vzor("CARKY"), b = Vzor("TECKY");
    a.VlastniBarva = true;
    a.BarvaBgra = 0xFF00FF00u;
    b.BarvaBgra = 0xFF0000FFu;
    a.Cara = 3;
    b.Cara = 3;
    a.UhelSrafDeg = 45;
    b.UhelSrafDeg = 45 + 1e-14;
    a.PodlozeniPouzit = b.PodlozeniPouzit = true;
    TVyberSrafovaniForm d;
    d.Nastav(&a, &b);
    EXPECT_TRUE(d.eSrafovani1->isChecked());
    EXPECT_TRUE(d.fNazevSrafy.isEmpty());
    EXPECT_EQ(d.eUhel->text(), QStringLiteral("45"));
    EXPECT_EQ(d.eVlastniBarva->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(d.eBarva->BarvaBgra(), 0u);
    EXPECT_EQ(d.frTloustkaCary->AktHodnota(), 3);
    EXPECT_EQ(d.ePodlozeniPouzit->checkState(), Qt::Checked);
    EXPECT_EQ(d.frKryti->eHodnota->currentText(), QStringLiteral("100"));

    // Different kinds leave the radio buttons as they were.
    tSrafovaniVPudoryseObj plne;
    plne.NastavPlnouBarvu(0xFF808080u, 1);
    d.Nastav(&a, &plne);
    EXPECT_TRUE(d.eSrafovani1->isChecked());
    d.Nastav(&plne, nullptr);
    EXPECT_TRUE(d.eSrafovani4->isChecked());
    EXPECT_FALSE(d.pPodlozeni->isVisibleTo(&d));
}

TEST_F(HatchingFramesTest, OnlyAResultAllElementsShareIsAddedToTheRecentList) {
    tSrafovaniVPudoryseObj a = Vzor("QUV1");
    tPouziteSrafy& minule = *JadroPrvku().PouziteSrafy;
    tSrafovaniVPudoryseObj starsi = Vzor("TECKY");
    minule.PridejPouziteSrafy(&a);
    minule.PridejPouziteSrafy(&starsi);
    ASSERT_EQ(minule.Count(), 2);
    {
        TVyberSrafovaniForm d;
        EXPECT_EQ(d.grMinule->Pocet(), 2);
        d.Nastav(&a, nullptr);
        d.aOKExecute();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    ASSERT_EQ(minule.Count(), 2);  // the equal older entry went
    EXPECT_EQ(minule.GetItem(0)->NazevSrafy, QStringLiteral("QUV1"));
    EXPECT_EQ(minule.GetItem(1)->NazevSrafy, QStringLiteral("TECKY"));

    // "Bez šrafování" is never offered again.
    tSrafovaniVPudoryseObj zadne;
    TVyberSrafovaniForm d;
    d.Nastav(&zadne, nullptr);
    d.aOKExecute();
    EXPECT_EQ(minule.Count(), 2);

    // A recent cell fills the whole chooser from its entry.
    d.show();
    QApplication::processEvents();
    ASSERT_GT(d.grMinule->Sloupcu(), 2);
    QTest::mouseClick(d.grMinule->viewport(), Qt::LeftButton, {}, d.grMinule->Bunka(1, 0).center());
    EXPECT_TRUE(d.eSrafovani1->isChecked());
    EXPECT_EQ(d.fNazevSrafy, QStringLiteral("TECKY"));
    d.hide();
}

TEST_F(HatchingFramesTest, OnlyCellsHoldingAPatternCanBeSelected) {
    TVyberSrafovaniForm d;
    d.resize(900, 700);
    d.show();
    QApplication::processEvents();
    QTreeWidgetItem* tecky = nullptr;
    for (int i = 0; i < d.eKategorie->topLevelItemCount(); ++i)
        if (d.eKategorie->topLevelItem(i)->text(0) == QString::fromUtf8("Tečky")) tecky = d.eKategorie->topLevelItem(i);
    ASSERT_NE(tecky, nullptr);
    d.eKategorie->setCurrentItem(tecky);
    ASSERT_EQ(d.SrafyVKategorii.size(), 1u);
    QTest::mouseClick(d.grSrafy->viewport(), Qt::LeftButton, {}, d.grSrafy->Bunka(0, 0).center());
    EXPECT_EQ(d.fNazevSrafy, QStringLiteral("TECKY"));
    EXPECT_TRUE(d.eSrafovani1->isChecked());
    EXPECT_EQ(d.grSrafy->Radku(), 1);
    // The cell beside it holds nothing and cannot be selected.
    QTest::mouseClick(d.grSrafy->viewport(), Qt::LeftButton, {}, d.grSrafy->Bunka(1, 0).center());
    EXPECT_EQ(d.grSrafy->AktIndex(), 0);

    // No category, no patterns: one empty row.
    d.eKategorie->setCurrentItem(nullptr);
    d.eKategorie->clearSelection();
    EXPECT_TRUE(d.SrafyVKategorii.empty());
    EXPECT_EQ(d.grSrafy->Radku(), 1);
    QTest::mouseClick(d.grSrafy->viewport(), Qt::LeftButton, {}, d.grSrafy->Bunka(1, 0).center());
    EXPECT_EQ(d.fNazevSrafy, QStringLiteral("TECKY"));
    d.hide();
}

TEST_F(HatchingFramesTest, TheFlowerColourDialogStartsFromTheProjectAndGivesTheValuesBack) {
    tProjekt p;
    p.MinuleSrafovaniPodleBarvyKvetuKryti = 0.25f;
    p.MinuleSrafovaniPodleBarvyKvetuPomerBile = 1.7f;  // clamped
    tProjektDialoguPrvku projekt(p);
    TSrafovaniPodleBarvyKvetuForm d;
    d.Nastav(&projekt, 0xFF20A040u);
    EXPECT_EQ(d.fBarvaProUkazku, BgraToColor(0xFF20A040u));
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.frKryti->Hodnota(), 25);
    EXPECT_EQ(d.frMichaniBarev->Hodnota(), 100);
    EXPECT_EQ(d.frMichaniBarev->Label3->text(), QString::fromUtf8("Bílá barva [%]:"));
    d.frMichaniBarev->SetHodnota(40);
    d.aOK->trigger();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(d.vyb_Kryti, 0.25f);
    EXPECT_FLOAT_EQ(d.vyb_PomerBile, 0.4f);
    EXPECT_FLOAT_EQ(p.MinuleSrafovaniPodleBarvyKvetuPomerBile, 0.4f);

    TSrafovaniPodleBarvyKvetuForm bez;
    bez.Nastav(nullptr, 0);
    EXPECT_EQ(bez.fBarvaProUkazku, TColor(0x0000FF));
    bez.show();
    QApplication::processEvents();
    EXPECT_EQ(bez.frKryti->Hodnota(), 60);
    EXPECT_EQ(bez.frMichaniBarev->Hodnota(), 60);
    bez.hide();
}

TEST_F(HatchingFramesTest, ShownTheChooserAndTheDialogFitTheirControls) {
    // The program's own patterns, as the user sees them.
    SrafovaniSeznam().Clear();
    NactiStandardniSrafy(SrafovaniSeznam(), BuildBasePath("Textury/"));
    ASSERT_GT(SrafovaniSeznam().Count(), 10);
    tSrafovaniVPudoryseObj s = Vzor("QUV1");
    s.PodlozeniPouzit = true;
    s.PodlozeniVlastniBarva = true;
    s.PodlozeniBarvaBgra = 0xFFB0E0B0u;
    JadroPrvku().PouziteSrafy->PridejPouziteSrafy(&s);
    TVyberSrafovaniForm d;
    d.Nastav(&s, nullptr);
    d.show();
    QApplication::processEvents();
    KontrolaRozvrzeni(d);
    UlozSnimek(d, QStringLiteral("hatch_pattern_chooser.png"));
    d.hide();

    TSrafovaniPodleBarvyKvetuForm k;
    k.Nastav(nullptr, 0xFFC040A0u);
    k.show();
    QApplication::processEvents();
    KontrolaRozvrzeni(k);
    UlozSnimek(k, QStringLiteral("hatching_by_flower_colour.png"));
    k.hide();
}

}  // namespace
