#pragma once
// Whether the display can show OpenGL windows. A platform that composes its
// windows in memory (offscreen, minimal) may still create an OpenGL context,
// yet flushing an OpenGL widget through its backing store fails there.
#include <QString>

/// True when windows that draw with OpenGL can be shown on this display: a
/// GUI application runs on a platform that composes OpenGL windows, and an
/// OpenGL context can be created.
bool OknaOpenGLMozna();
/// True for the names of platforms that cannot show OpenGL windows.
bool PlatformaBezOkenOpenGL(const QString& aJmenoPlatformy);
/// The message a command that would open an OpenGL window gives instead.
QString ZpravaOknaOpenGLNelze();
