// A ".prj" file opened, then drawn in the 3D views as a window draws it: an
// axonometry and a perspective, each with its passes (ground surfaces,
// bodies, the shadow mask), in an OpenGL context of its own. The
// readers take values that only the 3D drawing meets. Without a display
// (no OpenGL context can be made) the project is only opened.
#include <GL/gl.h>

#include <QRect>
#include <QSize>
#include <QSurfaceFormat>
#include <cstdio>

#include "canvas/gl_context.h"
#include "document/project.h"
#include "fuzz_support.h"
#include "support/project_3d_views.h"

namespace {

constexpr int kStrana = 64;

/// The context all inputs draw in (made once; nullptr when none can be made).
tGlOffscreenSurface* Povrch() {
    static tGlOffscreenSurface* povrch = [] {
        QSurfaceFormat f;
        f.setRenderableType(QSurfaceFormat::OpenGL);
        f.setProfile(QSurfaceFormat::CompatibilityProfile);
        f.setDepthBufferSize(24);
        f.setStencilBufferSize(8);
        auto* p = new tGlOffscreenSurface;  // lives to the end of the run
        if (!p->Create(QSize(kStrana, kStrana), f, nullptr)) {
            std::fprintf(stderr, "project_3d: no OpenGL context (no X display?): the projects are only opened\n");
            delete p;
            return static_cast<tGlOffscreenSurface*>(nullptr);
        }
        return p;
    }();
    return povrch;
}

void Nakresli3D(tProjekt& p) {
    tGlOffscreenSurface* povrch = Povrch();
    if (!povrch || !povrch->MakeCurrent()) return;
    KresliProjektVeDvouPohledech(p, QRect(0, 0, kStrana, kStrana));
    glFinish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInitGl();
    if (auto p = OpenFuzzProject(data, size)) RunReader([&] { Nakresli3D(*p); });
    return 0;
}
