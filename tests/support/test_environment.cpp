#include "support/test_environment.h"

#include <QDir>

#include "support/fake_main_thread_dispatcher.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"

namespace {
tFakeUserInteraction gFakeUser;
tFakeShellOpen gFakeShellOpen;
tFakeMainThreadDispatcher gFakeDispatcher;
QString gHome;
}  // namespace

tFakeUserInteraction& FakeUser() { return gFakeUser; }
tFakeShellOpen& FakeShellOpen() { return gFakeShellOpen; }
tFakeMainThreadDispatcher& FakeDispatcher() { return gFakeDispatcher; }

tTestEnvironment::tTestEnvironment() : fDir(QDir::tempPath() + QStringLiteral("/florvane-test-XXXXXX")) {
    gHome = fDir.path();
    const QByteArray home = gHome.toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_RUNTIME_DIR", home + "/run");
    QDir().mkpath(gHome + QStringLiteral("/run"));
    QFile::setPermissions(gHome + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SetUserInteraction(&gFakeUser);
    SetShellOpen(&gFakeShellOpen);
    SetMainThreadDispatcher(&gFakeDispatcher);
}

tTestEnvironment::~tTestEnvironment() {
    SetMainThreadDispatcher(nullptr);
    SetShellOpen(nullptr);
    SetUserInteraction(nullptr);
}

QString tTestEnvironment::Home() { return gHome; }

QString TestDataPath(const QString& relative) {
    return QStringLiteral(FLORVANE_TEST_DATA) + QLatin1Char('/') + relative;
}
