// The retired raster map: its record read in the current form and in the
// form before the transparent-black flag (with the palette colour byte and
// 8-bit strings), and the object removed by the repair pass after loading.
#include <gtest/gtest.h>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "document/project.h"
#include "geodata/cadastral_parcel.h"
#include "geodata/retired_raster_map.h"
#include "support/byte_builder.h"

TEST(RetiredRasterMap, TheRecordReadsInBothFormsAndTheMapIsRemoved) {
    InstalujPrvkyGeodat();
    tPripojenaMapa a;
    a.Sirka = 210;
    a.Vyska = 297;
    a.Soubor = QStringLiteral("mapa.pcx");
    a.Komentar = QStringLiteral("sken");
    a.xTotal = 2480;
    a.Zobrazit = true;
    a.Inverze = false;
    a.BarvaBgra = 0xFF112233u;
    a.CernaPruhledna = false;
    tMemoryStream m;
    a.Put(m);
    {
        tLoadedFileVersionScope v(kCurrentFileVersion, 0);
        tMemoryStream r(m.Data());
        tPripojenaMapa b;
        b.Get(r);
        EXPECT_EQ(r.Position(), r.Size());
        EXPECT_EQ(b.Soubor, a.Soubor);
        EXPECT_EQ(b.xTotal, 2480);
        EXPECT_EQ(b.BarvaBgra, 0xFF112233u);
        EXPECT_FALSE(b.CernaPruhledna);
        EXPECT_FALSE(b.Inverze);
        EXPECT_FALSE(b.Zobrazit);  // never shown
        b.Zobrazit = true;
        tMemoryStream z;
        b.Put(z);
        EXPECT_EQ(z.Data(), m.Data());
    }
    {
        // Version 3000: 8-bit strings, a palette colour byte, no transparent-black flag.
        tByteBuilder s;
        s.F64(1).F64(2).F64(100).F64(50);
        s.I32(4).Bytes("a.pc").I32(0);
        s.F64(200).F64(100).U16(96).U16(96).I32(10).I32(20).U8(8).U8(1).U8(0).U8(3).U8(0);
        tLoadedFileVersionScope v(300, 0);  // code 3000
        tMemoryStream r(s.Data());
        tPripojenaMapa b;
        b.Get(r);
        EXPECT_EQ(r.Position(), r.Size());
        EXPECT_EQ(b.Soubor, QStringLiteral("a.pc"));
        EXPECT_EQ(b.yTotal, 20);
        EXPECT_TRUE(b.Inverze);
        EXPECT_EQ(b.BarvaBgra, PaletaBgra[1]);
    }
    tProjekt p;
    auto* mapa = new tPripojenaMapa(&p);
    p.VsechnyPrvky.Add(mapa, true);
    p.VsechnyPrvky.Oprav();
    EXPECT_EQ(p.VsechnyPrvky.Count(), 0);
    tWhoAmi info;
    EXPECT_EQ(a.WhoAmI(&info, nullptr), kKodPripojenaMapa);
    EXPECT_EQ(info.Info1, QStringLiteral("sken"));
}
