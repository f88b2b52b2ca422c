#pragma once
// Windows enhanced metafiles (vector pictures pasted or kept by old
// projects) turned into the smaller of a JPEG and a PNG rendering, with the
// pixel-size rules that go with them, and the counting stream that measures
// an encoded picture without keeping it.
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>

#include "core/stream.h"

/// A stream that keeps no data and only counts.
class tNullStream : public tStream {
public:
    int64_t ReadSome(void*, int64_t) override { return 0; }
    void Write(const void*, int64_t n) override;
    int64_t Position() const override { return fPozice; }
    void SetPosition(int64_t position) override { Seek(position, tPocatek::Zacatek); }
    int64_t Size() const override { return fVelikost; }
    void Clear() { fVelikost = fPozice = 0; }
    void LoadFromStream(const tStream& s) { fVelikost = fPozice = s.Size(); }
    void SetSize(int64_t n);
    enum class tPocatek { Zacatek, Aktualni, Konec };
    /// From the beginning: clamped to 0 .. size; from the current position or
    /// the end: the target, never below 0 (beyond the size it grows on write).
    int64_t Seek(int64_t offset, tPocatek origin);

private:
    int64_t fVelikost = 0, fPozice = 0;
};

/// An enhanced metafile read from its bytes: its own pixel bounds and
/// physical frame (hundredths of a millimetre) from the header.
class tMetafile {
public:
    /// Nullopt when the bytes are not an enhanced metafile, or when a field
    /// of its header or a record reaches past its bytes (what the converter
    /// is given has been checked whole).
    static std::optional<tMetafile> ZBajtu(const QByteArray& aData);
    int32_t Width() const { return fSirkaPx; }
    int32_t Height() const { return fVyskaPx; }
    int32_t MMWidth() const { return fSirkaSetinyMm; }
    int32_t MMHeight() const { return fVyskaSetinyMm; }
    /// The picture stretched over a white w x h bitmap; null when it cannot be drawn.
    QImage Vykresli(int32_t w, int32_t h) const;

private:
    QByteArray fData;
    int32_t fSirkaPx = 0, fVyskaPx = 0, fSirkaSetinyMm = 0, fVyskaSetinyMm = 0;
};

/// Pixel size at a resolution from the metafile's physical size, the larger
/// side limited to aMaximum (when at least 1).
void MetafilePixelSizeAtDpi(const tMetafile& m, double aDpi, int32_t aMaximum, int32_t& w, int32_t& h);
/// Pixel size of a physical size in millimetres at a resolution, limited the same way.
void MetafilePixelSizeForMm(const tMetafile& m, double aDpi, double aSirkaMm, double aVyskaMm, int32_t aMaximum,
                            int32_t& w, int32_t& h);
/// JPEG (quality 80) of the rendering.
QByteArray MetafileToJpeg(const tMetafile& m, int32_t w, int32_t h);
/// PNG (compression 9) of the rendering.
QByteArray MetafileToPng(const tMetafile& m, int32_t w, int32_t h);
/// The PNG when strictly smaller than the JPEG, else the JPEG; empty on failure.
QByteArray MetafileToSmallestImage(const tMetafile& m, int32_t w, int32_t h);
