#pragma once
// The language of the program's texts: a translation module next to the
// program file (its name with the extension replaced by a language code,
// "quv.SK") holds the translated texts as lines "Czech text" TAB
// "translation" (a line break in a text written "\n", a TAB "\t", a
// backslash doubled). The user's choice is kept per user in the settings under
// "SOFTWARE\QUV\Locales", in the value named by the program file's full
// path (an empty code: the built-in Czech texts); it takes effect at the
// next start.
#include <QHash>
#include <QString>
#include <vector>

struct tJazykovyModul {
    QString Kod;    ///< "SK", "DE" ... (the module's extension in upper case)
    QString Nazev;  ///< the language's name for the menu
};

/// The program file the modules and the stored choice belong to (the
/// running program's by default; tests set another).
QString& SouborProgramu();
/// The modules next to the program file, each code once, in code order.
std::vector<tJazykovyModul> NajdiJazykoveModuly(const QString& aProgram);
/// The stored code ("" for the default).
QString UlozenyJazyk(const QString& aProgram);
/// Stores the code for the next start; raises when the settings cannot be written.
void UlozJazyk(const QString& aProgram, const QString& aKod);
/// The translations of the module of aKod; empty for "" or a missing or
/// unreadable module (the built-in texts then stay).
QHash<QString, QString> NactiPreklady(const QString& aProgram, const QString& aKod);
/// The translation of a text; the text itself when the table has none. A
/// text with "&" is looked up as it stands.
QString PrelozText(const QHash<QString, QString>& aPreklady, const QString& aText);
