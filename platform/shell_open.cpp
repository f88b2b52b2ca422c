/*
 * Decides which targets may be opened and passes the accepted ones to the installed opener.
 * ShellOpen asks ShellOpenUrl for a URL; an empty one means refused and stops there, before the
 * opener is reached. Without an installed opener the headless one reports the URL on stderr and
 * answers false.
 */
#include "platform/shell_open.h"

#include <QFileInfo>
#include <cstdio>

namespace {

class tHeadlessShellOpen final : public tShellOpen {
public:
    bool OpenUrl(const QUrl& url) override {
        std::fprintf(stderr, "Not opened without a desktop: %s\n", qPrintable(url.toString()));
        return false;
    }
};

tHeadlessShellOpen gHeadlessShellOpen;
tShellOpen* gServices = nullptr;

QUrl ExistingLocalFile(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    if (!info.exists()) return {};
    // Made absolute, so a relative path is taken from the working folder at this moment.
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

}  // namespace

void SetShellOpen(tShellOpen* services) { gServices = services; }
tShellOpen& ShellOpener() { return gServices ? *gServices : gHeadlessShellOpen; }

QUrl ShellOpenUrl(const QString& target) {
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty()) return {};
    // A plain path has no scheme; a one-letter scheme would be a drive letter,
    // which is no local path here either, so it is refused below.
    if (trimmed.startsWith(QLatin1Char('/'))) return ExistingLocalFile(trimmed);
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.isValid()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty()) return ExistingLocalFile(trimmed);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.host().isEmpty() ? QUrl() : url;
    if (scheme == QLatin1String("mailto")) return url.path().isEmpty() ? QUrl() : url;
    if (scheme == QLatin1String("file") && url.host().isEmpty()) return ExistingLocalFile(url.toLocalFile());
    // Other schemes, and file URLs naming a host, end here.
    return {};
}

bool ShellOpen(const QString& target) {
    const QUrl url = ShellOpenUrl(target);
    if (url.isEmpty()) return false;
    return ShellOpener().OpenUrl(url);
}
