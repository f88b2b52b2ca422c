#pragma once
// The pixel formats of the program's OpenGL surfaces and what the driver of
// a context tells about itself. Every surface (the 3D views, the tiled
// renderer, the off-screen object) asks for one of two fixed templates: the
// window template for a surface shown on screen and the bitmap template for
// a picture read back into memory. Both are legacy (compatibility profile)
// contexts, since the 3D drawing uses the fixed-function pipeline.
#include <QString>
#include <QSurfaceFormat>
#include <cstdint>

class tPlatno;
class QOpenGLContext;

/// The pixel format of a surface: the template asked for, then, once a
/// context exists, what the driver gave.
struct tGlPixelFormat {
    bool ProOkno = true;         ///< the window template (else the bitmap template)
    bool DvojityBuffer = false;  ///< double buffered
    bool Softwarove = false;     ///< the software renderer draws
    int32_t BarevneBity = 24;    ///< red + green + blue bits
    int32_t AlfaBity = 0;
    int32_t HloubkoveBity = 32;
    int32_t StencilBity = 8;
};

/// The surface format of a template: the window (proOkno) or the bitmap
/// template, double buffered or not; softwarove records the wish for the
/// software renderer (the driver decides; DescribeGlPixelFormat tells what
/// it chose). pouzityPfd gets the template.
QSurfaceFormat SetupGlPixelFormat(bool proOkno, bool dvojityBuffer, bool softwarove, tGlPixelFormat& pouzityPfd);

/// Describes the format of a created context into pouzityPfd (the template
/// choice and the double-buffer wish stay); with the context current the
/// renderer and the bound framebuffer's bits are read too.
void DescribeGlPixelFormat(const QOpenGLContext& aKontext, tGlPixelFormat& pouzityPfd);

/// True for a renderer text of a software implementation.
bool IsSoftwareGlRenderer(const QString& aRenderer);

/// What the driver of the current context tells about itself.
struct tOpenGlInfo {
    tGlPixelFormat UsedPfd;  ///< stored by the caller
    QString Verze;           ///< the version text
    int32_t VerzeMajor = 0;
    int32_t VerzeMinor = 0;
    QString Vendor;
    QString Renderer;
    QString GlslVerze;       ///< the shading language version text
    QString GlslSeznam;      ///< every supported shading language version, joined by ", "

    /// Writes the vendor facts into the drawing target (nothing for nullptr).
    void ZapisDoPlatna(tPlatno* Kde) const;
};

/// Fills info from the current context; UsedPfd is left as it is.
void GetOpenGlInfo(tOpenGlInfo& info);

/// The current context's version is at least major.minor (a context
/// without integer version queries counts as 1.1).
bool IsGlVersionAtLeast(int32_t major, int32_t minor);
