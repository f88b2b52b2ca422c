/*
 * Reads a product's geometry text into a list of shapes and turns the shapes into DXF drawings.
 * CtiPopis checks the word and the count of numbers on each line, so the later code picks numbers
 * by position without testing again. The plan drawing is made straight from the shapes; the 3D
 * drawing is made from the four-cornered faces that Steny builds, which the generator's preview
 * uses too. Nothing is kept between calls, and the caller owns the document being filled.
 */
#include "tools/dxfcatalogue/catalogue_geometry.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_texts.h"

namespace katalog_geometrie {

namespace {

[[noreturn]] void Chyba(const QString& s) { throw std::runtime_error(s.toStdString()); }

// A side spans 15 degrees, so neighbouring sides differ by a cosine of about 0.97 and the preview,
// which marks an edge below 0.9, shows a smooth post. With 12 sides (30 degrees, 0.87) lines would
// appear between them.
constexpr int kStranValce = 24;

// An unknown word gives -1, which no line can match, so CtiPopis rejects a bad word and a bad
// count with one comparison. A new shape needs its count here and a branch in Steny, NaplnDxf2D or
// both.
int PocetCisel(const QString& druh) {
    if (druh == QLatin1String("box")) return 7;
    if (druh == QLatin1String("cyl")) return 6;
    if (druh == QLatin1String("slab")) return 9;
    if (druh == QLatin1String("zone")) return 5;
    if (druh == QLatin1String("dim")) return 4;
    return -1;
}

// An existing layer keeps its colour; aBarva counts only for one made here. The pointer is fetched
// back from the list because l is empty after the move.
tDxfLayer* Vrstva(tDxf& d, const char* aJmeno, int16_t aBarva) {
    const int i = d.Layers.GetLayerNr(QLatin1String(aJmeno));
    if (i >= 0) return d.Layers.GetItem(i);
    auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
    l->Name = QLatin1String(aJmeno);
    l->Color = aBarva;
    d.Layers.Add(std::move(l));
    return d.Layers.GetItem(d.Layers.Count() - 1);
}

// Colour 256 is DXF's "by layer": dimensions and zones pass it to take the colour of their layer.
void Hlavicka(tDxfEntity& e, tDxfLayer* aVrstva, int aBarva) {
    e.Layer = aVrstva;
    e.Color = int16_t(aBarva);
}

void Lomena(tDxf& d, tDxfLayer* v, int aBarva, const std::vector<std::array<double, 2>>& body, bool uzavrena) {
    auto e = std::make_unique<tDxfPolyLine>(&d.Entities, &d);
    Hlavicka(*e, v, aBarva);
    // Flag 1 closes a DXF polyline, so body must not repeat its first point at the end.
    e->Flags = uzavrena ? 1 : 0;
    for (const auto& b : body) {
        auto x = std::make_unique<tDxfVertex>(e.get(), &d);
        x->Layer = v;
        x->Color = e->Color;
        x->Point = {b[0], b[1], 0};
        e->Vertices.Add(std::move(x));
    }
    d.Entities.Add(std::move(e));
}

void Usecka(tDxf& d, tDxfLayer* v, double x1, double y1, double x2, double y2) {
    auto e = std::make_unique<tDxfLine>(&d.Entities, &d);
    Hlavicka(*e, v, 256);
    e->St = {x1, y1, 0};
    e->En = {x2, y2, 0};
    d.Entities.Add(std::move(e));
}

/// The four corners of a plank from (x1, y1) to (x2, y2) of the width, in plan.
std::array<std::array<double, 2>, 4> Prkno(const std::vector<double>& c) {
    // (nx, ny) is half the width, square to the plank's run. From (0, 0) to (4, 0) with width 2 it
    // is (0, 1), giving (0, 1), (4, 1), (4, -1), (0, -1). Steny pairs its heights with this order:
    // start, end, end, start. The test of l avoids a division by zero for a plank without length
    // in plan.
    const double dx = c[3] - c[0], dy = c[4] - c[1];
    const double l = std::hypot(dx, dy);
    const double nx = l > 0 ? -dy / l * c[6] / 2 : 0, ny = l > 0 ? dx / l * c[6] / 2 : 0;
    return {{{c[0] + nx, c[1] + ny}, {c[3] + nx, c[4] + ny}, {c[3] - nx, c[4] - ny}, {c[0] - nx, c[1] - ny}}};
}

void PridejKvadr(std::vector<tStena>& s, double x1, double y1, double x2, double y2, double z1, double z2, int b) {
    using P = std::array<double, 3>;
    // Corners 0 to 3 go round the z1 level and 4 to 7 lie over them in the same order; the index
    // table below depends on it.
    const P p[8] = {{x1, y1, z1}, {x2, y1, z1}, {x2, y2, z1}, {x1, y2, z1},
                    {x1, y1, z2}, {x2, y1, z2}, {x2, y2, z2}, {x1, y2, z2}};
    const int f[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& r : f) s.push_back({{p[r[0]], p[r[1]], p[r[2]], p[r[3]]}, b});
}

}  // namespace

std::vector<tTvar> CtiPopis(const QString& aSoubor) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) Chyba(aSoubor + QStringLiteral(": ") + f.errorString());
    std::vector<tTvar> tvary;
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < radky.size(); ++i) {
        // A note may also follow a shape on the same line. simplified() turns runs of spaces and
        // tabs into one space, so the split gives no empty cells.
        const QString radek = radky[i].section(QLatin1Char('#'), 0, 0).simplified();
        if (radek.isEmpty()) continue;
        const QStringList s = radek.split(QLatin1Char(' '));
        const QString kde = aSoubor + QLatin1Char(':') + QString::number(i + 1);
        tTvar t{s[0], {}};
        if (PocetCisel(t.Druh) != s.size() - 1) Chyba(kde + QStringLiteral(": unknown shape or wrong count: ") + radek);
        for (int j = 1; j < s.size(); ++j) {
            bool ok = false;
            t.Cisla.push_back(s[j].toDouble(&ok));
            if (!ok) Chyba(kde + QStringLiteral(": not a number: ") + s[j]);
        }
        tvary.push_back(std::move(t));
    }
    if (tvary.empty()) Chyba(aSoubor + QStringLiteral(": no shapes"));
    return tvary;
}

// A box or a slab gives 6 faces and a cyl 72: 24 sides and two fans of 24. Shapes of the plan only
// (zone, dim) add none.
std::vector<tStena> Steny(const std::vector<tTvar>& aTvary) {
    std::vector<tStena> s;
    for (const tTvar& t : aTvary) {
        const std::vector<double>& c = t.Cisla;
        if (t.Druh == QLatin1String("box")) {
            PridejKvadr(s, c[0], c[1], c[2], c[3], c[4], c[5], int(c[6]));
        } else if (t.Druh == QLatin1String("cyl")) {
            const int b = int(c[5]);
            for (int i = 0; i < kStranValce; ++i) {
                const double a1 = 2 * std::numbers::pi * i / kStranValce, a2 = 2 * std::numbers::pi * (i + 1) / kStranValce;
                const double x1 = c[0] + c[2] * std::cos(a1), y1 = c[1] + c[2] * std::sin(a1);
                const double x2 = c[0] + c[2] * std::cos(a2), y2 = c[1] + c[2] * std::sin(a2);
                s.push_back({{{{x1, y1, c[3]}, {x2, y2, c[3]}, {x2, y2, c[4]}, {x1, y1, c[4]}}}, b});
                // the lids as fans of triangles about the axis (a face's fourth corner repeats its third)
                s.push_back({{{{c[0], c[1], c[4]}, {x1, y1, c[4]}, {x2, y2, c[4]}, {x2, y2, c[4]}}}, b});
                s.push_back({{{{c[0], c[1], c[3]}, {x2, y2, c[3]}, {x1, y1, c[3]}, {x1, y1, c[3]}}}, b});
            }
        } else if (t.Druh == QLatin1String("slab")) {
            const auto r = Prkno(c);
            const double za = c[2], zb = c[5], h = c[7];
            const int b = int(c[8]);
            const double z[4] = {za, zb, zb, za};
            using P = std::array<double, 3>;
            P dole[4], nahore[4];
            for (int i = 0; i < 4; ++i) {
                // The thickness goes straight down, not square to the slope: ends at 10 and 4 with
                // thickness 1 have their underside at 9 and 3.
                dole[i] = {r[size_t(i)][0], r[size_t(i)][1], z[i] - h};
                nahore[i] = {r[size_t(i)][0], r[size_t(i)][1], z[i]};
            }
            s.push_back({{nahore[0], nahore[1], nahore[2], nahore[3]}, b});
            s.push_back({{dole[3], dole[2], dole[1], dole[0]}, b});
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                s.push_back({{dole[i], dole[j], nahore[j], nahore[i]}, b});
            }
        }
    }
    return s;
}

void NaplnDxf2D(tDxf& d, const std::vector<tTvar>& aTvary) {
    d.CreateStandardValues();
    d.Layers.CreateLayer0();
    tDxfLayer* obrys = Vrstva(d, kVrstvaObrysu, 7);
    tDxfLayer* koty = Vrstva(d, kVrstvaKot, 3);
    tDxfLayer* dopad = Vrstva(d, kVrstvaDopadu, 1);
    for (const tTvar& t : aTvary) {
        const std::vector<double>& c = t.Cisla;
        if (t.Druh == QLatin1String("box")) {
            Lomena(d, obrys, int(c[6]), {{c[0], c[1]}, {c[2], c[1]}, {c[2], c[3]}, {c[0], c[3]}}, true);
        } else if (t.Druh == QLatin1String("cyl")) {
            auto e = std::make_unique<tDxfCircle>(&d.Entities, &d);
            Hlavicka(*e, obrys, int(c[5]));
            e->Center = {c[0], c[1], 0};
            e->Radius = c[2];
            d.Entities.Add(std::move(e));
        } else if (t.Druh == QLatin1String("slab")) {
            const auto r = Prkno(c);
            Lomena(d, obrys, int(c[8]), {r[0], r[1], r[2], r[3]}, true);
        } else if (t.Druh == QLatin1String("zone")) {
            // a rounded rectangle, each corner a quarter circle in 6 steps
            const double rr = std::min({c[4], (c[2] - c[0]) / 2, (c[3] - c[1]) / 2});
            // Centres of the corner circles, anticlockwise from the upper right, in step with the
            // quarter turn that k adds to the angle. The radius is held to half the shorter side
            // so that the arcs cannot overlap: "zone 0 0 4 3 2" gets 1.5.
            const double sx[4] = {c[2] - rr, c[0] + rr, c[0] + rr, c[2] - rr};
            const double sy[4] = {c[3] - rr, c[3] - rr, c[1] + rr, c[1] + rr};
            std::vector<std::array<double, 2>> b;
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 6; ++i) {
                    const double a = std::numbers::pi / 2 * (k + i / 6.0);
                    b.push_back({sx[k] + rr * std::cos(a), sy[k] + rr * std::sin(a)});
                }
            Lomena(d, dopad, 256, b, true);
        } else if (t.Druh == QLatin1String("dim")) {
            const double l = std::hypot(c[2] - c[0], c[3] - c[1]);
            const double tick = l / 40;
            Usecka(d, koty, c[0], c[1], c[2], c[3]);
            Usecka(d, koty, c[0], c[1] - tick, c[0], c[1] + tick);
            Usecka(d, koty, c[2], c[3] - tick, c[2], c[3] + tick);
            auto e = std::make_unique<tDxfText>(&d.Entities, &d);
            Hlavicka(*e, koty, 256);
            e->Height = tick * 1.5;
            e->Text = QString::number(l, 'g', 6);
            // A character is taken as 0.7 of the height wide, so half the estimated length is
            // moved left of the middle. For "dim 0 0 400 0" the tick is 10, the height 15 and the
            // text "400", which starts at (184.25, 5).
            e->St = {(c[0] + c[2]) / 2 - e->Height * e->Text.size() * 0.35, (c[1] + c[3]) / 2 + tick * 0.5, 0};
            d.Entities.Add(std::move(e));
        }
    }
}

void NaplnDxf3D(tDxf& d, const std::vector<tTvar>& aTvary) {
    d.CreateStandardValues();
    d.Layers.CreateLayer0();
    tDxfLayer* telesa = Vrstva(d, "TELESA", 7);
    for (const tStena& s : Steny(aTvary)) {
        auto e = std::make_unique<tDxf3DFace>(&d.Entities, &d);
        Hlavicka(*e, telesa, s.Barva);
        for (size_t i = 0; i < 4; ++i) e->Corners[i] = {s.Rohy[i][0], s.Rohy[i][1], s.Rohy[i][2]};
        d.Entities.Add(std::move(e));
    }
}

}  // namespace katalog_geometrie
