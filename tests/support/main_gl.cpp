// Test main for OpenGL tests: they need a real X display (xvfb-run) since the
// offscreen platform has no OpenGL.
#include <QSurfaceFormat>
#include <gtest/gtest.h>
#include "platform/qt/quv_application.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tTestEnvironment env;
    QSurfaceFormat fmt;
    fmt.setProfile(QSurfaceFormat::CompatibilityProfile);
    fmt.setVersion(2, 1);
    fmt.setDepthBufferSize(24);
    fmt.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(fmt);
    tQuvApplication app(argc, argv);  // the program's own exception boundary
    return RUN_ALL_TESTS();
}
