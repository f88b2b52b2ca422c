// Test main for model and widget tests: a QApplication on the offscreen
// platform (set by CTest), so no display is needed.
#include <QApplication>
#include <gtest/gtest.h>
#include "support/test_environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tTestEnvironment env;  // private HOME and XDG folders, fakes installed
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
