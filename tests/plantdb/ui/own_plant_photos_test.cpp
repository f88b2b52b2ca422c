// The user's own photos of a plant on the record editor's page: an empty
// list with nothing to edit, adding (an empty file name keeps the dialog
// open, a missing file is stored after a Yes, a cancelled new photo is
// dropped), editing, removing after the question (the file stays), and
// photos belonging to the plant by group, number and author; typing a path
// says nothing on the way.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "plantdb/plant_photo_sources.h"
#include "plantdb/ui/own_plant_photos.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

class OwnPlantPhotos : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        ZdrojeFotek().Vlastni.Clear();
        ZdrojeFotek().Vlastni.Zmeneno = false;
        fObrazek = fDir.filePath(QStringLiteral("buk.png"));
        QImage o(240, 160, QImage::Format_RGB32);
        o.fill(QColor(60, 120, 40));
        ASSERT_TRUE(o.save(fObrazek));
        fFrame.NASTAV(0, 12, 3, QStringLiteral("Fagus sylvatica"), QString::fromUtf8("buk lesní"));
    }
    void TearDown() override { ZdrojeFotek().Vlastni.Clear(); }
    /// Runs aKrok on the photo dialog that aAkce opens.
    void VDialogu(std::function<void(ToVlastniFotkaForm&)> aKrok, QPushButton* aAkce) {
        bool videno = false;
        PriModalnimDialogu<ToVlastniFotkaForm>(fCasovace, std::move(aKrok), videno);
        aAkce->click();
        EXPECT_TRUE(videno);
    }
    QTemporaryDir fDir;
    QString fObrazek;
    TfrVlastniFotkaFrame fFrame;
    QObject fCasovace;
};

}  // namespace

TEST_F(OwnPlantPhotos, AddEditAndRemoveALink) {
    EXPECT_EQ(fFrame.Grid->rowCount(), 1);
    EXPECT_FALSE(fFrame.aUpravit->isEnabled());
    EXPECT_FALSE(fFrame.aOdstranit->isEnabled());

    // cancelled: nothing is added
    VDialogu(
        [](ToVlastniFotkaForm& d) {
            d.eSoubor->setText(QStringLiteral("x.jpg"));
            d.btnStorno->click();
        },
        fFrame.aPridat);
    EXPECT_EQ(ZdrojeFotek().Vlastni.Count(), 0);
    EXPECT_FALSE(ZdrojeFotek().Vlastni.Zmeneno);

    bool otevrenaPoPrazdnem = false, nahled = false;
    VDialogu(
        [&](ToVlastniFotkaForm& d) {
            EXPECT_EQ(d.eLat->text(), QStringLiteral("Fagus sylvatica"));
            d.btnOk->click();  // no file name: stays, says nothing
            otevrenaPoPrazdnem = d.isVisible();
            d.eSoubor->setText(fObrazek);
            nahled = d.NacteniOK;
            d.ePopis->setText(QStringLiteral("  Křivoklátsko, říjen "));
            d.eTyp->setCurrentIndex(1);
            UlozSnimek(d, QStringLiteral("own_plant_photo_dialog.png"));
            d.btnOk->click();
        },
        fFrame.aPridat);
    EXPECT_TRUE(otevrenaPoPrazdnem);
    EXPECT_TRUE(nahled);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    ASSERT_EQ(ZdrojeFotek().Vlastni.Count(), 1);
    const tFotka& f = ZdrojeFotek().Vlastni.GetItem(0);
    EXPECT_EQ(f.Soubor, fObrazek);
    EXPECT_EQ(f.Popis, QString::fromUtf8("Křivoklátsko, říjen"));
    EXPECT_EQ(f.Typ, tTypyFotek::tfHabitus);
    EXPECT_EQ(f.RostlinaCislo, 12);
    EXPECT_EQ(f.RostlinaZadal, 3);
    EXPECT_TRUE(ZdrojeFotek().Vlastni.Zmeneno);
    EXPECT_EQ(fFrame.Grid->item(0, 1)->text(), QString::fromUtf8("Křivoklátsko, říjen"));
    EXPECT_TRUE(fFrame.aUpravit->isEnabled());

    // a missing file is kept after Yes, without a preview
    FakeUser().fAnswers = {1};
    bool bezNahledu = false;
    VDialogu(
        [&](ToVlastniFotkaForm& d) {
            d.eSoubor->setText(fDir.filePath(QStringLiteral("chybi.jpg")));
            bezNahledu = !d.NacteniOK;
            d.btnOk->click();
        },
        fFrame.aUpravit);
    EXPECT_TRUE(bezNahledu);
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(
        FakeUser().fQuestions[0].endsWith(QString::fromUtf8("neexistuje. Chcete přesto pokračovat a záznam uložit?")));
    EXPECT_TRUE(ZdrojeFotek().Vlastni.GetItem(0).Soubor.endsWith(QStringLiteral("chybi.jpg")));

    // another plant's photo (a perennial with the same numbers) is not listed
    tFotka cizi;
    cizi.RostlinaSkupina = 10, cizi.RostlinaCislo = 12, cizi.RostlinaZadal = 3, cizi.Soubor = fObrazek;
    ZdrojeFotek().Vlastni.AddItem(cizi);
    fFrame.NaplnSeznam();
    EXPECT_EQ(fFrame.Grid->rowCount(), 1);

    // removing asks; the file stays
    FakeUser().fQuestions.clear();
    FakeUser().fAnswers = {0};
    fFrame.aOdstranit->click();
    EXPECT_EQ(ZdrojeFotek().Vlastni.Count(), 2);
    FakeUser().fAnswers = {1};
    fFrame.aOdstranit->click();
    EXPECT_EQ(FakeUser().fQuestions.size(), 2);
    EXPECT_EQ(ZdrojeFotek().Vlastni.Count(), 1);
    EXPECT_EQ(ZdrojeFotek().Vlastni.GetItem(0).RostlinaSkupina, 10);
    EXPECT_TRUE(QFile::exists(fObrazek));
    EXPECT_FALSE(fFrame.aOdstranit->isEnabled());
}

// Typing the file's path passes through folders, half-typed names and a
// damaged picture: none of them says a word (the keys that follow must
// reach the edit), the preview stays empty, and the whole name shows it.
TEST_F(OwnPlantPhotos, TypingAPathShowsNoMessagesOnTheWay) {
    const QString poskozeny = fDir.filePath(QStringLiteral("poskozeny.jpg"));
    {
        QFile f(poskozeny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xD8\xFF\xE0 not a picture at all");
    }
    bool videno = false, prazdny = false, nahled = false;
    PriModalnimDialogu<ToVlastniFotkaForm>(
        fCasovace,
        [&](ToVlastniFotkaForm& d) {
            d.eSoubor->clear();
            QTest::keyClicks(d.eSoubor, poskozeny);
            prazdny = !d.NacteniOK;
            d.eSoubor->clear();
            QTest::keyClicks(d.eSoubor, fObrazek);
            nahled = d.NacteniOK;
            d.btnStorno->click();
        },
        videno);
    fFrame.aPridat->click();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(prazdny);
    EXPECT_TRUE(nahled);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
}
