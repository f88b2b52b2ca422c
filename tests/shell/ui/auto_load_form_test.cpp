// The recovery dialog: every offered copy starts checked; "continue" is
// enabled only with a checked item and "delete" only with a selected one;
// continue asks with the number of checked items and on No stays open with
// the choices unchanged, on Yes marks exactly the checked ones; delete asks,
// removes the file and its item.
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/ui/auto_load_form.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"

namespace {

TEST(AutoLoadForm, ChoosingAndDeleting) {
    QTemporaryDir dir;
    const QString a = dir.path() + "/AAAAAAAA - a.!prj", b = dir.path() + "/BBBBBBBB - b.!prj";
    ASSERT_TRUE(WriteFileBytes(a, "x"));
    ASSERT_TRUE(WriteFileBytes(b, "y"));
    tNabidkyObnovy n = {{a + " * (1. 1. 2026 10:00:00)", true}, {b + " * (1. 1. 2026 11:00:00)", true}};
    TAutoLoadForm f;
    f.Nastav(&n);
    ASSERT_EQ(f.eSeznam->count(), 2);
    EXPECT_TRUE(f.btPokracovat->isEnabled());
    EXPECT_FALSE(f.btVymazat->isEnabled());

    f.eSeznam->item(0)->setCheckState(Qt::Unchecked);
    f.eSeznam->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(f.btPokracovat->isEnabled());
    f.eSeznam->item(1)->setCheckState(Qt::Checked);

    FakeUser().fAnswers = {0};
    f.aPokracovatExecute();
    EXPECT_EQ(FakeUser().fQuestions.last(), QString::fromUtf8("Chcete nyní všechny označené soubory (celkem 1) načíst?"));
    EXPECT_EQ(f.result(), 0);
    EXPECT_TRUE(n[0].Zvoleno);  // unchanged while the dialog stays open

    f.eSeznam->setCurrentRow(1);
    EXPECT_TRUE(f.btVymazat->isEnabled());
    FakeUser().fAnswers = {1};
    f.aVymazatExecute();
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_TRUE(QFile::exists(a));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(f.eSeznam->count(), 1);
    EXPECT_FALSE(f.btPokracovat->isEnabled());  // the remaining item is unchecked

    f.eSeznam->item(0)->setCheckState(Qt::Checked);
    FakeUser().fAnswers = {1};
    f.aPokracovatExecute();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(n[0].Zvoleno);
}

}  // namespace
