// Build-time painter of the delivered plant drawings.
//
// Raster drawings of woody plants (resources/plantdrawings/raster_drawings.tsv):
// each a PNG of five grey squares with alpha stacked from the top (foliage
// behind the branches, trunk and branches, foliage in front, flowers,
// fruits), painted in "Vdn0256" ... "Vdn2048" of the textures folder, and its
// parameter record in "Vdn". The crown is a cloud of leaf clusters inside the
// habit's outline, lit from the upper left; the program tints every part with
// the plant's own colours, so the shades here are grey.
//
// Vector drawings of perennials (vector_drawings.tsv): ".vd2" files with a
// foliage part and a flowering part whose colours follow the plant's leaf
// and flower colours.
//
// The same tables give the same bytes on every run.
//
//   plant_drawing_generator <resources/plantdrawings folder> <textures folder>
#include <GL/gl.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/hsv.h"
#include "core/stream.h"
#include "tools/common/authored_table.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/vector_plant_drawings.h"

namespace {

using authored_table::Fail;
constexpr double kPi = 3.14159265358979;

/// The painter's own random numbers, the same on every build.
struct tNahoda {
    // The state is both the seed and the position in the sequence, and every draw moves it on.
    // Adding, removing or reordering a draw therefore changes everything painted after it.
    uint32_t s;
    double Dalsi() {
        // The unsigned product wraps modulo 2^32, which the generator relies on. The low eight
        // bits are dropped and the rest divided by 2^24, so the result is at least 0 and stays
        // below 1.
        s = s * 1664525u + 1013904223u;
        return double(s >> 8) / double(1u << 24);
    }
    double Mezi(double a, double b) { return a + (b - a) * Dalsi(); }
};

// One table row. Vrsek, Spodek and Pata are heights measured down from the top of the square, and
// Polomer is a half-width, all as fractions of the square's side: a Pata of 0.95 lands at y =
// 972.8 of 1024. GenerujRastery checks their order and ranges before painting.
struct tRasterKresba {
    int Cislo = 0;
    QString Zvyk;
    double Vrsek = 0, Spodek = 0, Pata = 0, Polomer = 0;
    int Listy = 0, Kvety = 0, Plody = 0;
    uint32_t Seminko = 1;
};

/// Crown half-width (fraction of the radius) at depth t (0 top .. 1 bottom of the crown).
double PolosirkaZvyku(const QString& z, double t) {
    // The half-width of an ellipse: 1 at t = 0.5 and 0 at both ends. The max keeps rounding, or a
    // t outside 0..1, from handing sqrt a negative number.
    const double e = std::sqrt(std::max(0.0, 1 - (2 * t - 1) * (2 * t - 1)));
    // The shift by 0.08 keeps the top blunt: t = 0 gives sin(0.08 pi), about 0.25, whose root is a
    // half-width of about 0.5.
    if (z == QLatin1String("upright")) return std::pow(std::sin(kPi * std::clamp(t * 0.9 + 0.08, 0.0, 1.0)), 0.5);
    if (z == QLatin1String("spreading")) return std::pow(e, 0.55);
    if (z == QLatin1String("needle_mound")) return std::pow(std::sqrt(std::max(0.0, 1 - (1 - t) * (1 - t))), 0.8);
    // Starts at 0.08 at the tip and grows linearly, reaching full width at t = 0.92, where the min
    // holds it.
    if (z == QLatin1String("conical")) return std::min(1.0, 0.08 + t * 1.0);
    if (z == QLatin1String("weeping")) return std::min(1.0, 0.35 + 0.9 * std::sqrt(t)) * std::pow(e, 0.25);
    if (z == QLatin1String("climber")) return 0.75 + 0.25 * std::sin(kPi * t);
    // A habit name that matches none of the tests also ends here, so a misspelt name is drawn as a
    // round crown without an error.
    return e;  // round, broad_tree
}

bool Jehlicnan(const QString& z) { return z == QLatin1String("conical") || z == QLatin1String("needle_mound"); }

/// One leaf cluster: centre (1024 units across), size, shade.
struct tShluk {
    double x, y, r;
    int odstin;
};

/// The five parts painted at width W (coordinates in 1024ths of the width).
QImage NamalujRaster(const tRasterKresba& k, int W) {
    // Premultiplied alpha is the format the painter blends in; the result is converted before it
    // is returned.
    QImage obr(W, 5 * W, QImage::Format_ARGB32_Premultiplied);
    obr.fill(Qt::transparent);
    QPainter p(&obr);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double m = W / 1024.0;
    // Moves the painter to square i and sets the scale, so each part is drawn in the same 0..1024
    // coordinates at any W. The reset comes first because translate and scale would otherwise
    // build on the previous square's transform.
    auto cast = [&](int i) {
        p.resetTransform();
        p.translate(0, double(i) * W);
        p.scale(m, m);
    };
    // Clamping here lets callers pass shades that jitter or darkening has pushed out of range,
    // such as 258 or -5.
    auto sede = [](int g, int a = 255) {
        g = std::clamp(g, 0, 255);
        return QColor(g, g, g, a);
    };
    const double top = k.Vrsek * 1024, bottom = k.Spodek * 1024, R = k.Polomer * 1024;
    const bool jehl = Jehlicnan(k.Zvyk);
    // Reseeded on each call, and no draw depends on W, so the four widths of a drawing show the
    // same leaves, branches, flowers and fruits.
    tNahoda n{k.Seminko};
    // a point inside the crown, its depth t and lateral position u (-1..1)
    auto bodKoruny = [&](double& x, double& y, double& t, double& u) {
        // An exponent below 1 raises values between 0 and 1, so points lean toward the bottom of
        // the crown (0.5 becomes about 0.54). The same trick on u below pushes them toward the
        // sides, with the sign put back afterwards because pow needs the absolute value.
        t = std::pow(n.Dalsi(), 0.9);
        u = n.Mezi(-1, 1);
        u = (u < 0 ? -1 : 1) * std::pow(std::fabs(u), 0.8);
        // With the largest radius, 0.5, the 0.92 keeps centres within 471 units of the middle,
        // which leaves 41 units to the square's edge for the cluster's own size.
        x = 512 + u * R * PolosirkaZvyku(k.Zvyk, t) * 0.92;
        y = top + t * (bottom - top);
    };
    std::vector<tShluk> zadni, predni;
    for (int i = 0; i < k.Listy; ++i) {
        double x, y, t, u;
        bodKoruny(x, y, t, u);
        // lit from the upper left, darker in the inside of the crown
        const double svetlo = 0.55 + 0.25 * (-u) + 0.25 * (1 - t);
        const double r = jehl ? n.Mezi(9, 16) : n.Mezi(14, 26);
        const int g = int(110 + 130 * std::clamp(svetlo, 0.0, 1.0) + n.Mezi(-18, 18));
        (n.Dalsi() < 0.62 ? zadni : predni).push_back({x, y, r, g});
    }
    auto shluk = [&](const tShluk& s, double tmavost) {
        const int g = int(s.odstin * tmavost);
        if (jehl) {
            // a tuft of needles: a small dark-edged star
            QPainterPath c;
            for (int j = 0; j < 7; ++j) {
                // The tuft is turned by its own x position, so neighbours do not look alike and no
                // random number is spent on it.
                const double a = j * 2 * kPi / 7 + s.x * 0.01;
                c.moveTo(s.x, s.y);
                c.lineTo(s.x + std::cos(a) * s.r * 1.3, s.y + std::sin(a) * s.r * 1.3);
            }
            p.setPen(QPen(sede(g), 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(c);
            // The pen goes back to none because the ellipses here and in the later parts are meant
            // to have no outline.
            p.setPen(Qt::NoPen);
            p.setBrush(sede(g - 25));
            p.drawEllipse(QPointF(s.x, s.y), s.r * 0.45, s.r * 0.45);
        } else {
            // The darker ellipse is larger and shifted to the lower right, so it shows as a shadow
            // rim once the lighter one covers its middle. This agrees with light from the upper
            // left.
            p.setBrush(sede(g - 35));
            p.drawEllipse(QPointF(s.x + s.r * 0.12, s.y + s.r * 0.15), s.r, s.r * 0.8);
            p.setBrush(sede(g));
            p.drawEllipse(QPointF(s.x, s.y), s.r * 0.85, s.r * 0.68);
        }
    };
    // part 0: the foliage behind the branches
    cast(0);
    // Clusters behind the branches are darkened to 82 percent, so grey 200 becomes 164 and the
    // crown gains depth against the front ones, painted at full shade.
    for (const tShluk& s : zadni) shluk(s, 0.82);
    // part 1: trunk and branches
    cast(1);
    const double pata = k.Pata * 1024;
    // Needle trees carry their trunk almost to the tip, 5 percent below the crown's top; the
    // others end it 45 percent down, and the branches fill the rest.
    const double vrchKmene = jehl ? top + (bottom - top) * 0.05 : top + (bottom - top) * 0.45;
    // Half the trunk's width at the foot. A radius of 0.4 gives about 37 units; below a radius of
    // about 0.11 the minimum of 10 takes over, so small plants keep a visible trunk.
    const double tl = std::max(10.0, R * 0.09);
    QPainterPath kmen;
    kmen.moveTo(512 - tl, pata);
    kmen.cubicTo(512 - tl * 0.8, (pata + vrchKmene) / 2, 512 - tl * 0.45, vrchKmene + 40, 512 - tl * 0.2, vrchKmene);
    kmen.lineTo(512 + tl * 0.2, vrchKmene);
    kmen.cubicTo(512 + tl * 0.45, vrchKmene + 40, 512 + tl * 0.8, (pata + vrchKmene) / 2, 512 + tl, pata);
    kmen.closeSubpath();
    // Light on the left and dark on the right, which makes the trunk look round. The gradient is
    // in drawing coordinates and so scales with the square.
    QLinearGradient kura(512 - tl, 0, 512 + tl, 0);
    kura.setColorAt(0, sede(235));
    kura.setColorAt(0.6, sede(170));
    kura.setColorAt(1, sede(110));
    p.setBrush(kura);
    p.drawPath(kmen);
    const int vetvi = jehl ? 14 : 9;
    for (int i = 0; i < vetvi; ++i) {
        // Runs upward: i = 0 gives the smallest t and so the lowest and thickest branch. Sides
        // alternate, beginning on the left.
        const double t = double(i + 1) / (vetvi + 1);
        const double y0 = vrchKmene + (bottom - vrchKmene) * (1 - t) * (jehl ? 0.95 : 0.6);
        const double strana = (i % 2 ? 1 : -1);
        // a branch rises steeply from the trunk and spreads toward the crown's edge
        const double y1 = std::max(top + 20, y0 - n.Mezi(90, 230));
        // The crown's half-width is taken at the height of the branch's tip, not of its root, so
        // the tip stays within the outline. The division relies on bottom being greater than top,
        // which the table check ensures.
        const double hw = R * PolosirkaZvyku(k.Zvyk, std::clamp((y1 - top) / (bottom - top), 0.0, 1.0));
        const double x1 = 512 + strana * hw * n.Mezi(0.4, 0.7);
        p.setPen(QPen(sede(int(n.Mezi(150, 210))), tl * 0.35 * (1.2 - t * 0.6), Qt::SolidLine, Qt::RoundCap));
        QPainterPath v;
        v.moveTo(512, y0);
        v.quadTo(512 + (x1 - 512) * 0.2, (y0 + y1) / 2, x1, y1);
        // and forks once near its end
        const QPointF vidlice = v.pointAtPercent(0.65);
        v.moveTo(vidlice);
        v.lineTo(vidlice.x() + strana * n.Mezi(20, 60), vidlice.y() - n.Mezi(30, 80));
        // Without this the open curve would be filled with the trunk's gradient, since drawPath
        // closes and fills open shapes when a brush is set.
        p.setBrush(Qt::NoBrush);
        p.drawPath(v);
    }
    p.setPen(Qt::NoPen);
    // part 2: the foliage in front of the branches
    cast(2);
    for (const tShluk& s : predni) shluk(s, 1.0);
    // part 3: flowers, a small five-petalled star each
    cast(3);
    for (int i = 0; i < k.Kvety; ++i) {
        double x, y, t, u;
        bodKoruny(x, y, t, u);
        const double r = n.Mezi(7, 11);
        p.setBrush(sede(int(n.Mezi(225, 255))));
        for (int j = 0; j < 5; ++j) {
            // Adding i, in radians, turns each flower differently from the one before it.
            const double a = j * 2 * kPi / 5 + i;
            p.drawEllipse(QPointF(x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6), r * 0.5, r * 0.5);
        }
        p.setBrush(sede(150));
        p.drawEllipse(QPointF(x, y), r * 0.28, r * 0.28);
    }
    // part 4: fruits, round with a highlight
    cast(4);
    for (int i = 0; i < k.Plody; ++i) {
        double x, y, t, u;
        bodKoruny(x, y, t, u);
        const double r = jehl ? n.Mezi(7, 10) : n.Mezi(6, 10);
        p.setBrush(sede(175));
        // Needle plants get fruits 1.35 times as tall as wide, like small cones; the others get
        // circles.
        p.drawEllipse(QPointF(x, y), r, jehl ? r * 1.35 : r);
        p.setBrush(sede(255));
        p.drawEllipse(QPointF(x - r * 0.35, y - r * 0.35), r * 0.3, r * 0.3);
    }
    // The painter has to finish before the image is read. PNG stores alpha that is not
    // premultiplied, hence the conversion on return.
    p.end();
    return obr.convertToFormat(QImage::Format_ARGB32);
}

// Describes the crown with the same fractions and the same outline function that NamalujRaster
// paints with, so a change to the painted shape must be reflected here too. KmenX is 0.5 because
// the trunk is painted around x = 512.
tNovaKresbaParametry ParametryRastru(const tRasterKresba& k) {
    tNovaKresbaParametry p;
    p.KmenX = 0.5f;
    p.KmenY = float(k.Pata);
    p.KorunaVrsek = float(k.Vrsek);
    p.KorunaSpodek = float(k.Spodek);
    p.Polomer = float(k.Polomer);
    // the bands never below a quarter of the radius: the rows at the crown's
    // top are not stretched beyond a few times their width
    for (int i = 0; i < tNovaKresbaParametry::kPocetSlotuPasu; ++i)
        p.PasyKoruny[size_t(i)] = float(k.Polomer * std::max(0.25, PolosirkaZvyku(k.Zvyk, i / 10.0)));
    p.ObsahujeKmen = true;
    return p;
}

void ZapisSoubor(const QString& cesta, const QByteArray& b) {
    // QSaveFile writes to a temporary file and puts it in place only at commit, so a failed write
    // does not leave a half-written drawing under the final name.
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit()) Fail(cesta + ": " + f.errorString());
}

void ZapisPng(const QString& cesta, const QImage& obr) {
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || !obr.save(&f, "PNG") || !f.commit()) Fail(cesta + ": cannot write");
}

// ---- vector drawings ----------------------------------------------------

/// Builds the drawing data of one part: groups of a colour and primitives.
struct tStavitel {
    std::vector<tVdf2Barva> Barvy;
    tMemoryStream Data;
    float MinX = 1e9f, MinY = 1e9f, MaxX = -1e9f, MaxY = -1e9f;
    // The open group's colour index. It starts at -2, meaning no group yet, because -1 is the
    // closing mark in the stream.
    int Skupina = -2;

    int Barva(uint8_t role, TColor c, int dh = 0, int ds = 0, int dv = 0) {
        tVdf2Barva b;
        b.SvgCast = role;
        b.Barva = c;
        const tHsvPixelInt h = RgbToHsvInt(c);
        b.Hue = h.H;
        b.Saturation = h.S;
        b.Value = h.V;
        b.ShiftHue = uint16_t(dh);
        b.ShiftSaturation = int16_t(ds);
        b.ShiftValue = int16_t(dv);
        // Evaluated before the push, so only the first colour registered gets this flag. The order
        // of Barva calls therefore matters, also because the index returned is the position in the
        // list.
        b.ZakladniSlozkaCasti = Barvy.empty();
        Barvy.push_back(b);
        return int(Barvy.size()) - 1;
    }
    void Skup(int barva) {
        // Consecutive shapes of one colour share a group. Returning to an earlier colour opens a
        // new group rather than joining the old one, so the stream keeps the drawing order.
        if (Skupina == barva) return;
        if (Skupina != -2) Data.WriteInt32(-1);
        Data.WriteInt32(barva);
        Skupina = barva;
    }
    void Primitiv(int barva, int rezim, const std::vector<QPointF>& body) {
        Skup(barva);
        Data.WriteInt32(rezim);
        Data.WriteInt32(int32_t(body.size()));
        for (const QPointF& b : body) {
            Data.WriteSingle(float(b.x()));
            Data.WriteSingle(float(b.y()));
            // The bounds grow with every point written and are stored with the shape. They start
            // inverted so that the first point sets all four.
            MinX = std::min(MinX, float(b.x()));
            MaxX = std::max(MaxX, float(b.x()));
            MinY = std::min(MinY, float(b.y()));
            MaxY = std::max(MaxY, float(b.y()));
        }
    }
    /// A leaf from a to b of relative width w: a fan of its outline.
    void List(int barva, QPointF a, QPointF b, double w, double ohyb = 0) {
        // The normal is as long as d itself, so w and ohyb are fractions of the leaf's length: at
        // w = 0.16 a leaf of length 1 is 0.32 wide in the middle. ohyb shifts both edges the same
        // way, which bends the leaf without widening it.
        const QPointF d = b - a, nrm(-d.y(), d.x());
        std::vector<QPointF> v{a + d * 0.5};
        for (int i = 0; i <= 16; ++i) {
            const double s = i / 16.0, sirka = std::sin(kPi * s) * w;
            v.push_back(a + d * s + nrm * (sirka + ohyb * std::sin(kPi * s)));
        }
        for (int i = 15; i >= 1; --i) {
            const double s = i / 16.0, sirka = std::sin(kPi * s) * w;
            v.push_back(a + d * s - nrm * (sirka - ohyb * std::sin(kPi * s)));
        }
        // Repeats the first outline point to close the fan; the centre v[0] is not part of the
        // outline.
        v.push_back(v[1]);
        Primitiv(barva, GL_TRIANGLE_FAN, v);
    }
    void Kruh(int barva, QPointF c, double r, int n = 12) {
        std::vector<QPointF> v{c};
        // Runs to n inclusive so that the last point meets the first: n = 8 writes ten points,
        // counting the centre.
        for (int i = 0; i <= n; ++i)
            v.push_back(c + QPointF(std::cos(i * 2 * kPi / n) * r, std::sin(i * 2 * kPi / n) * r));
        Primitiv(barva, GL_TRIANGLE_FAN, v);
    }
    void Stonek(int barva, QPointF a, QPointF b, double w) {
        const QPointF d = b - a;
        const double l = std::hypot(d.x(), d.y());
        // Here w is an absolute half-width, unlike in List. A stem of no length gets a horizontal
        // normal instead of a division by zero. The far end narrows to 0.6 of the width.
        const QPointF nrm = l > 0 ? QPointF(-d.y(), d.x()) / l * w : QPointF(w, 0);
        Primitiv(barva, GL_TRIANGLE_STRIP, {a + nrm, a - nrm, b + nrm * 0.6, b - nrm * 0.6});
    }
    std::unique_ptr<tVdf2Tvar> Hotovo() {
        // Closes the last group if one was opened, then ends the list. With no shapes the stream
        // is a single -1.
        if (Skupina != -2) Data.WriteInt32(-1);
        Data.WriteInt32(-1);
        auto t = std::make_unique<tVdf2Tvar>();
        t->Barvy = Barvy;
        t->MinX = MinX;
        t->MinY = MinY;
        t->MaxX = MaxX;
        t->MaxY = MaxY;
        t->Data = Data.Data();
        return t;
    }
};

constexpr TColor kZelena = 0x2E8B3C, kKvet = 0x3050E0, kStonek = 0x2F6B3A, kStred = 0x10C8F0;

/// The leaves of a perennial habit; aKvetouci adds its flowers.
std::unique_ptr<tVdf2Tvar> NakresliTrvalku(const QString& zvyk, int listy, int kvety, uint32_t seminko,
                                           bool aKvetouci) {
    tStavitel s;
    tNahoda n{seminko};
    // All colours are registered even when no flowers are drawn, so the indices mean the same in
    // both parts.
    const int tmava = s.Barva(1, kZelena, 0, 10, -45), zakl = s.Barva(1, kZelena),
              svetla = s.Barva(2, kZelena, 600, -20, 35);
    const int stonek = s.Barva(1, kStonek, 0, 0, -30);
    const int kvet = s.Barva(4, kKvet), kvetSvetly = s.Barva(4, kKvet, 0, -40, 30), stred = s.Barva(0, kStred);
    const int odstiny[] = {tmava, zakl, svetla};
    if (zvyk == QLatin1String("grass")) {
        for (int i = 0; i < listy; ++i) {
            const double a = n.Mezi(-0.9, 0.9), l = n.Mezi(0.7, 1.0);
            const QPointF b(n.Mezi(-0.08, 0.08), 0), c(std::sin(a) * l * 1.1, std::cos(a) * l * 1.6);
            s.List(odstiny[i % 3], b, c, 0.018, a * 0.06);
        }
        if (aKvetouci)
            for (int i = 0; i < kvety; ++i) {
                const double a = n.Mezi(-0.5, 0.5);
                const QPointF b(0, 0), c(std::sin(a) * 1.2, 1.6 + n.Mezi(0.1, 0.4));
                s.Stonek(stonek, b, c, 0.008);
                s.List(i % 2 ? kvet : kvetSvetly, c, c + QPointF(std::sin(a) * 0.15, 0.35), 0.06);
            }
    } else if (zvyk == QLatin1String("fern")) {
        for (int i = 0; i < listy; ++i) {
            // Spreads the fronds evenly around the vertical: five give -0.88, -0.44, 0, 0.44 and
            // 0.88 radians. This habit draws no random numbers and no flowers, so the seed has no
            // effect on it.
            const double a = (i - (listy - 1) / 2.0) / listy * 2.2;
            const QPointF b(0, 0), c(std::sin(a) * 1.0, std::cos(a) * 1.3);
            s.Stonek(stonek, b, c, 0.012);
            for (int j = 1; j < 12; ++j) {
                // Leaflets shorten toward the tip, from about 0.23 at j = 1 to about 0.05 at j =
                // 11, and sit in pairs on both sides of the stem.
                const double t = j / 12.0, d = (1 - t) * 0.22 + 0.03;
                const QPointF m = b + (c - b) * t;
                const QPointF kolmo(std::cos(a) * d, -std::sin(a) * d);
                s.List(odstiny[(i + j) % 3], m, m + kolmo, 0.5);
                s.List(odstiny[(i + j + 1) % 3], m, m - kolmo, 0.5);
            }
        }
    } else if (zvyk == QLatin1String("bulb")) {
        for (int i = 0; i < listy; ++i) {
            const double a = (i - (listy - 1) / 2.0) / listy * 1.4;
            s.List(odstiny[i % 3], QPointF(0, 0), QPointF(std::sin(a) * 0.7, std::cos(a) * 1.1), 0.07, a * 0.1);
        }
        if (aKvetouci)
            for (int i = 0; i < kvety; ++i) {
                // Centres the row and alternates the heights: three flowers stand at x = -0.35, 0
                // and 0.35, with y = 1.5, 1.7 and 1.5.
                const double x = (i - (kvety - 1) / 2.0) * 0.35, y = 1.5 + (i % 2) * 0.2;
                s.Stonek(stonek, QPointF(x * 0.3, 0), QPointF(x, y), 0.02);
                for (int j = 0; j < 3; ++j) {
                    const double a = (j - 1) * 0.45;
                    s.List(j == 1 ? kvetSvetly : kvet, QPointF(x, y - 0.02),
                           QPointF(x + std::sin(a) * 0.25, y + std::cos(a) * 0.32), 0.09);
                }
            }
    } else {
        // clump and cushion: a mound of leaves, flowers over its top
        const bool polstar = zvyk == QLatin1String("cushion");
        const double vyska = polstar ? 0.5 : 1.0, sirka = 1.0;
        for (int i = 0; i < listy; ++i) {
            const double a = n.Mezi(-1.35, 1.35), l = n.Mezi(0.45, 1.0);
            const QPointF b(n.Mezi(-0.15, 0.15), 0);
            const QPointF c(std::sin(a) * l * sirka, std::cos(a) * l * vyska + (polstar ? 0.05 : 0));
            s.List(odstiny[i % 3], b, c, polstar ? 0.09 : 0.16, a * 0.05);
        }
        if (aKvetouci)
            for (int i = 0; i < kvety; ++i) {
                const double a = n.Mezi(-1.1, 1.1);
                const double r = polstar ? 0.05 : 0.09;
                const QPointF c(std::sin(a) * sirka * 0.85,
                                std::cos(a) * vyska * (polstar ? 1.0 : 1.25) + n.Mezi(0, 0.2));
                // Cushion flowers sit right on the mound and need no stem; clump flowers rise
                // above the leaves to 1.25 times the height.
                if (!polstar) s.Stonek(stonek, QPointF(c.x() * 0.4, 0.2), c, 0.012);
                for (int j = 0; j < 5; ++j) {
                    const double b = j * 2 * kPi / 5 + i;
                    s.Kruh(j % 2 ? kvet : kvetSvetly, c + QPointF(std::cos(b) * r, std::sin(b) * r), r * 0.8, 8);
                }
                s.Kruh(stred, c, r * 0.55, 8);
            }
    }
    return s.Hotovo();
}

void GenerujRastery(const QString& zdroj, const QString& textury) {
    const auto t = authored_table::Cti(zdroj + QStringLiteral("/raster_drawings.tsv"));
    QDir(textury).mkpath(QStringLiteral("Vdn"));
    const auto& registrovane = RegistrovaneNoveKresby();
    int pocet = 0;
    for (const auto& r : t.Radky) {
        tRasterKresba k;
        bool ok = true;
        // Gathers failures in ok so that a whole row is read before it is judged; a cell that does
        // not parse makes the row fail below.
        auto cislo = [&](const char* s) {
            bool o;
            const double v = t.Bunka(r, s).toDouble(&o);
            ok = ok && o;
            return v;
        };
        k.Cislo = int(cislo("number"));
        k.Zvyk = t.Bunka(r, "habit");
        k.Vrsek = cislo("crown_top");
        k.Spodek = cislo("crown_bottom");
        k.Pata = cislo("trunk_foot");
        k.Polomer = cislo("radius");
        k.Listy = int(cislo("leaves"));
        k.Kvety = int(cislo("flowers"));
        k.Plody = int(cislo("fruits"));
        k.Seminko = uint32_t(cislo("seed"));
        if (!ok || std::find(registrovane.begin(), registrovane.end(), k.Cislo) == registrovane.end())
            Fail(t.Kde(r) + QStringLiteral(": a number the program registers and numbers in every column"));
        // Written as a negated list of conditions so that a NaN, which fails every comparison, is
        // refused as well. The painter divides by crown_bottom - crown_top, so the two must
        // differ.
        if (!(k.Vrsek >= 0 && k.Vrsek < k.Spodek && k.Spodek <= k.Pata && k.Pata <= 1 && k.Polomer > 0 &&
              k.Polomer <= 0.5))
            Fail(t.Kde(r) + QStringLiteral(": crown_top < crown_bottom <= trunk_foot <= 1, 0 < radius <= 0.5"));
        // Pads to two digits: number 7 gives n07. The PNGs and the parameter record share this
        // name.
        const QString jmeno = QStringLiteral("n%1").arg(k.Cislo, 2, 10, QLatin1Char('0'));
        // Each size is painted afresh rather than scaled from the largest, so edges are smoothed
        // for their own resolution.
        for (int w : {256, 512, 1024, 2048}) {
            const QString slozka = tNoveKresbyCache::SlozkaDleVelikosti(w);
            QDir(textury).mkpath(slozka);
            ZapisPng(textury + QLatin1Char('/') + slozka + QLatin1Char('/') + jmeno + QStringLiteral(".png"),
                     NamalujRaster(k, w));
        }
        tMemoryStream m;
        ParametryRastru(k).Put(m);
        ZapisSoubor(textury + QStringLiteral("/Vdn/") + jmeno + QStringLiteral(".dat"), m.Data());
        ++pocet;
    }
    std::printf("plant_drawing_generator: %d raster drawings\n", pocet);
}

void GenerujVektory(const QString& zdroj, const QString& textury) {
    const auto t = authored_table::Cti(zdroj + QStringLiteral("/vector_drawings.tsv"));
    int pocet = 0;
    for (const auto& r : t.Radky) {
        bool ok1, ok2, ok3, ok4;
        // The number is read as hexadecimal, so 1A means 26, while the other columns are decimal.
        // Zero is refused below.
        const uint32_t cislo = t.Bunka(r, "number").toUInt(&ok1, 16);
        const int listy = t.Bunka(r, "leaves").toInt(&ok2), kvety = t.Bunka(r, "flowers").toInt(&ok3);
        const uint32_t seminko = t.Bunka(r, "seed").toUInt(&ok4);
        if (!ok1 || !ok2 || !ok3 || !ok4 || cislo == 0) Fail(t.Kde(r) + QStringLiteral(": numbers expected"));
        const QString zvyk = t.Bunka(r, "habit");
        tVdf2Kresba k;
        k.TvarOlisteni = NakresliTrvalku(zvyk, listy, 0, seminko, false);
        // The flowering part contains the leaves again, the same ones because the seed is the
        // same. With no flowers in the table it stays unset.
        if (kvety > 0) k.TvarKvet = NakresliTrvalku(zvyk, listy, kvety, seminko, true);
        tMemoryStream m;
        k.SaveToStream(m);
        ZapisSoubor(textury + QLatin1Char('/') + tVdf2Cache::JmenoSouboru(cislo), m.Data());
        ++pocet;
    }
    std::printf("plant_drawing_generator: %d vector drawings\n", pocet);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: plant_drawing_generator <resources/plantdrawings folder> <textures folder>\n");
        return 2;
    }
    // An exception from either step ends the run with code 1, and files already written stay in
    // place. Rasters come first, so an error in the vector table shows up only after they are
    // done. Wrong arguments return 2 instead.
    try {
        const QString zdroj = QString::fromLocal8Bit(argv[1]), textury = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(textury);
        GenerujRastery(zdroj, textury);
        GenerujVektory(zdroj, textury);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plant_drawing_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
