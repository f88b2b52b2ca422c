/*
 * Holds the installed download service for WMS fetches, and judges an answer without any state,
 * from the request type in its address and its first bytes.
 */
#include "geodata/wms_downloads.h"

#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {
tSluzba<iStahovaniWms> gStahovani("stahování podkladů WMS");
}

bool iStahovaniWms::StahniSoubor(const QString&, const QString&, QByteArray&, tRezimHttpCache, double, double) {
    ShowNotAvailable();
    return false;
}

iStahovaniWms& StahovaniWms() { return gStahovani(); }
void InstalujStahovaniWms(iStahovaniWms* aSluzba) { gStahovani.Instaluj(aSluzba); }

qint64 NejvetsiOdpovedWms(const QString& aUrl) {
    return aUrl.toUpper().contains(QStringLiteral("REQUEST=GETMAP")) ? qint64(32) << 20 : 0;
}

bool OdpovedWmsLzeUlozit(const QString& aUrl, const QByteArray& aTelo) {
    const QString u = aUrl.toUpper();
    // A RIFF file keeps its length in bytes 4 to 7, so the WEBP mark is compared from byte 8.
    if (u.contains(QStringLiteral("REQUEST=GETMAP")))
        return aTelo.startsWith("\x89PNG\r\n\x1A\n") || aTelo.startsWith("\xFF\xD8\xFF") || aTelo.startsWith("BM") ||
               (aTelo.startsWith("RIFF") && aTelo.mid(8, 4) == "WEBP");
    if (u.contains(QStringLiteral("REQUEST=GETCAPABILITIES"))) {
        QByteArray t = aTelo.left(64);
        if (t.startsWith("\xEF\xBB\xBF")) t = t.mid(3);
        // In UTF-16 a zero byte may precede the "<", so the byte order mark alone decides.
        if (t.startsWith("\xFF\xFE") || t.startsWith("\xFE\xFF")) return true;  // UTF-16
        // An empty or blank answer fails here.
        return t.trimmed().startsWith('<');
    }
    return true;
}
