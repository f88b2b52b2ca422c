// The irrigation labelling dialog: the unassigned sections of the project,
// assigning, renaming onto another section, deleting, cancelling, the font
// size's lower bound, the font name kept as stored, and what OK writes into
// the project. The colour dialog's caption names what it colours, an
// irrigation section.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/number_input.h"
#include "core/ui/colour_swatch.h"
#include "document/project.h"
#include "irrigation/sprinkler.h"
#include "pricelists/ui/irrigation_labelling_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

struct OznaceniZavlahDialog : ::testing::Test {
    tProjekt pr;
    QObject casovace;
    void SetUp() override {
        FakeUser().Reset();
        for (const char* s : {"A", "B", "C", "B"}) {
            auto* p = new tZavlahaPostrikovac(&pr);
            p->Sekce = QString::fromLatin1(s);
            bool ok = false;
            pr.PridejPrvek(&pr.VsechnyPrvky, p, true, ok);
        }
        pr.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("A"), 0xFFFF0000u);
        pr.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Z"), 0xFF00FF00u);  // used by no element
    }
    QStringList Neprirazene(TZavlahyOznaceniForm& d) {
        QStringList l;
        for (int i = 0; i < d.grNeprirazene->count(); ++i) l << d.grNeprirazene->item(i)->text();
        return l;
    }
    QStringList Prirazene(TZavlahyOznaceniForm& d) {
        QStringList l;
        for (const auto& b : d.SekceSBarvou) l << b.Sekce;
        return l;
    }
    bool fVideno = false;
    /// Answers the next colour dialog: the name (when given), blue, OK or Storno.
    void BarvaDialogu(bool aOk, const char* aNazev = nullptr) {
        fVideno = false;
        PriModalnimDialogu<TZavlahyOznaceniDetForm>(
            casovace,
            [=](TZavlahyOznaceniDetForm& d) {
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Barva sekce závlah"));
                if (aNazev) d.eSekce->setText(QString::fromLatin1(aNazev));
                d.eBarva->SetBarvaBgra(0xFF0000FFu);
                if (aOk) {
                    EXPECT_TRUE(d.btnOk->isEnabled());
                    QTest::mouseClick(d.btnOk, Qt::LeftButton);
                } else {
                    d.reject();
                }
            },
            fVideno);
    }
};

}  // namespace

TEST_F(OznaceniZavlahDialog, SectionsWithoutAColourAndTheirAssignment) {
    TZavlahyOznaceniForm d;
    d.Nastav(&pr);
    EXPECT_EQ(Prirazene(d), (QStringList{"A", "Z"}));
    EXPECT_EQ(Neprirazene(d), (QStringList{"B", "C"}));
    // assigning B
    d.grNeprirazene->setCurrentRow(0);
    BarvaDialogu(true);
    d.aPriraditExecute();
    EXPECT_TRUE(fVideno);
    EXPECT_EQ(Prirazene(d), (QStringList{"A", "B", "Z"}));
    EXPECT_EQ(Neprirazene(d), QStringList{"C"});
    // cancelling the dialog of C changes nothing
    d.grNeprirazene->setCurrentRow(0);
    BarvaDialogu(false);
    d.aPriraditExecute();
    EXPECT_EQ(Neprirazene(d), QStringList{"C"});
    // renaming A onto Z leaves one Z with the new colour
    d.grPrirazene->setCurrentCell(0, 2);
    BarvaDialogu(true, "Z");
    d.aUpravitExecute();
    EXPECT_EQ(Prirazene(d), (QStringList{"B", "Z"}));
    EXPECT_EQ(d.SekceSBarvou[1].BarvaBgra, 0xFF0000FFu);
    EXPECT_EQ(Neprirazene(d), (QStringList{"A", "C"}));
    // deleting B brings it back to the unassigned sections
    d.grPrirazene->setCurrentCell(0, 2);
    FakeUser().fAnswers = {1};
    d.aOdstranitExecute();
    EXPECT_EQ(FakeUser().fQuestions.last(), QString::fromUtf8("Opravdu chcete odstranit přiřazení barvy pro sekci \"B\"?"));
    EXPECT_EQ(Neprirazene(d), (QStringList{"A", "B", "C"}));
    d.Stranky->setCurrentIndex(1);
    UlozSnimek(d, QStringLiteral("irrigation_labelling_dialog.png"));
}

TEST_F(OznaceniZavlahDialog, OkWritesTheSettingsAndBoundsTheFontSize) {
    TZavlahyOznaceniForm d;
    d.Nastav(&pr);
    d.eVelikostPisma->setText(QStringLiteral("x"));
    EXPECT_FALSE(d.Potvrd());
    EXPECT_EQ(FakeUser().fWarnings.last(), QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána."));
    d.eVelikostPisma->setText(QStringLiteral("-2"));
    d.ePotrubiSekce->setChecked(true);
    d.eZobrazitBarvySekci->setChecked(false);
    d.SekceSBarvou.erase(d.SekceSBarvou.begin());  // A loses its colour
    ASSERT_TRUE(d.Potvrd());
    const tOznaceniZavlah& o = pr.OznaceniZavlah;
    EXPECT_DOUBLE_EQ(o.VelikostPisma, 0.01);
    EXPECT_TRUE(o.PotrubiSekce);
    EXPECT_FALSE(o.ZobrazitBarvySekci);
    EXPECT_EQ(o.DejJmenaSekciSBarvou(), QStringList{"Z"});
}

// The font box shows the stored name as it is and OK writes back what it
// shows: "Arial" of every older project (only an alias here) became the
// name of the font it resolves to, and a font not installed was shown as
// another one while OK kept the stored name.
TEST_F(OznaceniZavlahDialog, TheFontBoxShowsAndKeepsTheStoredName) {
    for (const char* pismo : {"Arial", "Nepřítomné písmo", "DejaVu Sans"}) {
        pr.OznaceniZavlah.Pismo = QString::fromUtf8(pismo);
        TZavlahyOznaceniForm d;
        d.Nastav(&pr);
        EXPECT_EQ(d.ePismo->currentText(), QString::fromUtf8(pismo));
        ASSERT_TRUE(d.Potvrd());
        EXPECT_EQ(pr.OznaceniZavlah.Pismo, QString::fromUtf8(pismo));
    }
    TZavlahyOznaceniForm d;
    d.Nastav(&pr);
    d.ePismo->setCurrentFont(QFont(QStringLiteral("Liberation Serif")));
    ASSERT_TRUE(d.Potvrd());
    EXPECT_EQ(pr.OznaceniZavlah.Pismo, QStringLiteral("Liberation Serif"));
}

// A font size of 200 km was taken and came back from the saved project as 0.7.
TEST_F(OznaceniZavlahDialog, AFontSizeBeyondWhatTheProjectKeepsIsRefused) {
    TZavlahyOznaceniForm d;
    d.Nastav(&pr);
    d.eVelikostPisma->setText(QStringLiteral("2e5"));
    EXPECT_FALSE(d.Potvrd());
    EXPECT_EQ(FakeUser().fWarnings.last(), FloatRangeMessage(2e5, 0.01, 1e5));
    EXPECT_EQ(pr.OznaceniZavlah.VelikostPisma, 0.7);
    d.eVelikostPisma->setText(QStringLiteral("1e5"));
    ASSERT_TRUE(d.Potvrd());
    EXPECT_EQ(pr.OznaceniZavlah.VelikostPisma, 1e5);
}
