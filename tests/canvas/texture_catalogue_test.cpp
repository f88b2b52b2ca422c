// The texture catalogue: slots, registrations and their sizes and names,
// user textures from 512 up, identities and their order; pictures load on
// demand (with the ".webp" and ".jpg" fall-backs), repeats are cut before
// scaling, previews are written to "Textury-c" with their information file
// and read back from there, the replacement colour is the picture's average.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "canvas/bitmap_pixels.h"
#include "canvas/image_files.h"
#include "canvas/texture_catalogue.h"
#include "canvas/user_textures.h"
#include "core/byte_utils.h"
#include "support/fake_user_interaction.h"

namespace {

/// A private textures folder and data folder, and a clean catalogue.
class TextureCatalogue : public testing::Test {
protected:
    // Catalogue and settings are shared by the whole process, so the settings are saved before
    // they are changed and the catalogue is emptied of what an earlier test registered. The
    // preview size of 96 set here is the one that file names such as "96-..." below rely on.
    void SetUp() override {
        fPuvodni = NastaveniTextur();
        NastaveniTextur().SlozkaTextur = fTextury.path() + "/";
        NastaveniTextur().SlozkaDat = fData.path() + "/";
        // This is a step, not a number of pixels: further down, 0 limits a loaded picture to 64
        // pixels and 1 to 128.
        NastaveniTextur().TexturyMaxSize = 4;
        Textury().Clear();
        Textury().SetVelikostNahleduPx(96);
    }
    // Runs before the fixture's members are destroyed, so the catalogue is emptied while both
    // temporary folders still exist.
    void TearDown() override {
        Textury().Clear();
        NastaveniTextur() = fPuvodni;
    }
    /// A 24-bit picture of one colour (the program's byte order) as a file.
    QString Obrazek(const QString& jmeno, int w, int h, QColor barva = QColor(200, 100, 50)) {
        QImage img(w, h, QImage::Format_BGR888);
        img.fill(barva);
        const QString cesta = fTextury.filePath(jmeno);
        // QImage::save creates no folders, so a name with a subfolder in it needs this first.
        QDir().mkpath(QFileInfo(cesta).absolutePath());
        // Qt reads and writes WebP only through an optional plugin, so these files go through the
        // program's own writer.
        if (jmeno.endsWith(".webp"))
            SaveWebpFile(img, cesta, true, 100);
        else
            EXPECT_TRUE(img.save(cesta));
        return cesta;
    }
    // Sorted by name, so the ".dat" of a preview comes before its ".webp". A folder that was never
    // created gives an empty list, which the tests of unwritten previews accept as well.
    QStringList SouboryNahledu() const {
        return QDir(fData.filePath("Textury-c")).entryList(QDir::Files, QDir::Name);
    }

    // Each test has its own fixture and so its own empty folders; no preview cached by one test
    // can be found by another.
    QTemporaryDir fTextury, fData;
    tNastaveniTextur fPuvodni;
};

TEST_F(TextureCatalogue, RegistrationBeyondTheEndLeavesEmptySlots) {
    // The empty name is filled from the file name without its extension, and the height -1 takes
    // over the width, 0.5. Index 25 makes 26 slots, 0 to 25.
    Textury().Pridej3(25, "Kamenná dlažba.bmp", "Dlažba", "", 0.5, -1);
    ASSERT_EQ(Textury().Count(), 26);
    // An empty slot inside the range and an index outside it, negative ones included, both answer
    // null, so a caller needs just the one check.
    for (int i : {-1, 0, 16, 24, 26, 1000}) EXPECT_EQ(Textury().Dej(i), nullptr) << i;
    const tTextura* t = Textury().Dej(25);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ID().Umisteni(), kUmisteniVestavena);
    EXPECT_EQ(t->ID().InterniTexturaId(), 25);
    EXPECT_EQ(t->Nazev(), QString::fromUtf8("Kamenná dlažba"));
    EXPECT_EQ(t->Kategorie(), QString::fromUtf8("Dlažba"));
    EXPECT_EQ(t->Soubor(), fTextury.path() + QString::fromUtf8("/Kamenná dlažba.bmp"));
    EXPECT_DOUBLE_EQ(t->OrigSirkaM(), 0.5);
    EXPECT_DOUBLE_EQ(t->OrigVyskaM(), 0.5);
}

// The slot is the key: the second registration replaces name, size and file together. The count
// stays 4 (slots 0 to 3), and the height -1 follows the new width 3, not the old height 2.
TEST_F(TextureCatalogue, RegisteringTwiceReplacesTheTexture) {
    Textury().Pridej3(3, "a.bmp", "Kov", "A", 1, 2);
    Textury().Pridej3(3, "b.bmp", "Sklo", "B", 3, -1);
    EXPECT_EQ(Textury().Count(), 4);
    EXPECT_EQ(Textury().Dej(3)->Nazev(), "B");
    EXPECT_DOUBLE_EQ(Textury().Dej(3)->OrigVyskaM(), 3);
}

// Width 0 asks for the width in the file name, where B= gives centimetres: B=35 becomes 0.35 m.
// With no mark or no number after it the width is 0.4 m. A mark that was understood is cut out of
// the name, while "B=x" stays in it.
TEST_F(TextureCatalogue, WidthFromTheFileName) {
    struct tPripad {
        const char* soubor;
        double sirka;
        const char* nazev;
    };
    const tPripad pripady[] = {
        {"Obklad B=35.bmp", 0.35, "Obklad"},
        {"Obklad B=x.bmp", 0.4, "Obklad B=x"},
        {"Obklad.jpg", 0.4, "Obklad"},
        {"Obklad B=120 hruby.webp", 1.2, "Obklad hruby"},
    };
    int i = 1;
    for (const tPripad& p : pripady) {
        Textury().Pridej3(i, p.soubor, "Ostatní", "", 0, -1);
        const tTextura* t = Textury().Dej(i++);
        EXPECT_DOUBLE_EQ(t->OrigSirkaM(), p.sirka) << p.soubor;
        EXPECT_DOUBLE_EQ(t->OrigVyskaM(), p.sirka) << p.soubor;
        EXPECT_EQ(t->Nazev(), QString::fromUtf8(p.nazev)) << p.soubor;
    }
}

TEST_F(TextureCatalogue, LeafSheetsAndBark) {
    Textury().PridejList600dpi(202, "Acer campestre.png", 3761);
    Textury().PridejList600dpi(204, "Acer saccharinum.png", 5000);
    Textury().PridejKuru(264, "Acer campestre.jpg");
    const tTextura* l = Textury().Dej(202);
    // single precision, shown with its seven digits
    EXPECT_EQ(double(float(l->OrigSirkaM())), l->OrigSirkaM());
    // The sheet's width is its pixels at 600 per inch: 3761 / 600 * 0.0254 = 0.1592157 m, and
    // below 5000 / 600 * 0.0254 = 0.2116667 m. The height equals the width.
    EXPECT_EQ(QString::number(l->OrigSirkaM(), 'g', 7), "0.1592157");
    EXPECT_EQ(l->OrigVyskaM(), l->OrigSirkaM());
    EXPECT_EQ(QString::number(Textury().Dej(204)->OrigSirkaM(), 'g', 7), "0.2116667");
    EXPECT_EQ(l->Kategorie(), "List");
    EXPECT_EQ(l->Nazev(), "Acer campestre");
    EXPECT_EQ(l->Soubor(), fTextury.path() + "/List/Acer campestre.png");
    const tTextura* k = Textury().Dej(264);
    EXPECT_EQ(k->Kategorie(), QString::fromUtf8("Kůra"));
    // The folder is spelt without the accents that the category has. Bark is registered without a
    // size and gets 0.25 by 1 m.
    EXPECT_EQ(k->Soubor(), fTextury.path() + "/Kura/Acer campestre.jpg");
    EXPECT_DOUBLE_EQ(k->OrigSirkaM(), 0.25);
    EXPECT_DOUBLE_EQ(k->OrigVyskaM(), 1.0);
}

// The category is the part of the name before " - ", or the whole name with the spaces around it
// removed when there is no such separator.
TEST_F(TextureCatalogue, EmptyCategoryComesFromTheName) {
    Textury().Pridej3(1, "x.bmp", "", "Kámen - Bazalt", 1, -1);
    Textury().Pridej3(2, "y.bmp", "", "  Sklo  ", 1, -1);
    EXPECT_EQ(Textury().Dej(1)->Kategorie(), QString::fromUtf8("Kámen"));
    EXPECT_EQ(Textury().Dej(2)->Kategorie(), "Sklo");
}

TEST_F(TextureCatalogue, UserTexturesTakeTheFirstFreeSlotFrom512) {
    // Fills the slots up to 908, past the start of the user range at 512, so the first free slot
    // is 909 at the end.
    for (int i = 1; i <= 908; ++i) Textury().Pridej3(i, "z.bmp", "Ostatní", "Z", 1, -1);
    const QByteArray uid1(20, '\x01'), uid2(20, '\x02');
    EXPECT_EQ(Textury().PridejVlastni(std::make_unique<tTextura>(uid1, "a.png", "", "A", 1, -1)), 909);
    int projekt = 0;
    // The address of a local variable stands for a project. It serves as an identity to compare
    // and must not be read through.
    const auto* p = reinterpret_cast<const tProjekt*>(&projekt);
    EXPECT_EQ(Textury().PridejVlastni(std::make_unique<tTextura>(uid2, p, "b.png", "", "B", 1, -1)), 910);
    EXPECT_EQ(Textury().DejExtTexturu(uid2)->Nazev(), "B");
    EXPECT_EQ(Textury().DejExtTexturu(uid1)->ID().Umisteni(), kUmisteniVlastni);
    EXPECT_EQ(Textury().DejExtTexturu(QByteArray(20, '\x03')), nullptr);

    // Removes the user textures that belong to no project: uid1 goes, while uid2, registered with
    // a project, stays until its project's textures are removed.
    Textury().OdstranVsechnyVlastni();
    EXPECT_EQ(Textury().DejExtTexturu(uid1), nullptr);
    EXPECT_NE(Textury().DejExtTexturu(uid2), nullptr);
    // the freed slot is taken again
    EXPECT_EQ(Textury().PridejVlastni(std::make_unique<tTextura>(uid1, "a.png", "", "A", 1, -1)), 909);
    Textury().OdstranVsechnyVlastniZProjektu(p);
    EXPECT_EQ(Textury().DejExtTexturu(uid2), nullptr);
    // Removing user textures leaves the built-in ones in place, even those with an index above
    // 512.
    EXPECT_NE(Textury().Dej(908), nullptr);

    // in a short catalogue the user textures still start at 512
    Textury().Clear();
    Textury().Pridej3(5, "a.bmp", "Kov", "A", 1, -1);
    EXPECT_EQ(Textury().PridejVlastni(std::make_unique<tTextura>(uid1, "a.png", "", "A", 1, -1)), 512);
}

TEST_F(TextureCatalogue, IdentityOrder) {
    tTexturaId a, b, c, d;
    a.SetInterniTexturaId(5);
    b.SetInterniTexturaId(7);
    c.SetUmisteni(kUmisteniVlastni);
    c.SetExterniTexturaUid(QByteArray("\x01\x02", 2));
    d.SetUmisteni(kUmisteniVlastni);
    // The second bytes are 0x02 and 0xFF. Compared as signed characters, 0xFF would be -1 and d
    // would sort before c.
    d.SetExterniTexturaUid(QByteArray("\x01\xFF", 2));
    EXPECT_LT(a.Compare(b), 0);
    EXPECT_GT(b.Compare(a), 0);
    EXPECT_LT(b.Compare(c), 0);  // location first
    EXPECT_LT(c.Compare(d), 0);  // uids unsigned
    tTexturaId e(c);
    EXPECT_EQ(e.Compare(c), 0);
    int x = 0;
    // The project is part of a user texture's identity: the same uid with and without a project
    // names two different textures.
    e.SetProjekt(reinterpret_cast<const tProjekt*>(&x));
    EXPECT_NE(e.Compare(c), 0);
    tTexturaId f = a;
    f.SetExterniTexturaUid(QByteArray("zz"));  // a built-in texture is its index
    EXPECT_EQ(f.Compare(a), 0);
}

TEST_F(TextureCatalogue, PreviewSizeSteps) {
    auto& k = Textury();
    k.ZvetsiVelikostNahledu();
    EXPECT_EQ(k.VelikostNahleduPx(), 128);
    k.SetVelikostNahleduPx(240);
    k.ZvetsiVelikostNahledu();
    EXPECT_EQ(k.VelikostNahleduPx(), 240);
    // Sizes below the smallest step are raised to 48, and making the preview smaller there changes
    // nothing, just as 240 above cannot be enlarged.
    k.SetVelikostNahleduPx(10);
    EXPECT_EQ(k.VelikostNahleduPx(), 48);
    k.ZmensiVelikostNahledu();
    EXPECT_EQ(k.VelikostNahleduPx(), 48);
    // A size between two steps goes to the next step below it, so 100 gives 96.
    k.SetVelikostNahleduPx(100);
    k.ZmensiVelikostNahledu();
    EXPECT_EQ(k.VelikostNahleduPx(), 96);
}

TEST_F(TextureCatalogue, MissingFileFallsBackToWebpThenFails) {
    Obrazek("Beton.webp", 40, 30);
    // The registered name says ".bmp" but the folder has just "Beton.webp"; the texture is still
    // found. For "Nic.bmp" there is no file under any of the extensions, so it takes the failure
    // path.
    Textury().Pridej3(1, "Beton.bmp", "Povrchy souvislé", "", 1, -1);
    Textury().Pridej3(2, "Nic.bmp", "Povrchy souvislé", "", 1, -1);
    tTextura* t = Textury().Dej(1);
    const QImage* img = t->ImageBmp();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->size(), QSize(40, 30));
    EXPECT_FALSE(t->ChybaPriNacitani());
    EXPECT_EQ(t->OrigSirkaPx(), 40);
    tTextura* n = Textury().Dej(2);
    EXPECT_EQ(n->ImageBmp(), nullptr);
    EXPECT_TRUE(n->ChybaPriNacitani());
    // Without a picture the replacement colour is a middle grey, so callers always have a colour
    // to draw with.
    EXPECT_EQ(n->NahradniBarva(), TColor(0x808080));
    EXPECT_EQ(n->Nahled(), nullptr);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());  // silent
}

TEST_F(TextureCatalogue, ImagesHoldRedFirstAndTheAverageColour) {
    Obrazek("a.bmp", 8, 8, QColor(200, 100, 50));
    Textury().Pridej3(1, "a.bmp", "Kov", "", 1, -1);
    tTextura* t = Textury().Dej(1);
    const QImage* img = t->ImageBmp();
    ASSERT_NE(img, nullptr);
    const uchar* p = img->constScanLine(0);
    EXPECT_EQ(p[0], 200);
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[2], 50);
    // TColor has red in its lowest byte. The picture has one colour, so its average is that colour
    // exactly.
    EXPECT_EQ(t->NahradniBarva(), TColor(200 | (100 << 8) | (50 << 16)));
    EXPECT_FALSE(t->TexturaJePruhledna());
}

TEST_F(TextureCatalogue, ReplacementColourOfTransparentPixels) {
    QImage img(4, 4, QImage::Format_ARGB32);
    // A pixel with alpha 128 does not count towards the average. Here none counts, which gives the
    // same grey as a missing picture.
    img.fill(QColor(10, 20, 30, 128));
    EXPECT_EQ(SpocitejNahradniBarvu(&img), TColor(0x808080));
    // Alpha 129 is enough to count. The other 14 pixels stay left out; with them the red average
    // would be (14 * 10 + 11 + 12) / 16, about 10.2, and not 11.5.
    img.setPixelColor(0, 0, QColor(11, 20, 30, 129));
    img.setPixelColor(1, 0, QColor(12, 20, 30, 255));
    EXPECT_EQ(SpocitejNahradniBarvu(&img), TColor(12 | (20 << 8) | (30 << 16)));  // 11.5 rounds to even
    EXPECT_EQ(SpocitejNahradniBarvu(nullptr), TColor(0x808080));
}

TEST_F(TextureCatalogue, RepeatsAreCutBeforeScaling) {
    Obrazek("r.bmp", 512, 512);
    Textury().Pridej3(1, "r.bmp", "Dlažba", "", 2.0, 4.0);
    tTextura* t = Textury().Dej(1);
    t->NastavDelitelnost(4, 4, 1, 1, 64, 64);
    // The limit has to be set before ImageBmp(), which loads the picture on demand and sizes it
    // then.
    NastaveniTextur().TexturyMaxSize = 1;  // 128
    const QImage* img = t->ImageBmp();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->size(), QSize(128, 128));
    // Half of the picture is kept each way, 256 of 512 pixels, and that is scaled to 128. The
    // loaded image therefore covers 1 of the 2 m and 2 of the 4 m, and drawing must use SirkaM()
    // and VyskaM(), not the original sizes.
    EXPECT_EQ(t->ImgDelitelnostX(), 2u);
    EXPECT_EQ(t->ImgDelitelnostY(), 2u);
    EXPECT_DOUBLE_EQ(t->SirkaM(), 1.0);
    EXPECT_DOUBLE_EQ(t->VyskaM(), 2.0);
    // The cut belongs to the loaded image: once that is released, the size in metres is the full
    // one again and the size in pixels is 0.
    t->UvolniImg();
    EXPECT_DOUBLE_EQ(t->SirkaM(), 2.0);
    EXPECT_EQ(t->SirkaPx(), 0);
}

TEST_F(TextureCatalogue, PreviewIsCachedAndReadBack) {
    Obrazek("velky.bmp", 300, 200, QColor(10, 200, 30));
    Textury().Pridej3(1, "velky.bmp", "Kov", "", 1, -1);
    tTextura* t = Textury().Dej(1);
    const QImage* n = t->Nahled();
    ASSERT_NE(n, nullptr);
    EXPECT_LE(n->width() * n->height(), 96 * 96);
    const QString webp = t->DejSouborNahledu(96);
    EXPECT_TRUE(QFileInfo(webp).fileName().startsWith("96-"));
    // the name: SHA-1 of the upper-case path's UTF-16 bytes
    const QString velke = t->Soubor().toUpper();
    // size() counts UTF-16 units of two bytes each, so the hash covers the whole path without its
    // terminating zero.
    const QByteArray utf16(reinterpret_cast<const char*>(velke.utf16()), velke.size() * 2);
    EXPECT_EQ(QFileInfo(webp).fileName(), "96-" + BytesToHex(Sha1OfBytes(utf16), 20) + ".webp");
    EXPECT_EQ(SouboryNahledu(), QStringList({QFileInfo(webp).completeBaseName() + ".dat", QFileInfo(webp).fileName()}));
    QFile dat(QFileInfo(webp).path() + "/" + QFileInfo(webp).completeBaseName() + ".dat");
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    // The last eight bytes are the source's width and height as 32-bit numbers, lowest byte first:
    // 2c 01 is 0x012C = 300 and c8 is 200.
    EXPECT_EQ(dat.readAll().toHex(), QByteArray("5444491a740200000000") + "2c010000" + "c8000000");

    // A second texture of the same file, with the source gone: the preview
    // and the source size come from the cache.
    QFile::remove(t->Soubor());
    // A new texture object is needed, since the first one already holds its preview and would not
    // have to read the cache.
    Textury().Pridej3(2, "velky.bmp", "Kov", "", 1, -1);
    tTextura* u = Textury().Dej(2);
    const QImage* m = u->Nahled();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->size(), n->size());
    EXPECT_EQ(u->OrigSirkaPx(), 300);
    EXPECT_EQ(u->OrigVyskaPx(), 200);
    EXPECT_EQ(m->constScanLine(0)[1], 200);  // green, red first
    EXPECT_EQ(u->NahledDelitelnostX(), 1u);
}

// A picture of 50 x 50 already fits into 96, so a preview is returned but no file is written for
// it.
TEST_F(TextureCatalogue, SmallPicturesWriteNoPreview) {
    Obrazek("maly.bmp", 50, 50);
    Textury().Pridej3(1, "maly.bmp", "Kov", "", 1, -1);
    ASSERT_NE(Textury().Dej(1)->Nahled(), nullptr);
    EXPECT_TRUE(SouboryNahledu().isEmpty());
}

TEST_F(TextureCatalogue, PreviewSizeChangeDropsPreviewsAndWritesNewOnes) {
    Obrazek("velky.bmp", 300, 300);
    Textury().Pridej3(1, "velky.bmp", "Kov", "", 1, -1);
    ASSERT_NE(Textury().Dej(1)->Nahled(), nullptr);
    // The change drops the previews in memory, so the pointer has to be fetched again from
    // Nahled() afterwards.
    Textury().SetVelikostNahleduPx(128);
    const QImage* n = Textury().Dej(1)->Nahled();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->width(), 128);
    int s128 = 0;
    // Counts the files of the new size alone, whatever is left in the folder from size 96.
    for (const QString& f : SouboryNahledu()) s128 += f.startsWith("128-");
    EXPECT_EQ(s128, 2);  // picture and information
}

TEST_F(TextureCatalogue, PreviewFromTheFullImageWhenSmall) {
    Obrazek("s.bmp", 600, 600);
    Textury().Pridej3(1, "s.bmp", "Kov", "", 1, -1);
    tTextura* t = Textury().Dej(1);
    // Set before the first load, and the full image is loaded before the preview is asked for;
    // Nahled() can then hand out that same image.
    NastaveniTextur().TexturyMaxSize = 0;  // 64 px full image
    ASSERT_NE(t->ImageBmp(), nullptr);
    EXPECT_EQ(t->ImageBmp()->width(), 64);
    // 96 >= 64: the full image serves as preview, nothing is written
    EXPECT_EQ(t->Nahled(), t->ImageBmp());
    EXPECT_TRUE(SouboryNahledu().isEmpty());
    t->UvolniNahled();  // drops the full image with it
    EXPECT_EQ(t->SirkaPx(), 0);
}

TEST_F(TextureCatalogue, BrokenPreviewInformationKeepsThePreview) {
    Obrazek("velky.bmp", 300, 300);
    Textury().Pridej3(1, "velky.bmp", "Kov", "", 1, -1);
    tTextura* t = Textury().Dej(1);
    ASSERT_NE(t->Nahled(), nullptr);
    const QString dat = fData.filePath("Textury-c/") + QFileInfo(t->DejSouborNahledu(96)).completeBaseName() + ".dat";
    QFile f(dat);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file ends after five bytes, before the source size. The preview picture itself is
    // intact, so it is still used and just the source size stays unknown, as 0.
    f.write("TDI\x1A\x74", 5);
    f.close();
    Textury().Pridej3(2, "velky.bmp", "Kov", "", 1, -1);
    tTextura* u = Textury().Dej(2);
    ASSERT_NE(u->Nahled(), nullptr);
    EXPECT_EQ(u->OrigSirkaPx(), 0);
    EXPECT_EQ(u->OrigVyskaPx(), 0);

    // 7 and 8 are marks: they would change if CtiInformaceNahledu wrote to its arguments in spite
    // of the foreign signature.
    int32_t w = 7, h = 8;
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("XYZ\x1A", 4);
    f.close();
    CtiInformaceNahledu(dat, w, h);  // another signature: left alone
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 8);
}

TEST_F(TextureCatalogue, UnreadablePictureWarnsOnce) {
    QFile f(fTextury.filePath("zly.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists and begins like a PNG, so this is a failure to decode, not a missing file.
    // Asking for the image and then for the preview may give one warning at most.
    f.write("\x89PNG\r\n\x1a\nnonsense");
    f.close();
    Textury().Pridej3(1, "zly.png", "Kov", "", 1, -1);
    tTextura* t = Textury().Dej(1);
    EXPECT_EQ(t->ImageBmp(), nullptr);
    EXPECT_EQ(t->Nahled(), nullptr);
    EXPECT_TRUE(t->ChybaPriNacitani());
    EXPECT_LE(FakeUser().fWarnings.size(), 1);
}

TEST_F(TextureCatalogue, FillRectTilesThePreviewFromTheCorner) {
    QImage src(3, 2, QImage::Format_BGR888);
    src.fill(QColor(0, 0, 255));
    // One red pixel in the corner of a blue 3 x 2 tile shows where each repeat starts.
    src.setPixelColor(0, 0, QColor(255, 0, 0));
    src.save(fTextury.filePath("t.bmp"));
    Textury().Pridej3(1, "t.bmp", "Kov", "", 1, -1);
    QImage cil(8, 5, QImage::Format_RGB32);
    cil.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter p(&cil);
        Textury().Dej(1)->FillRect(p, QRect(1, 1, 7, 4), 0, 0, 0);
    }
    EXPECT_EQ(cil.pixelColor(0, 0), QColor(Qt::white));
    // The rectangle covers x 1 to 7 and y 1 to 4, and the tile repeats every 3 pixels across and 2
    // down from (1, 1). Red therefore falls on x = 1, 4, 7 and y = 1, 3, with the last column cut
    // off by the edge.
    for (QPoint r : {QPoint(1, 1), QPoint(4, 1), QPoint(7, 1), QPoint(1, 3), QPoint(7, 3)})
        EXPECT_EQ(cil.pixelColor(r), QColor(255, 0, 0)) << r.x() << "," << r.y();
    EXPECT_EQ(cil.pixelColor(2, 1), QColor(0, 0, 255));
    // Offset (5, 3) from the corner is pixel (2, 1) of the tile, which is blue.
    EXPECT_EQ(cil.pixelColor(6, 4), QColor(0, 0, 255));
}

}  // namespace
