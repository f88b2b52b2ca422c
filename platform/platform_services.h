#pragma once
// All platform services in one record, installed and removed together: by
// the program's tQtServices and by the test run's environment.
class tUserInteraction;
class tShellOpen;
class tMainThreadDispatcher;
class tClock;
class tSettingsStore;
class tClipboard;

/// The services the program reaches through platform/; a null member means
/// that service's headless default.
struct tPlatformServices {
    tUserInteraction* fUser = nullptr;
    tShellOpen* fShellOpen = nullptr;
    tMainThreadDispatcher* fDispatcher = nullptr;
    tClock* fClock = nullptr;
    tSettingsStore* fSettings = nullptr;
    tClipboard* fClipboard = nullptr;
};

/// Installs every service of the record (none is owned) and returns the
/// record installed before, so that a scoped owner can put it back;
/// InstalujSluzbyPlatformy({}) puts all the headless defaults back. Install
/// services only through here, on the main thread, while no worker runs.
tPlatformServices InstalujSluzbyPlatformy(const tPlatformServices& services);
