// Stored forms of strings and arrays: exact bytes of both string forms, short
// string fields always consume their full capacity, resized records leave the
// stream at the stored end, and hostile or truncated input gives tStreamError
// (never a crash or a huge allocation), the Czech read-beyond-the-end message
// when the length field itself is cut off; the old palette byte.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "core/palette.h"
#include "core/stream_errors.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Runs f and returns the text of the tStreamError it throws. Without an error it returns a marker
// that differs from the expected message, so a missing throw fails the comparison; other
// exceptions pass through.
QString Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const tStreamError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

}  // namespace

TEST(StreamStrings, CurrentAndAnsiFormsAreByteExact) {
    struct Case {
        QString text;
        bool ansi;
        const char* hex;
    };
    // The length field counts characters or UTF-16 units, not bytes: "abc" stores 3 in both forms
    // but is followed by six bytes in one and three in the other.
    const Case cases[] = {
        {QString(), false, "00000000"},
        {QStringLiteral("abc"), false, "03000000610062006300"},
        {QStringLiteral("abc"), true, "03000000616263"},
        {QStringLiteral("Žluťoučký"), true, "090000008E6C759D6F75E86BFD"},
        {QString::fromUtf8("\xF0\x9F\x8C\xB3"), false, "020000003CD833DF"},  // a surrogate pair is two units
    };
    for (const Case& c : cases) {
        tMemoryStream s;
        if (c.ansi)
            WriteAnsiStringToStream(s, c.text);
        else
            WriteStringToStream(s, c.text);
        EXPECT_EQ(s.Data().toHex().toUpper(), QByteArray(c.hex).toUpper()) << c.text.toStdString();
        s.SetPosition(0);
        // The reader must be told the form, since the stored length is the same for both.
        EXPECT_EQ(ReadStringFromStream(s, c.ansi), c.text);
        EXPECT_EQ(s.BytesLeft(), 0);
    }
}

TEST(StreamStrings, AnsiWriterReplacesWhatTheCodePageLacks) {
    tMemoryStream s;
    WriteAnsiStringToStream(s, QString::fromUtf8("a\xE2\x82\xAC\xE4\xB8\xAD"));  // a, euro, a CJK character
    // The euro has a place in Windows-1250 (80), while the CJK character becomes a question mark
    // (3F). The length stays 3 because each character still takes one byte.
    EXPECT_EQ(s.Data(), Hex("0300000061803F"));
}

TEST(StreamStrings, NonPositiveLengthReadsEmptyAndConsumesOnlyTheLength) {
    for (bool ansi : {false, true}) {
        // The length reads as -1 and four more bytes follow. They must stay unread, so the
        // position ends at 4.
        tMemoryStream s(Hex("FFFFFFFF" "41424344"));
        EXPECT_EQ(ReadStringFromStream(s, ansi), QString());
        EXPECT_EQ(s.Position(), 4);
    }
}

TEST(StreamStrings, TruncatedOrHostileLengthsThrow) {
    const QString beyondEnd = ReadBeyondEndMessage();
    struct Case {
        const char* hex;
        bool ansi;
        // Used only in the failure text, to tell a cut-off length from one that is too large.
        bool shortLengthField;
    };
    // In the two-byte form a length of 2^31 - 1 asks for 4294967294 bytes, which does not fit in a
    // signed 32-bit integer, so a product taken at that width would slip past the check against
    // the bytes left.
    const Case cases[] = {
        {"", false, true},
        {"0300", false, true},
        {"030000", true, true},
        {"FFFFFF7F", false, false},        // 2^31 - 1 code units, nothing behind
        {"FFFFFF7F41", true, false},
        {"0300000061006200", false, false},  // one unit short
        {"04000000616263", true, false},
    };
    for (const Case& c : cases) {
        tMemoryStream s(Hex(c.hex));
        const QString msg = Message([&] { ReadStringFromStream(s, c.ansi); });
        // a short length field and a length beyond the bytes left give the same message
        EXPECT_EQ(msg, beyondEnd) << c.hex << (c.shortLengthField ? " (short length field)" : "");
    }
}

TEST(StreamShortStrings, AlwaysConsumeCapacityAndKeepTheUsedLength) {
    struct Case {
        uint8_t used;
        int capacity;
        int expectedLength;
    };
    // The used length is capped by the capacity: 40 in a field of 15 gives 15 characters and 255
    // in a field of 1 gives one.
    const Case cases[] = {{40, 15, 15}, {3, 15, 3}, {0, 15, 0}, {255, 1, 1}};
    for (const Case& c : cases) {
        tMemoryStream s;
        s.WriteByte(c.used);
        for (int i = 0; i < c.capacity; ++i) s.WriteByte(uint8_t('a' + i));
        // This byte lies behind the field, and the final position shows that it was not consumed.
        s.WriteByte(0xEE);
        s.SetPosition(0);
        const QString text = ReadShortStringFromStream(s, c.capacity);
        EXPECT_EQ(text.size(), c.expectedLength);
        EXPECT_EQ(text, QStringLiteral("abcdefghijklmnopqrstuvwxyz").left(c.expectedLength));
        EXPECT_EQ(s.Position(), 1 + c.capacity);
    }
}

TEST(StreamShortStrings, NonPositiveCapacityReadsNothing) {
    tMemoryStream s(Hex("0341"));
    EXPECT_EQ(ReadShortStringFromStream(s, 0), QString());
    EXPECT_EQ(ReadKamenickyShortStringFromStream(s, -3), QString());
    // With no capacity even the length byte stays unread.
    EXPECT_EQ(s.Position(), 0);
}

TEST(StreamShortStrings, DecodeTheirCodePage) {
    // "Řež" in Windows-1250 and in Kamenický, capacity 4.
    tMemoryStream w(Hex("03D8659E00"));
    // The length byte says 3, so the fourth byte of the field is filler and does not reach the
    // text.
    EXPECT_EQ(ReadShortStringFromStream(w, 4), QStringLiteral("Řež"));
    tMemoryStream k(Hex("039E659100"));
    // The byte 9E is ž in Windows-1250 but Ř in Kamenický, so the wrong reader would give wrong
    // letters without an error.
    EXPECT_EQ(ReadKamenickyShortStringFromStream(k, 4), QStringLiteral("Řež"));
}

TEST(StreamShortStrings, TruncatedFieldThrows) {
    tMemoryStream s(Hex("0561626364"));  // capacity 5 but only 4 bytes follow
    EXPECT_THROW(ReadShortStringFromStream(s, 5), tStreamError);
}

TEST(StreamArrays, DoubleAndByteArraysRoundTripByteExact) {
    tMemoryStream s;
    WriteDoubleArrayToStream(s, {1.0, -2.5});
    WriteByteArrayToStream(s, Hex("00FF7F"));
    WriteDoubleArrayToStream(s, {});
    WriteByteArrayToStream(s, {});
    // Each array is a 32-bit count followed by its items, and an empty one is just a zero count.
    EXPECT_EQ(s.Data(), Hex("02000000" "000000000000F03F" "00000000000004C0" "03000000" "00FF7F" "00000000" "00000000"));
    s.SetPosition(0);
    EXPECT_EQ(ReadDoubleArrayFromStream(s), (std::vector<double>{1.0, -2.5}));
    EXPECT_EQ(ReadByteArrayFromStream(s), Hex("00FF7F"));
    EXPECT_TRUE(ReadDoubleArrayFromStream(s).empty());
    EXPECT_TRUE(ReadByteArrayFromStream(s).isEmpty());
    EXPECT_EQ(s.BytesLeft(), 0);
}

TEST(StreamArrays, NegativeCounts) {
    tMemoryStream d(Hex("FBFFFFFF"));
    EXPECT_TRUE(ReadDoubleArrayFromStream(d).empty());
    EXPECT_EQ(d.Position(), 4);
    tMemoryStream b(Hex("FBFFFFFF"));
    // The same count of -5 is an empty array for doubles but an error for bytes, so the two
    // readers cannot share one rule for negative counts.
    EXPECT_THROW(ReadByteArrayFromStream(b), tStreamError);
}

TEST(StreamArrays, HostileCountsAreRefusedBeforeAllocating) {
    // The last row asks for two doubles, 16 bytes, with only 8 left. The count has to be checked
    // in bytes, not merely for being small.
    for (const char* hex : {"FFFFFF7F", "FFFFFF7F0000000000000000", "02000000000000000000F03F"}) {
        tMemoryStream d(Hex(hex));
        EXPECT_THROW(ReadDoubleArrayFromStream(d), tStreamError) << hex;
    }
    tMemoryStream b(Hex("0500000001020304"));
    EXPECT_THROW(ReadByteArrayFromStream(b), tStreamError);
}

TEST(StreamSkip, MovesForwardOnlyAndStopsAtTheEnd) {
    tMemoryStream s(QByteArray(10, 'x'));
    SkipInStream(s, 3);
    EXPECT_EQ(s.Position(), 3);
    // A negative distance is ignored and does not move back.
    SkipInStream(s, -2);
    SkipInStream(s, 0);
    EXPECT_EQ(s.Position(), 3);
    // From position 3 this sum would overflow 32 bits; the skip must stop at 10.
    SkipInStream(s, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(s.Position(), 10);
}

TEST(StreamResizedRecord, ReadsSkipsAndZeroFills) {
    QByteArray stored;
    // Each byte holds its offset plus one, so a value in the buffer shows where it was read from.
    for (int i = 0; i < 30; ++i) stored.append(char(i + 1));
    {  // current 20, stored 24: stream 24 further, buffer holds the first 20
        tMemoryStream s(stored);
        unsigned char buf[20];
        ReadResizedRecord(s, buf, 20, 24);
        EXPECT_EQ(s.Position(), 24);
        EXPECT_EQ(buf[0], 1);
        EXPECT_EQ(buf[19], 20);
    }
    {  // current 24, stored 20: the last 4 bytes are zero
        tMemoryStream s(stored);
        unsigned char buf[24];
        // The buffer starts out non-zero, so the zeros found at its end must come from the call.
        std::memset(buf, 0xCC, sizeof buf);
        ReadResizedRecord(s, buf, 24, 20);
        EXPECT_EQ(s.Position(), 20);
        EXPECT_EQ(buf[19], 20);
        for (int i = 20; i < 24; ++i) EXPECT_EQ(buf[i], 0);
    }
}

TEST(StreamResizedRecord, StoredRecordBeyondTheEndThrowsBeforeReading) {
    tMemoryStream s(QByteArray(10, 'x'));
    unsigned char buf[8] = {};
    // The 8 bytes for the buffer are there, but the stored record needs 12 of the 10. The stored
    // size is checked first, which leaves both position and buffer untouched.
    EXPECT_THROW(ReadResizedRecord(s, buf, 8, 12), tStreamError);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_EQ(buf[0], 0);
}

TEST(StreamPaletteColour, SpecialBytesAndPaletteEntries) {
    // FF, FE and FD give the special values 0, 1 and 2, and the other bytes index the palette,
    // with FC (252) just below the special ones. The seventh read finds the stream empty.
    tMemoryStream s(Hex("FFFEFD0007FC"));
    EXPECT_EQ(ReadPaletteColorFromStream(s), 0u);
    EXPECT_EQ(ReadPaletteColorFromStream(s), 1u);
    EXPECT_EQ(ReadPaletteColorFromStream(s), 2u);
    EXPECT_EQ(ReadPaletteColorFromStream(s), PaletaBgra[0]);
    EXPECT_EQ(ReadPaletteColorFromStream(s), PaletaBgra[7]);
    EXPECT_EQ(ReadPaletteColorFromStream(s), PaletaBgra[252]);
    EXPECT_THROW(ReadPaletteColorFromStream(s), tStreamError);
}
