// Picture symbols: a picture taken into the symbols folder is named by its
// content (grouped SHA-1 + ".png") and stored once; the crown circle of the
// picture is mapped onto the plant's crown (a 200 x 100 picture with the
// default circle spans 2 x 1 crown radii, radius 0.25 doubles it), turned
// about the plant and by a random angle when allowed; own colours or the
// selection tint; a new file name frees the cached picture, the same name
// keeps it; a missing, undecodable or outside-the-folder picture draws only
// the centre mark.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/random_generator.h"
#include "elements/plants/picture_symbol.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/symbol_services.h"
#include "support/file_bytes.h"
#include "support/fake_plant_services.h"
#include "symbol_test_target.h"

namespace {

class PictureSymbol : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        FakeZnacky().fSlozka = fDir.filePath("Data/Znacky");
        InstalujSluzbyZnacek(&FakeZnacky());
        QImage obr(200, 100, QImage::Format_ARGB32);
        obr.fill(Qt::transparent);
        fZdroj = fDir.filePath("sken.png");
        ASSERT_TRUE(obr.save(fZdroj, "PNG"));
    }
    void TearDown() override { InstalujSluzbyZnacek(nullptr); }

    /// A symbol of the picture taken into the folder, without turning.
    void Priprav(tObrazkovaZnacka& z) {
        z.SetSouborSObrazkem(tZnacky::PrevezmiObrazekDoSlozky(fZdroj));
        z.SetPovolitOtaceni(false);
    }

    QTemporaryDir fDir;
    QString fZdroj;
    tZnackyTestPlatno p;
};

}  // namespace

TEST_F(PictureSymbol, TakenPicturesAreNamedByContentAndStoredOnce) {
    const QString jmeno = tZnacky::PrevezmiObrazekDoSlozky(fZdroj);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{10}-[0-9A-F]{10}-[0-9A-F]{10}-[0-9A-F]{10}\\.png$").match(jmeno).hasMatch())
        << jmeno.toStdString();
    ASSERT_TRUE(QFile::copy(fZdroj, fDir.filePath("jinde.png")));
    EXPECT_EQ(tZnacky::PrevezmiObrazekDoSlozky(fDir.filePath("jinde.png")), jmeno);
    EXPECT_EQ(QDir(SluzbyZnacek().SlozkaZnacek()).entryList(QDir::Files), QStringList{jmeno});
    EXPECT_EQ(ReadFileBytes(SluzbyZnacek().SlozkaZnacek() + "/" + jmeno), ReadFileBytes(fZdroj));
    EXPECT_EQ(tZnacky::PrevezmiObrazekDoSlozky(fDir.filePath("chybi.png")), QString());
    EXPECT_EQ(JmenoObrazkuZnacky(QByteArray()), "DA39A3EE5E-6B4B0D3255-BFEF956018-90AFD80709.png");
}

TEST_F(PictureSymbol, CrownCircleOfThePictureBecomesThePlantsCrown) {
    tObrazkovaZnacka z;
    Priprav(z);
    z.Zobraz(p.kde, 0, 0, 1, true, true, nullptr, true, 0);
    z.SetPolomer(0.25);
    z.Zobraz(p.kde, 0, 0, 1, true, true, nullptr, true, 0);
    z.SetPolomer(0.5);
    z.SetStredX(0.75);  // the crown centre right of the picture's centre
    z.Zobraz(p.kde, 3, 4, 1, true, true, nullptr, true, M_PI / 2);
    EXPECT_EQ(p.Volani(), QStringList({"DrawPng 200x100 at -1,0.5 size 2x1 angle 0 tint 00000000",
                                       "DrawPng 200x100 at -2,1 size 4x2 angle 0 tint 00000000",
                                       "DrawPng 200x100 at 2.5,2.5 size 2x1 angle 1.5708 tint 00000000"}));
}

TEST_F(PictureSymbol, RandomTurnAndSelectionTint) {
    tObrazkovaZnacka z;
    Priprav(z);
    z.SetPovolitOtaceni(true);
    SetRandomSeed(0);
    const double uhel = 2 * M_PI * RandomReal();
    SetRandomSeed(0);
    z.Zobraz(p.kde, 0, 0, 1, true, true, nullptr, false, 0);
    ASSERT_EQ(p.Volani().size(), 1);
    EXPECT_TRUE(p.Volani()[0].contains(QStringLiteral("angle %1 tint ffff0000").arg(tRecordingCanvas::N(uhel))))
        << p.Volani()[0].toStdString();
}

TEST_F(PictureSymbol, NewFileNameFreesTheCachedPicture) {
    tObrazkovaZnacka z;
    Priprav(z);
    z.Zobraz(p.kde, 0, 0, 1, true, true, nullptr, true, 0);
    ASSERT_NE(z.PngObrazek(), nullptr);
    ASSERT_NE(z.BmpCache(), nullptr);
    const QImage* obr = z.PngObrazek();
    z.SetSouborSObrazkem(z.SouborSObrazkem());
    EXPECT_EQ(z.PngObrazek(), obr);
    EXPECT_NE(z.BmpCache(), nullptr);
    z.SetSouborSObrazkem("jiny.png");
    EXPECT_EQ(z.PngObrazek(), nullptr);
    EXPECT_EQ(z.BmpCache(), nullptr);
}

TEST_F(PictureSymbol, MissingOrBadPicturesDrawOnlyTheCentreMark) {
    ASSERT_TRUE(QDir().mkpath(SluzbyZnacek().SlozkaZnacek()));
    ASSERT_TRUE(WriteFileBytes(fDir.filePath("Data/Znacky/spatny.png"), "not a picture"));
    ASSERT_TRUE(QFile::copy(fZdroj, fDir.filePath("Data/venku.png")));
    for (const QString& jmeno : {QStringLiteral("chybi.png"), QStringLiteral("spatny.png"),
                                 QStringLiteral("../venku.png"), QString()}) {
        tObrazkovaZnacka z;
        z.ZobrazitStred = true;
        z.SetSouborSObrazkem(jmeno);
        p.Volani().clear();
        z.Zobraz(p.kde, 0, 0, 1, true, true, nullptr, true, 0);
        ASSERT_EQ(p.Volani().size(), 1) << jmeno.toStdString();
        EXPECT_TRUE(p.Volani()[0].startsWith("Ellipse ")) << jmeno.toStdString();
    }
}

TEST_F(PictureSymbol, AssignAndRecord) {
    tObrazkovaZnacka a;
    Priprav(a);
    a.SetStredY(0.2);
    a.id = 9;
    tObrazkovaZnacka b;
    b.Assign(&a);
    b.Assign(nullptr);
    EXPECT_EQ(b.SouborSObrazkem(), a.SouborSObrazkem());
    EXPECT_EQ(b.StredY(), 0.2);
    EXPECT_FALSE(b.PovolitOtaceni());
    EXPECT_EQ(b.id, 0);  // Assign takes the picture's fields only
    EXPECT_TRUE(b.VyzadujePrekresleni());
}
