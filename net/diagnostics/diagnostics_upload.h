#pragma once
// Sending the diagnostics report to the maker's server: a multipart form
// POST of the access token ("QuvAuthorization") and the report ("Soubor",
// "Data.xml") to "/zakaznik/diagnostika.php" on the configured server. The
// server and the token are the user's settings (key "Diagnostika" of the
// settings store) with the program's defaults; the report goes only over
// https, or over plain http to this computer itself (a test server). The
// server and the token are read from the settings at each upload.
#include <QByteArray>
#include <QString>

#include "net/diagnostics/diagnostics_settings.h"

class tInformaceOPocitaci;

/// Sends the report of aInfo (false without one); true when the server
/// accepted it (its answer begins with "1"). A refused address, a network
/// failure or an error status raise tQuvError with a Czech text.
bool OdesliInformace(const tInformaceOPocitaci* aInfo);
/// The same with the report's bytes given.
bool OdesliDiagnostickaData(const QByteArray& aXml);
