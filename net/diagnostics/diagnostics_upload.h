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

class iPrubehPrace;
class tInformaceOPocitaci;

/// What came of an upload.
enum class tVysledekOdeslani {
    Neprijato,  ///< the server took the report but did not accept it
    Prijato,    ///< its answer began with "1"
    Preruseno   ///< the user stopped the upload (through aPrubeh)
};

/// Sends the report of aInfo (Neprijato without one). A refused address, a
/// network failure or an error status raise tQuvError with a Czech text.
/// With aPrubeh, the wait for the server tells it every 50 ms that the
/// work goes on, and a stop asked for there ends the upload at once.
tVysledekOdeslani OdesliInformace(const tInformaceOPocitaci* aInfo, iPrubehPrace* aPrubeh = nullptr);
/// The same with the report's bytes given.
tVysledekOdeslani OdesliDiagnostickaData(const QByteArray& aXml, iPrubehPrace* aPrubeh = nullptr);
