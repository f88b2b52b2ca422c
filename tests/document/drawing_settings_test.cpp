// Drawing settings and the default settings file "Projekt.dat": the file
// round-trips byte-identical behind its "Vyk" header; a foreign, cut-off or
// hostile file is reported with its message and leaves the
// defaults; records of older files (226, 3000, 4000, 6045, 6093 ...) read
// into their defaults and conversions; Assign keeps the project's
// own four fields; the GPS offer converts, asks and sets.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/palette.h"
#include "core/stream_primitives.h"
#include "document/drawing_settings.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/record_round_trip.h"

namespace {

// Settings with values other than the defaults, spread from the first items of the record to its
// last flag, so an item skipped or read at the wrong place is noticed. Index 39 is the last of the
// 40 standard marks.
tVykres Changed() {
    tVykres v;
    v.PomVelikost = 80;
    v.SkupinyJednoduse = true;
    v.AktMesic = 11;
    v.Stari = -3;
    v.GpsPoziceSirka = 49.5;
    v.GpsPoziceDelka = 16.25;
    v.NadmorskaVyskaNuly = 230;
    v.FormatSouradnic = tFormatSouradnic::souUtm;
    v.KreslitSolitery = tKresleniRostlin::kr_3dModely;
    v.PrubehTerenuBody = true;
    v.BarvaObrysu3DBgra = 0xFF102030u;
    v.OblohaNebe = 4;
    v.ZobrazeneSrafovaniXXX = -1;
    v.AktTerenIndex = 2;
    v.BarvyTeren.Rezim = tRezimBarev0::trbSeda;
    v.StdZnacky[39] = 17;
    v.PodkladZimaMaterial.SetBarva(30, 6, 10);
    v.ZaokrouhlovaniRostlin.Zaokrouhlovat = true;
    v.OchrannaPasma.NastavSirkuPasma(3, 4.5);
    v.Poznamky = QStringLiteral("Poznámka\nk projektu");
    v.PoznamkyZobrazitPoOtevreni = false;
    return v;
}

// Items 1-8, the part every file holds.
void Head(tStream& s, bool skupiny) {
    s.WriteInt16(55);
    s.WriteBool(true);
    s.WriteBool(false);
    // This flag is present in the file of 4000 but not in those of 226 and 3301, where
    // SkupinyJednoduse keeps its default of false.
    if (skupiny) s.WriteBool(true);
    s.WriteInt16(12);
    s.WriteBool(false);
    s.WriteBool(true);
    s.WriteDouble(90);
}

bool gJtskOk = true;
// The arithmetic shows what the caller passes in: the test gives 600000 and 1100000 and expects 55
// and 15, which comes out only when both coordinates arrive negated, as 1100000 / 20000 and 600000
// / 40000.
bool FakeJtskToWgs(double y, double x, double& sirka, double& delka) {
    sirka = -x / 20000;  // anything recognisable
    delka = -y / 40000;
    return gJtskOk;
}
// Writes the number and the requested form side by side, so the question text reveals that the
// position is formatted with form 3.
QString FakeFormat(double a, int forma) {
    return QStringLiteral("%1/%2").arg(a).arg(forma);
}

}  // namespace

TEST(DrawingSettings, DefaultsFileRoundTripsByteIdentical) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Projekt.dat");
    const tVykres v = Changed();
    v.SaveToFile(file);
    const QByteArray bytes = ReadFileBytes(file);
    // The header holds the letters "Vyk", the byte 1A and the version 0x0274 = 628 in
    // little-endian order. The bare record follows from byte 10 on.
    EXPECT_EQ(bytes.left(10).toHex(), "56796b1a740200000000");
    EXPECT_EQ(bytes.mid(10), PutBytes(v));

    FakeUser().Reset();
    tVykres r;
    ASSERT_TRUE(r.TryToRead(file));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    EXPECT_EQ(r.Poznamky, v.Poznamky);
    EXPECT_EQ(r.FormatSouradnic, tFormatSouradnic::souUtm);
    EXPECT_EQ(r.PodkladZimaMaterial.Barva1Bgra, PaletaBgra[30]);
    EXPECT_EQ(PutBytes(r), PutBytes(v));
    // The second write must give the same bytes and move the first file to Projekt.bak, which is
    // why both are compared with the same array.
    r.SaveToFile(file);
    EXPECT_EQ(ReadFileBytes(file), bytes);
    EXPECT_EQ(ReadFileBytes(dir.filePath("Projekt.bak")), bytes);
}

TEST(DrawingSettings, RecordRoundTripAndCuts) {
    ExpectRoundTripAndCuts(Changed());
}

TEST(DrawingSettings, MissingForeignAndDamagedFiles) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Projekt.dat");
    FakeUser().Reset();
    tVykres v;
    // A missing file is an ordinary case: the call returns false but shows no warning, unlike the
    // damaged files below.
    EXPECT_FALSE(v.TryToRead(file));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());

    tVykres saved = Changed();
    saved.SaveToFile(file);
    const QByteArray good = ReadFileBytes(file);
    QByteArray foreign = good;
    foreign[0] = 'S';  // "Syk"
    QByteArray noMarker = good;
    noMarker[3] = '!';
    // the count of protection zones (the record's tail: zones, GPS, format, note, flag) made huge
    QByteArray hostile = good;
    // Counted back from the end: the zones take a 4-byte count, 7 widths and a flag (61), the GPS
    // numbers 24, the format 1, the note 4 + 2 * 19 = 42 and the last flag 1, so the count of
    // zones lies 129 bytes before the end. A new item at the end of the record has to be added
    // here.
    const int tail = (4 + 7 * 8 + 1) + 3 * 8 + 1 + (4 + 2 * int(saved.Poznamky.size())) + 1;
    hostile.replace(hostile.size() - tail, 4, QByteArray::fromHex("FFFFFF7F"));
    // The five files have wrong letters, a wrong marker byte, a header cut at 6 of 10 bytes, a
    // missing last byte and a count of 0x7FFFFFFF. Each must end in a single warning and the
    // return value false.
    for (const QByteArray& bad : {foreign, noMarker, good.left(6), good.left(good.size() - 1), hostile}) {
        ASSERT_TRUE(WriteFileBytes(file, bad));
        FakeUser().Reset();
        tVykres r;
        EXPECT_FALSE(r.TryToRead(file));
        ASSERT_EQ(FakeUser().fWarnings.size(), 1);
        EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(
            QStringLiteral("Chyba při načítání výchozího nastavení parametrů projektu (")));
        EXPECT_TRUE(FakeUser().fWarnings[0].endsWith(QStringLiteral(").")));
        // A failed read has to put the loaded version back to the current code, because the gates
        // of later reads depend on it.
        EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
        // Only the file cut inside its header is this short. Its record was never begun, so the
        // defaults must be complete; the two files damaged near the end of the record are not
        // compared with them.
        if (bad.size() <= 10) {
            EXPECT_EQ(PutBytes(r), PutBytes(tVykres()));
        }
    }
    // a foreign file leaves every default
    ASSERT_TRUE(WriteFileBytes(file, foreign));
    tVykres r;
    r.TryToRead(file);
    EXPECT_EQ(PutBytes(r), PutBytes(tVykres()));
}

TEST(DrawingSettings, Code226EndsAfterTheNorthDirection) {
    // The record stops after the eight head items, so everything later, such as the month 6, comes
    // from the defaults.
    const tVykres v = ReadRecordAtCode<tVykres>(226, [](tStream& s) { Head(s, false); });
    EXPECT_EQ(v.PomVelikost, 55);
    EXPECT_EQ(v.Stari, 12);
    EXPECT_EQ(v.Sever, 90);
    EXPECT_EQ(v.AktMesic, 6);
    EXPECT_FALSE(v.SkupinyJednoduse);
}

TEST(DrawingSettings, Code3301KeepsTheLaterDefaults) {
    // 3301 (version 330.1) is the first code above the raw versions: below every gate from 3302 on
    const tVykres v = ReadRecordAtCode<tVykres>(3301, [](tStream& s) {
        // The numbers in the remarks are the item numbers of the record. Those left out, such as
        // 19, 20, 22 and 23, were not stored at this code and must not be written here, or the
        // following items would shift.
        Head(s, false);
        s.WriteInt16(15);   // 9 day
        s.WriteInt16(3);    // 10 month
        s.WriteByte(2);     // 11 felled
        s.WriteByte(0);     // 12 reserved
        s.WriteBool(false); // 13 flowers
        s.WriteBool(true);  // 14 fruits
        s.WriteByte(0);     // 15 single plants (old 0)
        s.WriteByte(1);     // 16 groups (old 1)
        s.WriteBool(false); // 17 lengths
        s.WriteBool(true);  // 18 triangles
        s.WriteBool(true);  // 21 wire-frame
        s.WriteBool(true);  // 24 fast 3D
        s.WriteBool(true);  // 25 site boundaries
        s.WriteByte(3);     // 27 summer ground, palette
        s.WriteByte(4);     // 28 winter ground
        s.WriteByte(5);     // 30 sky
        s.WriteBool(false); // 32 thick lines on screen
        // Both thick-line flags are stored as false, yet only the print one is read back so. The
        // different results show that the screen flag is overridden and not just misread.
        s.WriteBool(false); // 33 thick lines in print
        s.WriteBool(true);  // 34 textures as colours
        s.WriteByte(9);     // 35 reserved
        s.WriteBool(false); // 36 quality 3D
        s.WriteDouble(75);  // 37
        s.WriteBool(true);  // 40 terrain in 3D
    });
    // Untouched settings serve as the reference for the items this old file does not hold.
    const tVykres d;
    EXPECT_EQ(v.AktDen, 15);
    EXPECT_EQ(v.Vykacene, 2);
    EXPECT_FALSE(v.SkupinyJednoduse);
    EXPECT_EQ(v.BarvaObrysu3DBgra, d.BarvaObrysu3DBgra);
    EXPECT_EQ(v.TloustkaObrysu3D, d.TloustkaObrysu3D);
    EXPECT_EQ(v.PodkladTyp, d.PodkladTyp);
    EXPECT_EQ(v.OblohaTyp, d.OblohaTyp);
    EXPECT_EQ(v.OblohaNebe, d.OblohaNebe);
    EXPECT_EQ(v.PodkladLetoBarvaBgra, PaletaBgra[3]);
    EXPECT_EQ(v.OblohaBarvaBgra, PaletaBgra[5]);
    // The old drawing styles are converted, 0 into kr_Stinovane and 1 into kr_StareKresby. The
    // test for 4000 stores 3 and gets the same result as for 1, since only the lowest bit counts.
    EXPECT_EQ(v.KreslitSolitery, tKresleniRostlin::kr_Stinovane);
    EXPECT_EQ(v.KreslitSkupiny, tKresleniRostlin::kr_StareKresby);
    EXPECT_TRUE(v.SilneCaryObr);       // forced on up to 6093
    EXPECT_FALSE(v.SilneCaryPrn);
    EXPECT_FALSE(v.TexturyBarvou);     // forced off between 228 and 3322
    EXPECT_EQ(v.SilneCaryNepouzivatPod, 75);
    EXPECT_TRUE(v.Teren3D);
    // item 39 on
    EXPECT_EQ(v.ZobrazeneSrafovaniXXX, 0);
    EXPECT_TRUE(v.ZobrazitBezpecnostniZony);
    EXPECT_EQ(v.VychoziTerenIndex, 0);
    EXPECT_EQ(v.PodkladLetoMaterial.TextInt, 67);
    EXPECT_FALSE(v.ZaokrouhlovaniRostlin.Zaokrouhlovat);
    EXPECT_EQ(v.ZaokrouhlovaniRostlin.Nastaveni[1].HodnotaOd, 200);
    EXPECT_EQ(v.OchrannaPasma.DejSirkuPasma(6), 2.5);
    EXPECT_FALSE(v.JeGpsPoziceZadana());
    EXPECT_EQ(v.FormatSouradnic, tFormatSouradnic::souLokalni);
    EXPECT_TRUE(v.PoznamkyZobrazitPoOtevreni);
}

TEST(DrawingSettings, Code6045ThroughTheMiddleGates) {
    // a file of 6045: every item, colours in four bytes, hatching display as one byte
    const tVykres cur = Changed();
    // The old file is made from a current record, as 6045 differs from it only in the width of
    // item 38. The sum below gives that item's offset, 74, and must follow any change to the items
    // before it.
    QByteArray bytes = PutBytes(cur);
    // offset of item 38 in the current record
    const int item38 = 2 + 1 + 1 + 1 + 2 + 1 + 1 + 8 + 2 + 2 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 4 + 8 + 1 + 1 +
                       1 + 4 + 4 + 1 + 4 + 1 + 1 + 1 + 1 + 1 + 1 + 8;
    for (uint8_t stored : {uint8_t(0), uint8_t(1), uint8_t(7)}) {
        // Puts one byte in place of the four at offsets 74 to 77 and keeps the rest. If the reader
        // took four bytes here, all later items would shift and the note would not come back
        // intact.
        QByteArray old = bytes.left(item38) + QByteArray(1, char(stored)) + bytes.mid(item38 + 4);
        tVykres v;
        ReadAtCode(6045, [&](tStream& s) { s.WriteBytes(old); }, [&](tStream& s) { v.Get(s); });
        // The old byte was a plain switch: 0 becomes -1, hidden, and any other value, 1 as well as
        // 7, becomes 0.
        EXPECT_EQ(v.ZobrazeneSrafovaniXXX, stored ? 0 : -1);
        EXPECT_EQ(v.Poznamky, cur.Poznamky);
        EXPECT_TRUE(v.SilneCaryObr);
    }
    tVykres v;
    // From 6094 on the item has its four bytes, so the unchanged current record is read and its -1
    // comes through without conversion.
    ReadAtCode(6094, [&](tStream& s) { s.WriteBytes(bytes); }, [&](tStream& s) { v.Get(s); });
    EXPECT_EQ(v.ZobrazeneSrafovaniXXX, -1);
}

TEST(DrawingSettings, Code4000KreslitSoliteryAndLaterFlags) {
    const tVykres v = ReadRecordAtCode<tVykres>(4000, [](tStream& s) {
        Head(s, true);
        s.WriteInt16(1);
        s.WriteInt16(7);
        s.WriteByte(1);
        s.WriteByte(0);
        s.WriteBool(true);
        s.WriteBool(true);
        s.WriteByte(0);      // 15: old 0
        // The value 3 has the lowest bit set and must be read like 1, which shows that the higher
        // bit is ignored.
        s.WriteByte(3);      // 16: old 3, low bit 1
        s.WriteBool(true);   // 17
        s.WriteBool(false);  // 18
        s.WriteBool(true);   // 19 contours
        s.WriteBool(false);  // 21
        s.WriteByte(12);     // 22 outline colour, palette
        s.WriteDouble(0.5);  // 23
        s.WriteBool(false);  // 24
        s.WriteBool(false);  // 25
        s.WriteByte(1);      // 26 ground: texture
        s.WriteByte(3);      // 27
        s.WriteByte(4);      // 28
        s.WriteByte(0);      // 29 sky: colour
        s.WriteByte(5);      // 30
        s.WriteByte(2);      // 31
        s.WriteBool(false);  // 32
        s.WriteBool(true);   // 33
        s.WriteBool(true);   // 34 textures as colours, kept from 3323 on
        s.WriteByte(0);      // 35
        s.WriteBool(true);   // 36
        s.WriteDouble(40);   // 37
        s.WriteByte(0);      // 38: one byte, zero = hidden
        s.WriteBool(false);  // 40
        s.WriteInt16(3);     // 41
        s.WriteInt16(1);     // 42
        // Three colour settings in a row, each a mode byte followed by 10 and 200; the 200 is
        // checked as Max of BarvyOstatni.
        for (int i = 0; i < 3; ++i) {
            s.WriteByte(1);
            s.WriteByte(10);
            s.WriteByte(200);
        }
        // Each mark stores its own index, so reading one too few or too many would show at index
        // 39.
        for (int i = 0; i < 40; ++i) s.WriteInt16(int16_t(i));
        // The summer material comes first with 5, the winter one second with 6. The test looks at
        // the winter one, which is right only if the first was read at its full length.
        for (int16_t t : {5, 6}) {  // two built-in textures of that time
            s.WriteByte(2);
            s.WriteByte(0);
            s.WriteInt8(0);
            s.WriteInt16(0);
            s.WriteInt16(t);
            s.WriteInt16(0);
            s.WriteInt8(0);
            s.WriteInt8(0);
        }
        s.WriteBool(true);  // 46 rounding
        s.WriteInt32(0);
    });  // item 47 only from 4035 on
    EXPECT_EQ(v.KreslitSolitery, tKresleniRostlin::kr_Stinovane);
    EXPECT_EQ(v.KreslitSkupiny, tKresleniRostlin::kr_StareKresby);
    EXPECT_TRUE(v.SilneCaryObr);
    EXPECT_TRUE(v.TexturyBarvou);
    EXPECT_TRUE(v.PrubehTerenuVrst);
    EXPECT_FALSE(v.PrubehTerenuBody);
    EXPECT_EQ(v.BarvaObrysu3DBgra, PaletaBgra[12]);
    EXPECT_EQ(v.OblohaBarvaBgra, PaletaBgra[5]);
    EXPECT_EQ(v.ZobrazeneSrafovaniXXX, -1);
    EXPECT_TRUE(v.ZobrazitBezpecnostniZony);  // not stored before 4825
    EXPECT_EQ(v.VychoziTerenIndex, 1);
    EXPECT_EQ(v.BarvyOstatni.Max, 200);
    EXPECT_EQ(v.StdZnacky[39], 39);
    EXPECT_EQ(v.PodkladZimaMaterial.TextInt, 6);
    EXPECT_TRUE(v.ZaokrouhlovaniRostlin.Zaokrouhlovat);
    EXPECT_EQ(v.ZaokrouhlovaniRostlin.Nastaveni[0].HodnotaOd, 0);
    EXPECT_TRUE(v.VlastniTexturyUlozit);
    EXPECT_EQ(v.OchrannaPasma.DejSirkuPasma(1), 1.5);
    EXPECT_TRUE(v.Poznamky.isEmpty());
}

TEST(DrawingSettings, AssignKeepsTheProjectsOwnFields) {
    const tVykres src = Changed();
    tVykres dst;
    // The target gets values of its own before the copy. After Assign the terrain index stays 9
    // and mark 0 stays 5, while mark 39 remains 0 although the source has 17: the marks are kept
    // as a whole table and not merged.
    dst.AktTerenIndex = 9;
    dst.StdZnacky[0] = 5;
    dst.Assign(&src);
    EXPECT_EQ(dst.FormatSouradnic, tFormatSouradnic::souLokalni);
    EXPECT_EQ(dst.AktTerenIndex, 9);
    EXPECT_EQ(dst.StdZnacky[0], 5);
    EXPECT_EQ(dst.StdZnacky[39], 0);
    EXPECT_EQ(dst.Poznamky, src.Poznamky);
    EXPECT_EQ(dst.PodkladZimaMaterial.Typ, tTypMaterialu::tmBarva);
    EXPECT_TRUE(dst.ZaokrouhlovaniRostlin.Zaokrouhlovat);
    // Null is accepted, and the terrain index stays as it was.
    dst.Assign(nullptr);
    EXPECT_EQ(dst.AktTerenIndex, 9);
}

TEST(DrawingSettings, GpsPosition) {
    tVykres v;
    // One coordinate alone is not a position; only with the longitude set as well does it count as
    // given.
    v.GpsPoziceSirka = 49;
    EXPECT_FALSE(v.JeGpsPoziceZadana());
    v.GpsPoziceDelka = 16;
    EXPECT_TRUE(v.JeGpsPoziceZadana());

    FakeUser().Reset();
    // Without installed conversion functions the offer ends in a warning and false, and no
    // question is asked.
    PrevodyGpsPozice() = {};
    EXPECT_FALSE(v.NabidniNastaveniPoziceJtsk("", 600000, 1100000));
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QStringLiteral("Převod souřadnic z JTSK do WGS-84 se nezdařil.")});

    PrevodyGpsPozice() = {FakeJtskToWgs, FakeFormat};
    FakeUser().Reset();
    // The answer 0 declines and 1 accepts. After declining the latitude must still be 49, so
    // nothing may be set before the answer.
    FakeUser().fAnswers = {0};
    EXPECT_FALSE(v.NabidniNastaveniPoziceJtsk("Bod je mimo.", 600000, 1100000));
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    // The text passed in comes first, separated by an empty line from the question with the
    // converted position.
    EXPECT_EQ(FakeUser().fQuestions[0],
              QStringLiteral("Bod je mimo.\n\nOpravdu chcete GPS pozici pozemku nastavit na 55/3N, 15/3E?"));
    EXPECT_EQ(v.GpsPoziceSirka, 49);

    FakeUser().fAnswers = {1};
    EXPECT_TRUE(v.NabidniNastaveniPoziceJtsk("", 600000, 1100000));
    EXPECT_EQ(v.GpsPoziceSirka, 55);
    EXPECT_EQ(v.GpsPoziceDelka, 15);
    // The conversion functions are global, so they are cleared again to keep the fakes out of
    // later tests.
    PrevodyGpsPozice() = {};
}
