/*
 * Installs the caller's translator only after a successful load; the application keeps just the
 * pointer, so the object must outlive its use.
 */
#include "shell/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool NactiPrekladyQt(int aJazykSestavy, QTranslator& aPreklad) {
    const QString soubor = aJazykSestavy == 1 ? QStringLiteral("qtbase_sk") : QStringLiteral("qtbase_cs");
    if (!aPreklad.load(soubor, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    QCoreApplication::installTranslator(&aPreklad);
    return true;
}
