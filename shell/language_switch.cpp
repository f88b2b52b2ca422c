/*
 * Finds the translation modules beside a program file, keeps the user's chosen language in the
 * settings and loads a module into a lookup table. The code stored by UlozJazyk is the one
 * UlozenyJazyk returns and NactiPreklady takes; both the module names and the settings value are
 * derived from the program path, so the same path has to be passed throughout.
 */
#include "shell/language_switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <map>

#include "platform/errors.h"
#include "platform/settings_store.h"

namespace {

const QString kKlicJazyku = QStringLiteral("SOFTWARE\\QUV\\Locales");

// Only the last extension is replaced: "/opt/quv.bin" gives "/opt/quv.", and so does "/opt/quv";
// the language code is appended to that.
QString ZakladModulu(const QString& aProgram) {
    const QFileInfo f(aProgram);
    return f.absoluteDir().filePath(f.completeBaseName() + QLatin1Char('.'));
}

/// The settings value name: the program's full path without the separators
/// the settings would take for sub-keys.
QString JmenoHodnoty(const QString& aProgram) {
    return QFileInfo(aProgram).absoluteFilePath().replace(QLatin1Char('/'), QLatin1Char('|'));
}

/// A text of the module as it is written there: a line break as "\n", a
/// TAB as "\\t", a backslash doubled.
QString BezUnikovychZnaku(const QString& aText) {
    if (!aText.contains(QLatin1Char('\\'))) return aText;
    QString t;
    t.reserve(aText.size());
    // One pass from left to right keeps a doubled backslash apart from what follows: two
    // backslashes and "n" become a backslash and "n", not a line break. A lone backslash at the
    // very end stays, and an unknown escape gives its second character.
    for (qsizetype i = 0; i < aText.size(); ++i) {
        if (aText[i] != QLatin1Char('\\') || i + 1 == aText.size()) {
            t += aText[i];
            continue;
        }
        const QChar z = aText[++i];
        t += z == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : z == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : z == QLatin1Char('r') ? QChar(QLatin1Char('\r')) : z;
    }
    return t;
}

}  // namespace

QString& SouborProgramu() {
    static QString soubor = QCoreApplication::applicationFilePath();
    return soubor;
}

std::vector<tJazykovyModul> NajdiJazykoveModuly(const QString& aProgram) {
    const QString zaklad = ZakladModulu(aProgram);
    // The map keeps one entry per code and returns the codes sorted.
    std::map<QString, tJazykovyModul> nalezene;
    for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (l.language() == QLocale::C) continue;
        const QString jazyk = l.name().section(QLatin1Char('_'), 0, 0).toUpper();
        const QString uzemi = l.name().section(QLatin1Char('_'), 1).toUpper();
        // the neutral language ("SK") and the language of a country ("SK_SK")
        for (const QString& kod : {jazyk, jazyk + QLatin1Char('_') + uzemi}) {
            // The first locale with an existing module names a neutral code; later locales of that
            // language are skipped. The file must carry the upper-case code where the file system
            // tells case apart.
            if (kod.endsWith(QLatin1Char('_')) || nalezene.count(kod) || !QFileInfo::exists(zaklad + kod)) continue;
            QString nazev = l.nativeLanguageName();
            if (!nazev.isEmpty()) nazev[0] = nazev[0].toUpper();
            if (kod.contains(QLatin1Char('_'))) nazev += QStringLiteral(" (%1)").arg(l.nativeTerritoryName());
            nalezene[kod] = {kod, nazev};
        }
    }
    std::vector<tJazykovyModul> v;
    for (auto& [kod, modul] : nalezene) v.push_back(modul);
    return v;
}

QString UlozenyJazyk(const QString& aProgram) {
    return SettingsStore().ReadString(kKlicJazyku, JmenoHodnoty(aProgram)).value_or(QString());
}

void UlozJazyk(const QString& aProgram, const QString& aKod) {
    SettingsStore().WriteString(kKlicJazyku, JmenoHodnoty(aProgram), aKod);
    // WriteString alone does not show whether the choice reached the storage; the flush does, and
    // its failure is raised.
    if (!SettingsStore().Flush()) RaiseError(QString::fromUtf8("Volbu jazyka se nepodařilo uložit do nastavení."));
}

QHash<QString, QString> NactiPreklady(const QString& aProgram, const QString& aKod) {
    QHash<QString, QString> preklady;
    if (aKod.isEmpty()) return preklady;
    QFile f(ZakladModulu(aProgram) + aKod);
    // A module above 16 MiB is treated like a missing one.
    if (!f.open(QIODevice::ReadOnly) || f.size() > (qint64(16) << 20)) return preklady;
    for (const QString& radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (radek.startsWith(QLatin1Char('#'))) continue;
        const qsizetype tab = radek.indexOf(QLatin1Char('\t'));
        // Lines without a TAB or with nothing before it hold no source text.
        if (tab <= 0) continue;
        QString preklad = radek.mid(tab + 1);
        if (preklad.endsWith(QLatin1Char('\r'))) preklad.chop(1);
        // An empty translation is left out, so PrelozText falls back to the source text. When a
        // source text occurs twice, the later line wins.
        if (!preklad.isEmpty()) preklady.insert(BezUnikovychZnaku(radek.left(tab)), BezUnikovychZnaku(preklad));
    }
    return preklady;
}

QString PrelozText(const QHash<QString, QString>& aPreklady, const QString& aText) {
    return aPreklady.value(aText, aText);
}
