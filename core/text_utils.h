#pragma once
// Text helpers without a user interface: tokens, notes in parentheses,
// Czech plural forms of years, natural order, similarity, diacritics and
// file-name cleaning.
#include <QString>
#include <QStringList>

/// count copies of ch; empty when count <= 0.
QString RepeatChar(int count, QChar ch);
/// a when it is not empty, else b.
QString DefaultIfEmpty(const QString& a, const QString& b);
/// The part before the first separator; it and the separator are removed
/// from text. Without a separator the whole text is returned and text emptied.
QString TakeToken(QString& text, QChar separator);
/// The part before the first " (", or the whole text.
QString TextBeforeParenthesis(const QString& text);
/// TextBeforeParenthesis(text), then " (note)" when the note is not empty.
QString SetParenthesisNote(const QString& text, const QString& note);

/// The number with its Czech plural form chosen by its absolute value:
/// "1 rok", "3 roky", "5 let" ("-1 rok", "0 let").
QString FormatYears(int16_t n);
QString YearsText(int32_t n);
/// "Ano" or "Ne".
QString YesNoText(bool flag);
/// The non-empty texts joined with the separator.
QString JoinNonEmpty(const QStringList& texts, const QString& separator);
/// The texts as one line of tab-separated text (no line end): each tab and
/// line break (CR LF, CR, LF) inside a text becomes a space, so a stored
/// text never shifts the columns or starts a row of its own.
QString TabSeparatedLine(const QStringList& cells);

/// Length of the common prefix of both upper-cased texts over the longer
/// length (0..1); two empty texts give 1, one empty text 0.
double PrefixSimilarity(const QString& a, const QString& b);
/// Case-insensitive comparison in natural order: runs of decimal digits
/// compare as numbers (a2 < a10, x7 = x007). Negative, 0 or positive.
int CompareTextNatural(const QString& a, const QString& b);
/// The text in normalisation form D without its combining marks (Mn, Mc).
QString RemoveDiacritics(const QString& text);
/// The text with its first character in lower case.
QString LowerFirstChar(const QString& text);
/// The text without its trailing digits 0-9, then trimmed ("Vrstva 12" -> "Vrstva").
QString StripTrailingNumber(const QString& text);

/// Replaces \ / : * ? " < > | by _ _ - . _ ' _ _ _ respectively.
QString MakeValidFileName(const QString& text);
/// Replaces every character a file name may not hold (codes 0-31 and
/// \ / : * ? " < > |) by an underscore.
QString ReplaceInvalidFileNameChars(const QString& text);
