#pragma once
// Where the diagnostics report goes and with which access token: the user's
// settings (key "Diagnostika" of the settings store, values "Server" and
// "PristupovyKlic"), the program's defaults where the user has set none.
#include <QString>

/// The settings key and its two values.
inline constexpr char16_t kKlicDiagnostiky[] = u"Diagnostika";
inline constexpr char16_t kHodnotaServerDiagnostiky[] = u"Server";
inline constexpr char16_t kHodnotaKlicDiagnostiky[] = u"PristupovyKlic";

/// The server's address without the path ("https://host[:port]").
QString ServerDiagnostiky();
/// The access token sent with the report.
QString PristupovyKlicDiagnostiky();
/// The full address of the upload.
QString AdresaOdeslaniDiagnostiky();
