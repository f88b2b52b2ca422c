// "Textury2.dat" and the user texture definitions a project brings:
// - a file of the current version is read and written back byte for byte;
//   files of version 480 (8-bit text) and 501 (wrong uids, computed again
//   from the pictures) are read and written as that same current file;
// - a definition a project carries without its picture, whatever its file
//   name says ("../", an absolute path, a plain name), makes the next save
//   carry no local file: its picture length stays 0;
// - a damaged list leaves the list empty and the damaged file is kept aside
//   before the first save overwrites it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "canvas/user_textures.h"
#include "core/byte_utils.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/errors.h"
#include "support/file_bytes.h"
#include "support/test_environment.h"

namespace {
struct tSlozka {
    QTemporaryDir dir;
    tSlozka() { SetSlozkaVlastnichTextur(dir.path()); }
    ~tSlozka() { SetSlozkaVlastnichTextur(QString()); }
    QString Cesta(const QString& jmeno) const { return dir.filePath(jmeno); }
};

QByteArray Fixture(const char* jmeno) { return ReadFileBytes(TestDataPath(QStringLiteral("user_textures/") + jmeno)); }
}  // namespace

TEST(UserTextureFiles, CurrentFileRoundTripsByteForByte) {
    tSlozka slozka;
    const QByteArray puvodni = Fixture("Textury2_628.dat");
    ASSERT_TRUE(WriteFileBytes(slozka.Cesta("Textury2.dat"), puvodni));
    tDefiniceVlastnichTextur l;
    l.Nacti("Textury2.dat");
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetItem(0)->Kategorie, QString::fromUtf8("Dlažba"));
    EXPECT_EQ(l.GetItem(0)->Nazev, QString::fromUtf8("Žulová kostka"));
    EXPECT_EQ(l.GetItem(0)->Uid(), Sha1OfBytes("kostka"));
    EXPECT_DOUBLE_EQ(l.GetItem(1)->SirkaM, 1.2);
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
    l.Uloz("Textury2.dat");
    EXPECT_EQ(ReadFileBytes(slozka.Cesta("Textury2.dat")), puvodni);
    EXPECT_EQ(ReadFileBytes(slozka.Cesta("Textury2.bak")), puvodni);
}

TEST(UserTextureFiles, OlderVersionsAreWrittenAsTheCurrentOne) {
    struct tPripad {
        const char* fixture;
        bool obrazky;  // the pictures lie in the folder
    };
    for (const tPripad& p : {tPripad{"Textury2_480.dat", false}, tPripad{"Textury2_501.dat", true}}) {
        SCOPED_TRACE(p.fixture);
        tSlozka slozka;
        ASSERT_TRUE(WriteFileBytes(slozka.Cesta("stary.dat"), Fixture(p.fixture)));
        if (p.obrazky) {
            ASSERT_TRUE(WriteFileBytes(slozka.Cesta("kostka.bmp"), "kostka"));
            ASSERT_TRUE(WriteFileBytes(slozka.Cesta("prkna.jpg"), "prkna"));
        }
        tDefiniceVlastnichTextur l;
        l.Nacti("stary.dat");
        ASSERT_EQ(l.Count(), 2);
        EXPECT_EQ(l.GetItem(1)->Kategorie, QString::fromUtf8("Dřevo"));
        EXPECT_EQ(l.GetItem(1)->Uid(), Sha1OfBytes("prkna"));
        l.Uloz("novy.dat");
        EXPECT_EQ(ReadFileBytes(slozka.Cesta("novy.dat")), Fixture("Textury2_628.dat"));
    }
}

TEST(UserTextureFiles, ADefinitionFromAProjectCarriesNoLocalFile) {
    tSlozka slozka;
    QTemporaryDir jinde;
    const QString cizi = jinde.filePath("secret.bmp");
    ASSERT_TRUE(WriteFileBytes(cizi, "secret"));
    ASSERT_TRUE(WriteFileBytes(slozka.Cesta("secret.bmp"), "secret"));
    ASSERT_TRUE(WriteFileBytes(slozka.Cesta("plain.bmp"), "plain"));
    for (const QString& soubor : {QString("../" + QFileInfo(jinde.path()).fileName() + "/secret.bmp"), cizi,
                                  QString(cizi).replace('/', '\\'), QString("plain.bmp"), QString("..")}) {
        SCOPED_TRACE(soubor.toStdString());
        // the block a project holds: one definition without picture bytes
        tMemoryStream blok;
        blok.WriteByte(1);
        tDefiniceVlastniTextury d;
        d.Kategorie = "K";
        d.Nazev = "N";
        d.Soubor = soubor;
        d.SirkaM = d.VyskaM = 1;
        d.SetUid(Sha1OfBytes("whatever"));
        d.Put(blok, false);
        blok.WriteByte(0);
        blok.SetPosition(0);
        tDefiniceVlastnichTextur projektu;
        projektu.GetUsed(blok, nullptr);
        ASSERT_EQ(projektu.Count(), 1);
        EXPECT_EQ(projektu.GetItem(0)->DejNactenaDataObrazku(), nullptr);

        // the next save of the project writes the definition without a picture
        tVlastniTexturyPouziteVProjektu pouzite;
        pouzite.PridejTexturu(Sha1OfBytes("whatever"));
        tMemoryStream ulozeno;
        projektu.PutUsed(ulozeno, pouzite);
        EXPECT_FALSE(ulozeno.Data().contains("secret"));
        EXPECT_FALSE(ulozeno.Data().contains("plain"));
        ulozeno.SetPosition(0);
        tDefiniceVlastnichTextur znovu;
        znovu.GetUsed(ulozeno, nullptr);
        ASSERT_EQ(znovu.Count(), 1);
        EXPECT_FALSE(znovu.GetItem(0)->Obrazek().has_value());
    }
    // the user's own list reads plain names only
    tDefiniceVlastniTextury vlastni;
    vlastni.Soubor = cizi;
    EXPECT_EQ(vlastni.DejNactenaDataObrazku(), nullptr);
    vlastni.Soubor = "plain.bmp";
    ASSERT_NE(vlastni.DejNactenaDataObrazku(), nullptr);
    EXPECT_EQ(vlastni.DejNactenaDataObrazku()->Data(), "plain");
    for (const char* jmeno : {"", ".", "..", "a/b.bmp", "a\\b.bmp"}) EXPECT_FALSE(JeProstyNazevObrazku(jmeno)) << jmeno;
    EXPECT_TRUE(JeProstyNazevObrazku(QString::fromUtf8("Žula 2.bmp")));
}

TEST(UserTextureFiles, ADamagedListIsKeptAsideBeforeTheFirstSave) {
    tSlozka slozka;
    QByteArray poskozeny = Fixture("Textury2_628.dat");
    poskozeny.chop(30);
    ASSERT_TRUE(WriteFileBytes(slozka.Cesta("Textury2.dat"), poskozeny));
    tDefiniceVlastnichTextur l;
    EXPECT_THROW(l.Nacti("Textury2.dat"), tStreamError);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
    l.Uloz("Textury2.dat");
    l.Uloz("Textury2.dat");
    EXPECT_EQ(ReadFileBytes(slozka.Cesta("Textury2.poskozeny.dat")), poskozeny);
}
