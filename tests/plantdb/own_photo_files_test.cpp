// The files of the photo collections of named photo files: written and read
// back byte for byte; an old file with code-page strings is read; the data
// folder's file is the one read when both folders hold one, so the user's
// changes come back; a file of another kind is reported and never written
// over; a damaged one is reported, keeps what could be read and is written
// anew.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "plantdb/own_photo_files.h"
#include "plantdb/plant_photo_sources.h"
#include "support/byte_builder.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"

namespace {

tFotka FotkaSbirky(const QString& soubor, const char* popis, uint16_t cislo, tTypyFotek typ) {
    tFotka f;
    f.Soubor = soubor;
    f.Popis = QString::fromUtf8(popis);
    f.RostlinaCislo = cislo;
    f.RostlinaZadal = 1;
    f.RostlinaSkupina = 10;
    f.Typ = typ;
    return f;
}

QByteArray SouborSbirky(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ZapisSbirku(const QString& cesta, const QByteArray& b) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

}  // namespace

TEST(OwnPhotoFiles, RoundTripAndOldStrings) {
    QTemporaryDir d;
    tPripojeneFotky a(QStringLiteral("a"), true);
    a.AddItem(FotkaSbirky(d.filePath(QStringLiteral("lipa.jpg")), "Lípa u školy", 12, tTypyFotek::tfKura));
    a.AddItem(FotkaSbirky(QStringLiteral("/jinde/dub.jpg"), "", 0x7FFF, tTypyFotek::tfHabitus));
    const QByteArray b = BajtyFotekVlastnich(a, d.path());
    EXPECT_TRUE(b.startsWith(QByteArray("FO3\x1A\x88\x18\0\0\0\0\x02\0\0\0", 14)));
    tPripojeneFotky c(QStringLiteral("c"), true);
    CtiFotkyVlastni(c, b, d.path());
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.GetItem(0).Soubor, d.filePath(QStringLiteral("lipa.jpg")));  // stored relative, read whole
    EXPECT_EQ(c.GetItem(0).Popis, QString::fromUtf8("Lípa u školy"));
    EXPECT_EQ(c.GetItem(0).RostlinaSkupina, 10);
    EXPECT_EQ(c.GetItem(1).Soubor, QStringLiteral("/jinde/dub.jpg"));
    EXPECT_EQ(BajtyFotekVlastnich(c, d.path()), b);

    // version 4800: code page 1250 strings
    QByteArray stary("FO3\x1A", 4);
    stary += QByteArray::fromHex("c012" "00000000" "01000000");
    stary += QByteArray::fromHex("07000000") + QByteArray("l\xedpa.jpg", 8).left(7);
    stary += QByteArray::fromHex("03000000") + QByteArray("L\xedpa", 4).left(3);
    stary += QByteArray::fromHex("00" "0500" "0100" "05");
    tPripojeneFotky e(QStringLiteral("e"), true);
    CtiFotkyVlastni(e, stary, d.path());
    ASSERT_EQ(e.Count(), 1);
    EXPECT_EQ(e.GetItem(0).Soubor, d.filePath(QString::fromUtf8("lípa.jp")));
    EXPECT_EQ(e.GetItem(0).Typ, tTypyFotek::tfKvety);
}

TEST(OwnPhotoFiles, OneFolderBothWays) {
    QTemporaryDir zakladni, data;
    const QString vZakladu = zakladni.filePath(QStringLiteral("Fotky2.dat"));
    const QString vDatech = data.filePath(QStringLiteral("Fotky2.dat"));
    tPripojeneFotky f(QStringLiteral("f"), true);
    f.AddItem(FotkaSbirky(QStringLiteral("/a.jpg"), "dodaná", 1, tTypyFotek::tfRuzne));
    ZapisSbirku(vZakladu, BajtyFotekVlastnich(f, {}));
    // the first start reads the delivered file; the user's change is saved to the data folder
    tSouborFotek stav = NactiFotkyVlastni(f, vDatech, vZakladu, {});
    ASSERT_EQ(f.Count(), 1);
    f.AddItem(FotkaSbirky(QStringLiteral("/b.jpg"), "moje", 2, tTypyFotek::tfRuzne));
    f.Zmeneno = true;  // as the own-photo frame marks it
    ASSERT_TRUE(UlozFotkyVlastni(f, stav, vDatech, {}));
    // the next start reads what was saved, though the base folder still holds its file
    tPripojeneFotky g(QStringLiteral("g"), true);
    NactiFotkyVlastni(g, vDatech, vZakladu, {});
    EXPECT_EQ(g.Count(), 2);
    // nothing changed: nothing is written
    stav = NactiFotkyVlastni(g, vDatech, vZakladu, {});
    QFile::remove(vDatech);
    EXPECT_TRUE(UlozFotkyVlastni(g, stav, vDatech, {}));
    EXPECT_FALSE(QFile::exists(vDatech));
}

TEST(OwnPhotoFiles, ForeignFileIsNeverWrittenOverDamagedOneIsRenewed) {
    QTemporaryDir data;
    const QString soubor = data.filePath(QStringLiteral("Fotky2.dat"));
    const QByteArray cizi("PK\x03\x04 a file of another program", 31);
    ZapisSbirku(soubor, cizi);
    FakeUser().Reset();
    tPripojeneFotky f(QStringLiteral("f"), true);
    tSouborFotek stav = NactiFotkyVlastni(f, soubor, {}, {});
    EXPECT_TRUE(stav.Cizi);
    EXPECT_EQ(f.Count(), 0);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("nepřepíše")));
    f.Zmeneno = true;  // even after a change, the file stays as it is
    EXPECT_FALSE(UlozFotkyVlastni(f, stav, soubor, {}));
    EXPECT_EQ(SouborSbirky(soubor), cizi);

    // our own file cut short: a warning, the photos before the cut, a new file at exit
    tPripojeneFotky g(QStringLiteral("g"), true);
    g.AddItem(FotkaSbirky(QStringLiteral("/a.jpg"), "a", 1, tTypyFotek::tfRuzne));
    g.AddItem(FotkaSbirky(QStringLiteral("/b.jpg"), "b", 2, tTypyFotek::tfRuzne));
    const QByteArray cela = BajtyFotekVlastnich(g, {});
    ZapisSbirku(soubor, cela.left(cela.size() - 3));
    FakeUser().Reset();
    stav = NactiFotkyVlastni(g, soubor, {}, {});
    EXPECT_EQ(g.Count(), 1);
    EXPECT_TRUE(g.Zmeneno);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Nemohu otevřít soubor s fotografiemi rostlin (")));
    EXPECT_TRUE(UlozFotkyVlastni(g, stav, soubor, {}));
    EXPECT_EQ(SouborSbirky(soubor), BajtyFotekVlastnich(g, {}));
}
