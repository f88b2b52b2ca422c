// The interventions of a tree on its care page: added, edited and removed
// through the intervention dialog on a working copy, with the catalogue's
// names and the urgency's short codes in the grid; and the scale choosers.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "plantsurvey/ui/intervention_dialog.h"
#include "plantsurvey/ui/interventions_frame.h"
#include "plantsurvey/ui/inventory_choosers.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

QTreeWidgetItem* Uzel(QTreeWidget* t, int cislo) {
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if (CisloZasahuUzlu(*it) == cislo) return *it;
    return nullptr;
}

struct ZasahyFrame : ::testing::Test {
    QObject casovace;
    TfrZasahyFrame f;
    void SetUp() override { FakeUser().Reset(); }
    /// Answers the intervention dialog with a step.
    bool VDialogu(QAction* a, std::function<void(TInventarizaceZasahDetForm&)> krok) {
        bool videno = false;
        PriModalnimDialogu<TInventarizaceZasahDetForm>(casovace, std::move(krok), videno);
        a->trigger();
        return videno;
    }
};

TEST_F(ZasahyFrame, AddEditAndRemoveGoThroughTheDialogOnTheWorkingCopy) {
    tRostlinaInventarizaceZasahy puvodni;
    f.Nastav(&puvodni);
    EXPECT_EQ(f.grZasahy->rowCount(), 1);  // one empty row under the header
    EXPECT_FALSE(f.aUpravit->isEnabled());
    EXPECT_FALSE(f.aOdstranit->isEnabled());

    // add, then Storno: nothing changes
    ASSERT_TRUE(VDialogu(f.aPridat, [](TInventarizaceZasahDetForm& d) { d.reject(); }));
    EXPECT_EQ(f.Pracovni().Count(), 0);

    // add: a group cannot be chosen; an intervention shows its catalogue note
    ASSERT_TRUE(VDialogu(f.aPridat, [](TInventarizaceZasahDetForm& d) {
        QTreeWidgetItem* skupina = d.tvZasahy->topLevelItem(0);
        ASSERT_EQ(CisloZasahuUzlu(skupina), -1);
        d.tvZasahy->setCurrentItem(skupina);
        EXPECT_FALSE(d.btnOk->isEnabled());
        EXPECT_TRUE(d.ePoznamka->text().isEmpty());
        QTest::mouseDClick(d.tvZasahy->viewport(), Qt::LeftButton, {},
                           d.tvZasahy->visualItemRect(skupina).center());
        EXPECT_TRUE(d.isVisible());  // a double click on a group does nothing
        d.tvZasahy->setCurrentItem(Uzel(d.tvZasahy, 123));
        EXPECT_TRUE(d.btnOk->isEnabled());
        NastavVyberStupnice(d.eNalehavostZasahu, 2);
        d.ePoznamkaKZasahu->setText(QString::fromUtf8("před zimou"));
        UlozSnimek(d, QStringLiteral("intervention_dialog.png"));
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    }));
    ASSERT_EQ(f.Pracovni().Count(), 1);
    EXPECT_EQ(f.Pracovni().GetItem(0)->ZasahKod, 123);
    EXPECT_EQ(f.Pracovni().GetItem(0)->NalehavostZasahuKod, 2);
    EXPECT_EQ(f.Pracovni().GetItem(0)->Poznamka, QString::fromUtf8("před zimou"));
    EXPECT_EQ(f.grZasahy->item(0, 0)->text(), QStringLiteral("S-STR"));
    EXPECT_EQ(f.grZasahy->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(f.grZasahy->item(0, 3)->text(), QString::fromUtf8("před zimou"));
    EXPECT_EQ(f.grZasahy->currentRow(), 0);
    EXPECT_TRUE(f.aUpravit->isEnabled());
    EXPECT_EQ(puvodni.Count(), 0);  // the host's list is untouched until it takes the data

    // another without an urgency: stored as 255
    ASSERT_TRUE(VDialogu(f.aPridat, [](TInventarizaceZasahDetForm& d) {
        EXPECT_EQ(d.tvZasahy->currentItem(), nullptr);  // the dialog starts afresh
        EXPECT_TRUE(d.ePoznamkaKZasahu->text().isEmpty());
        d.tvZasahy->setCurrentItem(Uzel(d.tvZasahy, 123));
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    }));
    ASSERT_EQ(f.Pracovni().Count(), 2);
    EXPECT_EQ(f.Pracovni().GetItem(1)->NalehavostZasahuKod, 255);
    EXPECT_TRUE(f.grZasahy->item(1, 1)->text().isEmpty());

    // edit the first: the dialog shows it, the changes go back to the same record
    f.grZasahy->selectRow(0);
    ASSERT_TRUE(VDialogu(f.aUpravit, [](TInventarizaceZasahDetForm& d) {
        EXPECT_EQ(CisloZasahuUzlu(d.tvZasahy->currentItem()), 123);
        EXPECT_EQ(d.eNalehavostZasahu->currentIndex(), 2);
        EXPECT_EQ(d.ePoznamkaKZasahu->text(), QString::fromUtf8("před zimou"));
        d.ePoznamkaKZasahu->setText(QStringLiteral("na jaře"));
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    }));
    EXPECT_EQ(f.Pracovni().GetItem(0)->Poznamka, QStringLiteral("na jaře"));
    EXPECT_EQ(f.grZasahy->currentRow(), 0);

    // remove: only Yes removes
    FakeUser().fAnswers = {0};
    f.aOdstranit->trigger();
    EXPECT_EQ(f.Pracovni().Count(), 2);
    EXPECT_EQ(FakeUser().fQuestions.back(), QString::fromUtf8("Opravdu chcete odstranit označený zásah?"));
    FakeUser().fAnswers = {1};
    f.aOdstranit->trigger();
    ASSERT_EQ(f.Pracovni().Count(), 1);
    EXPECT_EQ(f.Pracovni().GetItem(0)->NalehavostZasahuKod, 255);

    f.DejData(&puvodni);
    ASSERT_EQ(puvodni.Count(), 1);
    EXPECT_EQ(puvodni.GetItem(0)->ZasahKod, 123);
}

TEST(InventoryChoosers, TheLineIsTheValueAndDeleteEmptiesIt) {
    QComboBox* c = VyberStupnice(nullptr, "eZdravotniStav", tInvStupnice::ZdravotniStav);
    std::unique_ptr<QComboBox> vlastnik(c);
    EXPECT_EQ(c->currentIndex(), -1);
    for (const auto& [hodnota, index] : {std::pair{0, 0}, {3, 3}, {-1, -1}, {c->count(), -1}, {255, -1}}) {
        NastavVyberStupnice(c, hodnota);
        EXPECT_EQ(c->currentIndex(), index) << hodnota;
    }
    NastavVyberStupnice(c, 0);
    EXPECT_EQ(c->currentText(), QStringLiteral("-"));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(c, &del);
    EXPECT_EQ(c->currentIndex(), -1);
}

}  // namespace
