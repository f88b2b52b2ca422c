// Recent files: the most recent first, one entry per file whatever its
// letter case, at most the maximum kept and read ("Count" above the maximum
// reads the maximum), written as "Count" and "File1".. under the settings
// key; the menu items show "&n. name" enabled and "&n. -" disabled beyond
// the list; a name with Czech letters, spaces and "&" shows as it is and
// is kept as it is.
#include <QAction>
#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "shell/recent_files.h"
#include "support/fake_settings_store.h"

namespace {

TEST(RecentFiles, InsertSaveAndLoad) {
    QAction m[5];
    std::vector<QAction*> menu = {&m[0], &m[1], &m[2], &m[3], &m[4]};
    tRecentFiles r(kKlicPoslednichSouboru, 9, menu);
    r.Load();
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(m[0].text(), "&1. -");
    EXPECT_FALSE(m[0].isEnabled());
    r.InsertFile("/p/A.prj");
    r.InsertFile("/p/B.prj");
    r.InsertFile("/p/a.prj");
    EXPECT_EQ(r, QStringList({"/p/a.prj", "/p/B.prj"}));
    EXPECT_EQ(m[1].text(), "&2. /p/B.prj");
    EXPECT_TRUE(m[1].isEnabled());
    EXPECT_EQ(m[2].text(), "&3. -");
    EXPECT_FALSE(m[2].isEnabled());
    for (int i = 0; i < 10; ++i) r.InsertFile(QStringLiteral("/p/%1.prj").arg(i));
    EXPECT_EQ(r.size(), 9);
    EXPECT_EQ(r.first(), "/p/9.prj");
    EXPECT_EQ(m[4].text(), "&5. /p/5.prj");
    r.Save();
    EXPECT_EQ(SettingsStore().ReadInteger("SOFTWARE\\QUV\\RecentFiles", "Count"), 9);
    EXPECT_EQ(SettingsStore().ReadString("RecentFiles", "File1"), "/p/9.prj");

    tRecentFiles uvod(kKlicPoslednichSouboru, 5);
    uvod.Load();
    EXPECT_EQ(uvod, r.mid(0, 5));
}

TEST(RecentFiles, ANameShowsAsItIs) {
    QAction m[2];
    tRecentFiles r(kKlicPoslednichSouboru, 9, {&m[0], &m[1]});
    const QString soubor = QString::fromUtf8("/p/Zahrada & dům u řeky.prj");
    r.InsertFile(soubor);
    EXPECT_EQ(m[0].text(), QString::fromUtf8("&1. /p/Zahrada && dům u řeky.prj"));
    EXPECT_EQ(r.first(), soubor);  // the list keeps the name itself
    r.Save();
    tRecentFiles zpet(kKlicPoslednichSouboru, 9);
    zpet.Load();
    EXPECT_EQ(zpet.first(), soubor);
}

TEST(RecentFiles, ACountAboveTheMaximumReadsTheMaximum) {
    SettingsStore().WriteInteger("RecentFiles", "Count", 20);
    for (int i = 1; i <= 20; ++i) SettingsStore().WriteString("RecentFiles", QStringLiteral("File%1").arg(i), QString::number(i));
    SettingsStore().DeleteValue("RecentFiles", "File3");
    tRecentFiles r(kKlicPoslednichSouboru, 9);
    r.Load();
    ASSERT_EQ(r.size(), 9);
    EXPECT_EQ(r[2], "");  // a missing value is an empty entry
    EXPECT_EQ(r[8], "9");
}

}  // namespace
