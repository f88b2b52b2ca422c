// The built-in picture chooser and the dialog of a picture standing in 3D:
// the category tree and the grid, a picture shown in its own category, the
// original size from the catalogue height and the file's proportions, the
// proportions kept while typing, and mixed values left alone.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "core/number_format.h"
#include "elements/built/built_test_support.h"
#include "elements/built/builtin_pictures.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/standing_picture.h"
#include "elements/built/ui/builtin_picture_chooser.h"
#include "elements/built/ui/standing_picture_dialog.h"
#include "support/fake_user_interaction.h"
#include "support/dialog_test_steps.h"

namespace {

// Both pictures start with the built-in picture 3, so a test that needs differing values changes
// one of them itself. The temporary directory stands in for the program's texture folder and holds
// a file for picture 3 alone.
class StandingPictureDialogTest : public testing::Test {
protected:
    void SetUp() override {
        InstalujStavebniPrvky();
        FakeUser().Reset();
        NaplnVestaveneObrazky(fDir.path());
        // picture 3 as a 500 x 1000 px file
        QImage i(500, 1000, QImage::Format_ARGB32);
        // A QImage made from a size has undefined pixels until it is filled.
        i.fill(Qt::transparent);
        // QImage::save does not create missing folders, so the folder has to exist first.
        QDir().mkpath(fDir.filePath(QStringLiteral("Obrazky")));
        ASSERT_TRUE(i.save(fDir.filePath(QStringLiteral("Obrazky/AA_003.png"))));
        // The loop variable is a reference to the pointer; with a plain copy the new pictures
        // would never reach fObrazky.
        for (auto*& o : fObrazky) {
            o = fZahrada.Pridej<tVlozenyObrazek3D>();
            o->ObrazekInterniId = 3;
        }
    }
    // The catalogue is reached through a free function and outlives the fixture, so it is emptied
    // here or the next test would start with these pictures. GoogleTest runs this even when an
    // ASSERT in SetUp fails.
    void TearDown() override {
        InstalujVestaveneObrazky(nullptr);
        VlozeneObrazky().Clear();
    }
    // Selects the first n pictures, n being at most 2, and hands them to a new dialog without
    // showing it. The selection is cleared first, so a second call does not add to the earlier
    // one.
    std::unique_ptr<TVlozenyObrazek3DForm> Otevri(int n) {
        fCast.Clear();
        for (int i = 0; i < n; ++i) fCast.Add(fObrazky[i], false);
        auto f = std::make_unique<TVlozenyObrazek3DForm>();
        f->Nastav(fCast, nullptr, false);
        return f;
    }
    QTemporaryDir fDir;
    built_test::tZahrada fZahrada;
    tVlozenyObrazek3D* fObrazky[2] = {};
    tPrvky fCast;
};

}  // namespace

TEST_F(StandingPictureDialogTest, ChooserTreeGridAndAPictureInItsOwnCategory) {
    TVlozeneObrazkyForm w;
    ASSERT_EQ(w.eKategorie->topLevelItemCount(), 4);
    const char* uzly[] = {"- vše -", "Lidé - sedící", "Lidé - stojící", "Zvířata"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.eKategorie->topLevelItem(i)->text(0), QString::fromUtf8(uzly[i]));
    // The temporary directory has a file for one picture, so these counts come from the built-in
    // list and not from the files found. They change with that list.
    EXPECT_EQ(w.ObrazkyVKategoriich[0].size(), 55u);
    EXPECT_EQ(w.ObrazkyVKategoriich[3].size(), 9u);
    // The request has to be set before show(), which selects the picture and its category and then
    // puts OznacitID back to -1.
    w.OznacitID = 27;
    w.show();
    EXPECT_EQ(w.eKategorie->currentItem()->text(0), QString::fromUtf8("Zvířata"));
    ASSERT_NE(w.AktualniObrazek(), nullptr);
    EXPECT_EQ(w.AktualniObrazek()->fID, 27);
    EXPECT_EQ(w.OznacitID, -1);
    w.aOKExecute();
    EXPECT_EQ(w.vyb_ID, 27);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(StandingPictureDialogTest, OriginalSizeFromTheCatalogueAndProportionsKeptWhileTyping) {
    fObrazky[0]->Sirka = 0;
    fObrazky[0]->Vyska = 0;
    auto f = Otevri(1);
    // The fields are filled by show(), not by Nastav. For a picture of size 0 it offers the
    // original size: catalogue height 1.7, and width 1.7 * 500 / 1000 = 0.85.
    EXPECT_EQ(f->eSirka->text(), QString());
    f->show();
    EXPECT_EQ(f->ePuvodniSirka->text(), FormatFloatValue(QStringLiteral("%.3f"), 0.85, UserNumberFormat()));
    EXPECT_EQ(f->ePuvodniVyska->text(), FormatFloatValue(QStringLiteral("%.3f"), 1.7, UserNumberFormat()));
    EXPECT_EQ(f->eVyska->text(), FloatToStr(1.7));
    f->eVyska->setText(FloatToStr(3.4));
    // setText does not emit textEdited, so the signal is sent by hand to act as typing. The width
    // then follows the height: 3.4 * 0.5 = 1.7.
    Q_EMIT f->eVyska->textEdited(f->eVyska->text());
    EXPECT_EQ(f->eSirka->text(), FormatFloatValue(QStringLiteral("%.3f"), 1.7, UserNumberFormat()));
    f->OKClick();
    EXPECT_EQ(f->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_DOUBLE_EQ(fObrazky[0]->Vyska, 3.4);
    EXPECT_DOUBLE_EQ(fObrazky[0]->Sirka, 1.7);
}

TEST_F(StandingPictureDialogTest, DifferingHeightsStayUntilTyped) {
    fObrazky[0]->Vyska = 1.5;
    fObrazky[1]->Vyska = 1.8;
    fObrazky[1]->ObrazekInterniId = 40;
    auto f = Otevri(2);
    // An empty field stands for differing values, and -1 does the same for the picture IDs 3 and
    // 40. OK must leave such values in the objects as they were.
    EXPECT_EQ(f->eVyska->text(), QString());
    EXPECT_EQ(f->frObrazek->VybraneID(), -1);
    f->OKClick();
    EXPECT_EQ(f->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_EQ(fObrazky[0]->Vyska, 1.5);
    EXPECT_EQ(fObrazky[1]->Vyska, 1.8);
    EXPECT_EQ(fObrazky[1]->ObrazekInterniId, 40);
}

TEST(BuiltinPictureChooserLook, TheDeliveredPicturesInTheChooser) {
    NaplnVestaveneObrazky(QCoreApplication::applicationDirPath() + QStringLiteral("/../Textury/"));
    {
        // The block ends the chooser's life before the catalogue it displays is cleared. This test
        // has no fixture, so it does that clearing itself.
        TVlozeneObrazkyForm w;
        w.OznacitID = 3;
        w.show();
        EXPECT_EQ(w.AktualniObrazek()->fID, 3);
        UlozSnimek(w, QStringLiteral("florvane_picture_chooser.png"));
    }
    InstalujVestaveneObrazky(nullptr);
    VlozeneObrazky().Clear();
}
