/*
 * Reads the server and the token from the settings store at each call, falling back to the
 * defaults, and builds the upload address from the server.
 */
#include "net/diagnostics/diagnostics_settings.h"

#include <optional>

#include "platform/settings_store.h"

namespace {

// The program's defaults of the two settings.
const QString kVychoziServer = QStringLiteral("https://www.florvane.cz");
const QString kVychoziKlic = QStringLiteral("zahradnipla628diagnostikapocit");

QString Nastaveni(const char16_t* aHodnota, const QString& aVychozi) {
    const std::optional<QString> v = SettingsStore().ReadString(QString::fromUtf16(kKlicDiagnostiky), QString::fromUtf16(aHodnota));
    // A value of blanks alone counts as not set.
    return v && !v->trimmed().isEmpty() ? v->trimmed() : aVychozi;
}

}  // namespace

QString ServerDiagnostiky() {
    QString s = Nastaveni(kHodnotaServerDiagnostiky, kVychoziServer);
    while (s.endsWith(QLatin1Char('/'))) s.chop(1);
    return s;
}

QString PristupovyKlicDiagnostiky() { return Nastaveni(kHodnotaKlicDiagnostiky, kVychoziKlic); }

QString AdresaOdeslaniDiagnostiky() { return ServerDiagnostiky() + QStringLiteral("/zakaznik/diagnostika.php"); }
