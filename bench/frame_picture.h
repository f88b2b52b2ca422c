#pragma once
// The last frame of a benchmark's scene saved for a look: with
// FLORVANE_BENCH_SNIMKY set to a folder, the current GL framebuffer goes
// there as "<aJmeno>.png".
#include <GL/gl.h>
#include <QDir>
#include <QImage>

inline void UlozSnimekSceny(const char* aJmeno, int aSirka, int aVyska) {
    const QByteArray slozka = qgetenv("FLORVANE_BENCH_SNIMKY");
    if (slozka.isEmpty()) return;
    QImage obr(aSirka, aVyska, QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, aSirka, aVyska, GL_RGBA, GL_UNSIGNED_BYTE, obr.bits());
    obr.mirrored().save(QDir(QString::fromLocal8Bit(slozka)).filePath(QString::fromLatin1(aJmeno) + QStringLiteral(".png")));
}
