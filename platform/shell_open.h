#pragma once
// Opening files, folders, web links and mail addresses with the desktop's own
// handler. Only http, https and mailto links and local files or folders are
// opened; anything else is refused, so a link taken from a project or a data
// file cannot reach any other handler the desktop knows.
#include <QString>
#include <QUrl>

/// The desktop's open verb. The Qt implementation hands the URL to
/// QDesktopServices; tests install a fake that records the URLs.
class tShellOpen {
public:
    virtual ~tShellOpen() = default;
    /// Opens a URL that ShellOpenUrl has accepted; false when the desktop
    /// could not open it.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

/// Installs the service (not owned); nullptr puts the headless default back,
/// which opens nothing and answers false.
void SetShellOpen(tShellOpen* services);
tShellOpen& ShellOpener();

/// What ShellOpen would open for target: an http, https or mailto link as
/// given; a local path or file URL (no host) of an existing file or folder as
/// a file URL; an empty URL for anything else.
QUrl ShellOpenUrl(const QString& target);

/// Opens target with the desktop's handler; false when it is refused or the
/// desktop cannot open it.
bool ShellOpen(const QString& target);
