// Shared records: the packed vertex records have their stored sizes and write
// field by field in little-endian order; enumerations keep their stored
// positions; tDoubleRect.Enlarge keeps the origin of a cleared rectangle; the
// text search matches case-insensitively unless asked, and an empty search
// text matches nothing; the insertion record frees what it holds.
#include <gtest/gtest.h>

#include <memory>

#include "core/shared_types.h"
#include "core/stream.h"

// The sizes are the bare sums of the fields: two doubles and a kind byte give 17, that vertex plus
// one byte gives 18, and three doubles, a 32-bit integer and a flag give 29. With the usual
// alignment of a double the vertex alone would grow to 24 and stored files would no longer match.
TEST(SharedTypes, PackedRecordsHaveNoPadding) {
    EXPECT_EQ(sizeof(tVrchol), 17u);
    EXPECT_EQ(sizeof(tBodCary), 18u);
    EXPECT_EQ(sizeof(tBod3D), 29u);
    // A buffer of vertices is 17 bytes per vertex.
    tVrchol buf[3];
    EXPECT_EQ(reinterpret_cast<char*>(&buf[2]) - reinterpret_cast<char*>(&buf[0]), 34);
}

TEST(SharedTypes, VertexStoredFormIsXThenYThenKindByte) {
    tMemoryStream s;
    WriteVrchol(s, tVrchol{1.0, -2.0, 1});
    // The first eight bytes are 1.0, the next eight are -2.0 and the last one is the kind, 1.
    EXPECT_EQ(s.Data(), QByteArray::fromHex("000000000000F03F00000000000000C001"));
    s.SetPosition(0);
    EXPECT_EQ(ReadVrchol(s), (tVrchol{1.0, -2.0, 1}));
}

TEST(SharedTypes, LinePointAnd3DPointRoundTrip) {
    tMemoryStream s;
    const tBodCary bc{{3.5, 4.25, 0}, 2};
    const tBod3D b3{1, 2, 3, -7, true};
    WriteBodCary(s, bc);
    WriteBod3D(s, b3);
    // The two records lie back to back with nothing between them, so 18 and 29 bytes make 47.
    EXPECT_EQ(s.Size(), kBodCarySize + kBod3DSize);
    // poradi sits at offset 24 of the 3D point, the flag at 28.
    EXPECT_EQ(s.Data().mid(kBodCarySize + 24, 5), QByteArray::fromHex("F9FFFFFF01"));
    s.SetPosition(0);
    EXPECT_EQ(ReadBodCary(s), bc);
    EXPECT_EQ(ReadBod3D(s), b3);
}

TEST(SharedTypes, TruncatedVertexThrows) {
    // Sixteen bytes cover both coordinates and end just before the kind byte, so it is the last
    // field that fails.
    tMemoryStream s(QByteArray(16, '\0'));
    EXPECT_THROW(ReadVrchol(s), tStreamError);
}

TEST(SharedTypes, EnumerationsKeepStoredPositions) {
    EXPECT_EQ(static_cast<int>(tTypOkna::toPerspektiva), 4);
    EXPECT_EQ(static_cast<int>(tTypAkce::aBodNovy), 5);
    EXPECT_EQ(static_cast<int>(tTypyFotek::tfPuvod), 8);
    EXPECT_EQ(static_cast<int>(tKresleniRostlin::kr_Nezadano), 5);
    EXPECT_EQ(static_cast<int>(tZpusobOteviraniDveri::zodPosuvneDoprava), 4);
    EXPECT_EQ(sizeof(tTypOkna), 1u);
    // The arguments are the byte, the last valid member and the fallback: 3 is not above
    // toPerspektiva (4) and is converted, while 5 is above it and gives toPudorys.
    EXPECT_EQ(EnumFromByte<tTypOkna>(3, tTypOkna::toPerspektiva, tTypOkna::toPudorys), tTypOkna::toAxonometrie);
    EXPECT_EQ(EnumFromByte<tTypOkna>(5, tTypOkna::toPerspektiva, tTypOkna::toPudorys), tTypOkna::toPudorys);
}

TEST(SharedTypes, EnumSetHoldsMembers) {
    tZobrazitCasti co{tZobrazitCast::zcPovrch, tZobrazitCast::zcStin};
    EXPECT_TRUE(co.Contains(tZobrazitCast::zcStin));
    EXPECT_FALSE(co.Contains(tZobrazitCast::zc3D));
    // Each member owns one bit: zcPovrch is 1 and zcStin is 4, which makes 5. Swapping zcPovrch
    // for zc3D, which is 2, makes the 6 tested below.
    EXPECT_EQ(co.Bits(), 5u);
    co.Exclude(tZobrazitCast::zcPovrch);
    co.Include(tZobrazitCast::zc3D);
    EXPECT_EQ(co, tZobrazitCasti::FromBits(6));
    EXPECT_TRUE(tZobrazitCasti{}.Empty());
}

TEST(SharedTypes, VectorD2Arithmetic) {
    const tVectorD2 a = tVectorD2::Create(1, 2);
    const tVectorD2 sum = a + tVectorD2{3, 4};
    EXPECT_EQ(sum, (tVectorD2{4, 6}));
    EXPECT_EQ(sum / 2, (tVectorD2{2, 3}));
    // Division has no guard for zero: 1 / 0.0 becomes infinity and no exception is raised.
    EXPECT_TRUE(std::isinf((a / 0.0).X));
}

TEST(SharedTypes, KlasifikaceCelkovaIsZeroOnlyWhenBothAxesOverlap) {
    struct Case { int16_t x, y; bool zero; };
    for (const Case c : {Case{0, 0, true}, Case{-1, 0, false}, Case{0, -1, false}, Case{1, 1, false}}) {
        const tKlasifikaceBodu k{c.x, c.y};
        EXPECT_EQ(k.Celkova() == 0, c.zero) << c.x << "," << c.y;
    }
    // The x class fills the low 16 bits and the y class the high 16. A -1 in x must stay within
    // its half as FFFF, since sign extension would spill into the y half.
    EXPECT_EQ((tKlasifikaceBodu{-1, 0}).Celkova(), 0x0000FFFF);
    EXPECT_EQ((tKlasifikaceBodu{0, 1}).Celkova(), 0x00010000);
}

TEST(SharedTypes, DoubleRectEnlarge) {
    tDoubleRect r;
    r.Left = 7;  // Clear resets everything
    r.Clear();
    r.Enlarge(2, 5, 4, 3);  // wholly at positive coordinates, y up
    // Enlarge takes left, top, right, bottom and widens from the zeros that Clear left: min(0, 2)
    // = 0, max(0, 5) = 5, max(0, 4) = 4, min(0, 3) = 0. In the second call only the left side (-1)
    // and the bottom (-6) reach further out.
    EXPECT_EQ(r, (tDoubleRect{0, 5, 4, 0}));
    r.Enlarge(-1, 2, 1, -6);
    EXPECT_EQ(r, (tDoubleRect{-1, 5, 4, -6}));
}

TEST(SharedTypes, PlaneClear) {
    tRovinaD p{1, 2, 3, 4};
    p.Clear();
    // The starting values are all positive, so a field that Clear left alone would keep the sum
    // above zero.
    EXPECT_EQ(p.aa + p.bb + p.cc + p.dd, 0.0);
}

TEST(SharedTypes, TextSearch) {
    struct Case { QString hledany; bool rozlisovat; QString zadani; bool vyhovuje; };
    // An empty search text does not match even an empty text, and the "řeř" row needs case folding
    // beyond ASCII.
    const Case cases[] = {
        {"", false, "cokoli", false},
        {"", true, "", false},
        {"buk", false, "Fagus sylvatica BUK lesní", true},
        {"buk", true, "Fagus sylvatica BUK lesní", false},
        {"BUK", true, "Fagus sylvatica BUK lesní", true},
        {"řeř", false, "ŘEŘICHA", true},
        {"jedle", false, "smrk", false},
    };
    for (const Case& c : cases) {
        tNajitTextData d;
        d.Init();
        d.HledanyText = c.hledany;
        d.RozlisovatMalaAVelka = c.rozlisovat;
        // This copies the search text into HledanyTextPripraveny, so it has to come after the
        // fields are set and before the match.
        d.PripravNaHledani();
        EXPECT_EQ(d.VyhovujeHledani(c.zadani), c.vyhovuje) << c.hledany.toStdString() << " in " << c.zadani.toStdString();
    }
}

TEST(SharedTypes, TextSearchInitKeepsPreparedText) {
    tNajitTextData d;
    d.HledanyText = "x";
    d.RozlisovatMalaAVelka = true;
    d.HledatKomentare = false;
    d.PripravNaHledani();
    // Init resets the search text and the switches but leaves HledanyTextPripraveny alone, so a
    // reused record carries the old prepared text until PripravNaHledani runs again.
    d.Init();
    EXPECT_TRUE(d.HledanyText.isEmpty());
    EXPECT_EQ(d.HledanyTextPripraveny, "x");
    EXPECT_FALSE(d.RozlisovatMalaAVelka);
    EXPECT_TRUE(d.HledatKomentare && d.HledatText && d.HledatInventarizacniKody && d.HledatNakupniSpecifikace);
}

TEST(SharedTypes, InsertionParametersFreeTheHeldObject) {
    auto picture = std::make_shared<int>(42);
    std::weak_ptr<int> watch = picture;
    tDalsiParametryPrvku p;
    p.Init();
    p.VlozitZeSchranky = true;
    p.PuvodniSirkaMm = 210;
    // The move leaves the record as the only owner. With a plain copy the local pointer would keep
    // the object alive and the weak pointer would not expire after Clear.
    p.TmpObject = std::move(picture);
    p.Clear();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(p.TmpObject.has_value());
    EXPECT_FALSE(p.VlozitZeSchranky);
    EXPECT_EQ(p.PuvodniSirkaMm, 0.0);
}
