// The material record: kind 0 stores five bytes, each kind round-trips
// byte-identical, older records (3360 scale and shifts, 3630 rotation, 5080
// colours) keep the values the material had; cut-off records throw.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "canvas/material.h"
#include "core/palette.h"
#include "support/record_round_trip.h"

TEST(Material, RecordOfEachKind) {
    tMaterial m;
    EXPECT_EQ(PutBytes(m).toHex(), "0000000000");
    ExpectRoundTripAndCuts(m);
    m.SetBarva(12, 4, -10);
    m.Barva2Bgra = 0x80FFFFFFu;
    m.Natoceni = -45;
    EXPECT_EQ(PutBytes(m).size(), 5 + 8);
    ExpectRoundTripAndCuts(m);
    m.SetTextInt(67);
    m.Odstin = 300;
    m.Sytost = -100;
    m.Jas = 100;
    EXPECT_EQ(PutBytes(m).size(), 5 + 2 + 4);
    ExpectRoundTripAndCuts(m);
    m.SetTextExt(QByteArray(20, '\x5A'));
    EXPECT_EQ(PutBytes(m).size(), 5 + 4 + 20 + 4);
    ExpectRoundTripAndCuts(m);
}

TEST(Material, OlderRecords) {
    // code 5000: a colour material with palette bytes
    tMaterial a;
    ReadAtCode(
        5000,
        [](tStream& s) {
            s.WriteByte(1);
            s.WriteByte(2);
            s.WriteInt8(10);
            s.WriteInt16(90);
            s.WriteByte(9);
            s.WriteByte(255);
        },
        [&](tStream& s) { a.Get(s); });
    EXPECT_EQ(a.Barva1Bgra, PaletaBgra[9]);
    EXPECT_EQ(a.Barva2Bgra, 0u);
    EXPECT_EQ(a.Natoceni, 90);

    // code 3500: no rotation; 3360: neither scale nor shifts
    tMaterial b;
    b.Natoceni = 33;
    b.Jas = 7;
    ReadAtCode(
        3500,
        [](tStream& s) {
            s.WriteByte(2);
            s.WriteByte(0);
            s.WriteInt8(-5);
            s.WriteInt16(11);
            s.WriteInt16(120);
            s.WriteInt8(1);
            s.WriteInt8(2);
        },
        [&](tStream& s) { b.Get(s); });
    EXPECT_EQ(b.Natoceni, 33);
    EXPECT_EQ(b.Meritko, -5);
    EXPECT_EQ(b.Jas, 2);
    ReadAtCode(
        3360,
        [](tStream& s) {
            s.WriteByte(2);
            s.WriteByte(0);
            s.WriteInt16(67);
        },
        [&](tStream& s) { b.Get(s); });
    EXPECT_EQ(b.TextInt, 67);
    EXPECT_EQ(b.Meritko, -5);
    EXPECT_EQ(b.Odstin, 120);
}
