// The settings store, run against the QSettings store and the in-memory fake
// alike: typed values read back as written (the INI file keeps no types, so
// integers must survive as text), wrong or missing values read as nothing, a
// leading "SOFTWARE\QUV\" names the same key, value names may hold slashes
// without making keys, keys exist while anything is below them, and deleting
// a key takes exactly its own subtree. The user's store lives under
// XDG_CONFIG_HOME, which the test run makes private.
#include <QDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/qt/qt_settings_store.h"
#include "support/fake_settings_store.h"
#include "support/test_environment.h"

namespace {

// Runs one set of checks on both the QSettings store and the in-memory fake, so that a difference
// between them fails under the name of the store concerned. The fixture removes the store file and
// then builds a fresh store for each test, which speaks to it through tSettingsStore alone. The
// plain tests at the end cover what belongs to one store only: the INI file outliving its object,
// the default path, and refused writes. The installed fake is shared by the process, so its test
// resets it before and after use.
struct tStoreKind {
    const char* name;
    // A factory and not a ready store, because the table is built at program start, while the
    // store file's path is to be asked for only when a test runs.
    std::function<std::unique_ptr<tSettingsStore>()> make;
};

QString StoreFile() { return tTestEnvironment::Home() + QStringLiteral("/settings_store_test.conf"); }

class SettingsStores : public testing::TestWithParam<tStoreKind> {
protected:
    void SetUp() override {
        // The file must go before the store is made. Keys left by an earlier test would break
        // checks such as the one that "RecentFiles" does not exist yet.
        QFile::remove(StoreFile());
        fStore = GetParam().make();
    }
    std::unique_ptr<tSettingsStore> fStore;
};

}  // namespace

TEST_P(SettingsStores, TypedValuesReadBackAsWritten) {
    tSettingsStore& s = *fStore;
    s.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Left"), -120);
    s.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Max"), INT32_MAX);
    s.WriteBool(QStringLiteral("WelcomeScreen"), QStringLiteral("Enabled"), false);
    s.WriteString(QStringLiteral("RecentFiles"), QStringLiteral("File1"), QStringLiteral("/home/a/Zahrada č. 1.prj"));
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(s.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Left")), -120);
    EXPECT_EQ(s.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Max")), INT32_MAX);
    EXPECT_EQ(s.ReadBool(QStringLiteral("WelcomeScreen"), QStringLiteral("Enabled")), false);
    // The same value may be read as another type: a false reads as the integer 0, and further down
    // the integer -120 reads as the text "-120".
    EXPECT_EQ(s.ReadInteger(QStringLiteral("WelcomeScreen"), QStringLiteral("Enabled")), 0);  // stored as 0
    EXPECT_EQ(s.ReadString(QStringLiteral("RecentFiles"), QStringLiteral("File1")),
              QStringLiteral("/home/a/Zahrada č. 1.prj"));
    EXPECT_EQ(s.ReadString(QStringLiteral("MainForm"), QStringLiteral("Left")), QStringLiteral("-120"));
}

TEST_P(SettingsStores, MissingAndWrongValuesReadAsNothing) {
    tSettingsStore& s = *fStore;
    s.WriteString(QStringLiteral("RecentFiles"), QStringLiteral("Count"), QStringLiteral("abc"));
    // Above INT32_MAX, which is 2147483647, so it must read as nothing and not as a wrapped
    // number.
    s.WriteString(QStringLiteral("RecentFiles"), QStringLiteral("Big"), QStringLiteral("3000000000"));
    s.WriteString(QStringLiteral("RecentFiles"), QStringLiteral("Seven"), QStringLiteral(" 7 "));
    s.WriteString(QStringLiteral("RecentFiles"), QStringLiteral("Word"), QStringLiteral("true"));
    // EXPECT_FALSE asks here whether there is a value at all, which is not the same as a stored 0.
    EXPECT_FALSE(s.ReadInteger(QStringLiteral("RecentFiles"), QStringLiteral("Count")));
    EXPECT_FALSE(s.ReadBool(QStringLiteral("RecentFiles"), QStringLiteral("Count")));
    EXPECT_FALSE(s.ReadInteger(QStringLiteral("RecentFiles"), QStringLiteral("Big")));
    // Spaces around the digits are ignored, and as a bool a number other than 0 such as 7 is true.
    EXPECT_EQ(s.ReadInteger(QStringLiteral("RecentFiles"), QStringLiteral("Seven")), 7);
    EXPECT_EQ(s.ReadBool(QStringLiteral("RecentFiles"), QStringLiteral("Seven")), true);
    EXPECT_EQ(s.ReadBool(QStringLiteral("RecentFiles"), QStringLiteral("Word")), true);
    EXPECT_FALSE(s.ReadString(QStringLiteral("RecentFiles"), QStringLiteral("File9")));
    EXPECT_FALSE(s.ReadInteger(QStringLiteral("NoSuchKey"), QStringLiteral("Count")));
    EXPECT_FALSE(s.ValueExists(QStringLiteral("RecentFiles"), QStringLiteral("File9")));
}

TEST_P(SettingsStores, TheRegistryRootPrefixNamesTheSameKey) {
    tSettingsStore& s = *fStore;
    s.WriteString(QStringLiteral("SOFTWARE\\QUV\\Camera"), QStringLiteral("Device"), QStringLiteral("/dev/video0"));
    EXPECT_EQ(s.ReadString(QStringLiteral("Camera"), QStringLiteral("Device")), QStringLiteral("/dev/video0"));
    // The prefix is found in any letter case and with either slash, and a slash at the end of the
    // key does not matter.
    EXPECT_EQ(s.ReadString(QStringLiteral("Software/Quv/Camera/"), QStringLiteral("Device")),
              QStringLiteral("/dev/video0"));
    // Separators at the start and doubled ones vanish: what is left after the prefix is "A" and
    // "B", joined by one slash.
    EXPECT_EQ(tSettingsStore::NormalisedKey(QStringLiteral("\\SOFTWARE\\QUV\\A\\\\B")), QStringLiteral("A/B"));
    // The prefix goes only as a whole. With another second part "SOFTWARE" stays, and just the
    // separator changes.
    EXPECT_EQ(tSettingsStore::NormalisedKey(QStringLiteral("SOFTWARE\\Other")), QStringLiteral("SOFTWARE/Other"));
}

TEST_P(SettingsStores, ValueNamesMayHoldSlashesWithoutMakingKeys) {
    tSettingsStore& s = *fStore;
    // The name holds both slashes and a literal "%2F". A store that escapes slashes with percent
    // signs must escape the percent sign too, or this part would come back as a slash.
    const QString name = QStringLiteral("/opt/florvane/bin/quv\\x%2F");
    s.WriteString(QStringLiteral("Language"), name, QStringLiteral("SK"));
    // This name is the beginning of the one above. If slashes made keys, "opt" would have to be a
    // value and a key at once.
    s.WriteString(QStringLiteral("Language"), QStringLiteral("/opt"), QStringLiteral("other"));
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(s.ReadString(QStringLiteral("Language"), name), QStringLiteral("SK"));
    EXPECT_EQ(s.ReadString(QStringLiteral("Language"), QStringLiteral("/opt")), QStringLiteral("other"));
    EXPECT_FALSE(s.KeyExists(QStringLiteral("Language/opt")));
}

TEST_P(SettingsStores, KeysExistWhileAnythingIsBelowAndDeleteTakesTheirSubtree) {
    tSettingsStore& s = *fStore;
    EXPECT_FALSE(s.KeyExists(QStringLiteral("RecentFiles")));
    s.WriteInteger(QStringLiteral("RecentFiles"), QStringLiteral("Count"), 1);
    s.WriteInteger(QStringLiteral("RecentFiles\\Sub"), QStringLiteral("X"), 1);
    // Begins with the same letters as "RecentFiles" but is a key beside it. Comparing keys as bare
    // text, without the separator, would delete it together with "RecentFiles".
    s.WriteInteger(QStringLiteral("RecentFilesOld"), QStringLiteral("Count"), 2);
    s.WriteInteger(QStringLiteral("Deep\\Inner"), QStringLiteral("X"), 3);
    EXPECT_TRUE(s.KeyExists(QStringLiteral("RecentFiles")));
    EXPECT_TRUE(s.KeyExists(QStringLiteral("Deep")));
    EXPECT_FALSE(s.KeyExists(QStringLiteral("Recent")));

    // The only value below "Deep" goes, and "Deep" with it, as no empty key is kept.
    s.DeleteValue(QStringLiteral("Deep\\Inner"), QStringLiteral("X"));
    EXPECT_FALSE(s.KeyExists(QStringLiteral("Deep")));
    s.DeleteKey(QStringLiteral("SOFTWARE\\QUV\\RecentFiles"));
    EXPECT_FALSE(s.KeyExists(QStringLiteral("RecentFiles")));
    EXPECT_FALSE(s.ValueExists(QStringLiteral("RecentFiles\\Sub"), QStringLiteral("X")));
    EXPECT_EQ(s.ReadInteger(QStringLiteral("RecentFilesOld"), QStringLiteral("Count")), 2);
    s.DeleteKey(QStringLiteral("SOFTWARE\\QUV"));  // the root itself is never deleted
    EXPECT_TRUE(s.KeyExists(QStringLiteral("RecentFilesOld")));
}

const tStoreKind kStores[] = {
    {"QSettings", [] { return std::make_unique<tQtSettingsStore>(StoreFile()); }},
    {"Memory", [] { return std::make_unique<tFakeSettingsStore>(); }},
};
// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsStores, testing::ValuesIn(kStores),
                         [](const testing::TestParamInfo<tStoreKind>& info) { return std::string(info.param.name); });

TEST(QtSettingsStore, ValuesSurviveReopeningTheFile) {
    // Texts that the INI syntax treats specially must come back as written.
    const QStringList texts{QStringLiteral("/home/a/b, c.prj"), QStringLiteral(" padded "),
                            QStringLiteral("a;b=c"), QStringLiteral("@Variant(x)"), QStringLiteral("\"\\n\""),
                            QString(), QStringLiteral("řádek 1\nřádek 2")};
    QFile::remove(StoreFile());
    {
        // The inner block ends this store before the second one opens the file. Flush is not
        // called, so the values must be written at the latest when the object is destroyed.
        tQtSettingsStore s(StoreFile());
        s.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Width"), 1024);
        s.WriteBool(QStringLiteral("MainForm"), QStringLiteral("Maximized"), true);
        for (int i = 0; i < texts.size(); ++i)
            s.WriteString(QStringLiteral("RecentFiles"), QStringLiteral("File%1").arg(i + 1), texts[i]);
    }
    tQtSettingsStore s(StoreFile());
    EXPECT_EQ(s.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Width")), 1024);
    EXPECT_EQ(s.ReadBool(QStringLiteral("MainForm"), QStringLiteral("Maximized")), true);
    // The numbering starts at 1, so texts[0] is "File1" and texts[6] is "File7". The null string
    // must come back as a value that is present and empty, not as a missing one.
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(s.ReadString(QStringLiteral("RecentFiles"), QStringLiteral("File%1").arg(i + 1)), texts[i]);
}

TEST(QtSettingsStore, TheUsersStoreIsUnderTheConfigFolder) {
    tQtSettingsStore s;
    // With no path given, the store picks its place below the home folder, which is private to the
    // test run.
    EXPECT_EQ(s.FileName(), tTestEnvironment::Home() + QStringLiteral("/.config/QUV/Florvane.ini"));
}

TEST(FakeSettingsStore, RefusedWritesChangeNothing) {
    FakeSettings().Reset();
    // Makes sure that calls through SettingsStore() land in the fake; otherwise the refusal set
    // below would have no effect on them.
    EXPECT_EQ(&SettingsStore(), static_cast<tSettingsStore*>(&FakeSettings()));
    SettingsStore().WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Top"), 5);
    FakeSettings().fRefuseWrites = true;
    SettingsStore().WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Top"), 6);
    SettingsStore().DeleteKey(QStringLiteral("MainForm"));
    // A refused write or delete reports nothing itself. Flush is where the caller learns of it,
    // and the value stays 5, neither 6 nor missing.
    EXPECT_FALSE(SettingsStore().Flush());
    EXPECT_EQ(SettingsStore().ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Top")), 5);
    FakeSettings().Reset();
}
