// Web map links: coordinates go with a full stop whatever the locale, in the
// fixed precision and order; a zero coordinate opens the bare base
// address; the address is handed to the desktop's shell-open service.
#include <gtest/gtest.h>

#include "core/web_map_links.h"
#include "support/fake_shell_open.h"
#include "support/locale_guard.h"

TEST(WebMapLinks, Addresses) {
    tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    EXPECT_EQ(WebMapQueryAddress(49.5, -16.25), WebMapQueryBase() + "maps?q=N+49.50000000+E+-16.25000000");
    EXPECT_EQ(WebMapXYAddress(49.5, 16.25),
              WebMapXYBase() + "?x=16.2500000&y=49.5000000&z=15&q=49.5000000N%2C%2016.2500000E");
    EXPECT_EQ(WebMapQueryAddress(0, 16.25), WebMapQueryBase());
    EXPECT_EQ(WebMapXYAddress(49.5, 0), WebMapXYBase());
}

TEST(WebMapLinks, OpenedThroughTheShell) {
    FakeShellOpen().Reset();
    OpenWebMapXY(49.5, 16.25);
    OpenWebMapQuery(0, 0);
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 2);
    EXPECT_EQ(FakeShellOpen().fOpened[0].query(QUrl::FullyEncoded),
              QStringLiteral("x=16.2500000&y=49.5000000&z=15&q=49.5000000N%2C%2016.2500000E"));
    EXPECT_EQ(FakeShellOpen().fOpened[1].toString(), WebMapQueryBase());
    FakeShellOpen().Reset();
}
