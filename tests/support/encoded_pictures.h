#pragma once
// Small encoded pictures for tests of picture content: one colour, a size,
// optionally a resolution, in a format the image writers know.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

inline QByteArray ZakodovanyObrazek(int w, int h, QColor c, const char* format = "PNG", int teckyNaMetr = 0) {
    QImage i(w, h, QImage::Format_ARGB32);
    i.fill(c);
    if (teckyNaMetr > 0) {
        i.setDotsPerMeterX(teckyNaMetr);
        i.setDotsPerMeterY(teckyNaMetr);
    }
    QByteArray a;
    QBuffer b(&a);
    b.open(QIODevice::WriteOnly);
    i.save(&b, format);
    return a;
}
