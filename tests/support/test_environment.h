#pragma once
// Gives a test run private HOME and XDG folders (settings, data and the
// single-instance name never touch the user's own) and installs the fakes
// (FakeUser, FakeShellOpen, FakeDispatcher, FakeClock, FakeSettings,
// FakeClipboard), which are reset before every test. Create it after
// testing::InitGoogleTest and before the application object.
#include <QString>
#include <QTemporaryDir>

#include "support/qt_printers.h"

class tTestEnvironment {
public:
    tTestEnvironment();
    ~tTestEnvironment();
    /// The private home folder of this run.
    static QString Home();

private:
    QTemporaryDir fDir;
};

/// Path of a fixture under tests/data.
QString TestDataPath(const QString& relative);
/// Path below the build tree's base folder (bin/, Data/, Textury/ ...).
QString BuildBasePath(const QString& relative);
