// Test main for OpenGL tests: they need a real X display (xvfb-run) since the
// offscreen platform has no OpenGL.
#include <QApplication>
#include <QSurfaceFormat>
#include <gtest/gtest.h>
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
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
