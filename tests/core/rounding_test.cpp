// Rounding to a step by each mode (halves to even, away from zero, toward
// zero, halves away), the stored 9-byte rounding setting, ceiling to a
// multiple, 64-bit MulDiv, bit fields and packed DOS dates.
#include <gtest/gtest.h>

#include <QDate>

#include "core/dos_date.h"
#include "core/rounding.h"
#include "core/stream.h"

using enum tSmerZaokrouhlovani;

TEST(Rounding, RoundToStepByMode) {
    struct Case {
        double value, step;
        tSmerZaokrouhlovani mode;
        double expected;
    };
    // Signs mirror: away from zero takes -2.1 to -3, toward zero takes -2.9 to -2. With a step of
    // 5, 12 is 2.4 steps, raised to 3 steps, so 15. A zero or negative step returns the value
    // unchanged.
    const Case cases[] = {
        {2.5, 1, szNaSudou, 2},       {3.5, 1, szNaSudou, 4},      {-2.5, 1, szNaSudou, -2},
        {2.5, 1, szMatematicky, 3},   {-2.5, 1, szMatematicky, -3}, {2.4, 1, szMatematicky, 2},
        {2.1, 1, szNahoru, 3},        {-2.1, 1, szNahoru, -3},     {2.0, 1, szNahoru, 2},
        {2.9, 1, szDolu, 2},          {-2.9, 1, szDolu, -2},       {12, 5, szNahoru, 15},
        {7.5, 5, tSmerZaokrouhlovani(9), 10},  // an unknown mode rounds halves away
        {2.5, 0, szNahoru, 2.5},      {2.5, -1, szDolu, 2.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundToStep(c.value, c.step, c.mode), c.expected)
            << c.value << " step " << c.step << " mode " << int(c.mode);
}

TEST(Rounding, SettingIsNineBytesWithAFixedPointStep) {
    // The step is held in ten-thousandths, so 25000 means 2.5; 6.1 is 2.44 steps, raised to 3,
    // which gives 7.5.
    tZaokrouhlovani z{szNahoru, 25000};  // 2.5
    EXPECT_DOUBLE_EQ(RoundToStepSetting(6.1, z), 7.5);
    tMemoryStream s;
    z.Put(s);
    // One mode byte, then the step as eight bytes, lowest first: 25000 is 0x61A8, stored as A8 61.
    EXPECT_EQ(s.Data(), QByteArray::fromHex("01A861000000000000"));
    s.SetPosition(0);
    tZaokrouhlovani back;
    back.Get(s);
    EXPECT_EQ(back, z);
}

TEST(Rounding, CeilToMultiple) {
    EXPECT_EQ(CeilToMultiple(10, 5), 10);
    EXPECT_EQ(CeilToMultiple(11, 5), 15);
    // Negative values go up toward zero here, whereas szNahoru would take -11 to -15.
    EXPECT_EQ(CeilToMultiple(-11, 5), -10);
}

TEST(Rounding, MulDiv64) {
    // The product, 10^10, does not fit in 32 bits although the quotient does.
    EXPECT_EQ(MulDiv64(100000, 100000, 1000), 10000000);
    EXPECT_EQ(MulDiv64(-7, 3, 2), -10);  // truncated toward zero
    EXPECT_EQ(MulDiv64(INT32_MIN, INT32_MIN, INT32_MIN), INT32_MIN);
    EXPECT_THROW(MulDiv64(1, 1, 0), tQuvError);
}

TEST(Rounding, BitFields) {
    uint8_t b = 0b1010'0000;
    SetByteFlags(b, 0b0000'0011, true);
    EXPECT_EQ(b, 0b1010'0011);
    SetByteFlags(b, 0b1000'0001, false);
    EXPECT_EQ(b, 0b0010'0010);
    // The field is replaced, not merged: bits 4 and 5 go from 10 to 11 here, and the next call
    // clears bit 5 again.
    SetTwoBitField(b, 4, 3);
    EXPECT_EQ(b, 0b0011'0010);
    SetTwoBitField(b, 36, 1);  // the position is taken modulo 32
    EXPECT_EQ(b, 0b0001'0010);
    SetTwoBitField(b, 7, 3);  // the upper bit falls outside the byte
    EXPECT_EQ(b, 0b1001'0010);
}

TEST(DosDate, PackUnpackAndText) {
    const uint16_t d = EncodeDosDate(5, 3, 2024);
    // Day from bit 0, month from bit 5, years since 1980 from bit 9: 2024 gives 44.
    EXPECT_EQ(d, 5 + 3 * 32 + 44 * 512);
    int day, month, year;
    DecodeDosDate(d, day, month, year);
    EXPECT_EQ(day, 5);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(year, 2024);
    EXPECT_EQ(DosDateToText(d), QStringLiteral("5. 3. 2024"));
    DecodeDosDate(TodayDosDate(), day, month, year);
    EXPECT_EQ(QDate(year, month, day), QDate::currentDate());
}

TEST(DosDate, NormalizeDayMonthYear) {
    struct Case {
        int d, m, y, ed, em, ey;
    };
    // Year is held to 1900..3000 and month to 1..12; the day limit follows from the corrected
    // month, so 40 in month 13 becomes 31 December.
    const Case cases[] = {{31, 2, 2024, 29, 2, 2024}, {31, 2, 2023, 28, 2, 2023}, {0, 0, 1000, 1, 1, 1900},
                          {40, 13, 5000, 31, 12, 3000}, {31, 4, 2000, 30, 4, 2000}};
    for (const Case& c : cases) {
        // The call changes its arguments in place, so it gets copies of the constant case.
        int d = c.d, m = c.m, y = c.y;
        NormalizeDayMonthYear(d, m, y);
        EXPECT_EQ(d, c.ed);
        EXPECT_EQ(m, c.em);
        EXPECT_EQ(y, c.ey);
    }
}
