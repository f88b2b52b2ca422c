#include "elements/annotation/metafile_conversion.h"

#include <emf2svg.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int32_t CtiInt32(const QByteArray& d, int at) {
    int32_t v = 0;
    std::memcpy(&v, d.constData() + at, 4);
    return v;
}

/// Encodes and measures through the counting stream.
QByteArray Zakoduj(const QImage& img, const char* format, int kvalita) {
    QByteArray out;
    QBuffer b(&out);
    if (img.isNull() || !b.open(QIODevice::WriteOnly)) return {};
    QImageWriter w(&b, format);
    w.setQuality(kvalita);
    if (!w.write(img)) return {};
    return out;
}

}  // namespace

void tNullStream::Write(const void*, int64_t n) {
    if (n <= 0) return;
    fPozice += n;
    fVelikost = std::max(fVelikost, fPozice);
}

void tNullStream::SetSize(int64_t n) {
    fVelikost = std::max<int64_t>(0, n);
    fPozice = std::min(fPozice, fVelikost);
}

int64_t tNullStream::Seek(int64_t offset, tPocatek origin) {
    switch (origin) {
        case tPocatek::Zacatek: fPozice = std::clamp<int64_t>(offset, 0, fVelikost); break;
        case tPocatek::Aktualni: fPozice = std::max<int64_t>(0, fPozice + offset); break;
        case tPocatek::Konec: fPozice = std::max<int64_t>(0, fVelikost + offset); break;
    }
    return fPozice;
}

std::optional<tMetafile> tMetafile::ZBajtu(const QByteArray& aData) {
    // EMR_HEADER: type 1, size, bounds (4 x Int32, device pixels), frame
    // (4 x Int32, hundredths of a mm), signature " EMF".
    if (aData.size() < 88 || CtiInt32(aData, 0) != 1 || CtiInt32(aData, 40) != 0x464D4520) return std::nullopt;
    tMetafile m;
    m.fData = aData;
    m.fSirkaPx = std::max(0, CtiInt32(aData, 16) - CtiInt32(aData, 8) + 1);
    m.fVyskaPx = std::max(0, CtiInt32(aData, 20) - CtiInt32(aData, 12) + 1);
    m.fSirkaSetinyMm = std::max(0, CtiInt32(aData, 32) - CtiInt32(aData, 24));
    m.fVyskaSetinyMm = std::max(0, CtiInt32(aData, 36) - CtiInt32(aData, 28));
    return m;
}

QImage tMetafile::Vykresli(int32_t w, int32_t h) const {
    if (w < 1 || h < 1 || int64_t(w) * h > int64_t(10000) * 10000) return {};
    generatorOptions o{};
    o.nameSpace = const_cast<char*>("svg");
    o.svgDelimiter = true;
    o.imgWidth = w;
    o.imgHeight = h;
    char* svg = nullptr;
    size_t delka = 0;
    QByteArray data = fData;
    const int ok = emf2svg(data.data(), size_t(data.size()), &svg, &delka, &o);
    QByteArray text;
    if (svg) {
        text = QByteArray(svg, qsizetype(delka));
        free(svg);
    }
    if (!ok || text.isEmpty()) return {};
    QBuffer b(&text);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b, "svg");
    r.setScaledSize(QSize(w, h));
    QImage kresba = r.read();
    if (kresba.isNull()) return {};
    QImage vysledek(w, h, QImage::Format_RGB32);
    vysledek.fill(Qt::white);
    QPainter p(&vysledek);
    p.drawImage(QRect(0, 0, w, h), kresba);
    return vysledek;
}

void MetafilePixelSizeAtDpi(const tMetafile& m, double aDpi, int32_t aMaximum, int32_t& w, int32_t& h) {
    w = m.MMWidth() >= 1 && m.Width() >= 1 ? int32_t(std::lround(aDpi * m.MMWidth() / 2540)) : m.Width();
    h = m.MMHeight() >= 1 && m.Height() >= 1 ? int32_t(std::lround(aDpi * m.MMHeight() / 2540)) : m.Height();
    if (aMaximum < 1) return;
    const double k = std::max(double(w) / aMaximum, double(h) / aMaximum);
    if (k > 1) {
        w = std::min(int32_t(std::lround(w / k)), aMaximum);
        h = std::min(int32_t(std::lround(h / k)), aMaximum);
    }
}

void MetafilePixelSizeForMm(const tMetafile& m, double aDpi, double aSirkaMm, double aVyskaMm, int32_t aMaximum,
                            int32_t& w, int32_t& h) {
    w = aSirkaMm > 0 ? int32_t(std::lround(aSirkaMm / 25.4 * aDpi)) : m.Width();
    h = aVyskaMm > 0 ? int32_t(std::lround(aVyskaMm / 25.4 * aDpi)) : m.Height();
    if (aMaximum < 1) return;
    const double k = std::max(double(w) / aMaximum, double(h) / aMaximum);
    if (k > 1) {
        w = std::min(int32_t(std::lround(w / k)), aMaximum);
        h = std::min(int32_t(std::lround(h / k)), aMaximum);
    }
}

QByteArray MetafileToJpeg(const tMetafile& m, int32_t w, int32_t h) { return Zakoduj(m.Vykresli(w, h), "jpeg", 80); }

QByteArray MetafileToPng(const tMetafile& m, int32_t w, int32_t h) { return Zakoduj(m.Vykresli(w, h), "png", 0); }

QByteArray MetafileToSmallestImage(const tMetafile& m, int32_t w, int32_t h) {
    // One rendering, encoded twice; only the smaller encoding is kept.
    const QImage img = m.Vykresli(w, h);
    if (img.isNull()) return {};
    QByteArray jpeg = Zakoduj(img, "jpeg", 80);
    QByteArray png = Zakoduj(img, "png", 0);
    if (!png.isEmpty() && (jpeg.isEmpty() || png.size() < jpeg.size())) return png;
    return jpeg;
}
