// Web map links: coordinates go with a full stop whatever the locale, in the
// specified precision and order; a zero coordinate opens the bare base
// address; only http, https, mailto and local files are handed to the shell.
#include <gtest/gtest.h>

#include <QList>

#include "core/web_map_links.h"
#include "platform/shell_open.h"
#include "support/locale_guard.h"

namespace {

class tRecordingShell final : public tShellOpen {
public:
    QList<QUrl> fOpened;
    bool Open(const QUrl& url) override {
        fOpened << url;
        return true;
    }
};

}  // namespace

TEST(WebMapLinks, Addresses) {
    tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    EXPECT_EQ(WebMapQueryAddress(49.5, -16.25), WebMapQueryBase() + "maps?q=N+49.50000000+E+-16.25000000");
    EXPECT_EQ(WebMapXYAddress(49.5, 16.25),
              WebMapXYBase() + "?x=16.2500000&y=49.5000000&z=15&q=49.5000000N%2C%2016.2500000E");
    EXPECT_EQ(WebMapQueryAddress(0, 16.25), WebMapQueryBase());
    EXPECT_EQ(WebMapXYAddress(49.5, 0), WebMapXYBase());
}

TEST(WebMapLinks, OpenedThroughTheShell) {
    tRecordingShell shell;
    SetShellOpen(&shell);
    OpenWebMapXY(49.5, 16.25);
    OpenWebMapQuery(0, 0);
    SetShellOpen(nullptr);
    ASSERT_EQ(shell.fOpened.size(), 2);
    EXPECT_EQ(shell.fOpened[0].query(QUrl::FullyEncoded), QStringLiteral("x=16.2500000&y=49.5000000&z=15&q=49.5000000N%2C%2016.2500000E"));
    EXPECT_EQ(shell.fOpened[1].toString(), WebMapQueryBase());
}

TEST(ShellOpen, OnlySafeSchemes) {
    tRecordingShell shell;
    SetShellOpen(&shell);
    EXPECT_TRUE(ShellOpen(QUrl(QStringLiteral("https://example.org/a"))));
    EXPECT_TRUE(ShellOpen(QUrl(QStringLiteral("mailto:someone@example.org"))));
    EXPECT_TRUE(ShellOpen(QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf"))));
    EXPECT_FALSE(ShellOpen(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(ShellOpen(QUrl(QStringLiteral("smb://host/share"))));
    EXPECT_FALSE(ShellOpen(QUrl(QStringLiteral("http://"))));
    EXPECT_FALSE(ShellOpen(QUrl(QStringLiteral("relative/path"))));
    SetShellOpen(nullptr);
    EXPECT_EQ(shell.fOpened.size(), 3);
}
