// The partner discs' collections: the atlas's folder list ("FO1") written
// and read back byte for byte, its older short-string form, its photos
// ("FO2", both string forms) placed by their kind's folder, files of other
// kinds left alone; and the encyclopaedias' page path rule and folder file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "plantdb/photo_atlas_files.h"
#include "plantdb/plant_photo_sources.h"
#include "platform/errors.h"

namespace {

QByteArray Kratky(const char* t, int kapacita) {
    QByteArray b(kapacita + 1, '\0');
    b[0] = char(strlen(t));
    memcpy(b.data() + 1, t, strlen(t));
    return b;
}

QByteArray Le16(uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); }
QByteArray Le32(int32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }
QByteArray Utf16(const QString& t) {
    return Le32(int32_t(t.size())) + QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
}

TEST(AtlasFolders, TheListRoundTripsAndTheOldFormReads) {
    tAdresareFotek a;
    a.Polozky = {{0, 1, QStringLiteral("/media/atlas/habitus")}, {4, 2, QString::fromUtf8("/media/atlas/šišky")}};
    tMemoryStream m;
    a.Put(m);
    const QByteArray b = m.Data();
    EXPECT_EQ(b.left(10), QByteArray("FO1\x1A", 4) + Le16(6280) + Le16(2) + Le16(0));
    tAdresareFotek c;
    c.CopyFrom(&a);
    ASSERT_EQ(c.Polozky.size(), 2u);
    EXPECT_EQ(c.Polozky[1].Cesta, QString::fromUtf8("/media/atlas/šišky"));
    tMemoryStream m2;
    c.Put(m2);
    EXPECT_EQ(m2.Data(), b);
    EXPECT_EQ(c.NajdiPoradi(tTypyFotek::tfHabitus), 0);
    EXPECT_EQ(c.NajdiPoradi(tTypyFotek::tfKvety), 1);
    EXPECT_EQ(c.NajdiAdresar(tTypyFotek::tfRuzne), nullptr);  // no folder has the code -1

    // version 4890: short strings of 80 characters in Windows-1250
    tMemoryStream stary(QByteArray("FO1\x1A", 4) + Le16(4890) + Le16(1) + Le16(0) + QByteArray("\x02\x00", 2) +
                        Kratky("D:\\Foto\\\x9A", 80));
    tAdresareFotek d;
    d.Get(stary);
    ASSERT_EQ(d.Polozky.size(), 1u);
    EXPECT_EQ(d.Polozky[0].Typ, 0);
    EXPECT_EQ(d.Polozky[0].Cesta, QString::fromUtf8("D:\\Foto\\š"));

    // another kind of file keeps the list; a count beyond the bytes is refused
    tMemoryStream cizi(QByteArray("FO3\x1A\0\0\0\0\0\0", 10));
    d.Get(cizi);
    EXPECT_EQ(d.Polozky.size(), 1u);
    tMemoryStream lzi(QByteArray("FO1\x1A", 4) + Le16(6280) + Le16(60000) + Le16(0));
    EXPECT_THROW(d.Get(lzi), tQuvError);
    EXPECT_EQ(d.Polozky.size(), 1u);
}

TEST(AtlasPhotos, PhotosFindTheirFilesThroughTheFolderOfTheirKind) {
    tAtlasJehlicnanu a;
    a.Adresare.Polozky = {{0, 0, QStringLiteral("/atlas/habitus")}};
    auto zaznam = [](uint16_t zadal, uint16_t cislo, const QByteArray& nazev, uint8_t typ) {
        return Le16(zadal) + Le16(cislo) + Le16(7) + nazev + QByteArray(1, char(typ)) + QByteArray("\x00\x01", 2) +
               Le16(3);
    };
    // version 4891: names are short strings of 12 characters
    const QByteArray stare = QByteArray("FO2\x1A", 4) + Le16(4891) + Le16(2) + Le16(0) +
                             zaznam(0x8001, 12, Kratky("PICEA01.JPG", 12), 1) +
                             zaznam(1, 13, Kratky("RUZNE.JPG", 12), 0);
    a.CtiFotky(stare);
    ASSERT_EQ(a.Fotky.size(), 2u);
    EXPECT_EQ(a.Fotky[0].Zadal, 1);  // the top bit cleared
    EXPECT_EQ(a.Fotky[0].Rez, 3);
    EXPECT_EQ(a.SouborFotky(a.Fotky[0]), QStringLiteral("/atlas/habitus/PICEA01.JPG"));
    EXPECT_TRUE(a.SouborFotky(a.Fotky[1]).isEmpty());  // "various" has no folder
    tPripojeneFotky sbirka(QStringLiteral("Atlas"));
    a.NaplnSbirku(sbirka);
    ASSERT_EQ(sbirka.Count(), 2);
    EXPECT_EQ(sbirka.DejPocetFotografii(10, 12, 1), 1);  // the atlas ignores the group

    // version 6280: current strings; a name with a folder in it finds no file
    a.CtiFotky(QByteArray("FO2\x1A", 4) + Le16(6280) + Le16(1) + Le16(0) +
               zaznam(2, 20, Utf16(QStringLiteral("../tajne.jpg")), 1));
    ASSERT_EQ(a.Fotky.size(), 1u);
    EXPECT_TRUE(a.SouborFotky(a.Fotky[0]).isEmpty());
    // another kind keeps the photos; a short file is refused
    a.CtiFotky(QByteArray("XXXX"));
    EXPECT_EQ(a.Fotky.size(), 1u);
    EXPECT_THROW(a.CtiFotky(QByteArray("FO2\x1A", 4) + Le16(6280) + Le16(5) + Le16(0)), tQuvError);
}

TEST(AtlasPhotos, TheFolderListIsSavedWhenChangedAndLoadedAtTheNextStart) {
    QTemporaryDir d;
    tAtlasJehlicnanu a;
    a.Nacti(d.path());  // no atlas: nothing, no message
    EXPECT_TRUE(a.Adresare.Polozky.empty());
    a.Adresare.Polozky = {{0, 0, QStringLiteral("/atlas/h")}};
    a.Uloz(d.path());
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("Fotky1A.DAT"))));  // unchanged: not written
    a.Zmeneno = true;
    a.Uloz(d.path());
    tAtlasJehlicnanu b;
    b.Nacti(d.path());
    ASSERT_EQ(b.Adresare.Polozky.size(), 1u);
    EXPECT_EQ(b.Adresare.Polozky[0].Cesta, QStringLiteral("/atlas/h"));
}

TEST(Encyclopaedia, APlantsPageFollowsThePathRule) {
    tEncyklopedie e(QStringLiteral("Keltaro: Orvandis"), QStringLiteral("Fotky4"), QString());
    e.Adresar = QStringLiteral("/media/cd/");
    const struct {
        const char* nazev;
        const char* stranka;
    } kPripady[] = {
        {"Fagus sylvatica 'Pendula'", "fagus/fagus_sylvatica/fagus_sylvatica_ramy.htm"},
        {"Magnolia x soulangeana", "magnolia/magnolia_x_soulangeana/magnolia_x_soulangeana_ramy.htm"},
        {"Taxus", "taxus/taxus_/taxus__ramy.htm"},
        {"  ACER Platanoides ", "acer/acer_platanoides/acer_platanoides_ramy.htm"},
    };
    for (const auto& c : kPripady)
        EXPECT_EQ(e.DejHtmlSouborProDrevinu(QString::fromUtf8(c.nazev), false),
                  QStringLiteral("/media/cd/orvandis/rody/") + QString::fromLatin1(c.stranka))
            << c.nazev;
    EXPECT_TRUE(e.DejHtmlSouborProDrevinu(QStringLiteral("Fagus sylvatica"), true).isEmpty());  // no such file
    EXPECT_TRUE(e.DejHtmlSouborProDrevinu(QStringLiteral("../.. x"), false).isEmpty());
    // the maple encyclopaedia covers its genus only
    tEncyklopedie o(QStringLiteral("Keltaro: Ostrel"), QStringLiteral("Fotky3"), QStringLiteral("acer"));
    EXPECT_TRUE(o.DejHtmlSouborProDrevinu(QStringLiteral("Fagus sylvatica"), false).isEmpty());
    EXPECT_FALSE(o.DejHtmlSouborProDrevinu(QStringLiteral("Acer campestre"), false).isEmpty());
}

TEST(Encyclopaedia, TheFolderFileIsWindows1250AndAMissingOneFallsBack) {
    QTemporaryDir d;
    tEncyklopedie e(QStringLiteral("Keltaro: Orvandis"), QStringLiteral("Fotky4"), QString());
    e.Nacti(d.path(), QString());
    EXPECT_TRUE(e.Zmeneno);  // the fallback folder is written at exit
    e.Adresar = QString::fromUtf8("/média/cd/");
    ASSERT_TRUE(e.Uloz(d.path()));
    QFile f(d.filePath(QStringLiteral("Fotky4A.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Le32(10) + QByteArray("/m\xE9""dia/cd/"));
    tEncyklopedie g(QStringLiteral("Keltaro: Orvandis"), QStringLiteral("Fotky4"), QString());
    g.Nacti(d.path(), QString());
    EXPECT_FALSE(g.Zmeneno);
    EXPECT_EQ(g.Adresar, QString::fromUtf8("/média/cd/"));
}

}  // namespace
