// Test main for model and widget tests: the application object on the offscreen
// platform (set by CTest), so no display is needed.
#include <gtest/gtest.h>
#include "platform/qt/quv_application.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tTestEnvironment env;  // private HOME and XDG folders, fakes installed
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tQuvApplication app(argc, argv);  // the program's own exception boundary
    return RUN_ALL_TESTS();
}
