// The thumbnail cache: a thumbnail is made once per original, size and
// modification time, saved in "Img-c" under a name hashed from those three,
// read back from that file in a later run instead of the original, scaled so
// that its larger side is the size; a size of 0 or less empties the output,
// and what cannot be made (missing, hostile or broken files) leaves the
// output as it was; a file in "Img-c" is read only when it is a bitmap of
// no more than the size (a pipe there is never opened), and one the disk
// has no room for is shown all the same. Its clean-up thread
// deletes exactly the files older than the age from the moment it was made,
// walks sub-folders only when asked, never leaves the folder through a link
// and never deletes folders.
#include <FreeImage.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "elements/built/ui/builtin_picture_chooser.h"
#include "net/cache/thumbnail_cache.h"
#include "platform/clock.h"
#include "support/byte_builder.h"
#include "support/cpu_time.h"
#include "support/fake_project_services.h"
#include "support/file_size_limit.h"
#include "support/file_bytes.h"
#include "support/hostile_pictures.h"
#include "support/pipe_watch.h"

namespace {

class MaleObrazky : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        FakeProjekt().Instaluj();
        FakeProjekt().Nastaveni.SlozkaDat = fDir.path() + "/Data/";
    }
    void TearDown() override { FakeProjekt().Odinstaluj(); }

    QString Obrazek(const QString& aJmeno, int w, int h, QColor aBarva = Qt::red) {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(aBarva);
        const QString cesta = fDir.filePath(aJmeno);
        EXPECT_TRUE(i.save(cesta));
        return cesta;
    }
    QStringList Miniatury() const {
        return QDir(fDir.path() + "/Data/Img-c").entryList({"*.bmp"}, QDir::Files);
    }
    static void NastavCas(const QString& aSoubor, const QDateTime& aCas) {
        QFile f(aSoubor);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(aCas, QFileDevice::FileModificationTime));
    }
    static QSize Velikost(const tFreeBitmap& b) {
        return b ? QSize(int(FreeImage_GetWidth(b.get())), int(FreeImage_GetHeight(b.get()))) : QSize();
    }

    QTemporaryDir fDir;
};

TEST_F(MaleObrazky, TheNameIsTheHashOfPathTimeAndSize) {
    const QString o = Obrazek("a.png", 8, 8);
    // 10 March 2024 12:00 local time is the program's date-time number 45361.5
    NastavCas(o, QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
    EXPECT_DOUBLE_EQ(tMalyObrazekCache::DatumJakoCislo(QDateTime(QDate(2024, 3, 10), QTime(12, 0))), 45361.5);
    const double cislo = 45361.5;
    const QByteArray bajty(reinterpret_cast<const char*>(&cislo), 8);  // little-endian memory order
    const QByteArray text = (o + "-" + QString::fromLatin1(bajty.toHex().toUpper()) + "-128").toUtf8();
    const QByteArray hex = QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().toUpper();
    const QString ocekavany = QString::fromLatin1(hex.mid(0, 10) + "-" + hex.mid(10, 10) + "-" + hex.mid(20, 10) + "-" + hex.mid(30, 10));
    EXPECT_EQ(tMalyObrazekCache::DejNazevMiniatury(o, 128), ocekavany);
    EXPECT_EQ(tMalyObrazekCache::DejCestuKMiniature(o, 128), fDir.path() + "/Data/Img-c/" + ocekavany + ".bmp");
    // no original, no name and no path
    EXPECT_TRUE(tMalyObrazekCache::DejNazevMiniatury(fDir.filePath("chybi.png"), 128).isEmpty());
    EXPECT_TRUE(tMalyObrazekCache::DejCestuKMiniature(fDir.filePath("chybi.png"), 128).isEmpty());
}

TEST_F(MaleObrazky, AWidePictureIsScaledToTheSizeAndEachSizeHasItsOwnFile) {
    const QString o = Obrazek("siroky.png", 64, 32);
    tMaleObrazkyCache cache;
    tFreeBitmap b;
    cache.DejMalyObrazek(o, 128, b);
    EXPECT_EQ(Velikost(b), QSize(128, 64));  // a smaller picture is enlarged
    cache.DejMalyObrazek(o, 126, b);
    EXPECT_EQ(Velikost(b), QSize(126, 63));
    EXPECT_EQ(cache.Pocet(), 2);
    EXPECT_EQ(Miniatury().size(), 2);
    // kept sorted: the smaller size first
    EXPECT_EQ(cache.DejPolozku(0)->PozadovanaVelikost(), 126);
    EXPECT_EQ(cache.DejPolozku(1)->PozadovanaVelikost(), 128);
    // the same request again is answered from memory
    QFile::remove(tMalyObrazekCache::DejCestuKMiniature(o, 128));
    tFreeBitmap znovu;
    cache.DejMalyObrazek(o, 128, znovu);
    EXPECT_EQ(Velikost(znovu), QSize(128, 64));
    EXPECT_EQ(cache.Pocet(), 2);
}

TEST_F(MaleObrazky, ALaterRunReadsTheFileAndATouchedOriginalGetsANewOne) {
    const QString o = Obrazek("foto.png", 40, 80, Qt::red);
    const QDateTime cas(QDate(2025, 5, 1), QTime(8, 30));
    NastavCas(o, cas);
    {
        tMaleObrazkyCache prvniBeh;
        tFreeBitmap b;
        prvniBeh.DejMalyObrazek(o, 50, b);
        ASSERT_EQ(Velikost(b), QSize(25, 50));
    }
    // the original changes but keeps its time: the next run shows the kept file
    Obrazek("foto.png", 40, 80, Qt::blue);
    NastavCas(o, cas);
    {
        tMaleObrazkyCache druhyBeh;
        tFreeBitmap b;
        druhyBeh.DejMalyObrazek(o, 50, b);
        ASSERT_EQ(Velikost(b), QSize(25, 50));
        RGBQUAD barva{};
        ASSERT_TRUE(FreeImage_GetPixelColor(b.get(), 10, 10, &barva));
        EXPECT_GT(barva.rgbRed, 200);  // still the red picture, read from "Img-c"
        EXPECT_LT(barva.rgbBlue, 50);
    }
    // touched: a new name, a new file, the blue picture
    NastavCas(o, cas.addSecs(60));
    tMaleObrazkyCache tretiBeh;
    tFreeBitmap b;
    tretiBeh.DejMalyObrazek(o, 50, b);
    RGBQUAD barva{};
    ASSERT_TRUE(b && FreeImage_GetPixelColor(b.get(), 10, 10, &barva));
    EXPECT_GT(barva.rgbBlue, 200);
    EXPECT_EQ(Miniatury().size(), 2);  // the old one stays until the clean-up
}

TEST_F(MaleObrazky, WhatCannotBeMadeLeavesTheOutputAsItWas) {
    const QString o = Obrazek("maly.png", 10, 10);
    tMaleObrazkyCache cache;
    tFreeBitmap puvodni(FreeImage_Allocate(3, 3, 24));
    FIBITMAP* byl = puvodni.get();
    // a size of 0 or less empties the output without touching the disk
    tFreeBitmap prazdny(FreeImage_Allocate(3, 3, 24));
    cache.DejMalyObrazek(o, 0, prazdny);
    EXPECT_EQ(prazdny, nullptr);
    EXPECT_FALSE(QDir(fDir.path() + "/Data/Img-c").exists());

    struct tPripad {
        const char* Popis;
        QString Soubor;
        int32_t Velikost;
    };
    const QString rozbity = fDir.filePath("rozbity.png");
    ASSERT_TRUE(WriteFileBytes(rozbity, QByteArray("\x89PNG\r\n\x1a\n nothing more", 20)));
    const QString text = fDir.filePath("text.png");
    ASSERT_TRUE(WriteFileBytes(text, "not a picture"));
    // a few bytes whose header asks for gigabytes are refused before decoding
    const QString mng = fDir.filePath("hladovy.mng");
    ASSERT_TRUE(WriteFileBytes(mng, HladovyMng()));
    const QString gif = fDir.filePath("velky.gif");
    ASSERT_TRUE(WriteFileBytes(gif, VelkyGif()));
    for (const tPripad& p : {tPripad{"missing original", fDir.filePath("chybi.png"), 64},
                             tPripad{"truncated picture", rozbity, 64}, tPripad{"not a picture", text, 64},
                             tPripad{"a size beyond any grid", o, 1000000},
                             tPripad{"MNG chunk past its bytes", mng, 64},
                             tPripad{"GIF image of 60000 x 60000", gif, 64}}) {
        QElapsedTimer t;
        t.start();
        cache.DejMalyObrazek(p.Soubor, p.Velikost, puvodni);
        EXPECT_EQ(puvodni.get(), byl) << p.Popis;
        EXPECT_LT(t.elapsed(), 1000) << p.Popis;
    }
    // a broken thumbnail file gives no thumbnail and stays as it is for the run
    const QString o2 = Obrazek("druhy.png", 10, 10);
    const QString cesta = tMalyObrazekCache::DejCestuKMiniature(o2, 32);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).path()));
    ASSERT_TRUE(WriteFileBytes(cesta, "BM broken"));
    cache.DejMalyObrazek(o2, 32, puvodni);
    EXPECT_EQ(puvodni.get(), byl);
    EXPECT_EQ(ReadFileBytes(cesta), QByteArray("BM broken"));
}

TEST_F(MaleObrazky, AThumbnailFileIsReadOnlyWhenItIsABitmapOfItsSize) {
    // the file in "Img-c" went to the image library whole: a few bytes of
    // bitmap header asked for gigabytes, and a pipe there hung the chooser
    struct tPripad {
        const char* Popis;
        int32_t Sirka, Vyska;  ///< declared by a 54-byte bitmap header; 0: a named pipe
    };
    const auto hlavicka = [](int32_t w, int32_t h) {
        return tByteBuilder()
            .Bytes("BM")
            .U32(54)
            .U32(0)
            .U32(54)
            .U32(40)
            .I32(w)
            .I32(h)
            .U16(1)
            .U16(24)
            .U32(0)
            .U32(0)
            .U32(2835)
            .U32(2835)
            .U32(0)
            .U32(0);
    };
    int n = 0;
    for (const tPripad& p : {tPripad{"30000 x 30000 pixels", 30000, 30000}, tPripad{"33 x 33 for a size of 32", 33, 33},
                             tPripad{"a named pipe", 0, 0}}) {
        SCOPED_TRACE(p.Popis);
        const QString o = Obrazek(QStringLiteral("o%1.png").arg(++n), 10, 10);
        const QString cesta = tMalyObrazekCache::DejCestuKMiniature(o, 32);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).path()));
        if (p.Sirka == 0)
            ASSERT_EQ(mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
        else
            ASSERT_TRUE(WriteFileBytes(cesta, hlavicka(p.Sirka, p.Vyska)));
        tHlidacRoury hlidac(cesta);
        tMaleObrazkyCache cache;
        tFreeBitmap b;
        const tCasProcesoru cas;
        cache.DejMalyObrazek(o, 32, b);
        EXPECT_EQ(b, nullptr);
        EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
        EXPECT_FALSE(hlidac.Cekalo());
    }
    // a bitmap of the size is read
    const QString o = Obrazek(QStringLiteral("dobry.png"), 10, 20);
    const QString cesta = tMalyObrazekCache::DejCestuKMiniature(o, 32);
    QImage modry(16, 32, QImage::Format_RGB888);
    modry.fill(Qt::blue);
    ASSERT_TRUE(modry.save(cesta, "BMP"));
    tMaleObrazkyCache cache;
    tFreeBitmap b;
    cache.DejMalyObrazek(o, 32, b);
    EXPECT_EQ(Velikost(b), QSize(16, 32));
}

TEST_F(MaleObrazky, AThumbnailTheDiskHasNoRoomForIsStillShown) {
    // the thumbnail was made and then only read back from its file: a full
    // disk left every picture of the chooser without one
    const QString o = Obrazek(QStringLiteral("plny.png"), 64, 32);
    tMaleObrazkyCache cache;
    tFreeBitmap b;
    {
        const tMistoNaDisku misto(100);
        cache.DejMalyObrazek(o, 48, b);
    }
    EXPECT_EQ(Velikost(b), QSize(48, 24));
    EXPECT_TRUE(QDir(fDir.path() + "/Data/Img-c").entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(MaleObrazky, ThePictureChoosersThumbnailsComeFromTheCache) {
    const QString o = Obrazek("vestaveny.png", 300, 150, Qt::green);
    const QImage nahled = NahledVestavenehoObrazku(o, 120);
    EXPECT_EQ(nahled.size(), QSize(120, 60));
    EXPECT_EQ(Miniatury().size(), 1);  // kept for the next run
    EXPECT_GT(qGreen(nahled.pixel(60, 30)), 200);
}

// ---- the clean-up -------------------------------------------------------------

class UklidMiniatur : public MaleObrazky {
protected:
    QString Soubor(const QString& aJmeno, int aStariDni) {
        const QString cesta = fDir.filePath("cache/" + aJmeno);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(cesta).path()));
        EXPECT_TRUE(WriteFileBytes(cesta, "x"));
        NastavCas(cesta, Now().addDays(-aStariDni));
        return cesta;
    }
    static bool Probehl(tMaleObrazkyCacheUklid& u) {
        u.Spust();
        u.Pockej();
        return u.GetUkonceno() && u.VseHotovo();
    }
};

TEST_F(UklidMiniatur, FilesOlderThanTheAgeGoAndFoldersStay) {
    const QString stary = Soubor("stary.bmp", 731);
    const QString mladsi = Soubor("mladsi.bmp", 729);
    const QString vnoreny = Soubor("pod/stary.bmp", 900);
    tMaleObrazkyCacheUklid u(fDir.filePath("cache"), 730, false);
    EXPECT_TRUE(Probehl(u));
    EXPECT_FALSE(QFile::exists(stary));
    EXPECT_TRUE(QFile::exists(mladsi));
    EXPECT_TRUE(QFile::exists(vnoreny));  // no recursion: sub-folders are kept

    tMaleObrazkyCacheUklid rekurzivne(fDir.filePath("cache"), 730, true);
    EXPECT_TRUE(Probehl(rekurzivne));
    EXPECT_FALSE(QFile::exists(vnoreny));
    EXPECT_TRUE(QDir(fDir.filePath("cache/pod")).exists());  // folders are never deleted
    EXPECT_TRUE(QFile::exists(mladsi));
}

TEST_F(UklidMiniatur, AnAgeOfMinusOneDeletesEveryFileAndTheAgeIsClamped) {
    const QString dnes = Soubor("dnes.bmp", 0);
    tMaleObrazkyCacheUklid u(fDir.filePath("cache"), -1, false);
    EXPECT_TRUE(Probehl(u));
    EXPECT_FALSE(QFile::exists(dnes));
    EXPECT_EQ(tMaleObrazkyCacheUklid(fDir.filePath("cache"), -5, false).MaxStariDni(), -1);
    EXPECT_EQ(tMaleObrazkyCacheUklid(fDir.filePath("cache"), 99999, false).MaxStariDni(), 3650);
}

TEST_F(UklidMiniatur, ALinkIsNeverFollowedOutOfTheFolder) {
    QDir().mkpath(fDir.filePath("venku"));
    const QString cizi = fDir.filePath("venku/dulezity.txt");
    ASSERT_TRUE(WriteFileBytes(cizi, "keep"));
    NastavCas(cizi, Now().addDays(-5000));
    Soubor("x.bmp", 1);
    ASSERT_TRUE(QFile::link(fDir.filePath("venku"), fDir.filePath("cache/odkaz")));
    tMaleObrazkyCacheUklid u(fDir.filePath("cache"), -1, true);
    EXPECT_TRUE(Probehl(u));
    EXPECT_TRUE(QFile::exists(cizi));
}

TEST_F(UklidMiniatur, AStopBeforeTheStartOrAMissingFolderIsFinishedButNotDone) {
    const QString stary = Soubor("stary.bmp", 1000);
    tMaleObrazkyCacheUklid zastaveny(fDir.filePath("cache"), 730, false);
    zastaveny.ZadejUkonceni();
    EXPECT_FALSE(Probehl(zastaveny));
    EXPECT_TRUE(zastaveny.GetUkonceno());
    EXPECT_TRUE(QFile::exists(stary));

    tMaleObrazkyCacheUklid chybi(fDir.filePath("neni"), 730, false);
    EXPECT_FALSE(Probehl(chybi));
    EXPECT_TRUE(chybi.GetUkonceno());
}

}  // namespace
