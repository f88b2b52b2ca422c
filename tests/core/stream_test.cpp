// The stream class: exact little-endian forms, reads past the end throw,
// stored counts are bounded by the bytes left.
#include <gtest/gtest.h>

#include "core/stream.h"

TEST(Stream, ScalarsAreLittleEndianWithoutPadding) {
    tMemoryStream s;
    s.WriteInt32(0x01020304);
    s.WriteByte(0xAB);
    s.WriteUInt16(0xBEEF);
    s.WriteDouble(1.0);
    const QByteArray expected = QByteArray::fromHex("04030201ABEFBE000000000000F03F");
    EXPECT_EQ(s.Data(), expected);
    s.SetPosition(0);
    EXPECT_EQ(s.ReadInt32(), 0x01020304);
    EXPECT_EQ(s.ReadByte(), 0xAB);
    EXPECT_EQ(s.ReadUInt16(), 0xBEEF);
    EXPECT_EQ(s.ReadDouble(), 1.0);
    EXPECT_EQ(s.BytesLeft(), 0);
}

TEST(Stream, ReadPastEndThrows) {
    tMemoryStream s(QByteArray::fromHex("0102"));
    EXPECT_THROW(s.ReadInt32(), tStreamError);
}

TEST(Stream, ErrorTextsReachTheUserDecodedAsWritten) {
    // Czech text travels through std::exception and back without mojibake.
    const QString text = QString::fromUtf8("Poškozený záznam prvku: počet čar přesahuje záznam.");
    try {
        throw tStreamError(text);
    } catch (const std::exception& e) {
        EXPECT_EQ(ExceptionMessage(e), text);
        EXPECT_EQ(QString::fromUtf8(e.what()), text);
    }
}

TEST(Stream, HostileCountIsRefusedBeforeAllocation) {
    tMemoryStream s;
    s.WriteInt32(0x7FFFFFFF);
    s.WriteDouble(1.0);
    s.SetPosition(0);
    try {
        s.ReadCount(8);
        ADD_FAILURE() << "a count beyond the bytes left was taken";
    } catch (const tStreamError& e) {
        // the user sees the stream's own message, not a new text
        EXPECT_EQ(e.Message(), QStringLiteral("Reading beyond the end of the stream."));
    }
    s.SetPosition(0);
    EXPECT_EQ(s.ReadCount(0), 0x7FFFFFFF);  // item size 0: caller checks itself
}

TEST(Stream, NegativeCountReadsAsZeroAndSkipStopsAtEnd) {
    tMemoryStream s;
    s.WriteInt32(-5);
    s.SetPosition(0);
    EXPECT_EQ(s.ReadCount(1), 0);
    s.SetPosition(0);
    s.Skip(100);
    EXPECT_EQ(s.Position(), 4);
}
