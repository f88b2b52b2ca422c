/*
 * Packs, unpacks and prints 16-bit dates and limits date parts to valid ranges.
 */
#include "core/dos_date.h"

#include <QDate>
#include <algorithm>

uint16_t EncodeDosDate(int day, int month, int year) {
    // 5. 3. 2024 gives 5 + 96 + 44 * 512 = 22629. The seven year bits cover 1980 to 2107.
    return uint16_t(uint32_t(day + month * 32 + (year - 1980) * 512));
}

void DecodeDosDate(uint16_t value, int& day, int& month, int& year) {
    day = value & 0x1F;
    month = (value >> 5) & 0x0F;
    year = (value >> 9) + 1980;
}

QString DosDateToText(uint16_t value) {
    int d, m, y;
    DecodeDosDate(value, d, m, y);
    return QStringLiteral("%1. %2. %3").arg(d).arg(m).arg(y);
}

uint16_t TodayDosDate() {
    const QDate today = QDate::currentDate();
    return EncodeDosDate(today.day(), today.month(), today.year());
}

void NormalizeDayMonthYear(int& day, int& month, int& year) {
    year = std::clamp(year, 1900, 3000);
    month = std::clamp(month, 1, 12);
    // Comes last because the limit needs the clamped year and month: 31. 2. 2023 becomes 28.
    day = std::clamp(day, 1, QDate(year, month, 1).daysInMonth());
}
