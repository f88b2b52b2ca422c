/*
 * Turns canvas fonts, pens and bitmap parts into the Qt objects a device draws with. Text goes
 * through TRPainterFont::Handle, which asks the shared tPainterFontData for an installed or
 * substitute family, reads its metrics there and sizes a QFont so that a whole line, gap included,
 * gets the height asked for. The setters only mark that QFont stale; the next Handle call rebuilds
 * it. Family answers and metrics stay cached in the shared object, while pens and pixels go
 * through free functions that keep no state.
 */
#include "canvas/painter_resources.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "canvas/uni_canvas.h"
#include "platform/font_files.h"

// The line gap is counted above the ascent, so the offsets are shares of the whole line measured
// from the top of the gap. With em 1000, gap 0, ascent 900, descent 200 and capitals 700 the line
// has 1100 units: TotalHeight 1.1, baseline 900/1100 = 0.82, top of capitals 200/1100 = 0.18,
// their middle 550/1100 = 0.5. Has to run again after a source field changes.
void TRPainterFontMetrics::ComputeOtherData() {
    TotalDesignUnits = int32_t(lineGap) + ascent + descent;
    if (designUnitsPerEm == 0) {
        TotalHeight = 1;
        CoefficientForCapHeight = 1;
        OffsetForCapHeight = 0;
        OffsetForBaseline = 0.5f;
        OffsetForMiddle = 0;
        return;
    }
    TotalHeight = float(TotalDesignUnits) / designUnitsPerEm;
    const float t = float(TotalDesignUnits);
    if (capHeight > 0 && TotalDesignUnits > 0) {
        CoefficientForCapHeight = capHeight / t;
        OffsetForCapHeight = (lineGap + ascent - capHeight) / t;
        OffsetForMiddle = (lineGap + ascent - capHeight / 2.f) / t;
    } else {
        CoefficientForCapHeight = 1;
        OffsetForCapHeight = 0;
        OffsetForMiddle = 0;
    }
    OffsetForBaseline = TotalDesignUnits > 0 ? (lineGap + ascent) / t : 0.5f;
}

bool tPainterFontData::FontExists(const QString& aName) const {
    // Every text asks: the families are scanned once per name.
    const QString klic = aName.toCaseFolded();
    // Names that were not found are cached too, so a missing family costs one scan and not one per
    // text.
    if (auto it = fExistuje.constFind(klic); it != fExistuje.constEnd()) return *it;
    bool je = false;
    for (const QString& f : QFontDatabase::families())
        if (f.compare(aName, Qt::CaseInsensitive) == 0) {
            je = true;
            break;
        }
    fExistuje.insert(klic, je);
    return je;
}

QString tPainterFontData::DejNahradniRodinu(const QString& aName, bool aBold, bool aItalic) const {
    // Only the first 31 characters of the name take part in the match.
    QFont f(aName.left(31));
    f.setBold(aBold);
    f.setItalic(aItalic);
    const QString r = QFontInfo(f).family();
    return r.isEmpty() ? QStringLiteral("Arial") : r;
}

bool tPainterFontData::GetMetrics(const QString& aName, int32_t aWeight, bool aItalic, TRPainterFontMetrics& aMetrics) {
    if (aName.isEmpty()) {
        aMetrics.Clear();
        return false;
    }
    // Weight and slant belong to the key, as in "ARIAL|700|0"; upper case makes the spelling of
    // the family irrelevant.
    const QString key = aName.toUpper() + QLatin1Char('|') + QString::number(aWeight) + QLatin1Char('|') +
                        QString::number(int(aItalic));
    if (auto it = fData.constFind(key); it != fData.constEnd()) {
        aMetrics = *it;
        return true;
    }
    ++fDotazy;
    QFont f(aName);
    f.setWeight(QFont::Weight(aWeight));
    f.setItalic(aItalic);
    // A raw font at the size of its em square reads the design units.
    QRawFont raw = QRawFont::fromFont(f);
    // A failed lookup is not cached: the next call with that name asks the font system again and
    // raises fDotazy again.
    if (!raw.isValid()) {
        aMetrics.Clear();
        return false;
    }
    const double em = raw.unitsPerEm();
    raw.setPixelSize(em);
    TRPainterFontMetrics m;
    m.designUnitsPerEm = uint16_t(em);
    m.ascent = uint16_t(std::lround(raw.ascent()));
    m.descent = uint16_t(std::lround(raw.descent()));
    m.lineGap = int16_t(std::lround(raw.leading()));
    m.capHeight = uint16_t(std::lround(raw.capHeight()));
    m.xHeight = uint16_t(std::lround(raw.xHeight()));
    // Weight and slant are those of the face Qt picked, which may differ from the ones asked for.
    // They must be set before FontFileOf, whose arguments are derived from them.
    m.RealWeight = raw.weight();
    m.RealItalic = raw.style() != QFont::StyleNormal;
    m.FileName = FontFileOf(raw.familyName(), m.RealIsBold(), m.RealIsItalic());
    // Runs before the insert, so that cached copies already carry the derived shares.
    m.ComputeOtherData();
    fData.insert(key, m);
    aMetrics = m;
    return true;
}

QString tPainterFontData::FamilyOfFontFile(const QString& aFileName) const {
    // a folder in either form of separator is left out
    const QString hledany =
        aFileName.mid(std::max(aFileName.lastIndexOf(QLatin1Char('/')), aFileName.lastIndexOf(QLatin1Char('\\'))) + 1);
    // Without a separator lastIndexOf gives -1, so the cut starts at 0 and keeps the whole name; a
    // path that ends in a separator leaves nothing to look for.
    if (hledany.isEmpty()) return {};
    for (const tInstalledFontFile& f : InstalledFontFiles())
        if (QFileInfo(f.File).fileName().compare(hledany, Qt::CaseInsensitive) == 0) return f.Family;
    return {};
}

QString tPainterFontData::FontFileOf(const QString& aFamily, bool aBold, bool aItalic) const {
    // the style itself first, then the same weight, then any face of the family
    const tInstalledFontFile* nej = nullptr;
    int nejShoda = -1;
    for (const tInstalledFontFile& f : InstalledFontFiles()) {
        if (f.Family.compare(aFamily, Qt::CaseInsensitive) != 0) continue;
        // Weight outranks slant: when bold italic is wanted, an upright bold face (2) beats a
        // regular italic one (1). The start value -1 lets a face matching in neither still be
        // chosen, and of equal faces the first stays.
        const int shoda = (f.Bold == aBold ? 2 : 0) + (f.Italic == aItalic ? 1 : 0);
        if (shoda > nejShoda) nej = &f, nejShoda = shoda;
    }
    return nej ? nej->File : QString();
}

tPainterFontData& SharedFontData() {
    static tPainterFontData d;
    return d;
}

void TRPainterFont::SetHeight(float h) {
    // A skipped call leaves the stored height alone, so a run of tiny changes still adds up
    // against it and finally gets through.
    if (std::fabs(h - fHeight) <= 1e-5f) return;
    fHeight = h;
    fMade = false;
}

void TRPainterFont::SetName(const QString& n) {
    if (n.compare(fName, Qt::CaseInsensitive) == 0) return;
    fName = n;
    fMade = false;
}

void TRPainterFont::SetStyle(bool aBold, bool aItalic) {
    if (aBold == fBold && aItalic == fItalic) return;
    fBold = aBold;
    fItalic = aItalic;
    fMade = false;
}

const QFont& TRPainterFont::Handle(double aDpi) {
    // The resolution counts as well, since the point size depends on it. The result refers to the
    // member, so a later rebuild also changes what an earlier caller still holds.
    if (fMade && aDpi == fDpi) return fHandle;
    tPainterFontData& data = SharedFontData();
    const QString family = data.FontExists(fName) ? fName : data.DejNahradniRodinu(fName, fBold, fItalic);
    const int weight = fBold ? 700 : 400;
    double s = fHeight;
    // A height of 22 with a TotalHeight of 1.1 gives an em of 20 pixels, which at 96 dpi becomes
    // 20 * 72 / 96 = 15 points. Without metrics the height itself serves as the em.
    if (data.GetMetrics(family, weight, fItalic, fMetrics)) {
        // The height is that of a whole line, not of the em.
        if (fMetrics.TotalHeight > 0) s = fHeight / fMetrics.TotalHeight;
        const double t = double(fMetrics.ascent) + fMetrics.lineGap + fMetrics.descent;
        fBaseline = t > 0 ? float((fMetrics.ascent + fMetrics.lineGap) / t) : 0.8f;
    } else {
        fBaseline = 0.8f;
        fMetrics.Clear();
    }
    fHandle = QFont(family);
    fHandle.setWeight(QFont::Weight(weight));
    fHandle.setItalic(fItalic);
    // Point sizes keep the fraction of a pixel size; the device's dpi turns
    // them back into the pixels asked for.
    fHandle.setPointSizeF(std::max(s, 0.01) * 72.0 / (aDpi > 0 ? aDpi : 96.0));
    fHandle.setHintingPreference(QFont::PreferNoHinting);
    fHandle.setKerning(true);
    fDpi = aDpi;
    fMade = true;
    return fHandle;
}

QPen MakeDevicePen(const tRPen& aPen, TAlphaColor aColorBgra) {
    const uint8_t style = aPen.GetStyle() & 0x0F;
    if (style == tRPen::psClear) return QPen(Qt::NoPen);
    QPen p(BgraToQColor(aColorBgra));
    const float w = aPen.GetWidth();
    p.setWidthF(w);
    p.setCapStyle(aPen.GetDashCapsRounded() ? Qt::RoundCap : Qt::FlatCap);
    p.setJoinStyle(aPen.GetLineJoinsRounded() ? Qt::RoundJoin : Qt::MiterJoin);
    p.setMiterLimit(10);
    switch (style) {
        case tRPen::psDash: p.setStyle(Qt::DashLine); break;
        case tRPen::psDot: p.setStyle(Qt::DotLine); break;
        case tRPen::psDashDot: p.setStyle(Qt::DashDotLine); break;
        case tRPen::psDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
        case tRPen::psUserStyle: {
            const auto& d = aPen.UserDashes();
            if (d.size() < 2) break;
            // Dashes are pixels; the device measures them in pen widths.
            QList<qreal> pattern;
            // Qt expects dash and gap in pairs, so clearing the lowest bit turns a count of 5 into
            // 4.
            const size_t n = d.size() & ~size_t(1);
            // At width 4 the values 8, -4 become 2, 1. Width 0 keeps the factor 1, because Qt
            // draws such a pen one pixel wide.
            const double k = (w != 1 && w > 0) ? 1.0 / w : 1.0;
            // Line types keep gaps as negative lengths and dots as 0.
            for (size_t i = 0; i < n; ++i) pattern << std::max(std::fabs(double(d[i])) * k, 1e-3);
            // This also switches the pen to Qt::CustomDashLine, so no setStyle is needed here.
            p.setDashPattern(pattern);
            break;
        }
        default: break;  // solid, inside frame, alternate
    }
    return p;
}

void TintBgraPixels(uint32_t* pixels, int64_t count, TAlphaColor aTint) {
    const uint32_t tr = (aTint >> 16) & 0xFF, tg = (aTint >> 8) & 0xFF, tb = aTint & 0xFF;
    for (int64_t i = 0; i < count; ++i) {
        const uint32_t c = pixels[i];
        const uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        // The weights add up to 100, so L stays within 255 and no scaled channel can spill into
        // its neighbour. A pixel of 200, 100, 50 has L = 12450 / 100 = 124; a tint channel of 128
        // then gives 128 * 124 / 255 = 62.
        const uint32_t L = (30 * r + 59 * g + 11 * b) / 100;
        pixels[i] = (c & 0xFF000000u) | ((tr * L / 255) << 16) | ((tg * L / 255) << 8) | (tb * L / 255);
    }
}

QImage BitmapPartToDeviceImage(const QImage& aBitmap, int32_t x, int32_t y, int32_t w, int32_t h) {
    // The origin is clamped before the size is cut, because the cut uses it. A negative origin
    // does not shorten the part: x = -5 with w = 10 copies columns 0 to 9.
    x = std::max(x, 0);
    y = std::max(y, 0);
    w = std::min(w, aBitmap.width() - x);
    h = std::min(h, aBitmap.height() - y);
    if (w <= 0 || h <= 0) return {};
    return aBitmap.copy(x, y, w, h).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
