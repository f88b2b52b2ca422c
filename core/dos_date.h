#pragma once
// Dates packed into 16 bits as DOS did: bits 0-4 day, 5-8 month, 9-15
// year - 1980.
#include <QString>
#include <cstdint>

uint16_t EncodeDosDate(int day, int month, int year);
void DecodeDosDate(uint16_t value, int& day, int& month, int& year);
/// "day. month. year", no leading zeros ("5. 3. 2024").
QString DosDateToText(uint16_t value);
/// Today's date packed.
uint16_t TodayDosDate();
/// Clamps the year to 1900..3000, the month to 1..12 and the day to the
/// days of that month and year.
void NormalizeDayMonthYear(int& day, int& month, int& year);
