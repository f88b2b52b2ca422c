#pragma once
// What the painter canvas builds its device objects from: the metrics of the
// installed fonts (looked up once per family and style, then cached) and
// their files (by file name, and the file of a family and style), the
// font of a text layout sized so that its height is a whole line, the device
// pen of a canvas pen (styles, caps, joins, user dashes), and the pixel
// conversions of bitmaps (tint by luminance).
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QString>
#include <cstdint>

#include "core/colour_conversions.h"

class tRPen;

/// The break modes the program uses for free texts and title-block cells,
/// and for DXF multi-line texts (tZalamovani values).
inline constexpr int ZalamovaniProTexty = 2;
inline constexpr int ZalamovaniProDxf = 3;

/// Metrics of one font in design units and the shares derived from them.
struct TRPainterFontMetrics {
    int32_t RealWeight = 400;
    bool RealItalic = false;
    uint16_t designUnitsPerEm = 1024;
    int16_t lineGap = 0;
    uint16_t ascent = 768, descent = 256, capHeight = 600, xHeight = 400;
    int32_t TotalDesignUnits = 0;
    float TotalHeight = 1;              ///< line height per em
    float CoefficientForCapHeight = 1;
    float OffsetForCapHeight = 0;       ///< top of capitals below the line top
    float OffsetForBaseline = 0.5f;     ///< baseline below the line top
    float OffsetForMiddle = 0;          ///< middle of capitals below the line top
    QString FileName;

    void Clear() { *this = TRPainterFontMetrics{}, ComputeOtherData(); }
    void ComputeOtherData();
    bool RealIsBold() const { return RealWeight >= 500; }
    bool RealIsItalic() const { return RealItalic; }
};

/// The installed fonts' metrics by family (case-insensitive), weight and
/// style, each looked up once.
class tPainterFontData {
public:
    /// The family is installed under that name.
    bool FontExists(const QString& aName) const;
    /// The family the font system substitutes for the name (a family that is
    /// not installed is matched like the system would, "Arial" to its metric twin).
    QString DejNahradniRodinu(const QString& aName, bool aBold, bool aItalic) const;
    /// Metrics of the font; false (and cleared metrics) for an empty name.
    /// FileName is the installed file of the face used, empty when none is known.
    bool GetMetrics(const QString& aName, int32_t aWeight, bool aItalic, TRPainterFontMetrics& aMetrics);
    /// The family of the installed font file of that name (without folder,
    /// letter case ignored); empty when no installed file has the name. Of
    /// two files of one name the first in path order counts.
    QString FamilyOfFontFile(const QString& aFileName) const;
    /// The installed file of a family in that style, or of its nearest style;
    /// empty when the family has no installed file.
    QString FontFileOf(const QString& aFamily, bool aBold, bool aItalic) const;
    int PocetDotazu() const { return fDotazy; }

private:
    QHash<QString, TRPainterFontMetrics> fData;
    /// FontExists by case-folded name (the installed families do not change while the program runs).
    mutable QHash<QString, bool> fExistuje;
    int fDotazy = 0;
};

/// The program-wide font data (main thread only).
tPainterFontData& SharedFontData();

/// A font given by the height of a whole line (plan or device units as the
/// caller uses them); the text format is made on use and kept until a
/// shaping value really changes.
class TRPainterFont {
public:
    float Height() const { return fHeight; }
    void SetHeight(float h);
    const QString& Name() const { return fName; }
    void SetName(const QString& n);
    bool Bold() const { return fBold; }
    bool Italic() const { return fItalic; }
    void SetStyle(bool aBold, bool aItalic);
    /// The font sized in pixels of a device of that resolution (dpi).
    const QFont& Handle(double aDpi);
    /// Baseline below the top of a line as a share of the line height.
    float Baseline(double aDpi) {
        Handle(aDpi);
        return fBaseline;
    }
    const TRPainterFontMetrics& Metrics(double aDpi) {
        Handle(aDpi);
        return fMetrics;
    }

private:
    float fHeight = 12;
    QString fName = QStringLiteral("Arial");
    bool fBold = false, fItalic = false;
    bool fMade = false;
    double fDpi = 0;
    QFont fHandle;
    float fBaseline = 0.8f;
    TRPainterFontMetrics fMetrics;
};

/// The device pen of a canvas pen with the given colour: caps round or flat,
/// joins round or mitred (limit 10), dash styles; user dashes in pixels are
/// taken in pairs (an odd last value is left out) and turned into multiples
/// of the width, fewer than two draw solid; the clear style is no pen.
QPen MakeDevicePen(const tRPen& aPen, TAlphaColor aColorBgra);

/// QColor of a BGRA value, alpha included.
inline QColor BgraToQColor(TAlphaColor c) {
    return QColor::fromRgba(c);  // 0xAARRGGBB is Qt's own layout
}

/// Each pixel (B, G, R, A) gets the tint colour's channels scaled by its
/// luminance L = (30 R + 59 G + 11 B) div 100; alpha unchanged.
void TintBgraPixels(uint32_t* pixels, int64_t count, TAlphaColor aTint);

/// A 32-bit premultiplied copy of a part of a bitmap: negative origins are
/// taken as 0 and the size is cut to the bitmap; a null image when empty.
QImage BitmapPartToDeviceImage(const QImage& aBitmap, int32_t x, int32_t y, int32_t w, int32_t h);
