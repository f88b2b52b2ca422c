/*
 * Points HOME and the XDG variables at a temporary folder, then installs one set of global fakes
 * as the platform services. The fakes live as long as the process: the accessors, the installed
 * services and the listener that resets them before a test all refer to the same objects. The
 * variables are set before the services go in, so code started afterwards finds the private
 * folders.
 */
#include "support/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

#include "platform/platform_services.h"

#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_main_thread_dispatcher.h"
#include "support/fake_settings_store.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"

namespace {
tFakeUserInteraction gFakeUser;
tFakeShellOpen gFakeShellOpen;
tFakeMainThreadDispatcher gFakeDispatcher;
tFakeClock gFakeClock;
tFakeSettingsStore gFakeSettings;
tFakeClipboard gFakeClipboard;
QString gHome;

/// Every test starts with fresh fakes: no recorded warnings, no scripted
/// answers left over, empty clipboard and settings, the clock's start date.
class tResetFakes : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        gFakeUser.Reset();
        gFakeShellOpen.Reset();
        gFakeDispatcher.Reset();
        gFakeClock.Reset();
        gFakeSettings.Reset();
        gFakeClipboard.Clear();
    }
};

}  // namespace

tFakeUserInteraction& FakeUser() { return gFakeUser; }
tFakeShellOpen& FakeShellOpen() { return gFakeShellOpen; }
tFakeMainThreadDispatcher& FakeDispatcher() { return gFakeDispatcher; }
tFakeClock& FakeClock() { return gFakeClock; }
tFakeSettingsStore& FakeSettings() { return gFakeSettings; }
tFakeClipboard& FakeClipboard() { return gFakeClipboard; }

tTestEnvironment::tTestEnvironment() : fDir(QDir::tempPath() + QStringLiteral("/florvane-test-XXXXXX")) {
    gHome = fDir.path();
    const QByteArray home = gHome.toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_RUNTIME_DIR", home + "/run");
    QDir().mkpath(gHome + QStringLiteral("/run"));
    // The XDG base directory rules want the runtime folder to be accessible to its owner alone,
    // mode 0700.
    QFile::setPermissions(gHome + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    InstalujSluzbyPlatformy(
        {&gFakeUser, &gFakeShellOpen, &gFakeDispatcher, &gFakeClock, &gFakeSettings, &gFakeClipboard});
    // GoogleTest takes ownership of the listener and deletes it, so the destructor has nothing to
    // free.
    testing::UnitTest::GetInstance()->listeners().Append(new tResetFakes);
}

// The services are taken out first; the temporary folder goes afterwards, when the member fDir is
// destroyed.
tTestEnvironment::~tTestEnvironment() { InstalujSluzbyPlatformy({}); }

QString tTestEnvironment::Home() { return gHome; }
