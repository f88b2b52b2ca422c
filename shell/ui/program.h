#pragma once
// The program's start: the single-instance check, the configuration and
// folders, the main window, the program-wide data, the message loop and the
// way out. Called by main() once the application object and the platform
// services exist.
#include <QStringList>

/// Runs the program with its command line (without the program name) and
/// returns the process's exit code.
/// Command-line switch: install the desktop entry and the ".prj" type for
/// this user, then end.
inline constexpr const char* kPrepinacInstalaceDesktopu = "--install-desktop-entry";

int RunFlorvane(const QString& aSlozkaProgramu, const QStringList& aParametry);
