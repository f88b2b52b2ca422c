#pragma once
// Sending the diagnostics report to the maker's server: a multipart form
// POST of the access token ("QuvAuthorization") and the report ("Soubor",
// "Data.xml") to "/zakaznik/diagnostika.php" on the configured server. The
// server and the token are the user's settings (key "Diagnostika" of the
// settings store) with the program's defaults; the report goes only over
// https, or over plain http to this computer itself (a test server).
#include <QByteArray>
#include <QString>

class tInformaceOPocitaci;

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

/// Sends the report of aInfo (false without one); true when the server
/// accepted it (its answer begins with "1"). A refused address, a network
/// failure or an error status raise tQuvError with a Czech text.
bool OdesliInformace(const tInformaceOPocitaci* aInfo);
/// The same with the report's bytes given.
bool OdesliDiagnostickaData(const QByteArray& aXml);
