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
    // (4 x Int32, hundredths of a mm), signature " EMF", version, the bytes
    // of the whole metafile, the record count, the handle count, the
    // description (UTF-16 characters and their offset in the record) and,
    // in the longer headers, the pixel format (its size and offset).
    const int64_t n = aData.size();
    if (n < 88 || CtiInt32(aData, 0) != 1 || CtiInt32(aData, 40) != 0x464D4520) return std::nullopt;
    const int64_t hlavicka = uint32_t(CtiInt32(aData, 4));
    const int64_t celkem = uint32_t(CtiInt32(aData, 48));
    if (hlavicka < 88 || hlavicka % 4 != 0 || hlavicka > n || celkem < hlavicka || celkem > n) return std::nullopt;
    const auto vZaznamu = [hlavicka](int64_t pocet, int64_t offset) {
        return pocet == 0 || (offset >= 88 && offset <= hlavicka && pocet <= (hlavicka - offset));
    };
    if (!vZaznamu(int64_t(uint32_t(CtiInt32(aData, 60))) * 2, uint32_t(CtiInt32(aData, 64)))) return std::nullopt;
    if (hlavicka >= 100 && !vZaznamu(uint32_t(CtiInt32(aData, 88)), uint32_t(CtiInt32(aData, 92))))
        return std::nullopt;
    // The records up to the end record, each inside the metafile.
    int64_t at = hlavicka;
    bool konec = false;
    while (!konec && at + 8 <= celkem) {
        const int64_t typ = uint32_t(CtiInt32(aData, int(at))), velikost = uint32_t(CtiInt32(aData, int(at + 4)));
        if (velikost < 8 || velikost % 4 != 0 || velikost > celkem - at) return std::nullopt;
        konec = typ == 14;  // EMR_EOF
        at += velikost;
    }
    if (!konec) return std::nullopt;
    // Sizes as differences of 32-bit values: computed wide, and no larger
    // than a picture can be.
    constexpr int64_t kNejvic = int64_t(1) << 24;
    const auto rozdil = [&aData](int od, int po, int64_t pridat) -> std::optional<int32_t> {
        const int64_t d = int64_t(CtiInt32(aData, po)) - CtiInt32(aData, od) + pridat;
        if (d > kNejvic) return std::nullopt;
        return int32_t(std::max<int64_t>(0, d));
    };
    const auto w = rozdil(8, 16, 1), h = rozdil(12, 20, 1), mmW = rozdil(24, 32, 0), mmH = rozdil(28, 36, 0);
    if (!w || !h || !mmW || !mmH) return std::nullopt;
    tMetafile m;
    m.fData = aData.left(qsizetype(at));
    // No description: no offset either. The conversion reads a description of
    // no stated length up to its terminating zero, which may lie past the data.
    if (CtiInt32(aData, 60) == 0) std::memset(m.fData.data() + 64, 0, 4);
    m.fSirkaPx = *w;
    m.fVyskaPx = *h;
    m.fSirkaSetinyMm = *mmW;
    m.fVyskaSetinyMm = *mmH;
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
