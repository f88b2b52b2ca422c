#pragma once
// Installs the Qt implementations of the platform services for the lifetime
// of the object, then puts back what was installed before; the program's
// main creates one right after the application object and keeps it until
// the event loop has ended. Workers must have stopped before it goes.
#include "platform/platform_services.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/geoclue_location.h"
#include "platform/qt/qt_main_thread_dispatcher.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_shell_open.h"
#include "platform/qt/qt_user_interaction.h"

class tQtServices {
public:
    tQtServices();
    ~tQtServices();
    tQtServices(const tQtServices&) = delete;
    tQtServices& operator=(const tQtServices&) = delete;

private:
    tQtUserInteraction fUser;
    tQtShellOpen fShellOpen;
    tQtMainThreadDispatcher fDispatcher;
    tQtClock fClock;
    tQtSettingsStore fSettings;
    tQtClipboard fClipboard;
    tGeoClueZdroj fPoloha;
    tPlatformServices fPrevious;  // declared last: installed once the services exist
};
