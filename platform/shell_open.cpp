#include "platform/shell_open.h"

#include <QDesktopServices>

namespace {

class tDesktopShellOpen final : public tShellOpen {
public:
    bool Open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

tDesktopShellOpen gDesktop;
tShellOpen* gService = nullptr;

}  // namespace

void SetShellOpen(tShellOpen* service) { gService = service; }

bool IsShellOpenAllowed(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") || url.isLocalFile();
}

bool ShellOpen(const QUrl& url) {
    if (!IsShellOpenAllowed(url)) return false;
    return (gService ? *gService : static_cast<tShellOpen&>(gDesktop)).Open(url);
}
