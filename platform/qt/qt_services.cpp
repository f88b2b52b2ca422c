/*
 * Installs its own members as the platform services; on destruction it saves the settings and
 * withdraws the services while those members still exist.
 */
#include "platform/qt/qt_services.h"

#include "platform/location_source.h"
#include "platform/platform_services.h"

tQtServices::tQtServices()
    : fPrevious(InstalujSluzbyPlatformy({&fUser, &fShellOpen, &fDispatcher, &fClock, &fSettings, &fClipboard})) {
    SetZdrojPolohy(&fPoloha);
}

tQtServices::~tQtServices() {
    fSettings.Flush();
    SetZdrojPolohy(nullptr);
    InstalujSluzbyPlatformy(fPrevious);
}
