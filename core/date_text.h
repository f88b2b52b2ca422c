#pragma once
// Dates and times as the program shows them: day, month and year with
// stops and no leading zeros, then the time ("5. 3. 2024 14:07:09"), in the
// local time they were taken in; and the stored form of a date-time, days
// since 30 December 1899 in local time.
#include <QDateTime>
#include <QString>

/// The stored days since 30 December 1899 (local time) as a local date-time.
QDateTime DnyNaDatumACas(double aDny);
/// "d. M. yyyy H:mm:ss" of a local date-time.
QString TextDataACasu(const QDateTime& aKdy);
