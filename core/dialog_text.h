#pragma once
// Text helpers of dialogs and definition files: splitting off tokens,
// dropping diacritics, and the length unit at the end of a label.
#include <QString>

/// The part of text before the first separator; that part and the
/// separator are removed from text. Without a separator the whole text is
/// returned and text becomes empty.
QString TakeToken(QString& text, QChar separator);

/// The text without diacritics: decomposed (normalisation form D) and every
/// combining mark dropped, so a precomposed letter becomes its base letter.
QString RemoveDiacritics(const QString& text);

/// A label's caption ending with the length unit: a trailing ":" and a
/// trailing "[...]" group (with the blanks before them) are removed, then
/// " [mm]" or " [m]" is appended (without the space when nothing is left)
/// and the ":" again when there was one.
QString LabelWithLengthUnit(const QString& caption, bool millimetres);
