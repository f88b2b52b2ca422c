#pragma once
// The OpenGL context of the computer diagnostics: its own pixel format
// template, a context of the OpenGL version under test (a legacy one, or a
// version 3+ context with its profile and debug flag), and the switch of the
// swap interval, which turns the waiting for the display off so that the
// test animation shows the driver's own pace. Failures raise
// rglOpenGlException with the text the report records.
//
// Our surfaces take their pixel format from the surface format set before
// they are created; the swap interval belongs to that format too, so
// changing it means making the window's surface again with the new format.
#include <QOpenGLContext>
#include <cstdint>
#include <functional>
#include <memory>

#include "canvas/gl_pixel_format.h"
#include "platform/errors.h"

class QSurface;

class rglOpenGlException : public tQuvError {
public:
    using tQuvError::tQuvError;
};

/// Sets the diagnostics' template on the surface (a window or an off-screen
/// surface not yet created): RGBA, 24 colour and 24 depth bits, no stencil,
/// double buffered when asked; the driver gives the closest format with at
/// least those bits. pfd describes the template. Returns the number of
/// formats the surface can take: the one the template resolves to.
/// No surface: "ChoosePixelFormat failed."; a surface already made with
/// another format: "SetPixelFormat failed.".
int32_t rglSetPixelFormat(QSurface* dc, bool aDoubleBuffer, tGlPixelFormat& pfd);
/// The same with a descriptor of its own.
int32_t rglSetPixelFormatDefault(QSurface* dc, bool aDoubleBuffer);

/// A context on dc (made when it is not yet), current on dc on return.
/// aMajor <= 2: a legacy context (the driver's compatibility version).
/// Otherwise a context of at least aMajor.aMinor with the core or the
/// compatibility profile and, with aDebug, the debug flag; a driver that
/// gives no version 3+ context at all raises the "no OpenGL 3+ context
/// support" error, one that cannot give this version "Could not create
/// OpenGL x.y context.". On a failure no context is current.
std::unique_ptr<QOpenGLContext> rglCreateContext(QSurface* dc, int32_t aMajor, int32_t aMinor,
                                                 QOpenGLContext* aShare, bool aCompatibility, bool aDebug);

/// Sets the swap interval of the surface the entry was looked up for (0: no
/// waiting for the display); false when that cannot be done.
using tSwapIntervalExt = std::function<bool(int32_t aInterval)>;
/// The entry LoadWglSwapIntervalExt keeps; empty when there is none.
extern tSwapIntervalExt SwapIntervalExt;
/// Looks the entry up for the current context: it exists when the context
/// is current on a window (an off-screen surface is never shown, so it has
/// no display to wait for). Empty without a current context.
void LoadWglSwapIntervalExt();
