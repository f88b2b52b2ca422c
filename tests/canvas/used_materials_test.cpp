// Material comparisons and the recently used materials: which differences
// count per kind, scale steps and coefficients, the hue shift arithmetic;
// the list keeps one copy of a material at the front and 60 entries; the
// file round-trips, and a headerless old file is read as version 360 and
// filled up with palette colours.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "canvas/material.h"
#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"

TEST(Material, Differences) {
    tMaterial a, b;
    a.SetTextExt(QByteArray(20, 'u'));
    b.SetTextExt(QByteArray(20, 'u'));
    b.Odstin = 45;  // shifts of a user texture do not count
    EXPECT_FALSE(a.JeOdlisny(&b));
    b.Natoceni = 1;
    EXPECT_TRUE(a.JeOdlisny(&b));
    EXPECT_TRUE(a.JeOdlisny(nullptr));
    a.SetTextInt(3);
    b.SetTextInt(3);
    b.Natoceni = 0;
    b.Jas = 1;
    EXPECT_TRUE(a.JeOdlisny(&b));
    b.Jas = 0;
    b.Odstin = 0;
    b.Kombinuj(&a);
    EXPECT_EQ(b.Typ, tTypMaterialu::tmTextInt);
    a.SetBarva(3, 0, 0);
    b.Kombinuj(&a);
    EXPECT_EQ(b.Typ, tTypMaterialu::tmNezadany);

    a.SetBarva(3, 1, 0);
    EXPECT_TRUE(a.JeJenPruhledny());
    EXPECT_FALSE(a.JeTextura());
    a.Srafy = 2;
    EXPECT_TRUE(a.JeTextura());
}

TEST(Material, ScaleSteps) {
    EXPECT_EQ(tMaterial::Koef2Meritko(1.25), 2);
    EXPECT_EQ(tMaterial::Koef2Meritko(0.5), -10);
    EXPECT_EQ(tMaterial::Koef2Meritko(0), 0);
    EXPECT_EQ(tMaterial::Koef2Meritko(50), 90);
    EXPECT_EQ(tMaterial::Koef2Meritko(0.01), -90);
    EXPECT_DOUBLE_EQ(tMaterial::Meritko2Koef(-90), 0.1);
    EXPECT_DOUBLE_EQ(tMaterial::Meritko2Koef(10), 2.0);
    EXPECT_DOUBLE_EQ(tMaterial::Meritko2Koef(-10), 0.5);
}

TEST(Material, HueShift) {
    tMaterial m;
    m.Jas = 40;
    m.SpocitejNovyHsvPosun(0x0000FF, 0x0000FF);
    EXPECT_EQ(m.Jas, 40);
    // red (255, 0, 0) to (127, 254, 0) is a quarter turn of hue
    const TColor cervena = 0x0000FF, zelenozluta = 0x00FE7F;
    m.Odstin = 0;
    m.SpocitejNovyHsvPosun(cervena, zelenozluta);
    EXPECT_EQ(m.Odstin, 90);
    m.Odstin = 350;
    m.SpocitejNovyHsvPosun(cervena, zelenozluta);
    EXPECT_EQ(m.Odstin, 79);
    // value 200 to 100, same hue and saturation: Jas 40 -> (102 - 100) * 100 / 255
    m.Jas = 40;
    m.Sytost = -7;
    m.Odstin = 10;
    m.SpocitejNovyHsvPosun(0x0000C8, 0x000064);
    EXPECT_EQ(m.Jas, 0);
    EXPECT_EQ(m.Sytost, -6);  // (-17 + 0) * 100 / 255 truncates toward zero
    EXPECT_EQ(m.Odstin, 9);   // 10 * 65535 / 360 and back loses a degree
}

TEST(UsedMaterials, ListAndFiles) {
    tPouziteMaterialy l;
    tMaterial m;
    m.SetTextInt(5);
    l.PridejPouzity(&m);
    l.PridejPouzity(&m);
    ASSERT_EQ(l.Count(), 60);
    EXPECT_EQ(l.Dej(0)->TextInt, 5);
    EXPECT_EQ(l.Dej(1)->Typ, tTypMaterialu::tmBarva);
    EXPECT_EQ(l.Dej(1)->Barva1Bgra, PaletaBgra[2]);  // filled up from palette colour n + 1
    EXPECT_EQ(l.Dej(60), nullptr);
    EXPECT_EQ(l.Dej(-1), nullptr);

    QTemporaryDir dir;
    const QString f = dir.filePath("Materialy.dat");
    l.TryToWrite(f);
    tPouziteMaterialy r;
    r.TryToRead(f);
    ASSERT_EQ(r.Count(), 60);
    EXPECT_EQ(r.Dej(0)->TextInt, 5);
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(10).toHex(), "534d741a740200000000");

    // headerless, version 360: no rotation, no shifts stored
    tMemoryStream s;
    s.WriteInt32(12);
    for (int i = 0; i < 12; ++i) {
        s.WriteByte(2);
        s.WriteByte(0);
        s.WriteInt8(int8_t(i));
        s.WriteInt16(int16_t(100 + i));
        s.WriteInt16(7);
        s.WriteInt8(1);
        s.WriteInt8(1);
    }
    const QString stary = dir.filePath("old.dat");
    QFile o(stary);
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.write(s.Data());
    o.close();
    r.TryToRead(stary);
    ASSERT_EQ(r.Count(), 60);
    EXPECT_EQ(r.Dej(11)->TextInt, 111);
    EXPECT_EQ(r.Dej(11)->Meritko, 11);
    EXPECT_EQ(r.Dej(11)->Natoceni, 0);
    EXPECT_EQ(r.Dej(12)->Barva1Bgra, PaletaBgra[13]);
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);

    r.TryToRead(dir.filePath("missing.dat"));
    EXPECT_EQ(r.Dej(0)->Barva1Bgra, PaletaBgra[1]);

    QFile d(stary);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    d.write(QByteArray("SMt\x1a\x74\x02\0\0\0\0\x05\0\0\0", 14));
    d.close();
    EXPECT_THROW(r.TryToRead(stary), tStreamError);
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
}
