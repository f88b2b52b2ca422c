#pragma once
// Text comparison in the program's language (Czech, or Slovak when the
// program runs in Slovak), never in the environment's locale, so that sorted
// lists come out the same on every computer.
#include <QLocale>
#include <QString>

class QCollatorSortKey;

/// The language the comparisons follow; Czech until the start-up sets it.
void SetProgramCollationLanguage(QLocale::Language aJazyk);
/// Case-insensitive comparison: negative, 0 or positive.
int CompareTextProgram(const QString& a, const QString& b);
/// The key that orders texts as CompareTextProgram does (for sorting many
/// texts: each key is made once and keys compare cheaply).
QCollatorSortKey SortKeyProgram(const QString& a);
