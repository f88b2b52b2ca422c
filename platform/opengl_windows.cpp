/*
 * Decides whether windows drawn with OpenGL can be opened, asking the cheap questions first and
 * creating a trial context last.
 */
#include "platform/opengl_windows.h"

#include <QGuiApplication>
#include <QOpenGLContext>

bool PlatformaBezOkenOpenGL(const QString& aJmenoPlatformy) {
    const QString jmeno = aJmenoPlatformy.toLower();
    return jmeno.isEmpty() || jmeno == QLatin1String("offscreen") || jmeno == QLatin1String("minimal") ||
           jmeno == QLatin1String("vnc") || jmeno == QLatin1String("linuxfb");
}

bool OknaOpenGLMozna() {
    // These early refusals come before the static below, so a call made without a GUI application
    // does not fix the answer for later ones.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    if (PlatformaBezOkenOpenGL(QGuiApplication::platformName())) return false;
    // once known, the answer holds for the run
    static const bool kontext = [] {
        QOpenGLContext zkouska;
        return zkouska.create();
    }();
    return kontext;
}

QString ZpravaOknaOpenGLNelze() {
    return QStringLiteral("Okno 3D pohledu nelze otevřít: zobrazení nepodporuje okna kreslená pomocí OpenGL.");
}
