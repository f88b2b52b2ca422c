/*
 * Hands each member of a service record to its own setter and remembers the whole record, so that
 * the next install can return it for restoring.
 */
#include "platform/platform_services.h"

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/main_thread_dispatcher.h"
#include "platform/settings_store.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"

namespace {
tPlatformServices gInstalled;
}

tPlatformServices InstalujSluzbyPlatformy(const tPlatformServices& services) {
    SetUserInteraction(services.fUser);
    SetShellOpen(services.fShellOpen);
    SetMainThreadDispatcher(services.fDispatcher);
    SetClock(services.fClock);
    SetSettingsStore(services.fSettings);
    SetClipboard(services.fClipboard);
    // Copied before the overwrite; the first install returns a record of null members.
    const tPlatformServices previous = gInstalled;
    gInstalled = services;
    return previous;
}
