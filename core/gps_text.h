#pragma once
// GPS coordinates as text: hemisphere letters, the three output forms, a
// tolerant parser and the split of a pasted text into latitude and
// longitude; and the stripping of Central European diacritics for targets
// that take plain ASCII only.
#include <QString>

QString GpsLatitudeHemisphere(double aLatitude);
QString GpsLongitudeHemisphere(double aLongitude);
/// Form 1: decimal degrees; form 2: degrees and decimal minutes; any other:
/// degrees, minutes and decimal seconds. Rounding carries into the next unit
/// (never "60" minutes or seconds). Callers pass the absolute value.
QString FormatGpsCoordinate(double aValue, int aForm);
/// Degrees, minutes (') and seconds ("), with an optional leading
/// hemisphere letter; never fails, unreadable parts count as 0.
double ParseGpsCoordinate(const QString& aText);
/// Splits "latitude, longitude" (or with a semicolon or one space); false
/// with a message naming a character that cannot be read, or without one.
bool SplitGpsText(const QString& aText, QString& aLatitudeText, QString& aLongitudeText, QString& aErrorMessage);

void StripDiacriticsChar(QChar& aCh);
void StripDiacriticsInPlace(QString& aText);
QString StripDiacritics(const QString& aText);
