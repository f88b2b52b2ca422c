#pragma once
// The program's two number formats and the conversions between numbers and
// text that use them. What the user types or reads uses the user's locale
// separators (UserNumberFormat); exchange formats that need a full stop (hatch
// patterns, number codes inside DXF texts) use FixedNumberFormat.
#include <QString>
#include <initializer_list>

#include "platform/errors.h"

/// Decimal and thousands separators of a number format.
struct tNumberFormat {
    QString decimalSeparator;
    QString thousandsSeparator;
};

/// The separators of the user's locale (the default QLocale, followed when it
/// changes; the last one's separators are kept per thread).
tNumberFormat UserNumberFormat();
/// The program speaks Czech (Slovak when its language is Slovak, aSlovensky)
/// whatever the system's locale is: the default QLocale becomes that one, so
/// every number the program shows or prints is written "35 152,00" and dates
/// and currency follow it. Called once at start.
void NastavFormatCiselProgramu(bool aSlovensky);
/// "." as decimal and a space as thousands separator, made once.
const tNumberFormat& FixedNumberFormat();

/// A text that is not a number where one was required.
class tConversionError : public tQuvError {
public:
    using tQuvError::tQuvError;
};

/// Reads a real number: optional sign, digits with the format's decimal
/// separator, optional exponent; surrounding blanks are allowed, thousands
/// separators are not. Throws tConversionError for anything else.
double StrToFloat(const QString& text, const tNumberFormat& format);
/// The same without throwing; false for a malformed text.
bool TryStrToFloat(const QString& text, const tNumberFormat& format, double& value);

/// Trimmed text in the user's format; empty gives 0; malformed throws.
double StrToFloatTrimmed(const QString& text);
/// Reader of the hatch and line-type definition files: trimmed, every space
/// deleted, every "." taken as the user's decimal separator; empty gives 0;
/// malformed throws.
double StrToFloatDotOrComma(const QString& text);

/// The general form of a real number with up to 15 significant digits and no
/// trailing zeros ("0" for zero): fixed notation while the integer part has
/// at most 15 digits and the value is at least 0.00001, otherwise scientific
/// ("1.5E20", "1E-6").
QString FloatToStr(double value, const tNumberFormat& format);
/// FloatToStr in the user's format.
QString FloatToStr(double value);

/// Formats one real value with a format text in the user's format ("%.7f",
/// "x=%8.3f m"; conversions f, e, g, n with optional width, "-" and
/// precision; "%%" is a percent sign), then deletes every thousands
/// separator and turns the decimal separator into ".". A conversion the
/// formatter does not know throws tConversionError.
QString FormatWithDot(const QString& format, double value);
/// The same formatting in a given number format, separators kept.
QString FormatFloatValue(const QString& format, double value, const tNumberFormat& numberFormat);
/// A text with several numbers for the user ("plocha %.2f m², obvod %.2f m"):
/// each conversion (f, e, g, n as in FormatFloatValue, d for a whole number)
/// takes the next value, in the user's number format.
QString FormatCisla(const QString& format, std::initializer_list<double> values);
