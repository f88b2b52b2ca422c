// Unsigned byte comparison with prefixes, hexadecimal text, SHA-1 digests
// (standard test vector) and the grouped digest text of cache file names.
#include <gtest/gtest.h>

#include "core/byte_utils.h"

TEST(ByteUtils, CompareByteArrays) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // The first differing byte decides, and a prefix sorts before the longer array. 7F against 80
    // shows that bytes are unsigned: as signed values 80 would be -128 and come first.
    const Case cases[] = {{"", "", 0},       {"01", "01", 0},   {"01", "0102", -1}, {"0102", "01", 1},
                          {"7F", "80", -1},  {"FF", "00", 1},   {"", "00", -1},     {"0203", "0301", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CompareByteArrays(QByteArray::fromHex(c.a), QByteArray::fromHex(c.b)), c.expected)
            << c.a << " " << c.b;
}

TEST(ByteUtils, CompareBytesGivesTheDifference) {
    const unsigned char a[] = {1, 2, 200};
    const unsigned char b[] = {1, 2, 10};
    // The result is the difference 200 - 10 at the first unequal byte, not just a sign; signed
    // bytes would give -66.
    EXPECT_EQ(CompareBytes(a, b, 3), 190);
    EXPECT_EQ(CompareBytes(b, a, 3), -190);
    EXPECT_EQ(CompareBytes(a, b, 2), 0);
    EXPECT_EQ(CompareBytes(a, b, 0), 0);
}

TEST(ByteUtils, HexAndDigests) {
    const QByteArray bytes = QByteArray::fromHex("00ABff10");
    EXPECT_EQ(BytesToHex(bytes, 3), QStringLiteral("00ABFF"));
    // A count beyond the four bytes is cut to the length, and a negative one gives empty text.
    EXPECT_EQ(BytesToHex(bytes, 100), QStringLiteral("00ABFF10"));
    EXPECT_EQ(BytesToHex(bytes, -1), QString());

    const QByteArray abc("abc");
    const QByteArray digest = Sha1OfBytes(abc);
    EXPECT_EQ(digest.toHex(), QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(Sha1OfBuffer(abc.constData(), abc.size()), digest);
    // Empty input gives an empty result, not the SHA-1 digest of an empty message.
    EXPECT_TRUE(Sha1OfBytes(QByteArray()).isEmpty());
    EXPECT_TRUE(Sha1OfBuffer(abc.constData(), 0).isEmpty());

    EXPECT_EQ(DigestToGroupedHex(digest), QStringLiteral("A9993E3647-06816ABA3E-25717850C2-6C9CD0D89D"));
    EXPECT_EQ(DigestToGroupedHex(QByteArray::fromHex("0102030405")), QStringLiteral("0102030405"));
    // A dash follows five bytes only when more bytes come.
    EXPECT_EQ(DigestToGroupedHex(QByteArray::fromHex("010203040506")), QStringLiteral("0102030405-06"));
    // Only 30 of the 40 bytes are written: 60 digits in six groups with 5 dashes.
    EXPECT_EQ(DigestToGroupedHex(QByteArray(40, '\x11')).size(), 30 * 2 + 5);
    EXPECT_EQ(DigestToGroupedHex(QByteArray()), QString());
}
