#include "platform/qt/qt_services.h"

#include "platform/platform_services.h"

tQtServices::tQtServices()
    : fPrevious(InstallPlatformServices({&fUser, &fShellOpen, &fDispatcher, &fClock, &fSettings, &fClipboard})) {}

tQtServices::~tQtServices() {
    fSettings.Flush();
    InstallPlatformServices(fPrevious);
}
