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
