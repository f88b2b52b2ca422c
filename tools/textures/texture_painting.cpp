/*
 * Turns one table row into a finished picture. PaintTexture hands the row to Paint, which tests
 * the row's kind and then the words in its name and file, and the first test that matches picks a
 * recipe. Most recipes build a shader, a function from a point in metres to a colour, and Shade
 * evaluates it for the whole image; laid surfaces go through a tPattern, a tUnitLook and
 * ShadeUnit, while grass blades, leaves and petals are drawn over a shaded ground by PaintWrapped.
 * Chance comes from hashes of the row's index, so a row looks the same on each run, whatever the
 * order or thread it is painted in.
 */
#include "tools/textures/texture_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <functional>

#include "tools/textures/procedural.h"
#include "tools/textures/texture_rows.h"

using namespace tex;

namespace {

// --- colours named in the texture names ------------------------------------

struct tNamedColour {
    // A stem in lower case, searched for in a lower-cased name. Cut before the ending, it fits
    // several forms of the word: "hněd" is found in "hnědá" as well as in "hnědé".
    const char* word;
    tRgb rgb;
};
// Longer words first: "světle šedá" before "šedá", "tmavě červené" before "červené".
const tNamedColour kColours[] = {
    {"světle šed", Rgb(186, 185, 180)}, {"tmavě červen", Rgb(118, 42, 34)}, {"pálené tmav", Rgb(96, 52, 40)},
    {"šedé dřevo", Rgb(140, 134, 124)}, {"bělený dub", Rgb(214, 200, 176)},
    {"antracit", Rgb(64, 66, 68)},      {"grafit", Rgb(88, 90, 92)},       {"červen", Rgb(152, 64, 48)},
    {"hněd", Rgb(108, 78, 58)},         {"okrov", Rgb(188, 142, 74)},      {"pískov", Rgb(204, 184, 146)},
    {"písková", Rgb(204, 184, 146)},    {"terakot", Rgb(178, 98, 62)},     {"béžov", Rgb(208, 192, 162)},
    {"bíl", Rgb(228, 226, 218)},        {"černá", Rgb(40, 40, 42)},        {"černé", Rgb(40, 40, 42)},
    {"žlut", Rgb(212, 176, 84)},        {"krémov", Rgb(236, 226, 202)},    {"modr", Rgb(72, 112, 166)},
    {"zelen", Rgb(84, 132, 92)},        {"karamel", Rgb(172, 122, 72)},    {"melírovan", Rgb(150, 82, 56)},
    {"dub", Rgb(170, 128, 82)},         {"ořech", Rgb(110, 74, 48)},       {"teak", Rgb(158, 104, 60)},
    {"šed", Rgb(150, 149, 144)},        {"přírodní", Rgb(156, 154, 148)},  {"barevn", Rgb(160, 110, 70)},
};

/// The colours a name asks for: one, two ("a"), or a mixture ("melír").
std::vector<tRgb> ColoursOf(const QString& lowerName, tRgb fallback) {
    // the colour words stand after the format; search the text after the last comma first
    std::vector<tRgb> out;
    // Takes the colour whose stem stands earliest, cuts the text behind that stem and searches
    // again. "šedá a červená" first gives "šed" at 0, leaves "á a červená", then gives "červen",
    // and the last "á" ends the loop. The colours thus come out in the order of the name, not of
    // the table.
    const auto add = [&](const QString& part) {
        QString rest = part;
        while (true) {
            int bestAt = -1;
            const tNamedColour* best = nullptr;
            for (const tNamedColour& c : kColours) {
                const int at = int(rest.indexOf(QString::fromUtf8(c.word)));
                // The strict comparison lets the earlier table entry win when two stems start at
                // the same place, which is why the order of the table matters.
                if (at >= 0 && (bestAt < 0 || at < bestAt)) {
                    bestAt = at;
                    best = &c;
                }
            }
            if (!best) break;
            out.push_back(best->rgb);
            // The length is counted in QString characters, not in UTF-8 bytes: "č" is two bytes
            // but one character, and a byte count would cut too far into the rest.
            rest = rest.mid(bestAt + int(QString::fromUtf8(best->word).size()));
        }
    };
    add(lowerName);
    // A named mixture replaces whatever the stems have found, since its look is a fixed set of
    // tones rather than the colours spelled out in the name.
    if (lowerName.contains(QStringLiteral("podzimní melír")))
        out = {Rgb(150, 96, 62), Rgb(176, 132, 80), Rgb(118, 70, 50), Rgb(160, 150, 132)};
    else if (lowerName.contains(QStringLiteral("šedý melír")))
        out = {Rgb(120, 120, 118), Rgb(160, 158, 152), Rgb(90, 92, 94)};
    else if (lowerName.contains(QStringLiteral("žulový melír")))
        out = {Rgb(140, 140, 138), Rgb(172, 170, 166), Rgb(108, 110, 112)};
    else if (lowerName.contains(QStringLiteral("barevná")))
        out = {Rgb(160, 72, 50), Rgb(190, 150, 90), Rgb(110, 100, 92), Rgb(214, 200, 170)};
    else if (lowerName.contains(QStringLiteral("melírované")))
        out = {Rgb(150, 70, 50), Rgb(120, 52, 40), Rgb(176, 110, 70), Rgb(96, 60, 46)};
    // Outside the mixtures a name keeps at most its first two colours; words further on are
    // dropped.
    if (out.size() > 2 && !lowerName.contains(QStringLiteral("melír")) && !lowerName.contains(QStringLiteral("barevn")) &&
        !lowerName.contains(QStringLiteral("melírovan")))
        out.resize(2);
    // The list is never returned empty. Callers rely on it when they read element 0 or take a
    // unit's id modulo the size.
    if (out.empty()) out.push_back(fallback);
    return out;
}

// --- pixel loops -------------------------------------------------------------

using tShader = std::function<tRgb(double x, double y)>;

/// Evaluates the shader at every pixel centre (x, y in metres).
QImage Shade(QSize size, double wm, double hm, const tShader& f) {
    // Three bytes per pixel in the order red, green, blue. Each row is fetched with scanLine
    // because Qt pads rows to a multiple of four bytes, so the rows can't be addressed as one run
    // of pixels.
    QImage img(size, QImage::Format_RGB888);
    // Metres per pixel. Over 1 m and 100 pixels the samples lie at 0.005, 0.015 and so on to
    // 0.995, so neither border is sampled twice and the step from the last pixel to the first
    // pixel of the next copy equals the steps inside.
    const double sx = wm / size.width(), sy = hm / size.height();
    for (int j = 0; j < size.height(); ++j) {
        uchar* line = img.scanLine(j);
        for (int i = 0; i < size.width(); ++i) {
            const tRgb c = f((i + 0.5) * sx, (j + 0.5) * sy);
            // Shaders may overshoot, as their brightness factors can exceed 1. Clamping before the
            // cast makes 262 into 255, where the bare cast would wrap to 6.
            line[i * 3 + 0] = uchar(std::clamp(int(std::lround(c.r)), 0, 255));
            line[i * 3 + 1] = uchar(std::clamp(int(std::lround(c.g)), 0, 255));
            line[i * 3 + 2] = uchar(std::clamp(int(std::lround(c.b)), 0, 255));
        }
    }
    return img;
}

/// Draws with a painter in metres so that whatever leaves one edge comes in at
/// the opposite one: the drawing is repeated at the eight neighbours.
void PaintWrapped(QImage& img, double wm, double hm, const std::function<void(QPainter&)>& draw) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on lengths and pen widths are metres, whatever the resolution of the picture.
    p.scale(img.width() / wm, img.height() / hm);
    // The callback runs nine times and must draw exactly the same each time, or the part leaving
    // one edge won't match the part entering at the other. The callers therefore take their random
    // values from hashes of a running number and not from a generator with a state.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Without the save and restore the shifts would add up from one copy to the next, and
            // so would anything the callback does to the transform.
            p.save();
            p.translate(dx * wm, dy * hm);
            draw(p);
            p.restore();
        }
}

// The channels are cut to whole numbers and clamped, so a brightened colour such as 200 × 1.35 =
// 270 stays valid at 255. The alpha is passed on unchecked and has to be 0 to 255 already.
QColor Q(const tRgb& c, int alpha = 255) {
    return QColor(std::clamp(int(c.r), 0, 255), std::clamp(int(c.g), 0, 255), std::clamp(int(c.b), 0, 255), alpha);
}

// --- leaf shapes ---------------------------------------------------------------

enum class tLeaf { Ovate, Lanceolate, Palmate, Oak, Heart, Pinnate, Trifoliate, Holly, Round, Small };

/// A leaf blade of length 1 pointing up from the origin (the stalk end).
QPainterPath LeafBlade(tLeaf kind, uint32_t seed) {
    QPainterPath p;
    const int n = 96;
    // Half the blade's width at height t. The sine is zero at both ends, so the two sides meet at
    // the stalk and at the tip; the last factor moves the widest place towards the base. Round
    // reaches 0.46 at the middle, a blade 0.92 wide for a length of 1, while Lanceolate has 0.13 ×
    // 0.85 = 0.11 there.
    const auto radius = [&](double t) -> double {  // t: 0 base .. 1 tip along the outline
        switch (kind) {
        case tLeaf::Lanceolate: return 0.13 * std::sin(M_PI * t) * (1.0 - 0.3 * t);
        case tLeaf::Heart: return 0.5 * std::pow(std::sin(M_PI * t), 0.8) * (1.15 - 0.6 * t);
        case tLeaf::Round: return 0.46 * std::sin(M_PI * t);
        case tLeaf::Small: return 0.3 * std::sin(M_PI * t) * (1.2 - 0.4 * t);
        default: return 0.34 * std::pow(std::sin(M_PI * t), 0.9) * (1.2 - 0.5 * t);
        }
    };
    const auto edge = [&](double t, int side) {
        double r = radius(t);
        // The sine's absolute value makes rounded lobes that swing the width between 0.75 and 1.10
        // of the plain outline.
        if (kind == tLeaf::Oak) r *= 0.75 + 0.35 * std::fabs(std::sin(t * M_PI * 5.5));
        // The sixth power keeps the sine near zero except close to its peaks, which leaves narrow
        // spines with shallow bays between them.
        if (kind == tLeaf::Holly) r *= 0.82 + 0.3 * std::pow(std::fabs(std::sin(t * M_PI * 4.5)), 6);
        // Fine teeth of 3.5 percent of the width. Adding the side, 1 or -1, to the phase keeps the
        // left and right edges from being mirror images.
        if (kind == tLeaf::Ovate || kind == tLeaf::Heart || kind == tLeaf::Lanceolate || kind == tLeaf::Small)
            r *= 1.0 + 0.035 * std::sin(t * M_PI * (kind == tLeaf::Lanceolate ? 40 : 26) + side);
        // The height is negative because the painter's y axis points down and the blade has to
        // grow upwards.
        return QPointF(side * r, -t);
    };
    if (kind == tLeaf::Palmate) {
        // five pointed lobes around the blade's centre, a notch where the stalk joins
        const double centres[5] = {0, 0.95, -0.95, 1.9, -1.9}, weights[5] = {1.0, 0.9, 0.9, 0.55, 0.55};
        // Goes once round the blade's centre at (0, -0.42), with angle 0 towards the tip. There
        // the middle lobe counts fully, so the radius is 0.16 + 0.34 = 0.5 and the tip lies at
        // -0.92. At the ends of the sweep hardly any lobe is left, the radius is 0.16, and the
        // outline comes back to -0.26 above the stalk.
        for (int k = 0; k <= 360; ++k) {
            const double a = -M_PI + 2 * M_PI * k / 360.0;
            double lobe = 0;
            for (int i = 0; i < 5; ++i) {
                const double d = (a - centres[i]) / 0.42;
                // Taking the strongest lobe instead of the sum keeps the bays between the lobes
                // deep. The second factor has a kink at the lobe's centre, which turns the round
                // top of the bell curve into a point.
                lobe = std::max(lobe, weights[i] * std::exp(-d * d) * (1 - 0.35 * std::fabs(d) / (1 + std::fabs(d))));
            }
            const double r = 0.16 + 0.34 * lobe + 0.012 * std::sin(a * 46);
            const QPointF q(r * std::sin(a), -0.42 - r * std::cos(a));
            if (k == 0)
                p.moveTo(q);
            else
                p.lineTo(q);
        }
        p.closeSubpath();
        return p;
    }
    p.moveTo(0, 0);
    // Up one side and back down the other. The tip is visited by both loops, and the base only by
    // the starting point and the closing line.
    for (int k = 1; k <= n; ++k) p.lineTo(edge(double(k) / n, 1));
    for (int k = n; k >= 1; --k) p.lineTo(edge(double(k) / n, -1));
    p.closeSubpath();
    (void)seed;
    return p;
}

/// A leaf (simple or compound) of the given kind, length 1 from the stalk end at the origin up.
void DrawLeaf(QPainter& p, tLeaf kind, const QColor& face, const QColor& vein, uint32_t seed, const QColor* margin = nullptr) {
    // Without a margin colour the pen is switched off, so the blade gets no outline. With one, the
    // outline is 0.03 of the blade's length and shrinks with a leaflet, as all measures here
    // follow the painter's scale.
    const auto blade = [&](const QPainterPath& path) {
        p.setPen(margin ? QPen(*margin, 0.03) : Qt::NoPen);
        p.setBrush(face);
        p.drawPath(path);
    };
    const auto veins = [&](double len, double spread) {
        p.setPen(QPen(vein, 0.012 * (len > 0.5 ? 1.4 : 1.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(0, -len * 0.96));
        p.setPen(QPen(vein, 0.007));
        // Seven pairs of side veins between the base and 7 / 8.5 = 0.82 of the length. Their reach
        // falls from 0.92 to 0.44 of the spread on the way up, to follow the narrowing blade.
        for (int k = 1; k <= 7; ++k) {
            const double t = len * k / 8.5;
            p.drawLine(QPointF(0, -t), QPointF(spread * (1 - 0.08 * k), -t - 0.12 * len));
            p.drawLine(QPointF(0, -t), QPointF(-spread * (1 - 0.08 * k), -t - 0.12 * len));
        }
    };
    if (kind == tLeaf::Pinnate || kind == tLeaf::Trifoliate) {
        // A pinnate leaf gets 3 to 5 pairs depending on the seed, a trifoliate one always a single
        // pair.
        const int pairs = kind == tLeaf::Trifoliate ? 1 : 3 + int(seed % 3);
        p.setPen(QPen(vein, 0.014));
        p.drawLine(QPointF(0, 0), QPointF(0, -0.95));
        // More pairs mean smaller leaflets, so that they still fit along the stem: 3 pairs give
        // 0.72 / 4 × 1.9 = 0.34, and 5 pairs give 0.23.
        const double leaflet = kind == tLeaf::Trifoliate ? 0.5 : 0.72 / (pairs + 1) * 1.9;
        for (int k = 0; k < pairs; ++k) {
            // Spreads the pairs evenly up the stem: with 3 pairs the lowest sits at -0.2 and the
            // highest at about -0.69. The maximum and the pairs > 1 test keep a single pair from
            // dividing by zero; the trifoliate pair ends up at -0.45, where its end leaflet starts
            // too.
            const double y = -0.2 - (0.7 - leaflet * 0.6) * k / std::max(1, pairs - 1) * (pairs > 1 ? 1 : 0) - (kind == tLeaf::Trifoliate ? 0.25 : 0);
            for (int s = -1; s <= 1; s += 2) {
                p.save();
                // The leaflet's own origin is its stalk end, so moving to the stem first and
                // turning afterwards keeps it attached there. In the opposite order it would swing
                // away from the stem.
                p.translate(0, y);
                p.rotate(s * 62);
                p.scale(leaflet, leaflet);
                blade(LeafBlade(tLeaf::Ovate, seed));
                veins(1, 0.22);
                p.restore();
            }
        }
        p.save();
        p.translate(0, kind == tLeaf::Trifoliate ? -0.45 : -0.92 + leaflet * 0.2);
        p.scale(leaflet, leaflet);
        blade(LeafBlade(tLeaf::Ovate, seed));
        veins(1, 0.22);
        p.restore();
        return;
    }
    blade(LeafBlade(kind, seed));
    // The veins of a lobed blade fan out from one point instead of branching off a midrib. Their
    // angles, multiples of 0.95, are the lobe centres in LeafBlade and have to change together
    // with them.
    if (kind == tLeaf::Palmate) {
        p.setPen(QPen(vein, 0.012));
        p.drawLine(QPointF(0, 0), QPointF(0, -0.32));
        for (int k = -2; k <= 2; ++k) {
            const double a = k * 0.95, len = std::abs(k) == 2 ? 0.3 : 0.44;
            p.drawLine(QPointF(0, -0.32), QPointF(len * std::sin(a), -0.42 - len * std::cos(a)));
        }
    } else {
        veins(kind == tLeaf::Heart ? 0.9 : 0.97, kind == tLeaf::Lanceolate ? 0.09 : 0.26);
    }
}

// --- plant tables: leaf sheets and bark --------------------------------------------------

struct tLeafLook {
    tLeaf kind;
    tRgb colour;
};

// The shape comes from how the file name begins, the colour from words anywhere in it. The colour
// tests don't exclude each other, so when several match, the last one decides.
tLeafLook LeafOf(const QString& file) {
    const QString f = file.toLower();
    tRgb green = Rgb(70, 112, 48);
    if (f.contains("atropurpurea") || f.contains("nigra'")) green = Rgb(92, 40, 52);
    if (f.contains("aurea") || f.contains("gold")) green = Rgb(176, 168, 56);
    if (f.contains("populus alba") || f.contains("saccharinum")) green = Rgb(96, 124, 84);
    if (f.contains("ilex") || f.contains("laurocerasus") || f.contains("rhododendron")) green = Rgb(40, 78, 40);
    if (f.contains("salix")) green = Rgb(96, 126, 70);
    struct {
        const char* key;
        tLeaf kind;
    } const kinds[] = {
        {"acer negundo", tLeaf::Pinnate}, {"acer", tLeaf::Palmate}, {"quercus", tLeaf::Oak}, {"ilex", tLeaf::Holly},
        {"tilia", tLeaf::Heart}, {"populus", tLeaf::Heart}, {"salix", tLeaf::Lanceolate}, {"ptelea", tLeaf::Trifoliate},
        {"juglans", tLeaf::Pinnate}, {"robinia", tLeaf::Pinnate}, {"sophora", tLeaf::Pinnate}, {"sambucus", tLeaf::Pinnate},
        {"caragana", tLeaf::Pinnate}, {"sorbus", tLeaf::Oak}, {"rosa", tLeaf::Pinnate}, {"berberis", tLeaf::Small},
        {"cotinus", tLeaf::Round}, {"corylus", tLeaf::Round}, {"alnus", tLeaf::Round}, {"amelanchier", tLeaf::Round},
        {"physocarpus", tLeaf::Palmate}, {"castanea", tLeaf::Lanceolate}, {"prunus tenella", tLeaf::Lanceolate},
        {"spiraea", tLeaf::Small}, {"forsythia", tLeaf::Lanceolate}, {"armeniaca", tLeaf::Heart},
    };
    // The first matching key wins, so a longer name has to stand before the genus it begins with:
    // "acer negundo" after "acer" would never be reached and would get a lobed blade. Names
    // without a key fall through to the ovate leaf.
    for (const auto& k : kinds)
        if (f.startsWith(QString::fromUtf8(k.key))) return {k.kind, green};
    return {tLeaf::Ovate, green};
}

QImage LeafSheet(const tTextureRow& row, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const tLeafLook look = LeafOf(row.File);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const uint32_t seed = Hash(uint32_t(row.Index));
    p.translate(size.width() * 0.5, size.height() * 0.94);
    // Tilts the leaf by up to 5 degrees either way, so that the sheets don't all stand upright.
    p.rotate((Rand(seed) - 0.5) * 10);
    p.scale(size.height() * 0.86, size.height() * 0.86);
    // stalk
    const tRgb vein = look.colour * 1.35;
    p.setPen(QPen(Q(look.colour * 0.8), 0.014, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -0.1));
    // The stalk is 0.1 long but the blade starts at 0.08, so the two overlap and no gap shows
    // between them.
    p.translate(0, -0.08);
    p.scale(0.92, 0.92);
    const QColor pink(206, 150, 160);
    const bool margin = row.File.contains(QStringLiteral("Roseomarginata"));
    // The pink rim is handed over by address and read only during this call; null means a blade
    // without a rim.
    DrawLeaf(p, look.kind, Q(look.colour), Q(vein), seed, margin ? &pink : nullptr);
    p.end();
    // a light shading across the blade keeps it from looking flat
    for (int y = 0; y < img.height(); ++y) {
        // In ARGB32 each pixel is one QRgb with colours not multiplied by alpha, so the channels
        // can be scaled and the alpha put back as it was. The soft edge of the leaf stays as
        // drawn.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            if (qAlpha(c) == 0) continue;
            // The factor climbs from 0.9 in the upper left corner to 1.1 in the lower right one,
            // with a grain of up to 0.03 either way taken from the seed and the pixel's position.
            const double k = 0.9 + 0.2 * double(x + y) / (img.width() + img.height()) + (Rand(seed, uint32_t(x), uint32_t(y)) - 0.5) * 0.06;
            line[x] = qRgba(std::clamp(int(qRed(c) * k), 0, 255), std::clamp(int(qGreen(c) * k), 0, 255),
                            std::clamp(int(qBlue(c) * k), 0, 255), qAlpha(c));
        }
    }
    return img;
}

// The beginning of the file name picks one of five bark structures and a base colour. A name that
// no test knows keeps the fissured structure and the first grey-brown.
QImage Bark(const tTextureRow& row, QSize size) {
    const QString f = row.File.toLower();
    const tSurface s(row.WidthM, row.HeightM, Hash(uint32_t(row.Index), 5));
    enum { kFissured, kSmooth, kBirch, kPlates, kShaggy } kind = kFissured;
    tRgb base = Rgb(98, 86, 74);
    // The comma joins both assignments into one statement, so they belong to the branch together.
    // The first match ends the chain; hence "malus x" and "acer negundo" have to be tested before
    // the plain "malus" that follows, and before anything as wide as "acer" is added.
    if (f.startsWith("betula")) kind = kBirch, base = Rgb(226, 224, 214);
    else if (f.startsWith("populus alba") || f.startsWith("populus tremula") || f.startsWith("populus simonii"))
        kind = kSmooth, base = Rgb(170, 172, 158);
    else if (f.startsWith("acer rubrum") || f.startsWith("acer circinatum") || f.startsWith("prunus") || f.startsWith("malus x") ||
             f.startsWith("acer negundo") || f.startsWith("koelreuteria") || f.startsWith("ailanthus") || f.startsWith("sambucus"))
        kind = kSmooth, base = f.startsWith("prunus") ? Rgb(92, 62, 54) : Rgb(128, 124, 112);
    else if (f.startsWith("pyrus") || f.startsWith("malus") || f.startsWith("acer pseudoplatanus") || f.startsWith("celtis") ||
             f.startsWith("alnus"))
        kind = kPlates, base = Rgb(112, 100, 86);
    else if (f.startsWith("carya") || f.startsWith("ostrya") || f.startsWith("elaeagnus"))
        kind = kShaggy, base = Rgb(120, 106, 90);
    else if (f.startsWith("robinia") || f.startsWith("quercus") || f.startsWith("juglans") || f.startsWith("gleditsia"))
        base = f.startsWith("quercus rubra") ? Rgb(104, 100, 94) : Rgb(92, 80, 68);
    else if (f.startsWith("ginkgo") || f.startsWith("tilia") || f.startsWith("fraxinus") || f.startsWith("salix"))
        base = Rgb(114, 108, 96);
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const double fine = s.Fbm(x, y, 0.02, 3, 1);
        switch (kind) {
        case kBirch: {
            // The cells are 8 cm along x and 1.2 cm along y, so the marks lie across the trunk.
            // Only noise above 0.66 begins to show, which leaves separate dark dashes on the pale
            // ground.
            const double mark = s.Stretched(x, y, 0.08, 0.012, 2, 3);
            const double dark = Smooth(0.66, 0.74, mark);
            const double lent = Smooth(0.8, 0.86, s.Stretched(x, y, 0.03, 0.004, 1, 4));
            // The larger of the two marks counts, so where both meet the colour doesn't go past
            // the dark tone.
            return Mix(base * (0.9 + 0.15 * fine), Rgb(40, 38, 36), std::max(dark, lent * 0.7));
        }
        case kSmooth: {
            const double lent = Smooth(0.78, 0.84, s.Stretched(x, y, 0.025, 0.004, 1, 4));
            const double tone = s.Fbm(x, y, 0.12, 3, 2);
            return Mix(base * (0.82 + 0.3 * tone + 0.08 * fine), base * 0.55, lent);
        }
        case kPlates: {
            // Cells drawn out 2.2 times in height give upright plates, and the id keeps one tone
            // for a whole plate.
            const auto c = s.Cells(x, y, 0.07, 6, 0.9, 2.2);
            // The two distances are equal on the border between two cells, so their difference is
            // 0 there and grows inwards. At 3 mm the step gives 0.16 and the crack still has 0.84
            // of its strength; from 12 mm on it is gone.
            const double crack = 1 - Smooth(0.0, 0.012, c.d2 - c.d1);
            const double tone = Rand(c.id) * 0.35;
            const tRgb plate = Mix(base, Rgb(150, 126, 96), tone);
            return Mix(plate * (0.85 + 0.25 * fine), Rgb(42, 36, 30), crack);
        }
        case kShaggy: {
            const double strip = s.Stretched(x, y, 0.03, 0.25, 3, 7);  // along the trunk
            // The difference of two steps is 1 where the noise equals 0.5 and falls to 0 at 0.45
            // and 0.56. The dark line therefore follows the contour where the noise passes its
            // middle, along both sides of each strip.
            const double edge = Smooth(0.45, 0.5, strip) - Smooth(0.5, 0.56, strip);
            return Mix(base * (0.75 + 0.5 * strip), Rgb(40, 34, 28), std::max(0.0, edge) * 0.8);
        }
        case kFissured:
        default: {
            // long corky ridges up the trunk, split by deep fissures that join and part again
            const auto c = s.Cells(x, y, 0.03, 9, 0.95, 4.5);
            // The same border measure as for the plates, but with narrower cells 4.5 times as
            // high, so the cracks run mainly up the trunk.
            const double fissure = 1 - Smooth(0.0, 0.007, c.d2 - c.d1);
            const double stri = s.Stretched(x, y, 0.004, 0.06, 2, 10);
            const tRgb ridge = base * (0.75 + 0.3 * Rand(c.id) + 0.25 * fine + 0.15 * stri);
            const double depth = 1 - fissure;
            return Mix(Rgb(30, 25, 21), ridge, depth);
        }
        }
    });
}

// --- laid units ----------------------------------------------------------------------------

struct tUnitLook {
    // Needs at least one entry unless a surface is given, because ShadeUnit divides the unit's id
    // by the size to choose one.
    std::vector<tRgb> colours;     ///< the units' colours, chosen per unit
    tRgb joint = Rgb(120, 114, 100);
    double jointM = 0.004;         ///< joint width
    double bevelM = 0.004;         ///< chamfer at the unit edges
    double grainM = 0.004;         ///< size of the surface grain
    double grain = 0.12;           ///< strength of the grain
    double spread = 0.08;          ///< brightness spread between units
    double rough = 0;              ///< split-face roughness (0 smooth .. 1)
    double cloud = 0.035;          ///< broad shading across a unit
    bool speckle = false;          ///< granite-like dark and light grains
    // While this is set, the colours above aren't read. A shader stored here may refer to its
    // tSurface, which then has to live as long as the look is used.
    std::function<tRgb(double, double)> surface;  ///< a stone face instead of the colours (cut stone)
};

// Builds the colour in layers: the unit's base tone, brightness and grain, speckles, the chamfer
// and last the joint, which covers all the others. The hit gives the position within the unit,
// while x and y are the place on the surface that feeds the noise; px is the size of a pixel in
// metres.
tRgb ShadeUnit(const tSurface& s, const tUnitHit& h, double x, double y, const tUnitLook& L, double px) {
    // cut stone: each unit shows its own part of the stone, shifted so that neighbours differ
    const tRgb c0 = L.surface ? L.surface(x + Rand(h.id, 7) * 0.5, y + Rand(h.id, 8) * 0.5) : L.colours[h.id % L.colours.size()];
    // With a spread of 0.08 the units lie between 0.92 and 1.08 of their colour.
    const double k = 1.0 + (Rand(h.id, 3) - 0.5) * 2 * L.spread;
    // fine grain of the surface at about a pixel, a coarser one under it
    double g = (s.Value(x, y, std::max(px * 1.5, L.grainM), 11) - 0.5) * 2 * L.grain +
               (s.Value(x, y, std::max(px * 4, L.grainM * 3), 16) - 0.5) * L.grain;
    if (L.rough > 0) g += (s.Fbm(x, y, 0.03, 4, 12) - 0.5) * L.rough;
    // The shift by the unit's id breaks the broad shading at the joints; without it one cloud
    // would run on over several units as if they were a single slab.
    double cloud = (s.Fbm(x + Rand(h.id, 5) * 0.3, y, 0.12, 2, 13) - 0.5) * 2 * L.cloud;
    tRgb c = c0 * (k + g + cloud);
    if (L.speckle) {
        // The grains are never smaller than 1.2 pixels, since finer noise would only flicker from
        // pixel to pixel.
        const double sp = s.Value(x, y, std::max(px * 1.2, 0.0025), 14);
        if (sp > 0.8) c = c * 0.45;
        else if (sp < 0.14) c = c * 1.25;
    }
    // chamfer: lit from the top left
    const double jh = L.jointM / 2;
    // A bevel of zero switches the chamfer off, and the test also keeps the division below from
    // running with zero.
    if (L.bevelM > 0) {
        // The distance from the joint's edge inwards. With a joint and a bevel of 4 mm, a point 3
        // mm from the unit's border has e = 1 mm and t = 0.75: a lit side is multiplied by 1.165,
        // a shaded one by 0.775.
        const double e = h.edge - jh;
        if (e < L.bevelM) {
            const double t = 1 - std::clamp(e / L.bevelM, 0.0, 1.0);
            // Lit when the point lies in the chamfer of the left or the upper side and nearer to
            // it than to the opposite side; v grows downwards in the picture. Corners where a lit
            // and a shaded side meet count as lit.
            const bool lit = (h.u - jh < L.bevelM && h.u < h.w - h.u) || (h.v - jh < L.bevelM && h.v < h.h - h.v);
            c = c * (lit ? 1 + 0.22 * t : 1 - 0.3 * t);
        }
    }
    // the joint, its edge smoothed over a pixel
    const double jn = (s.Fbm(x, y, 0.01, 2, 15) - 0.5) * 0.25;
    const tRgb joint = L.joint * (1 + jn);
    // The unit's border runs along the middle of the joint, so each unit paints half the joint's
    // width and its neighbour the other half. The pixel size must be above zero, or both ends of
    // the step would coincide.
    const double inJoint = 1 - Smooth(jh - px * 0.5, jh + px * 0.5, h.edge);
    return Mix(c, joint, inJoint);
}

/// Format "a×b" in centimetres from a name (the last one when the name says "desky").
bool FormatOf(const QString& name, double& w, double& h) {
    // Matches two numbers around the multiplication sign, each with an optional decimal comma:
    // "24×7,1" gives 0.24 and 0.071 m. Without a match w and h keep what the caller put in, and
    // the result is false.
    static const QRegularExpression re(QStringLiteral("(\\d+(?:,\\d+)?)×(\\d+(?:,\\d+)?)"));
    auto it = re.globalMatch(name);
    bool found = false;
    const bool last = name.contains(QStringLiteral("desky"));
    while (it.hasNext()) {
        const auto m = it.next();
        w = QString(m.captured(1)).replace(',', '.').toDouble() / 100;
        h = QString(m.captured(2)).replace(',', '.').toDouble() / 100;
        found = true;
        // Usually the first format counts and the search stops; for "desky" the loop runs on and
        // each later match overwrites the one before.
        if (!last) break;
    }
    return found;
}

// The first word found in the name decides the bond, so the special patterns stand before the
// general ones. The sizes are in metres and the caller still has to fit the result to its surface.
// wm, the surface's width, serves only as the period of the random rows.
tPattern PatternOf(const QString& lower, double w, double h, uint32_t seed, double wm) {
    // This pattern and the next one use 2:1 units built from the short side alone: a format of
    // 20×10 gives units of 10 by 20 cm, and the width isn't read.
    if (lower.contains(QStringLiteral("rybí kost"))) return Herringbone(h);
    if (lower.contains(QStringLiteral("košov"))) return Basket(h);
    if (lower.contains(QStringLiteral("tří formátů")) || lower.startsWith(QStringLiteral("trio"))) {
        const double m = 0.1;
        // Three courses of 20 cm, each made of a 30, a 20 and a 10 cm unit in a different order.
        // Each course adds up to the full 60 cm, so the cell has neither holes nor overlaps.
        return tPattern(6 * m, 6 * m,
                        {{0, 0, 3 * m, 2 * m}, {3 * m, 0, 2 * m, 2 * m}, {5 * m, 0, m, 2 * m},
                         {0, 2 * m, 2 * m, 2 * m}, {2 * m, 2 * m, m, 2 * m}, {3 * m, 2 * m, 3 * m, 2 * m},
                         {0, 4 * m, m, 2 * m}, {m, 4 * m, 3 * m, 2 * m}, {4 * m, 4 * m, 2 * m, 2 * m}});
    }
    if (lower.contains(QStringLiteral("kombinace formátů")) || lower.contains(QStringLiteral("skládan")) ||
        lower.contains(QStringLiteral("travertin"))) {
        // The large slabs have a fixed cell of 2.28 m, which is 6 modules of 0.38 m; slabs are 2
        // or 3 modules long, and the last one of a row is shortened if it would pass the end.
        if (lower.contains(QStringLiteral("velkoformát")))
            return RandomRows(2.28, 1.52, 0.38, {2, 3}, {0.38, 0.76}, seed);
        const double m = lower.contains(QStringLiteral("romano")) ? 0.06 : 0.1;
        const double period = lower.contains(QStringLiteral("romano")) ? 0.72 : wm;
        return RandomRows(period, period, m, {2, 3, 4}, {2 * m, 3 * m}, seed);
    }
    if (lower.contains(QStringLiteral("gotick"))) {
        // stretcher and header alternate in each course, the courses shifted by half the pair
        const double c = 0.075;
        // The header of the second course reaches from 0.075 to 0.225 and so sits centred on the
        // stretcher below. The stretcher beside it starts at 0.225 and ends at 0.525, beyond the
        // cell of 0.45; tPattern::At finds the overhanging part by looking from the next period as
        // well.
        return tPattern(0.45, 2 * c, {{0, 0, 0.3, c}, {0.3, 0, 0.15, c}, {0.225, c, 0.3, c}, {0.075, c, 0.15, c}});
    }
    if (lower.contains(QStringLiteral("křížov"))) {
        const double c = 0.075;
        // Stretcher and header courses take turns, and the second stretcher course is moved by
        // 0.15, half a brick. That is why the cell needs four courses before it repeats.
        return tPattern(0.3, 4 * c, {{0, 0, 0.3, c}, {0.075, c, 0.15, c}, {0.225, c, 0.15, c}, {0.15, 2 * c, 0.3, c},
                                     {0.075, 3 * c, 0.15, c}, {0.225, 3 * c, 0.15, c}});
    }
    // The rows start at 0, one third and two thirds of a unit, so three rows close the period.
    if (lower.contains(QStringLiteral("na třetinu"))) return RunningBond(w, h, 1.0 / 3, 3);
    // Tiles and slabs lie with their joints in line, and so do squares in any material; what is
    // left, the oblong units, goes into a half bond. The tolerance is there because the sides are
    // parsed as floating-point numbers.
    if (lower.contains(QStringLiteral("mřížk")) || lower.contains(QStringLiteral("dlaždice")) ||
        lower.contains(QStringLiteral("obklad")) || lower.contains(QStringLiteral("mozaika")) || lower.contains(QStringLiteral("desky")) ||
        std::fabs(w - h) < 1e-6)
        return Grid(w, h);
    return RunningBond(w, h, 0.5, 2);
}

/// A laid surface of units: pavers, slabs, tiles, bricks, blocks, planks.
QImage Laid(const tSurface& s, QSize size, tPattern pat, const tUnitLook& L, bool transpose = false, double wave = 0) {
    // Fits the pattern to the surface, so that whole periods fill it and the picture repeats, then
    // shades each pixel through the unit it falls in. With transpose the pattern's x axis runs
    // down the picture.
    const double pxm = s.W() / size.width();
    tUnitLook look = L;
    // A joint is drawn at least 1.2 pixels wide so that it doesn't break up in small pictures: 2 m
    // over 500 pixels make 4 mm a pixel, and a 4 mm joint is widened to 4.8 mm.
    look.jointM = std::max(L.jointM, pxm * 1.2);
    // The sides are swapped for a turned pattern because its lengths are then measured along the
    // other edge. Fitting changes the units' sizes slightly and must come before the first lookup.
    if (transpose) pat.FitTo(s.H(), s.W()); else pat.FitTo(s.W(), s.H());
    // the joints along the picture's edges lie on its first pixels, not between its last and
    // first pixel, so that they look as wide as the joints inside
    const double hx = pxm * 0.5, hy = s.H() / size.height() * 0.5;
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        double qx = transpose ? y - hy : x - hx, qy = transpose ? x - hx : y - hy;
        // After the shift the first pixel's coordinate is zero and rounding may leave it a hair
        // below; adding the full length takes it to the other end of the same period.
        if (qx < 0) qx += transpose ? s.H() : s.W();
        if (qy < 0) qy += transpose ? s.W() : s.H();
        // Bends the joints sideways by a sine whose period is half the pattern's height. As the
        // fitted surface holds whole patterns, the wave ends at the lower edge where it began at
        // the upper one.
        if (wave > 0) qx += wave * std::sin(2 * M_PI * qy / (pat.Ph() / 2) * 1.0);
        const tUnitHit h = pat.At(qx, qy);
        // The pattern is read at the shifted point but the noise at the true one, so the shift and
        // the wave move only the joints.
        return ShadeUnit(s, h, x, y, look, pxm);
    });
}

// Only the colours and the joint's tone are set; the joint and chamfer of 4 mm and the grain are
// tUnitLook's own defaults, which callers change afterwards.
tUnitLook PaverLook(const std::vector<tRgb>& colours) {
    tUnitLook L;
    L.colours = colours;
    L.joint = Rgb(112, 104, 90);
    return L;
}
// Glazed or polished faces: hardly any grain, little spread between the tiles, and a chamfer of
// about a millimetre that leaves the edges sharp.
tUnitLook TileLook(const std::vector<tRgb>& colours) {
    tUnitLook L;
    L.colours = colours;
    L.joint = Rgb(198, 196, 188);
    L.jointM = 0.003;
    L.bevelM = 0.0012;
    L.grain = 0.025;
    L.spread = 0.03;
    L.cloud = 0.04;
    return L;
}
tUnitLook BrickLook(const std::vector<tRgb>& colours) {
    tUnitLook L;
    // fired clay is never as bright as a paint colour of the same name
    for (const tRgb& c : colours) L.colours.push_back(Mix(c, Rgb(136, 92, 66), 0.22));
    // A single colour is widened into four tones, as the units choose by id modulo the size and a
    // wall of one tone would look printed. Names with several colours already vary and keep them.
    if (L.colours.size() == 1) {
        const tRgb c = L.colours[0];
        L.colours = {c, c * 0.86, c * 1.1, Mix(c, Rgb(80, 50, 40), 0.3)};
    }
    L.joint = Rgb(186, 180, 168);
    L.jointM = 0.01;
    L.bevelM = 0.003;
    L.grain = 0.16;
    L.grainM = 0.003;
    L.spread = 0.12;
    L.cloud = 0.1;
    return L;
}

// --- loose and continuous materials ----------------------------------------------------------------

tShader Stones(const tSurface& s, double size, std::vector<tRgb> palette, tRgb between, double round, double gap,
               uint32_t salt = 20) {
    // Everything but the surface is copied into the returned shader. The surface is held by
    // reference, so it must outlive the shader; here the callers finish their Shade call while it
    // still exists.
    return [=, &s](double x, double y) {
        const auto c = s.Cells(x, y, size, salt, 0.95);
        // 0 on the border between two cells, 1 at a cell's point: thresholds of it give rounded stones
        const double t = (c.d2 - c.d1) / (c.d2 + c.d1 + 1e-9);
        const double g = gap / size;
        // For a size of 12 mm, a gap of 1.5 mm and a round of 0.9 the step runs from 0.10 to 0.25:
        // below it only the ground shows, above it only the stone. A higher round widens the step
        // and softens the rim.
        const double body = Smooth(g * 0.8, g * 0.8 + 0.06 + 0.1 * round, t);
        tRgb col = palette[c.id % palette.size()] * (0.8 + 0.4 * Rand(c.id, 2));
        // a dome lit from the top left, darker towards the rim
        const double r = size * 0.5;
        const double dome = std::sqrt(std::clamp(t * 1.6, 0.0, 1.0));
        // dx and dy are measured from the stone's point, so both are negative in its upper left
        // part and the light rises above 1 there. With round at 0 the factor is 1 and the stone
        // looks flat.
        const double light = 1 + round * 0.35 * std::clamp(-(c.dx + c.dy) / (1.4 * r), -1.0, 1.0);
        col = col * ((0.62 + 0.38 * (round > 0 ? dome : 1.0)) * light + (s.Fbm(x, y, size * 0.3, 2, salt + 1) - 0.5) * 0.18);
        // A faint highlight on the lit quarter near the stone's point, given only to well-rounded
        // stones.
        if (round > 0.5 && t > 0.55 && c.dx < 0 && c.dy < 0) col = Mix(col, Rgb(235, 232, 225), 0.12 * round);
        const tRgb under = between * (0.6 + 0.7 * s.Fbm(x, y, size * 0.4, 2, salt + 2));
        return Mix(under, col, body);
    };
}

QImage Gravel(const tSurface& s, QSize size, double grain, std::vector<tRgb> palette) {
    // two layers of stones: small ones between bigger ones
    const tShader big = Stones(s, grain, palette, Rgb(70, 66, 60), 0.6, grain * 0.08, 21);
    const tShader small = Stones(s, grain * 0.55, palette, Rgb(60, 56, 50), 0.5, grain * 0.06, 22);
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // Asks for the same cells as the big layer: size, salt 21 and jitter have to equal those
        // Stones uses for it, or the choice between the layers wouldn't follow the outlines of the
        // big stones.
        const auto c = s.Cells(x, y, grain, 21, 0.95);
        // Well inside a big stone the big layer shows; closer to its border the small stones fill
        // in. With a grain of 20 mm the change comes where the two distances differ by 2 mm.
        if (c.d2 - c.d1 > grain * 0.1) return big(x, y);
        return small(x, y);
    });
}

QImage Sand(const tSurface& s, QSize size, tRgb base) {
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const double grain = s.Value(x, y, 0.0012, 30) - 0.5;
        // Broad, weak shading of about 12 cm that keeps the fine grain from looking like an even
        // grey.
        const double ripple = s.Fbm(x, y, 0.12, 3, 31) - 0.5;
        const double dots = s.Value(x, y, 0.0025, 32);
        tRgb c = base * (1 + grain * 0.22 + ripple * 0.16);
        if (dots > 0.86) c = c * 0.72;
        return c;
    });
}

QImage Lawn(const tSurface& s, QSize size, uint32_t seed, bool artificial) {
    const tRgb base = artificial ? Rgb(60, 130, 56) : Rgb(72, 116, 44);
    QImage img = Shade(size, s.W(), s.H(), [&](double x, double y) {
        const double t = s.Fbm(x, y, 0.25, 3, 40);
        return Mix(base * 0.55, Rgb(110, 128, 58) * 0.8, t * (artificial ? 0.2 : 0.6));
    });
    // The number of blades follows the area, so the density is the same for any picture size:
    // 22000 for a square metre of natural grass.
    const int blades = int(s.W() * s.H() * (artificial ? 16000 : 22000));
    PaintWrapped(img, s.W(), s.H(), [&](QPainter& p) {
        for (int k = 0; k < blades; ++k) {
            // The last argument of Rand is a separate channel for each property, and k picks the
            // blade. A blade thus gets the same place, angle and length in each of the nine
            // wrapped passes.
            const double x = Rand(seed, k, 1) * s.W(), y = Rand(seed, k, 2) * s.H();
            // Minus a quarter turn points up the picture. Natural blades lean up to 1.2 radians to
            // either side, artificial ones only 0.3.
            const double a = (Rand(seed, k, 3) - 0.5) * (artificial ? 0.6 : 2.4) - M_PI / 2;
            const double len = 0.012 + Rand(seed, k, 4) * 0.02;
            const double tone = Rand(seed, k, 5);
            tRgb c = artificial ? Mix(Rgb(56, 128, 50), Rgb(98, 160, 70), tone)
                                : Mix(Rgb(52, 92, 30), Rgb(150, 170, 76), tone * tone);
            p.setPen(QPen(Q(c), 0.0016, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, y), QPointF(x + std::cos(a) * len, y + std::sin(a) * len));
        }
    });
    return img;
}

QImage Water(const tSurface& s, QSize size, bool ripples) {
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // Cells five times as long as high, so the light and dark water lies in level bands.
        const double w1 = s.Stretched(x, y, 0.4, 0.08, 3, 50);
        const double w2 = s.Fbm(x, y, 0.3, 3, 51);
        // Only the peaks of a finer band noise pass 0.7 and become glints; the named ripples get
        // them twice as strong.
        const double glint = Smooth(0.7, 0.78, s.Stretched(x, y, 0.1, 0.02, 2, 52)) * (ripples ? 0.5 : 0.25);
        tRgb c = Mix(Rgb(38, 74, 96), Rgb(86, 130, 150), w1 * 0.7 + w2 * 0.3);
        return Mix(c, Rgb(200, 220, 228), glint);
    });
}

QImage Snow(const tSurface& s, QSize size) {
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const double t = s.Fbm(x, y, 0.3, 4, 60);
        const double sp = s.Value(x, y, 0.003, 61);
        tRgb c = Mix(Rgb(196, 206, 222), Rgb(246, 248, 252), t);
        // Rare bright points, where the 3 mm noise exceeds 0.9, stand for glittering crystals and
        // replace the shading altogether.
        if (sp > 0.9) c = Rgb(255, 255, 255);
        return c;
    });
}

QImage Asphalt(const tSurface& s, QSize size, tRgb base, double coarse) {
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // coarse scales the chippings: 2.0 gives 12 mm, 0.7 gives about 4 mm.
        const auto c = s.Cells(x, y, 0.006 * coarse, 70, 0.9);
        // The upper end of this step shrinks with coarse while the lower one is fixed, so coarse
        // has to stay above one third or the step would turn round.
        const double stone = Smooth(0.0005, 0.0015 * coarse, c.d2 - c.d1);
        const double t = s.Fbm(x, y, 0.2, 3, 71);
        tRgb col = base * (0.85 + 0.3 * t) * (0.8 + 0.45 * Rand(c.id));
        return Mix(base * 0.55, col, stone);
    });
}

// The words of the name are looked up once, before the pixel loop. Several finishes can act
// together, but exposed pebbles replace all the others.
QImage Concrete(const tSurface& s, QSize size, tRgb base, const QString& lower) {
    const bool brushed = lower.contains(QStringLiteral("kartáčovan"));
    const bool exposed = lower.contains(QStringLiteral("vymývan")) || lower.contains(QStringLiteral("s oblázky"));
    const bool polished = lower.contains(QStringLiteral("broušen")) || lower.contains(QStringLiteral("hlazen"));
    const bool cuts = lower.contains(QStringLiteral("prořezan"));
    const bool formwork = lower.contains(QStringLiteral("pohledov")) || lower.contains(QStringLiteral("bednic"));
    const tShader pebbles = Stones(s, 0.012, {Rgb(170, 160, 140), Rgb(130, 120, 108), Rgb(190, 182, 168), Rgb(110, 96, 86)},
                                   base * 0.7, 0.9, 0.0015, 80);
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        if (exposed) return pebbles(x, y);
        const double cloud = s.Fbm(x, y, 0.3, 4, 81);
        const double pore = s.Value(x, y, 0.0022, 82);
        tRgb c = base * (0.86 + 0.24 * cloud);
        if (brushed) c = c * (0.94 + 0.12 * s.Stretched(x, y, 0.3, 0.0025, 2, 83));
        // Polishing cuts through the aggregate, so light and dark grains appear here; the pores
        // belong to the other branch and show only on unpolished concrete.
        if (polished) {
            const double agg = s.Value(x, y, 0.004, 84);
            if (agg > 0.78) c = Mix(c, Rgb(210, 204, 190), 0.6);
            else if (agg < 0.18) c = c * 0.7;
        } else if (pore > 0.88) {
            c = c * 0.65;
        }
        if (cuts || formwork) {
            const double panel = formwork ? s.W() / 2 : s.W() / 2;
            // Position within a field. Formwork has two panels across and three down; sawn fields
            // are squares of half the width, which close at the upper and lower edge when the
            // height is a multiple of that.
            const double gx = std::fmod(x, panel), gy = std::fmod(y, formwork ? s.H() / 3 : panel);
            const double d = std::min(std::min(gx, panel - gx), formwork ? std::min(gy, s.H() / 3 - gy) : std::min(gy, panel - gy));
            // Three millimetres on each side of the border make a dark line of 6 mm, half of it in
            // each field.
            if (d < 0.003) c = c * 0.6;
            if (formwork) {
                // Shifting before the remainder and back after it puts zero in the middle of the
                // range. The offsets can then be negative, and each mark becomes a full circle of
                // 12 mm radius at the multiples of a quarter of the width and a sixth of the
                // height.
                const double hx = std::fmod(x + panel / 4, panel / 2) - panel / 4, hy = std::fmod(y + s.H() / 12, s.H() / 6) - s.H() / 12;
                if (hx * hx + hy * hy < 0.012 * 0.012) c = c * 0.55;
            }
        }
        return c;
    });
}

QImage Render(const tSurface& s, QSize size, tRgb base, const QString& lower) {
    // These flags read the text that is passed in, not the row, so other recipes can choose a
    // finish with a word of their own: "zrnitá" gives the coarse grain and "omítka" the plain one.
    const bool coarse = lower.contains(QStringLiteral("břizolit")) || lower.contains(QStringLiteral("hrub")) ||
                        lower.contains(QStringLiteral("škrában")) || lower.contains(QStringLiteral("zrnit"));
    const bool streaked = lower.contains(QStringLiteral("rýhovan")) || lower.contains(QStringLiteral("zatíran"));
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const double cloud = s.Fbm(x, y, 0.4, 3, 90);
        const double grain = s.Fbm(x, y, coarse ? 0.006 : 0.003, 2, 91) - 0.5;
        tRgb c = base * (0.92 + 0.12 * cloud + grain * (coarse ? 0.4 : 0.14));
        if (streaked) c = c * (0.95 + 0.1 * s.Stretched(x, y, 0.08, 0.004, 2, 92));
        // Bright grains sprinkled over the coarse plaster where the 2 mm noise is high.
        if (lower.contains(QStringLiteral("břizolit")) && s.Value(x, y, 0.002, 93) > 0.85) c = c * 1.25;
        return c;
    });
}

enum class tRock { Granite, Marble, Banded, Sediment, Basalt, Pumice, Quartz };

tRock RockOf(const QString& lower) {
    // Must stand before the sediments: "krystalický vápenec" also contains "vápen", and the later
    // test would draw it as limestone instead of marble.
    if (lower.contains("mramor") || lower.contains("serpentin") || lower.contains("krystalický vápenec")) return tRock::Marble;
    if (lower.contains("rula") || lower.contains("migmatit") || lower.contains("břidlice") || lower.contains("svor") ||
        lower.contains("amfibolit") || lower.contains("vrstevnat"))
        return tRock::Banded;
    if (lower.contains("čedič") || lower.contains("bazalt") || lower.contains("gabro") || lower.contains("pyroxen")) return tRock::Basalt;
    if (lower.contains("pemza")) return tRock::Pumice;
    if (lower.contains("křemen") || lower.contains("kvarcit")) return tRock::Quartz;
    if (lower.contains("pískov") || lower.contains("opuk") || lower.contains("vápen")) return tRock::Sediment;
    // Any name without a known rock is drawn as granite.
    return tRock::Granite;
}

tRgb RockColour(const QString& lower, tRock r) {
    // Words for dark stone come first and win over the kind of rock. After them the narrower tests
    // precede the wider ones, as yellow sandstone before plain sandstone.
    if (lower.contains("tmav") || lower.contains("čedič") || lower.contains("bazalt") || lower.contains("gabro") ||
        lower.contains("amfibolit") || lower.contains("antracit"))
        return Rgb(66, 66, 64);
    if (lower.contains("serpentin")) return Rgb(70, 96, 72);
    if (lower.contains("pískov") && lower.contains("žlut")) return Rgb(200, 170, 110);
    if (lower.contains("pískov")) return Rgb(190, 168, 130);
    if (lower.contains("opuk")) return Rgb(190, 180, 150);
    if (lower.contains("vápen") || lower.contains("křemen") || lower.contains("kvarcit") || lower.contains("bílý") ||
        lower.contains("světl"))
        return Rgb(214, 210, 198);
    if (lower.contains("mramor")) return Rgb(222, 220, 214);
    if (lower.contains("pegmatit")) return Rgb(206, 190, 176);
    if (lower.contains("pemza")) return Rgb(190, 188, 178);
    // Only here does the kind matter; the colours above depend on the name alone.
    if (r == tRock::Banded) return Rgb(120, 116, 108);
    return Rgb(150, 146, 140);
}

// The name is examined once for the kind, the colour and moss. The shader copies these and the
// name itself but keeps the surface by reference, so it can be stored in a tUnitLook only while
// that surface exists.
tShader RockShader(const tSurface& s, const QString& lower, double scale = 1) {
    const tRock rock = RockOf(lower);
    const tRgb base = RockColour(lower, rock);
    const bool moss = lower.contains("mech");
    return [=, &s](double x, double y) {
        tRgb c = base;
        switch (rock) {
        case tRock::Granite: {
            // Two independent noises of 4 and 2.5 mm: the peaks of the first become dark grains,
            // and those of the second light ones where no dark grain lies.
            const double a = s.Value(x, y, 0.004 * scale, 100), b = s.Value(x, y, 0.0025 * scale, 101);
            c = base * (0.9 + 0.15 * s.Fbm(x, y, 0.1, 2, 102));
            if (a > 0.75) c = c * 0.45;
            else if (b > 0.8) c = Mix(c, Rgb(236, 226, 214), 0.6);
            else if (lower.contains("pegmatit") && a < 0.2) c = Mix(c, Rgb(210, 160, 140), 0.5);
            break;
        }
        case tRock::Marble: {
            const double warp = s.Fbm(x, y, 0.2 * scale, 4, 103);
            // The absolute sine is zero along lines, which become the veins. Two whole waves fit
            // across the width, so the left and right edges meet, and the warp, itself repeating,
            // bends the lines. A factor that isn't whole would leave a seam.
            const double vein = std::fabs(std::sin((x / s.W() * 2 + warp * 3) * M_PI * 2));
            c = base * (0.94 + 0.08 * s.Fbm(x, y, 0.05, 2, 104));
            // veins fade in and out along their course, each with a soft halo
            const double fade = Smooth(0.3, 0.65, s.Fbm(x, y, 0.3 * scale, 2, 117));
            // The ends of the step are given in falling order, so it is 1 on the vein and 0 from
            // 0.3 on; a value of 0.15 gives 0.5. This wide step is the halo, the next and narrower
            // one the vein itself.
            c = Mix(c, base * 0.82, Smooth(0.3, 0.0, vein) * 0.35 * fade);
            c = Mix(c, base * 0.5, Smooth(0.05, 0.0, vein) * 0.85 * fade);
            break;
        }
        case tRock::Banded: {
            // foliation: thin light and dark layers, gently bent, with mica grains
            // migmatites and gneisses fold their layers, schists and slates keep them straighter
            const bool folded = lower.contains("migmatit") || lower.contains("rula");
            // A whole number of layers over the height, so that the lower edge continues at the
            // upper one: 1 m gives 20 folded layers or 33 straighter ones.
            const double n = std::max(1.0, std::round(s.H() / (folded ? 0.05 : 0.03)));
            const double warp = s.Fbm(x, y, (folded ? 0.25 : 0.2) * scale, 4, 105) - 0.5;
            // The warp is counted in layers: it moves a folded layer by up to 2 of them and the
            // others by up to 0.7.
            const double phase = y / s.H() * n + warp * (folded ? 4.0 : 1.4);
            // The second sine has three times the frequency, still a whole number over the height,
            // and breaks up the evenness of the first.
            const double band = 0.65 * std::sin(phase * M_PI * 2) + 0.35 * std::sin(phase * M_PI * 6 + 1.0);
            const double fine = s.Value(x, y, 0.006 * scale, 116) * 2 - 1;
            // Band and grain both stay within -1 and 1, so the weight is between 0 and 1 and the
            // tone never leaves the two given ones.
            c = Mix(base * 0.8, base * 1.14, 0.5 + 0.35 * band + 0.15 * fine);
            const double grain = s.Value(x, y, 0.0025 * scale, 106);
            if (grain > 0.8) c = c * 0.6;
            else if (grain < 0.12) c = c * 1.2;
            break;
        }
        case tRock::Basalt: {
            c = base * (0.85 + 0.2 * s.Fbm(x, y, 0.05, 3, 107) + 0.16 * (s.Value(x, y, 0.0015, 108) - 0.5));
            // Gabbro gets crystals twice as large as the others and shows them more strongly.
            const double crystal = s.Value(x, y, lower.contains("gabro") ? 0.004 : 0.002, 115);
            if (crystal > 0.8) c = Mix(c, Rgb(150, 150, 140), lower.contains("gabro") ? 0.6 : 0.25);
            else if (lower.contains("pyroxen") && crystal < 0.2) c = Mix(c, Rgb(40, 60, 44), 0.5);
            break;
        }
        case tRock::Pumice: {
            const auto cl = s.Cells(x, y, 0.006 * scale, 109, 0.9);
            // Dark pores are discs of 1.6 mm radius around the cell points.
            c = base * (0.9 + 0.15 * s.Fbm(x, y, 0.08, 2, 110)) * (cl.d1 < 0.0016 * scale ? 0.6 : 1.0);
            break;
        }
        case tRock::Quartz: {
            const auto cl = s.Cells(x, y, 0.02 * scale, 111, 0.9);
            // Each grain has its own brightness, and a thin darker line marks where two grains
            // touch.
            c = base * (0.85 + 0.25 * Rand(cl.id)) * (cl.d2 - cl.d1 < 0.001 ? 0.85 : 1.0);
            break;
        }
        case tRock::Sediment:
        default:
            c = base * (0.88 + 0.18 * s.Fbm(x, y, 0.12, 4, 112) + 0.06 * (s.Value(x, y, 0.002, 113) - 0.5));
            if (lower.contains("vrstev")) c = c * (0.92 + 0.1 * std::sin(y / s.H() * 40));
            break;
        }
        // Moss comes last and covers up to 0.8 of whatever rock lies under it, in patches set by
        // noise of about 15 cm.
        if (moss) c = Mix(c, Rgb(82, 104, 44), Smooth(0.55, 0.7, s.Fbm(x, y, 0.15, 4, 114)) * 0.8);
        return c;
    };
}

/// Stones of a wall or crazy paving: irregular polygons (cells) in mortar or grass.
QImage RubbleStones(const tSurface& s, QSize size, const QString& lower, double stone, tRgb mortar, double gap, bool flat = false) {
    // The shader refers to the caller's surface and is used only within this call.
    const tShader rock = RockShader(s, lower);
    const bool grass = lower.contains("v trávě");
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // flat halves the height of the cells, which turns the stones into low, lying slabs.
        const auto c = s.Cells(x, y, stone, 120, 0.95, flat ? 0.5 : 1.0);
        const double border = c.d2 - c.d1;
        // With a gap of 10 mm the step runs from 6 to 16 mm of the distance difference: mortar
        // below, stone above, a soft edge between.
        const double body = Smooth(gap * 0.6, gap * 1.6, border);
        tRgb col = rock(x, y) * (0.8 + 0.35 * Rand(c.id, 1));
        // Darkens the stone towards its rim by up to a quarter, fading out at four times the gap,
        // which makes it look rounded.
        col = col * (1 - 0.25 * (1 - Smooth(gap, gap * 4, border)));
        // With "v trěvě" in the name grass grows in the gaps, and the mortar colour is not used.
        tRgb m = grass ? Mix(Rgb(50, 86, 34), Rgb(104, 132, 56), s.Fbm(x, y, 0.01, 2, 121))
                       : mortar * (0.85 + 0.3 * s.Fbm(x, y, 0.01, 2, 121));
        return Mix(m, col, body);
    });
}

/// Coursed stones: rows of random heights, stones of random lengths.
QImage Ashlar(const tSurface& s, QSize size, const QString& lower, double course, double gap, tRgb mortar) {
    // A course of 0.2 m gives stones of 0.2 to 0.5 m in steps of 0.1, in rows 0.14, 0.2 or 0.26 m
    // high. The pattern is as large as the surface, so no stone arrangement repeats within the
    // picture.
    tPattern pat = RandomRows(s.W(), s.H(), course * 0.5, {2, 3, 4, 5}, {course, course * 0.7, course * 1.3}, s.Seed());
    pat.FitTo(s.W(), s.H());
    const tShader rock = RockShader(s, lower);
    const double pxm = s.W() / size.width();
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // Moves the lookup sideways by up to 0.75 of the gap, so the upright joints waver. y is
        // left alone, and the courses stay level.
        const double wx = x + (s.Fbm(x, y, 0.05, 2, 130) - 0.5) * gap * 1.5;
        const tUnitHit h = pat.At(wx, y);
        tRgb c = rock(x, y) * (0.82 + 0.3 * Rand(h.id));
        const double e = h.edge - gap / 2;
        // A shade over the outer 12 mm of each stone, darkest at the joint.
        if (e < 0.012) c = c * (0.8 + 0.2 * std::clamp(e / 0.012, 0.0, 1.0));
        const double inJoint = 1 - Smooth(gap / 2 - pxm * 0.5, gap / 2 + pxm * 0.5, h.edge);
        return Mix(c, mortar * (0.85 + 0.3 * s.Fbm(x, y, 0.01, 2, 131)), inJoint);
    });
}

/// Wood: grain along x; planks of `width` with gaps; `len` the plank length (0: the whole surface).
QImage Wood(const tSurface& s, QSize size, tRgb base, double width, double gap, double len, bool vertical, bool grooves = false) {
    // With a length the planks lie in two rows shifted by half a plank; with 0 each board runs the
    // whole surface. For vertical wood the pattern is built and fitted with the sides swapped.
    tPattern pat = len > 0 ? RunningBond(len, width, 0.5, 2) : Grid(vertical ? s.H() : s.W(), width);
    const double pxm = s.W() / size.width();
    if (vertical) pat.FitTo(s.H(), s.W()); else pat.FitTo(s.W(), s.H());
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // From here qx runs along the grain and qy across it, whichever way the boards lie.
        const double qx = vertical ? y : x, qy = vertical ? x : y;
        const tUnitHit h = pat.At(qx, qy);
        // An offset taken from the plank's id, so that the figure changes at each joint and
        // doesn't run through the whole floor.
        const double off = Rand(h.id, 9) * 3;
        // Noise of 60 cm along the grain and 2 cm across it. The id also picks one of seven salts,
        // so neighbours mostly come from different noise fields.
        const double ring = s.Stretched(vertical ? x : x + off * 0.1, vertical ? y + off * 0.1 : y, vertical ? 0.02 : 0.6, vertical ? 0.6 : 0.02, 3, 140 + h.id % 7);
        const double lines = 0.5 + 0.5 * std::sin((qy + ring * 0.03) * 2 * M_PI / 0.0045 + off);
        tRgb c = base * (0.82 + 0.22 * Rand(h.id, 4) + 0.15 * ring) * (0.9 + 0.12 * lines);
        // Grooves 8 mm apart, counted from the plank's own edge.
        if (grooves) c = c * (0.92 + 0.08 * std::cos(std::fmod(h.v, 0.008) / 0.008 * 2 * M_PI));
        const double inGap = 1 - Smooth(gap / 2 - pxm * 0.5, gap / 2 + pxm * 0.5, h.edge);
        return Mix(c, base * 0.3, inGap);
    });
}

QImage Roof(const tSurface& s, QSize size, const QString& lower) {
    std::vector<tRgb> cols = ColoursOf(lower, Rgb(160, 70, 48));
    const bool slate = lower.contains("břidlic") || lower.contains("vláknocement");
    const bool metal = lower.contains("plech");
    const bool shingle = lower.contains("šindel");
    // Materials with a colour of their own replace what the name's colour words have given.
    if (slate) cols = {lower.contains("vláknocement") ? Rgb(110, 112, 114) : Rgb(58, 62, 68)};
    if (lower.contains("šindel dřev")) cols = {Rgb(130, 100, 70)};
    if (metal) {
        return Shade(size, s.W(), s.H(), [&](double x, double y) {
            // Position within a sheet, 0 to 1. The sheet's width is fitted: 1.2 m / 0.5 m rounds
            // to 2, so each sheet is 0.6 m wide and the last seam falls on the picture's edge.
            const double p = std::fmod(x, s.W() / std::max(1.0, std::round(s.W() / 0.5))) / (s.W() / std::max(1.0, std::round(s.W() / 0.5)));
            // The product of the two steps is 1 across the sheet and drops to 0 within 3 percent
            // of either side, which darkens the seam.
            const double seam = Smooth(0.0, 0.03, p) * Smooth(1.0, 0.97, p);
            return Rgb(92, 96, 100) * (0.7 + 0.3 * seam + 0.05 * s.Fbm(x, y, 0.3, 2, 150));
        });
    }
    const bool beaver = lower.contains("bobrovk");
    const bool barrel = lower.contains("prejz");
    // Tile width and visible course per kind; the first flag set decides, and the last pair serves
    // large roof tiles and barrel tiles.
    const double tw = shingle ? 0.12 : beaver ? 0.18 : slate ? 0.2 : 0.3, course = shingle ? 0.1 : beaver ? 0.15 : slate ? 0.12 : 0.33;
    tPattern pat = RunningBond(tw, course, 0.5, 2);
    pat.FitTo(s.W(), s.H());
    const tRgb colour = cols[0];
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const tUnitHit h = pat.At(x, y);
        const double across = h.u / h.w, down = h.v / h.h;
        double k = 0.75 + 0.35 * down;  // the lower part of each tile is lit, the overlap above in shadow
        if (beaver) {
            // An ellipse around the middle of the tile. Below 0.55 of the height whatever lies
            // outside it is darkened, so the lower end looks rounded: at a bottom corner r is
            // about 1.4, while at the bottom centre it is 0.99 and stays lit.
            const double r = std::hypot((across - 0.5) * 2, (down - 0.55) * 2.2);
            if (down > 0.55 && r > 1.0) k *= 0.5;
        } else if (barrel || (!slate && !shingle)) {
            // Brightest along the middle of the tile and darker to both sides, as on a curved
            // tile.
            k *= 0.8 + 0.3 * std::sin(across * M_PI);
        }
        tRgb c = colour * (k * (0.9 + 0.15 * Rand(h.id)) + 0.08 * (s.Fbm(x, y, 0.01, 2, 151) - 0.5));
        if (h.edge < 0.004) c = c * 0.55;
        return c;
    });
}

QImage Climbers(const tSurface& s, QSize size, const QString& lower, uint32_t seed) {
    const bool ivy = lower.contains("břečťan");
    const bool virginia = lower.contains("přísavník");
    const bool small = lower.contains("drobnolist");
    // The wall behind the plants. The fixed word gives plain plaster, whatever the plant's name
    // contains.
    QImage img = Render(s, size, Rgb(196, 188, 172), QStringLiteral("omítka"));
    const double leaf = small ? 0.035 : ivy ? 0.07 : virginia ? 0.1 : 0.14;
    // The number rises as the leaves get smaller, so the cover stays equally dense: about 450
    // leaves of 10 cm on a square metre.
    const int count = int(s.W() * s.H() / (leaf * leaf) * 4.5);
    PaintWrapped(img, s.W(), s.H(), [&](QPainter& p) {
        // stems climbing the wall, then the leaves over them, thinning out in patches of bare wall
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < int(s.W() * 6); ++k) {
            // a wandering line from the bottom edge to the top that ends where it began across,
            // so that it goes on in the picture above
            QPainterPath stem;
            // Stems take channels from 11 up and leaves those below, so that the two don't share
            // random values.
            const double x0 = Rand(seed, k, 11) * s.W();
            double wander[13] = {0};
            for (int i = 1; i <= 12; ++i) wander[i] = wander[i - 1] + (Rand(seed, k, 12 + i) - 0.5) * 0.12;
            stem.moveTo(x0, s.H());
            // Taking off a growing share of the final drift brings the end back to the start: at
            // step 12 the wandering and the correction cancel out, and the stem leaves the top at
            // the x where it entered at the bottom.
            for (int i = 1; i <= 12; ++i) stem.lineTo(x0 + wander[i] - wander[12] * i / 12.0, s.H() * (1 - i / 12.0));
            p.setPen(QPen(QColor(96, 76, 56), leaf * 0.06, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(stem);
        }
        for (int k = 0; k < count; ++k) {
            const double x = Rand(seed, k, 1) * s.W(), y = Rand(seed, k, 2) * s.H();
            // Where the noise is low four leaves out of five are left out. The jump comes before
            // the painter is saved, so saves and restores stay paired.
            if (s.Fbm(x, y, 0.3, 2, 300) < 0.38 && Rand(seed, k, 9) < 0.8) continue;
            const double t = Rand(seed, k, 3);
            tRgb c = ivy ? Mix(Rgb(30, 62, 30), Rgb(64, 100, 44), t)
                   : virginia ? Mix(Rgb(70, 110, 40), Rgb(150, 60, 40), t * t)
                              : Mix(Rgb(54, 96, 38), Rgb(104, 140, 56), t);
            p.save();
            p.translate(x, y);
            p.rotate(Rand(seed, k, 4) * 360);
            const double sc = leaf * (0.7 + 0.5 * Rand(seed, k, 5));
            p.scale(sc, sc);
            // Leaves differ in size, turn and tone; the veins are a darker shade of the leaf's own
            // colour.
            DrawLeaf(p, ivy || virginia ? tLeaf::Palmate : small ? tLeaf::Small : tLeaf::Heart, Q(c), Q(c * 0.7), uint32_t(k));
            p.restore();
        }
    });
    return img;
}

QImage LeafLitter(const tSurface& s, QSize size, uint32_t seed, bool beech) {
    QImage img = Shade(size, s.W(), s.H(), [&](double x, double y) {
        return Rgb(70, 52, 36) * (0.7 + 0.5 * s.Fbm(x, y, 0.05, 3, 160));
    });
    // 1400 leaves per square metre, far more than cover it once, so they overlap in the order of
    // k.
    const int count = int(s.W() * s.H() * 1400);
    PaintWrapped(img, s.W(), s.H(), [&](QPainter& p) {
        for (int k = 0; k < count; ++k) {
            const double x = Rand(seed, k, 1) * s.W(), y = Rand(seed, k, 2) * s.H();
            const double t = Rand(seed, k, 3);
            tRgb c = Mix(Rgb(150, 92, 42), Rgb(196, 146, 70), t) * (0.75 + 0.4 * Rand(seed, k, 6));
            // One leaf in five of a mixed litter becomes a plain yellow one; beech keeps its
            // browns.
            if (!beech && t > 0.8) c = Rgb(170, 120, 40);
            p.save();
            p.translate(x, y);
            p.rotate(Rand(seed, k, 4) * 360);
            const double sc = (beech ? 0.06 : 0.08) * (0.7 + 0.6 * Rand(seed, k, 5));
            p.scale(sc, sc);
            // Two of three leaves are lobed like maple and the third like oak, while beech is all
            // ovate.
            DrawLeaf(p, beech ? tLeaf::Ovate : (k % 3 ? tLeaf::Palmate : tLeaf::Oak), Q(c), Q(c * 0.75), uint32_t(k));
            p.restore();
        }
    });
    return img;
}

QImage Mulch(const tSurface& s, QSize size, bool chips) {
    const double cell = chips ? 0.02 : 0.03;
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // The cells are lower than wide, chips more so than bark, so the pieces seem to lie flat.
        const auto c = s.Cells(x, y, cell, 170, 0.95, chips ? 0.5 : 0.7);
        const double t = (c.d2 - c.d1) / (c.d2 + c.d1 + 1e-9);
        // About 6 percent of the cells are drawn as dark holes, chosen by the id so that a whole
        // piece is missing.
        if (Rand(c.id, 3) > 0.94) return Rgb(34, 24, 18) * (0.8 + 0.4 * s.Value(x, y, 0.004, 173));  // a hole between the pieces
        const double edge = Smooth(0.03, 0.12, t);
        const tRgb col = chips ? Mix(Rgb(176, 136, 90), Rgb(118, 84, 54), Rand(c.id))
                               : Mix(Rgb(92, 56, 36), Rgb(146, 94, 58), Rand(c.id));
        // fibres run across each piece in its own direction
        const double a = Rand(c.id, 4) * M_PI;
        // Distance across the fibres, measured from the piece's own point and turned by its own
        // angle; the sine below turns it into stripes of 2.5 or 4 mm.
        const double u = c.dx * std::sin(a) + c.dy * std::cos(a);
        const double fibre = 0.5 + 0.5 * std::sin(u * 2 * M_PI / (chips ? 0.0025 : 0.004) + Rand(c.id, 5) * 6);
        const double light = 1 + 0.25 * std::clamp(-(c.dx + c.dy) / cell, -1.0, 1.0);
        const double rough = s.Value(x, y, 0.0015, 174) - 0.5;
        return Mix(Rgb(28, 20, 14), col * ((0.84 + 0.12 * fibre + 0.2 * rough) * light), edge);
    });
}

QImage Grating(const tSurface& s, QSize size, bool plastic, const std::vector<tRgb>& cols) {
    const double mesh = plastic ? 0.05 : 0.033, bar = plastic ? 0.008 : 0.004;
    // Whole meshes are fitted to both sides so that the bars meet at the edges: 1 m gives 20
    // plastic meshes, or 30 steel ones across and 10 down, as steel meshes are three times as
    // high.
    const int nx = std::max(1, int(std::lround(s.W() / mesh))), ny = std::max(1, int(std::lround(s.H() / (plastic ? mesh : mesh * 3))));
    // The list is read only for plastic and may be empty for steel.
    const tRgb metal = plastic ? cols[0] : Rgb(150, 152, 154);
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const double gx = std::fmod(x, s.W() / nx), gy = std::fmod(y, s.H() / ny);
        const double dx = std::min(gx, s.W() / nx - gx), dy = std::min(gy, s.H() / ny - gy);
        // The bars lie centred on the mesh borders, half in each mesh. Steel cross bars are
        // thinner, two thirds of the 4 mm of the main bars.
        const bool onBar = dx < bar / 2 || dy < bar / (plastic ? 2 : 3);
        // A brighter strip along the middle half of the upright bars suggests a lit top edge.
        if (onBar) return metal * (0.85 + 0.2 * s.Fbm(x, y, 0.02, 2, 180) + (dx < bar / 4 ? 0.12 : 0));
        const double depth = s.Fbm(x, y, 0.1, 2, 181);
        return plastic ? Mix(Rgb(64, 96, 42), Rgb(96, 126, 56), depth) : Rgb(34, 32, 30) * (0.8 + 0.5 * depth);
    });
}

QImage Sheet(const tSurface& s, QSize size, const QString& lower) {
    const bool trapez = lower.contains("trapéz") || lower.contains("profilovan") || lower.contains("plech 03") || lower.contains("plech 04");
    const bool wave = lower.contains("vlnit");
    const bool corten = lower.contains("corten");
    const double pitch = trapez ? 0.2 : 0.076;
    // The profile is fitted to a whole number of waves: 1 m gives 5 trapezes or 13 small waves.
    const int n = std::max(1, int(std::lround(s.W() / pitch)));
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const double p = std::fmod(x, s.W() / n) / (s.W() / n);
        double k = 1;
        // With neither wave nor trapeze the factor stays 1 and the sheet is flat.
        if (wave) k = 0.8 + 0.3 * std::sin(p * 2 * M_PI);
        else if (trapez) k = p < 0.35 ? 1.05 : p < 0.45 ? 0.75 : p < 0.85 ? 0.92 : p < 0.95 ? 1.18 : 1.05;
        if (corten) {
            const double rust = s.Fbm(x, y, 0.4, 5, 190);
            tRgb c = Mix(Rgb(110, 52, 26), Rgb(164, 86, 42), rust) * (0.9 + 0.2 * s.Value(x, y, 0.003, 191));
            // Weathering steel is divided into panels, four across and two down, with joints of 12
            // mm. It returns here, before the profile is used.
            const double px = std::fmod(x, s.W() / 4), py = std::fmod(y, s.H() / 2);
            if (std::min(px, s.W() / 4 - px) < 0.006 || std::min(py, s.H() / 2 - py) < 0.006) c = c * 0.45;
            return c;
        }
        const tRgb base = lower.contains("šed") || trapez ? Rgb(150, 154, 158) : Rgb(176, 178, 180);
        return base * (k * (0.95 + 0.06 * s.Stretched(x, y, 0.002, 0.3, 1, 192)));
    });
}

QImage Glass(const tSurface& s, QSize size, const QString& lower) {
    const bool frosted = lower.contains("matn");
    const bool ornament = lower.contains("ornament");
    const tRgb base = lower.contains("kouř") ? Rgb(92, 96, 98) : lower.contains("zelenk") ? Rgb(150, 186, 170) : Rgb(168, 196, 206);
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // The reflection makes one whole turn along each side, so its slanting band continues in
        // the next copy; the noise only makes it waver.
        const double refl = 0.5 + 0.5 * std::sin(((x / s.W() + y / s.H()) + s.Fbm(x, y, 0.4, 2, 200) * 0.2) * 2 * M_PI);
        tRgb c = Mix(base * 0.75, base * 1.15, refl);
        if (frosted) c = Mix(c, Rgb(220, 228, 230), 0.5) * (0.96 + 0.06 * s.Value(x, y, 0.002, 201));
        // 24 whole waves in both directions, which keeps the ornament free of a seam.
        if (ornament) c = c * (0.9 + 0.12 * std::sin(x / s.W() * 2 * M_PI * 24) * std::sin(y / s.H() * 2 * M_PI * 24));
        const double frame = std::min(std::min(x, s.W() - x), std::min(y, s.H() - y));
        // Comes last so that the frame covers all finishes. It is 12 mm wide, and pictures side by
        // side show it as a bar of 24 mm.
        if (frame < 0.012) c = Rgb(70, 72, 74);
        return c;
    });
}

QImage Plastic(const tSurface& s, QSize size, const QString& lower, uint32_t seed) {
    const std::vector<tRgb> cols = {Rgb(60, 110, 62), Rgb(90, 92, 96), Rgb(40, 42, 44), Rgb(180, 70, 40), Rgb(210, 206, 196)};
    // The seed picks one of the five colours, since the words of the name aren't searched for one
    // here.
    const tRgb c = cols[seed % cols.size()];
    if (lower.contains("rošt") || lower.contains("mřížk")) return Grating(s, size, true, {c});
    if (lower.contains("vošt")) {
        return Shade(size, s.W(), s.H(), [&](double x, double y) {
            // The small jitter of 0.15 keeps the cells almost regular; their borders become the
            // raised, lighter walls and the floor darkens towards the middle.
            const auto cl = s.Cells(x, y, 0.03, 210, 0.15);
            return c * (cl.d2 - cl.d1 < 0.003 ? 1.15 : 0.7 + 0.2 * (cl.d1 / 0.03));
        });
    }
    const bool ribs = lower.contains("žebr");
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        // The number of fields is worked out from the width and used for the height too, so the
        // fields take the picture's proportions.
        const int n = std::max(1, int(std::lround(s.W() / (ribs ? 0.04 : 0.1))));
        const double px = std::fmod(x, s.W() / n) / (s.W() / n), py = std::fmod(y, s.H() / n) / (s.H() / n);
        // Ribs are brightest in the middle; otherwise each field has a dark line along its left
        // and upper side and falls off slightly towards the opposite corner.
        double k = ribs ? 0.8 + 0.3 * std::sin(px * M_PI) : (px < 0.08 || py < 0.08 ? 0.65 : 1.0 - 0.15 * px * py);
        return c * (k + 0.04 * (s.Value(x, y, 0.003, 211) - 0.5));
    });
}

QImage Textile(const tSurface& s, QSize size, const QString& lower, uint32_t seed) {
    const bool stripes = lower.contains("pruhy");
    const tRgb a = Rgb(222, 214, 196);
    const tRgb b = seed % 2 ? Rgb(60, 96, 140) : Rgb(170, 60, 56);
    QImage img = Shade(size, s.W(), s.H(), [&](double x, double y) {
        const double weave = 0.92 + 0.08 * std::sin(x / 0.0015) * std::sin(y / 0.0015);
        if (stripes) {
            // Whole pairs of stripes: 1 m / 0.06 m rounds to 17, each pair half coloured and half
            // light.
            const int n = std::max(1, int(std::lround(s.W() / 0.06)));
            const double p = std::fmod(x, s.W() / n) / (s.W() / n);
            return (p < 0.5 ? b : a) * weave;
        }
        return a * weave;
    });
    if (!stripes) {
        PaintWrapped(img, s.W(), s.H(), [&](QPainter& p) {
            const int n = int(s.W() * s.H() * 60);
            for (int k = 0; k < n; ++k) {
                const double x = Rand(seed, k, 1) * s.W(), y = Rand(seed, k, 2) * s.H();
                p.save();
                p.translate(x, y);
                const double r = 0.02 + 0.02 * Rand(seed, k, 3);
                const QColor petal = Q(Mix(b, Rgb(230, 160, 60), Rand(seed, k, 4)));
                p.setPen(Qt::NoPen);
                p.setBrush(petal);
                // Five turns of 72 degrees make a full circle, so the petals are even and the
                // centre is drawn in the starting position.
                for (int i = 0; i < 5; ++i) {
                    p.rotate(72);
                    p.drawEllipse(QPointF(0, -r * 0.6), r * 0.35, r * 0.6);
                }
                p.setBrush(QColor(240, 210, 80));
                p.drawEllipse(QPointF(0, 0), r * 0.25, r * 0.25);
                p.restore();
            }
        });
    }
    return img;
}

QImage LogEnds(const tSurface& s, QSize size) {
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const auto c = s.Cells(x, y, 0.14, 220, 0.5);
        const double r = 0.06 + 0.015 * Rand(c.id);
        // Tested from the outside in: beyond the radius the gap between the logs, then 8 mm of
        // bark, and the cut wood with its rings for the rest.
        if (c.d1 > r) return Rgb(46, 36, 26) * (0.8 + 0.4 * s.Fbm(x, y, 0.02, 2, 221));
        if (c.d1 > r - 0.008) return Rgb(90, 64, 42) * (0.8 + 0.3 * s.Value(x, y, 0.004, 222));
        // The rings follow the distance from the log's centre, about 19 mm apart, and the noise
        // bends them out of the perfect circle.
        const double ring = 0.5 + 0.5 * std::sin(c.d1 / 0.003 + s.Fbm(x, y, 0.02, 2, 223) * 4);
        return Mix(Rgb(176, 136, 90), Rgb(206, 170, 118), ring) * (0.85 + 0.2 * Rand(c.id, 1));
    });
}

QImage Soil(const tSurface& s, QSize size) {
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const auto c = s.Cells(x, y, 0.03, 230, 0.95);
        // Crumbs are separated by dark lines that fade out within 4 mm of the distance difference.
        const double clod = Smooth(0.0, 0.004, c.d2 - c.d1);
        const tRgb col = Mix(Rgb(66, 48, 34), Rgb(96, 72, 50), Rand(c.id)) * (0.8 + 0.3 * s.Fbm(x, y, 0.01, 2, 231));
        return Mix(Rgb(40, 30, 22), col, clod);
    });
}

QImage Rubber(const tSurface& s, QSize size) {
    return Shade(size, s.W(), s.H(), [&](double x, double y) {
        const auto c = s.Cells(x, y, 0.004, 240, 0.95);
        // About 15 percent of the granules are green, the others red.
        const tRgb col = Rand(c.id) > 0.85 ? Rgb(60, 110, 60) : Rgb(170, 66, 50);
        return Mix(Rgb(30, 28, 26), col * (0.8 + 0.3 * Rand(c.id, 1)), Smooth(0.0, 0.0008, c.d2 - c.d1));
    });
}

QImage GrassPavers(const tSurface& s, QSize size, uint32_t seed) {
    // The lawn is painted over the full picture first and shows only through the holes, so its
    // blades run on behind the concrete.
    const QImage lawn = Lawn(s, size, seed, false);
    tPattern pat = Grid(0.2, 0.2);
    pat.FitTo(s.W(), s.H());
    const double pxm = s.W() / size.width();
    QImage img = Shade(size, s.W(), s.H(), [&](double x, double y) {
        const tUnitHit h = pat.At(x, y);
        // a concrete web with square holes of grass
        const double hole = std::max(std::fabs(h.u - h.w / 2), std::fabs(h.v - h.h / 2));
        (void)hole;
        return Rgb(150, 148, 140) * (0.88 + 0.2 * s.Fbm(x, y, 0.05, 3, 250) + 0.08 * (s.Value(x, y, 0.002, 251) - 0.5));
    });
    for (int j = 0; j < size.height(); ++j)
        for (int i = 0; i < size.width(); ++i) {
            // The pixel centre is computed the same way as in Shade, so the holes line up with the
            // pavers the same pattern describes.
            const tUnitHit h = pat.At((i + 0.5) * pxm, (j + 0.5) * s.H() / size.height());
            // The larger of the two distances from the centre gives a square hole; the usual
            // distance would give a round one. The limit of 0.3 makes it 60 percent of the paver's
            // side, 12 cm in one of 20 cm.
            const double hole = std::max(std::fabs(h.u - h.w / 2), std::fabs(h.v - h.h / 2));
            if (hole < h.w * 0.3) img.setPixel(i, j, lawn.pixel(i, j));
        }
    return img;
}

// --- the recipe chooser ---------------------------------------------------------------------------

bool Has(const QString& text, std::initializer_list<const char*> words) {
    // One hit is enough. The search respects case, so the words have to be written in lower case,
    // like the texts passed in.
    for (const char* w : words)
        if (text.contains(QString::fromUtf8(w))) return true;
    return false;
}

// A chain of tests in which the first match returns, so the order is part of the rules: a name
// often holds words of several recipes, and the special one must come before the general one. A
// new test belongs above every test that would also accept its names.
QImage Paint(const tTextureRow& row, QSize size) {
    // the category is not part of it: "Cihly, zdivo, tvarovky" would name three materials at once
    const QString lower = (row.Name + QLatin1Char(' ') + row.File).toLower();
    // The format and most colours are read from the name alone, with the file standing in when the
    // name is empty; the recipe words are sought in both.
    const QString name = row.Name.isEmpty() ? row.File : row.Name;
    const QString nameLower = name.toLower();
    const uint32_t seed = Hash(uint32_t(row.Index), 1);
    const tSurface s(row.WidthM, row.HeightM, seed);
    double fw = 0, fh = 0;
    // Without a format fw and fh remain 0, and each recipe that needs a size has to set its own
    // first.
    const bool hasFormat = FormatOf(name, fw, fh);

    // Leaf sheets and bark are decided by the kind, before any word of a plant's name could be
    // taken for a material.
    if (row.Kind == QLatin1Char('L')) return LeafSheet(row, size);
    if (row.Kind == QLatin1Char('K')) return Bark(row, size);

    // plants, water, snow, loose materials
    if (Has(lower, {"stěna s "})) return Climbers(s, size, lower, seed);
    // Must come before the lawn, as "v trávníku" contains "trávník". The fixed text selects
    // sandstone and, through "v trávě", grass in the gaps, so the black given as mortar is never
    // seen.
    if (Has(lower, {"v trávníku"}))
        return RubbleStones(s, size, QStringLiteral("pískovec v trávě"), 0.3, Rgb(0, 0, 0), 0.03);
    if (Has(lower, {"zatravňovací dlaždice", "vegetační"})) return GrassPavers(s, size, seed);
    // Stands before the plain lawn, whose word it contains.
    if (Has(lower, {"umělý trávník"})) return Lawn(s, size, seed, true);
    // A name with a format describes something laid in grass, not the grass itself, and goes on to
    // the later tests.
    if (Has(lower, {"trávník", "dl_trava"}) && !hasFormat) return Lawn(s, size, seed, false);
    if (Has(lower, {"voda"})) return Water(s, size, Has(lower, {"vlnky", "voda2"}));
    if (Has(lower, {"sníh", "snih"})) return Snow(s, size);
    if (Has(lower, {"pryžov"})) return Rubber(s, size);
    if (Has(lower, {"zemina"})) return Soil(s, size);
    if (Has(lower, {"písek", "pisek"})) return Sand(s, size, Has(lower, {"tmav"}) ? Rgb(168, 140, 100) : Rgb(214, 196, 156));
    if (Has(lower, {"listí"})) return LeafLitter(s, size, seed, Has(lower, {"buk"}));
    if (Has(lower, {"borka", "štěpk", "zaborkovan"})) return Mulch(s, size, Has(lower, {"štěpk"}));
    if (Has(lower, {"kulatiny"})) return LogEnds(s, size);
    if (Has(lower, {"štěrk", "sterk"}) && !Has(lower, {"v betonu"})) {
        // Fine gravel has a fixed grain of 11 mm; any other lies between 20 and 28 mm depending on
        // the row.
        const double grain = Has(lower, {"drobn"}) ? 0.011 : 0.02 + 0.008 * Rand(seed);
        return Gravel(s, size, grain, {Rgb(150, 146, 138), Rgb(120, 116, 110), Rgb(176, 170, 158), Rgb(136, 124, 108)});
    }
    if (row.Category == QStringLiteral("Sypké materiály") && Has(lower, {"pemza"}))
        return Gravel(s, size, 0.02, {Rgb(200, 196, 186), Rgb(176, 172, 160), Rgb(214, 206, 190)});
    if (Has(lower, {"kamenný koberec"})) {
        std::vector<tRgb> pal = {Rgb(200, 190, 170), Rgb(170, 150, 120), Rgb(220, 214, 200)};
        // These tests don't exclude each other; if two match, the later palette stays.
        if (Has(lower, {"červen", "madrid"})) pal = {Rgb(170, 90, 70), Rgb(140, 70, 56), Rgb(200, 130, 100)};
        if (Has(lower, {"hněd", "cordoba"})) pal = {Rgb(140, 100, 70), Rgb(110, 80, 60), Rgb(176, 140, 100)};
        if (Has(lower, {"bíl"})) pal = {Rgb(236, 234, 228), Rgb(214, 210, 200)};
        return Shade(size, s.W(), s.H(), Stones(s, 0.006, pal, Rgb(90, 84, 74), 0.9, 0.0005, 24));
    }
    if (Has(lower, {"oblázk", "oblazk", "valoun"}) && !hasFormat) {
        const bool bound = Has(lower, {"dlažba", "dlaždice", "v betonu"});
        // The pebble size follows the words, from 18 mm for fine ones to 60 mm for boulders.
        // Pebbles set in concrete also get wider gaps: 0.08 of the size instead of 0.03.
        const double size0 = Has(lower, {"valoun"}) ? 0.06 : Has(lower, {"drobn", "oblazky2"}) ? 0.018 : 0.032;
        return Shade(size, s.W(), s.H(),
                     Stones(s, size0, {Rgb(170, 160, 144), Rgb(130, 124, 116), Rgb(196, 186, 170), Rgb(110, 98, 88), Rgb(150, 130, 110)},
                            bound ? Rgb(150, 146, 136) : Rgb(60, 54, 48), 1.0, bound ? size0 * 0.08 : size0 * 0.03, 25));
    }

    // continuous surfaces
    if (Has(lower, {"asfalt"}) && !Has(lower, {"lepenka"})) return Asphalt(s, size, Rgb(70, 70, 72), Has(lower, {"hrub"}) ? 2.0 : 1.0);
    if (Has(lower, {"lepenka"}))
        return Asphalt(s, size, Has(lower, {"červen"}) ? Rgb(120, 56, 44) : Rgb(46, 46, 48), 0.7);
    if (Has(lower, {"střešní krytina"})) return Roof(s, size, lower);
    if (Has(lower, {"omítka", "břizolit", "malta"}) && !Has(lower, {"obklad"}))
        return Render(s, size, ColoursOf(nameLower, Rgb(214, 208, 194))[0], lower);
    if (Has(lower, {"rošt"}) && !Has(lower, {"plast"})) return Grating(s, size, false, {});
    if (Has(lower, {"plech", "corten"})) return Sheet(s, size, lower);
    if (Has(lower, {"sklo"})) return Glass(s, size, lower);
    if (Has(lower, {"plastov"})) return Plastic(s, size, lower, seed);
    if (Has(lower, {"textilie"})) return Textile(s, size, lower, seed);

    // wood
    if (row.Category == QStringLiteral("Dřevo") || Has(lower, {"prkna", "palubky", "dřevo", "drevo", "dřevěn", "kazeta", "latě"})) {
        // A colour word in the name gives the base, then the species and stains below replace it,
        // the last match winning.
        tRgb base = ColoursOf(nameLower, Rgb(150, 108, 68))[0];
        if (Has(lower, {"smrk", "borovic", "jasan", "buk", "překližk"})) base = Rgb(196, 160, 112);
        if (Has(lower, {"modřín"})) base = Rgb(176, 120, 76);
        if (Has(lower, {"ořech", "mořen", "hněd"})) base = Rgb(104, 70, 46);
        if (Has(lower, {"šediv"})) base = Rgb(140, 134, 124);
        // Fibre boards have no grain or planks, so they are drawn as coarse plaster in a wood
        // tone.
        if (Has(lower, {"hobra", "dřevovlákn"}))
            return Render(s, size, Has(lower, {"mořen"}) ? Rgb(110, 76, 50) : Rgb(168, 130, 90), QStringLiteral("zrnitá"));
        if (Has(lower, {"kazeta"})) {
            tUnitLook L;
            L.colours = {base, base * 0.9};
            L.jointM = 0.004;
            L.joint = base * 0.4;
            L.grain = 0.1;
            return Laid(s, size, Basket(0.15), L);
        }
        const bool deck = Has(lower, {"terasa", "terasov"});
        const bool vertical = Has(lower, {"svisl", "panel", "latě"});
        const double width = Has(lower, {"latě"}) ? 0.05 : deck ? 0.145 : 0.12;
        // Veneers, decors and lacquered boards pass 0 and show no cross joints. Other planks are
        // half the surface long but at least 0.6 m.
        return Wood(s, size, base, width, deck ? 0.006 : Has(lower, {"latě"}) ? 0.012 : 0.002,
                    Has(lower, {"dýha", "dekor", "tapeta", "lakovan"}) ? 0 : std::max(0.6, s.W() / 2), vertical, Has(lower, {"drážkov"}));
    }

    // the surface of a slab without its joints
    if (row.Category == QStringLiteral("Povrchy souvislé") && row.File.startsWith(QStringLiteral("Dlažba plošná"))) {
        const std::vector<tRgb> c = ColoursOf(nameLower, Rgb(156, 154, 148));
        return Concrete(s, size, c[0], Has(nameLower, {"melír"}) ? QStringLiteral("broušený") : QString());
    }

    // stone walls, crazy paving and stone surfaces
    const tRgb mortar = Rgb(170, 164, 152);
    const bool wallCategory = row.Category == QStringLiteral("Kamenné zdivo a obklad") || row.Category == QStringLiteral("Cihly, zdivo, tvarovky");
    // Sandstone and andesite count as coursed masonry only within the wall categories; elsewhere
    // the same words go on to the tests below.
    if (wallCategory && Has(lower, {"pískov", "andezit"}) && !hasFormat) return Ashlar(s, size, lower, 0.2, 0.012, mortar);
    if (Has(lower, {"kvádr", "řádkové", "kvádrov", "opukové kvádry", "obklad z opuky", "betonové prefabrikáty"}) && !hasFormat)
        return Ashlar(s, size, lower, Has(lower, {"opuk"}) ? 0.12 : 0.2, 0.012, mortar);
    if (Has(lower, {"kamenná zeď", "kamenný obklad", "zdivo", "kameny", "lámaný", "sypané kameny", "štípaná opuka", "kyklop",
                    "lomov", "nepravidelná", "v trávě", "kamenná dlažba", "břidlice skládaná", "křemencové kostky", "otiskovan"}) &&
        !hasFormat) {
        const bool paving = Has(lower, {"dlažba", "v trávě", "otiskovan"});
        const bool slate = Has(lower, {"břidlic"});
        const bool setts = Has(lower, {"kostky"});
        // Setts are regular, so they leave the irregular stones and become a grid of 8 cm with
        // wide joints and a rough face.
        if (setts) {
            tUnitLook L = PaverLook({Rgb(200, 196, 186), Rgb(180, 176, 168), Rgb(214, 210, 196)});
            L.jointM = 0.012;
            L.joint = Rgb(130, 126, 118);
            L.rough = 0.3;
            return Laid(s, size, Grid(0.08, 0.08), L);
        }
        // Stones of 28 cm for paving, 9 cm for slate and 16 cm for walls; slate is drawn flat as
        // well.
        return RubbleStones(s, size, lower, paving ? 0.28 : slate ? 0.09 : 0.16, Has(lower, {"v betonu"}) ? Rgb(150, 150, 146) : mortar,
                            paving ? 0.012 : 0.01, slate);
    }
    if (row.Category == QStringLiteral("Kámen") || (Has(lower, {"mramor", "žula", "žulov"}) && !hasFormat)) {
        if (Has(lower, {"dlaždice", "desky"})) {
            tUnitLook L = TileLook({RockColour(lower, RockOf(lower))});
            // Each slab shows its own cut of the rock, so the look's single colour serves only as
            // a placeholder. The shader refers to s, which lives until Paint returns.
            L.surface = RockShader(s, lower);
            L.spread = 0.05;
            return Laid(s, size, Has(lower, {"desky"}) ? Grid(0.6, 0.4) : Grid(0.3, 0.3), L);
        }
        return Shade(size, s.W(), s.H(), RockShader(s, lower));
    }
    // Only concrete without a format is a continuous surface; with one it goes on to the pavers
    // and slabs.
    if (Has(lower, {"beton"}) && !hasFormat && !Has(lower, {"tvarovk"})) {
        tRgb base = Rgb(156, 154, 148);
        if (Has(lower, {"okrov"})) base = Rgb(188, 156, 104);
        if (Has(lower, {"červen"})) base = Rgb(160, 90, 70);
        if (Has(lower, {"šed"}) && Has(lower, {"barven"})) base = Rgb(120, 122, 124);
        return Concrete(s, size, base, lower);
    }

    // everything laid in a format
    const std::vector<tRgb> cols = ColoursOf(nameLower, Rgb(156, 154, 148));
    if (Has(lower, {"cihl", "cihel"}) && !Has(lower, {"tvarovk"})) {
        // Without a format a brick and its joint take 30 by 7.5 cm. A given format is the bare
        // brick, so the joint of 1 cm is added: 29×14 becomes 30 by 15.
        if (!hasFormat) fw = 0.3, fh = 0.075;
        else fw += 0.01, fh += 0.01;
        tRgb brick = Has(lower, {"bíl"}) ? Rgb(214, 206, 188) : Has(lower, {"york"}) ? Rgb(176, 130, 90) : Rgb(152, 66, 48);
        if (Has(lower, {"york tmav"})) brick = Rgb(110, 76, 60);
        // The name's colours are used only with a format and outside the "york" kinds; otherwise
        // the brick tone chosen above goes in, and BrickLook spreads it into four.
        tUnitLook L = BrickLook(hasFormat && cols.size() >= 1 && !Has(nameLower, {"york"}) ? cols : std::vector<tRgb>{brick});
        const bool paving = row.Category != QStringLiteral("Cihly, zdivo, tvarovky") && Has(lower, {"dlažba"});
        // Bricks used as paving lie in herringbone, units of 10 by 20 cm, whatever format the name
        // gives.
        if (paving || Has(lower, {"dl_cihly"})) return Laid(s, size, Herringbone(0.1), L);
        // Fits whole courses into the height: at 1 m, 1 / 0.0833 rounds to 12 and the course
        // becomes 8.33 cm.
        if (Has(nameLower, {"24×7,1"})) fw = 0.25, fh = s.H() / std::round(s.H() / 0.0833);
        if (Has(nameLower, {"29×14"}) || Has(nameLower, {"křížov"}) || Has(nameLower, {"gotick"}))
            return Laid(s, size, PatternOf(nameLower, fw, fh, seed, s.W()), L);
        return Laid(s, size, RunningBond(fw, Has(nameLower, {"6,5"}) ? 0.075 : fh, 0.5, 2), L);
    }
    if (Has(lower, {"tvarovk"})) {
        tUnitLook L = PaverLook(cols);
        L.jointM = 0.01;
        L.joint = Rgb(170, 166, 156);
        L.spread = 0.06;
        // A split face has a strong relief and no chamfer. The commas keep all three settings
        // under the one condition.
        if (Has(lower, {"štípan"})) L.rough = 0.55, L.bevelM = 0.0, L.grain = 0.18;
        return Laid(s, size, PatternOf(nameLower, 0.4, 0.2, seed, s.W()), L);
    }
    if (Has(lower, {"dlaždice", "obklad", "mozaika", "keramick"}) && !Has(lower, {"betonov"})) {
        if (!hasFormat) fw = fh = 0.15;
        // Mosaic pieces vary between three shades of the first colour; tiles use the name's
        // colours as they are.
        tUnitLook L = TileLook(Has(lower, {"mozaika"}) ? std::vector<tRgb>{cols[0], cols[0] * 0.85, cols[0] * 1.12} : cols);
        if (Has(lower, {"mramor", "žul"})) L.surface = RockShader(s, lower), L.spread = 0.04;
        return Laid(s, size, Grid(fw, fh), L);
    }
    // The tile test above leaves out concrete cladding, which arrives here and is laid as large
    // blocks in half bond.
    if (Has(lower, {"obklad betonov"})) {
        tUnitLook L = PaverLook({Rgb(150, 148, 142)});
        L.jointM = 0.006;
        return Laid(s, size, RunningBond(0.6, 0.3, 0.5, 2), L);
    }
    // pavers and slabs: concrete, stone or clay in a laying pattern
    tUnitLook L = PaverLook(cols);
    if (Has(lower, {"mosaika", "mozaik"})) {
        L.colours = {Rgb(170, 166, 158), Rgb(120, 118, 114), Rgb(196, 190, 178)};
        L.jointM = 0.008;
        L.rough = 0.3;
        return Laid(s, size, Grid(0.05, 0.05), L);
    }
    if (Has(lower, {"drobná kostka"})) {
        L.colours = {Rgb(150, 148, 146), Rgb(120, 120, 122), Rgb(176, 170, 160)};
        L.jointM = 0.012;
        L.rough = 0.35;
        L.speckle = true;
        return Laid(s, size, RunningBond(0.1, 0.1, 0.5, 2), L);
    }
    if (Has(lower, {"šikmo"})) {
        // squares laid at 45 degrees: a grid in turned coordinates
        const double d = s.W() / 4;
        const double pxm = s.W() / size.width();
        // Laid isn't used here, so the smallest joint width has to be applied again.
        L.jointM = std::max(0.004, pxm * 1.2);
        return Shade(size, s.W(), s.H(), [&](double x, double y) {
            const double u = x + y, v = x - y + s.W();  // period s.W() in both
            const double gu = std::fmod(u, d), gv = std::fmod(v, d);
            tUnitHit h;
            h.id = Hash(uint32_t(std::floor(u / d)) % uint32_t(std::lround(2 * s.W() / d)), uint32_t(std::floor(v / d)) % uint32_t(std::lround(2 * s.W() / d)));
            // A step of d in u or v is only d / √2 on the surface, so the distance, position and
            // size are all divided by √2 to give ShadeUnit true metres: a width of 1 m makes d =
            // 0.25 and squares of about 18 cm.
            h.edge = std::min(std::min(gu, d - gu), std::min(gv, d - gv)) / std::sqrt(2.0);
            h.u = gu / std::sqrt(2.0);
            h.v = gv / std::sqrt(2.0);
            h.w = h.h = d / std::sqrt(2.0);
            return ShadeUnit(s, h, x, y, L, pxm);
        });
    }
    // The usual 20 by 10 cm paver, or 22.5 by 11.25 cm for interlocking ones. Without this the
    // pattern would be built with a size of zero.
    if (!hasFormat) {
        fw = 0.2, fh = 0.1;
        if (Has(lower, {"zámková"})) fw = 0.225, fh = 0.1125;
    }
    // Large slabs have finer edges and narrower joints than small pavers. Later tests may widen
    // the joint again.
    if (fw >= 0.3 || fh >= 0.3) L.bevelM = 0.002, L.jointM = 0.003, L.grain = 0.08;
    if (Has(lower, {"prkno"})) {
        // concrete planks cast from wood: the grain of boards, the planks laid lengthwise down the picture
        const double len = std::max(fw, fh), width = std::min(fw, fh);
        return Wood(s, size, cols[0], width, 0.005, len, true);
    }
    if (Has(lower, {"štípan", "kostka 14"})) L.rough = 0.45, L.jointM = 0.008;
    if (Has(lower, {"tryskan", "brouš", "žulov"})) L.speckle = true;
    if (Has(lower, {"travertin"})) L.colours = {Rgb(214, 196, 160), Rgb(200, 180, 146), Rgb(226, 212, 182)};
    const bool waveBond = Has(lower, {"vlna"});
    // The wave's depth is 12 percent of the unit's height, 12 mm for a 10 cm paver; 0 leaves the
    // joints straight.
    return Laid(s, size, PatternOf(nameLower, fw, fh, seed, s.W()), L, false, waveBond ? fh * 0.12 : 0);
}

}  // namespace

// The only function here with a name visible to other sources; the rest lies in the unnamed
// namespace. It keeps nothing between calls, so several threads can paint different rows at once.
QImage PaintTexture(const tTextureRow& row, QSize size) { return Paint(row, size); }
