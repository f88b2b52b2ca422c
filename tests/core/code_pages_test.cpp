// Code pages: Windows-1250 decodes every byte to one character and encodes
// back to the same byte (all 256), with a base letter or "?" for what it
// lacks; the Kamenický translation keeps the low half and maps the high half
// by its fixed table.
#include <gtest/gtest.h>

#include "core/code_pages.h"

TEST(Windows1250, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = Windows1250ToString(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(StringToWindows1250(text), all);
}

TEST(Windows1250, KnownCharacters) {
    struct Case {
        uint8_t byte;
        char16_t ch;
    };
    const Case cases[] = {{0x41, u'A'},     {0x80, u'\u20AC'}, {0x8A, u'Š'}, {0x8E, u'Ž'}, {0x9A, u'š'},
                          {0x9E, u'ž'},     {0xA1, u'\u02C7'}, {0xA3, u'Ł'}, {0xB9, u'ą'}, {0xC8, u'Č'},
                          {0xD8, u'Ř'},     {0xD9, u'Ů'},      {0xE8, u'č'}, {0xEC, u'ě'}, {0xF8, u'ř'},
                          {0xF9, u'ů'},     {0xFF, u'\u02D9'}, {0x81, u'\u0081'}};
    for (const Case& c : cases) {
        const QByteArray b(1, char(c.byte));
        EXPECT_EQ(Windows1250ToString(b), QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(StringToWindows1250(QString(QChar(c.ch))), b) << int(c.byte);
    }
}

TEST(Windows1250, MissingCharactersBecomeBaseLettersOrQuestionMarks) {
    EXPECT_EQ(StringToWindows1250(QString::fromUtf8("ñøõ\xE4\xB8\xAD\xF0\x9F\x8C\xB3x")), QByteArray("n?o??x"));
}

TEST(Kamenicky, TableRowsAndLowHalf) {
    struct Case {
        uint8_t from;
        uint8_t to;
    };
    // First and last entry of every row of the table, and a few letters.
    const Case cases[] = {{0x41, 0x41}, {0x7F, 0x7F}, {0x80, 0xC8}, {0x8F, 0xC1}, {0x90, 0xC9}, {0x9F, 0x9D},
                          {0xA0, 0xE1}, {0xAC, 0x20}, {0xAF, 0xBB}, {0xB0, 0xC7}, {0xBF, 0x20}, {0xC0, 0x20},
                          {0xCF, 0xA1}, {0xD0, 0x20}, {0xDF, 0x20}, {0xE0, 0xF0}, {0xEF, 0xA2}, {0xF0, 0x20},
                          {0xFC, 0x33}, {0xFD, 0x32}, {0xFF, 0x20}, {0x87, 0xE8}, {0xA9, 0xF8}};
    for (const Case& c : cases)
        EXPECT_EQ(KamenickyToAnsi(QByteArray(1, char(c.from))), QByteArray(1, char(c.to))) << int(c.from);
}

TEST(Kamenicky, TextDecodesToUnicode) {
    // "Příliš žluťoučký kůň" in the Czech DOS code page.
    const QByteArray dos = QByteArray::fromHex("50A9A16C69A820916C759F6F75876B98206B96A4");
    EXPECT_EQ(KamenickyToString(dos), QStringLiteral("Příliš žluťoučký kůň"));
}
