// The photo strip of a plant: the photos of the plant's identity come from
// the linked collections only; a damaged file leaves no gap; only the
// allowed kinds load; a plant asked again is not reloaded; a second plant
// chosen while the first loads never shows the first one's photos; the
// strip emptied right after a load began loads again after its delay
// (the stopped reader's last signals change nothing); the arrows scroll
// within the row; stepping past the last thumbnail wraps; a copy puts a
// PNG on the clipboard at full size and a JPEG at most 4000 pixels wide.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "plantdb/plant_databank.h"
#include "plantdb/ui/plant_photo_strip.h"
#include "support/plant_bank_fixture.h"

namespace {

class PlantPhotoStripTest : public testing::Test {
protected:
    void SetUp() override {
        const QString cesta = fDir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(cesta, TestBankBytes({TestPlant(1, 3, "Tilia cordata"), TestPlant(2, 3, "Acer campestre")}));
        fBanka = std::make_unique<tDreviny>(cesta);
        fPasek = std::make_unique<TfrFotografieRostlinyFrame>();
        fPasek->Banka = fBanka.get();
        fPasek->resize(400, 80);
        fPasek->show();
        ZdrojeFotek().Vlastni.Clear();
        ZdrojeFotek().Quv.Clear();
        ZdrojeFotek().Jehlicnany.Clear();
        ZdrojeFotek().PropojeniFotkyQuv = true;
    }
    void TearDown() override {
        fPasek.reset();
        ZdrojeFotek().Vlastni.Clear();
        ZdrojeFotek().Quv.Clear();
    }
    /// A photo file of the given colour and width (or a damaged one).
    QString Soubor(const char* jmeno, int sirka, bool poskozeny = false) {
        const QString c = fDir.filePath(QString::fromLatin1(jmeno));
        if (poskozeny) {
            WriteTestFile(c, QByteArray("\xFF\xD8\xFF\xE0 not a picture"));
        } else {
            QImage i(sirka, 60, QImage::Format_RGB32);
            i.fill(Qt::darkGreen);
            i.save(c);
        }
        return c;
    }
    tFotka Fotka(const QString& soubor, uint16_t cislo, tTypyFotek typ = tTypyFotek::tfRuzne) {
        tFotka f;
        f.Soubor = soubor;
        f.Typ = typ;
        f.RostlinaCislo = cislo;
        f.RostlinaZadal = 3;
        return f;
    }
    /// Waits until the strip has loaded the plant.
    bool Nacteno(int rostlina) {
        return QTest::qWaitFor([&] { return fPasek->FotkyNactenyProRostlinu() == rostlina; }, 5000);
    }
    int Index(const char* lat) {
        for (int i = 0; i < fBanka->PocetPolozekCelkem(); ++i)
            if (DrevinaLatinName(*fBanka->RStrom_P(i)) == QLatin1String(lat)) return i;
        return -1;
    }

    QTemporaryDir fDir;
    std::unique_ptr<tDreviny> fBanka;
    std::unique_ptr<TfrFotografieRostlinyFrame> fPasek;
};

TEST_F(PlantPhotoStripTest, ThePlantsPhotosLoadFromTheLinkedCollectionsAndADamagedOneLeavesNoGap) {
    ZdrojeFotek().Vlastni.AddItem(Fotka(Soubor("a.png", 80), 1));
    ZdrojeFotek().Vlastni.AddItem(Fotka(Soubor("b.jpg", 80, true), 1));
    ZdrojeFotek().Quv.AddItem(Fotka(Soubor("c.png", 80), 1));
    ZdrojeFotek().Vlastni.AddItem(Fotka(Soubor("d.png", 80), 2));  // another plant
    ZdrojeFotek().Jehlicnany.AddItem(Fotka(Soubor("e.png", 80), 1));
    ZdrojeFotek().PropojeniJehlicnany = false;  // not linked in
    const int tilia = Index("Tilia cordata");
    fPasek->NechNacistFotky(tilia, nullptr, false, true, true, true, tTypyFotekSet());
    ASSERT_TRUE(Nacteno(tilia));
    ZdrojeFotek().PropojeniJehlicnany = true;
    const auto& img = fPasek->ImgFotky();
    ASSERT_EQ(img.size(), 2u);
    EXPECT_EQ(img[0]->x(), 0);
    EXPECT_EQ(img[1]->x(), img[0]->width() + 6);  // one gap (80 div 12), no hole for the damaged photo
    EXPECT_EQ(img[1]->toolTip(), QString::fromUtf8("Fotografie QUV - Různé"));
    EXPECT_LE(img[0]->height(), fPasek->pFoto->height());
}

TEST_F(PlantPhotoStripTest, OnlyTheAllowedKindLoadsAndTheSamePlantIsNotReloaded) {
    ZdrojeFotek().Vlastni.AddItem(Fotka(Soubor("a.png", 80), 1, tTypyFotek::tfKvety));
    ZdrojeFotek().Vlastni.AddItem(Fotka(Soubor("b.png", 80), 1, tTypyFotek::tfKura));
    const int tilia = Index("Tilia cordata");
    fPasek->NechNacistFotky(tilia, nullptr, false, true, true, true, tTypyFotekSet{tTypyFotek::tfKura});
    ASSERT_TRUE(Nacteno(tilia));
    ASSERT_EQ(fPasek->ImgFotky().size(), 1u);
    EXPECT_EQ(fPasek->FotkaObrazku(fPasek->ImgFotky()[0])->Typ, tTypyFotek::tfKura);
    QLabel* prvni = fPasek->ImgFotky()[0];
    fPasek->NechNacistFotky(tilia, nullptr, false, true, true, true, tTypyFotekSet{tTypyFotek::tfKura});
    ASSERT_EQ(fPasek->ImgFotky().size(), 1u);
    EXPECT_EQ(fPasek->ImgFotky()[0], prvni);
}

TEST_F(PlantPhotoStripTest, ASecondPlantChosenWhileTheFirstLoadsShowsOnlyItsOwnPhotos) {
    for (int i = 0; i < 20; ++i)
        ZdrojeFotek().Vlastni.AddItem(Fotka(Soubor(qPrintable(QStringLiteral("t%1.png").arg(i)), 900), 1));
    ZdrojeFotek().Vlastni.AddItem(Fotka(Soubor("acer.png", 40), 2));
    const int tilia = Index("Tilia cordata"), acer = Index("Acer campestre");
    fPasek->NechNacistFotky(tilia, nullptr, false, true, true, true, tTypyFotekSet());
    fPasek->NechNacistFotky(acer, nullptr, false, true, true, true, tTypyFotekSet());
    ASSERT_TRUE(Nacteno(acer));
    QTest::qWait(50);  // signals of the replaced reader, if any were left, are delivered now
    ASSERT_EQ(fPasek->ImgFotky().size(), 1u);
    EXPECT_TRUE(fPasek->FotkaObrazku(fPasek->ImgFotky()[0])->Soubor.endsWith(QLatin1String("acer.png")));
    fPasek->NechNacistFotky(-1, nullptr, false, true, true, true, tTypyFotekSet());
    EXPECT_TRUE(fPasek->ImgFotky().empty());
}

TEST_F(PlantPhotoStripTest, AnEmptiedStripLoadsThePlantAgainAfterItsDelay) {
    // the owner hands over the plant, then empties the strip to load it after the delay
    ZdrojeFotek().Vlastni.AddItem(Fotka(Soubor("a.png", 80), 1));
    const int tilia = Index("Tilia cordata");
    fPasek->NechNacistFotky(tilia, nullptr, false, true, true, true, tTypyFotekSet());
    fPasek->ObnovFotky(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fPasek->ImgFotky().size() == 1; }, 5000));
    EXPECT_EQ(fPasek->FotkyNactenyProRostlinu(), tilia);
}

TEST_F(PlantPhotoStripTest, TheArrowsScrollWithinTheRowAndSteppingWrapsRound) {
    std::vector<tFotka> fotky;
    for (int i = 0; i < 6; ++i) fotky.push_back(Fotka(Soubor(qPrintable(QStringLiteral("p%1.png").arg(i)), 120), 1));
    std::vector<const tFotka*> seznam;
    for (const tFotka& f : fotky) seznam.push_back(&f);
    std::vector<const tFotka*> kliknuto;
    fPasek->Nastav([&](QLabel*, const tFotka* f) { kliknuto.push_back(f); }, {}, {}, false, false);
    fPasek->NechNacistFotky(7, seznam);
    ASSERT_TRUE(Nacteno(7));
    ASSERT_EQ(fPasek->ImgFotky().size(), 6u);
    EXPECT_FALSE(fPasek->aFotkyDoleva->isEnabled());
    EXPECT_TRUE(fPasek->aFotkyDoprava->isEnabled());
    for (int i = 0; i < 200; ++i) fPasek->aFotkyDoprava->trigger();
    EXPECT_FALSE(fPasek->aFotkyDoprava->isEnabled());
    EXPECT_TRUE(fPasek->aFotkyDoleva->isEnabled());
    EXPECT_EQ(fPasek->FotoArea->x(),
              fPasek->FotoAreaOuter->width() - fPasek->ImgFotky().back()->geometry().right() - 1);
    for (int i = 0; i < 200; ++i) fPasek->aFotkyDoleva->trigger();
    EXPECT_EQ(fPasek->FotoArea->x(), 0);
    fPasek->KlikniNaDalsiFotku(fPasek->ImgFotky().back(), 1);
    fPasek->KlikniNaDalsiFotku(fPasek->ImgFotky().front(), -1);
    ASSERT_EQ(kliknuto.size(), 2u);
    EXPECT_EQ(kliknuto[0], &fotky.front());
    EXPECT_EQ(kliknuto[1], &fotky.back());
    QTest::mouseClick(fPasek->ImgFotky()[2], Qt::LeftButton);
    ASSERT_EQ(kliknuto.size(), 3u);
    EXPECT_EQ(kliknuto[2], &fotky[2]);
}

TEST_F(PlantPhotoStripTest, CopyingPutsAPngAtFullSizeAndALowerCaseJpegAtMost4000Wide) {
    tFotka png = Fotka(Soubor("velka.png", 1200), 1);
    const QString jpg = fDir.filePath(QStringLiteral("siroka.jpg"));
    QImage i(4400, 100, QImage::Format_RGB32);
    i.fill(Qt::darkGreen);
    ASSERT_TRUE(i.save(jpg, "JPG"));
    tFotka jpeg = Fotka(jpg, 1);
    std::vector<const tFotka*> seznam = {&png, &jpeg};
    fPasek->NechNacistFotky(9, seznam);
    ASSERT_TRUE(Nacteno(9));
    ASSERT_EQ(fPasek->ImgFotky().size(), 2u);
    fPasek->KopirovatDoSchranky(fPasek->ImgFotky()[0]);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1200, 60));
    fPasek->KopirovatDoSchranky(fPasek->ImgFotky()[1]);
    EXPECT_EQ(QApplication::clipboard()->image().width(), 4000);
}

}  // namespace
