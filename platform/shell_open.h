#pragma once
// Opening an address with the desktop's default handler (a web page in the
// browser, a mail to write, a local file in its program). Only http, https,
// mailto and local files are opened; any other scheme is refused, so an
// address that came from a file or a server cannot start a program.
#include <QUrl>

/// The service; one instance may be installed at start-up or by a test.
class tShellOpen {
public:
    virtual ~tShellOpen() = default;
    /// Opens an address already checked by ShellOpen; true when it opened.
    virtual bool Open(const QUrl& url) = 0;
};

/// Installs the service (not owned); nullptr puts the desktop default back.
void SetShellOpen(tShellOpen* service);

/// True for the schemes ShellOpen hands on.
bool IsShellOpenAllowed(const QUrl& url);
/// Opens the address; false when it is refused or cannot be opened.
bool ShellOpen(const QUrl& url);
