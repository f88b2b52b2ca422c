// The stream class: exact little-endian forms, reads past the end throw,
// stored counts are bounded by the bytes left; matching bytes are passed
// over only when all of them match.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/stream.h"
#include "core/stream_errors.h"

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
        EXPECT_EQ(e.Message(), ReadBeyondEndMessage());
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

TEST(Stream, PassingOverMatchingBytesMovesOnlyWhenAllOfThemMatch) {
    // The same answers from memory and from a file (which has no window to
    // look into), past the 256 bytes the file path compares at a time.
    QByteArray data;
    for (int i = 0; i < 700; ++i) data.append(char(i * 31));
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("s.bin"));
    {
        tFileStream f(soubor, tFileStream::tMode::Create);
        f.WriteBytes(data);
    }
    struct tPripad {
        int od, delka;
        bool zmen;  ///< one byte of the expected bytes changed (at its end)
        bool shoda;
    };
    const tPripad pripady[] = {
        {0, 4, false, true},      {0, 0, false, true},     {10, 600, false, true},
        {10, 600, true, false},   {696, 4, false, true},   {696, 5, false, false},  // one byte more than is left
        {0, 700, false, true},    {1, 700, false, false},
    };
    for (const tPripad& c : pripady) {
        QByteArray ocekavane = data.mid(c.od, c.delka);
        if (c.delka > int(ocekavane.size())) ocekavane.append(QByteArray(c.delka - ocekavane.size(), '\0'));
        if (c.zmen) ocekavane[ocekavane.size() - 1] = char(ocekavane.back() ^ 1);
        tMemoryStream m(data);
        tFileStream f(soubor, tFileStream::tMode::Read);
        for (tStream* s : std::initializer_list<tStream*>{&m, &f}) {
            s->SetPosition(c.od);
            EXPECT_EQ(s->PreskocShodne(ocekavane.constData(), c.delka), c.shoda) << c.od << " " << c.delka;
            EXPECT_EQ(s->Position(), c.od + (c.shoda ? c.delka : 0)) << c.od << " " << c.delka;
        }
    }
}
