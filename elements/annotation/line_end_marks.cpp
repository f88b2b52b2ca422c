/*
 * Builds and draws the marks that end a line. TvarSipkyKoty turns a kind, an end point and a
 * direction point into a shape in plan coordinates, taking the shortening from DejZkraceniCary;
 * ZobrazSipkuKoty then sends that shape to the canvas. The kinds are handled as plain numbers, so
 * the caption table, the switches and the range tests all depend on the order of the enumeration.
 */
#include "elements/annotation/line_end_marks.h"

#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"

namespace {

constexpr double kStupen = std::numbers::pi / 180.0;

int Hodnota(tSipkaKoty s) { return int(s); }

}  // namespace

QString NazevSipkyKoty(tSipkaKoty aSipka) {
    static const char* const kNazvy[kPocetSipekKoty] = {
        "Žádná značka",
        "Šipka 25° plná",
        "Šipka 25° prázdná ",
        "Šipka 25° prázdná s čarou",
        "Šipka 25° otevřená",
        "Tečka plná",
        "Tečka prázdná",
        "Tečka prázdná s čarou",
        "Čárka slabá",
        "Čárka silná",
        "Šipka 45° plná",
        "Šipka 45° prázdná ",
        "Šipka 45° prázdná s čarou",
        "Šipka 45° otevřená",
        "Čtverec plný",
        "Čtverec prázdný",
        "Čtverec prázdný s čarou",
        "Kosý čtverec plný",
        "Kosý čtverec prázdný",
        "Kosý čtverec prázdný s čarou",
    };
    // The underlying type is unsigned, so the upper bound alone keeps the index inside the table.
    const int i = Hodnota(aSipka);
    return i < kPocetSipekKoty ? QString::fromUtf8(kNazvy[i]) : QString();
}

// A closed arrow has its base a full Velikost back from the end point, and a dot, square or
// diamond has its edge half a size back, so the line stops there. Kinds 3, 7, 12, 16 and 19 take
// 0, which lets the line run on through the mark.
void DejZkraceniCary(tSipkaKoty Sipka, double Velikost, double& Zkraceni) {
    switch (Hodnota(Sipka)) {
        case 1: case 2: case 10: case 11: Zkraceni = Velikost; break;
        case 5: case 6: case 14: case 15: case 17: case 18: Zkraceni = Velikost / 2; break;
        default: Zkraceni = 0;
    }
}

double DejPomernouDelkuSipky(tSipkaKoty Sipka) {
    const int v = Hodnota(Sipka);
    if (v == 0) return 0;
    // These marks are centred on the end point, so only half of their size lies on the side of the
    // line.
    if ((v >= 5 && v <= 9) || (v >= 14 && v <= 19)) return 0.5;
    return 1.0;
}

tTvarSipkyKoty TvarSipkyKoty(tSipkaKoty Sipka, double X, double Y, double SmerX, double SmerY, double Velikost) {
    tTvarSipkyKoty t;
    const int v = Hodnota(Sipka);
    // The default shape has kind Nic and no shortening, so nothing is drawn and the line keeps its
    // full length.
    if (v < 1 || v > 19) return t;
    DejZkraceniCary(Sipka, Velikost, t.Zkraceni);
    const double s = Velikost, h = s / 2;
    // u points from the end point back into the line, n is u turned by +90
    // degrees; both are null when the two points coincide, and every shape
    // but the dot then collapses onto the end point.
    double ux = SmerX - X, uy = SmerY - Y;
    const double d = std::hypot(ux, uy);
    if (d > 0) {
        ux /= d;
        uy /= d;
    } else {
        ux = uy = 0;
    }
    const double nx = -uy, ny = ux;
    // Here a runs along the line from the end point and b across it. For an end at (0, 0) and a
    // direction point (10, 0), P(2, 1) is (2, 1).
    auto P = [&](double a, double b) { return tVectorD2{X + a * ux + b * nx, Y + a * uy + b * ny}; };
    // Body holds five points, which is just enough for a square or diamond outline that repeats
    // its first corner.
    auto nastav = [&](tTvarSipkyKoty::tDruh druh, bool vyplnit, std::initializer_list<tVectorD2> body) {
        t.Druh = druh;
        t.Vyplnit = vyplnit;
        t.Pocet = 0;
        for (const tVectorD2& b : body) t.Body[size_t(t.Pocet++)] = b;
    };
    using D = tTvarSipkyKoty::tDruh;
    if ((v >= 1 && v <= 4) || (v >= 10 && v <= 13)) {
        const double otevreni = (v <= 4 ? 25.0 : 48.0) * kStupen;
        // Half the width of the arrow base: for size 1, tan(12.5°) gives about 0.22 for kinds 1 to
        // 4 and tan(24°) about 0.45 for 10 to 13.
        const double w = std::tan(otevreni / 2) * s;
        const tVectorD2 T = P(0, 0), B1 = P(s, w), B2 = P(s, -w);
        // Kinds 10 to 13 are moved to 1 to 4, so both arrow widths share the same cases.
        switch (v <= 4 ? v : v - 9) {
            case 1: nastav(D::Mnohouhelnik, true, {T, B1, B2}); break;
            case 2:
            case 3: nastav(D::Lomena, false, {T, B1, B2, T}); break;
            default: nastav(D::Lomena, false, {B1, T, B2}); break;
        }
    } else if (v >= 5 && v <= 7) {
        nastav(D::Kruh, v == 5, {P(0, 0), tVectorD2{h, 0}});
    } else if (v == 8 || v == 9) {
        const tVectorD2 T = P(0, 0), A = P(h, h);
        // A mirrored through the end point, so the tick crosses the line at 45 degrees with its
        // middle on the end point.
        const tVectorD2 A2{2 * T.X - A.X, 2 * T.Y - A.Y};
        if (v == 8) {
            nastav(D::Usecka, false, {A, A2});
        } else {
            double mx = -(A.Y - T.Y), my = A.X - T.X;
            const double m = std::hypot(mx, my);
            if (m > 0) {
                mx /= m;
                my /= m;
            }
            // Half the thickness of the bar, measured along the unit normal (mx, my): size 2 gives
            // 0.15, so a bar 0.3 thick.
            const double k = 0.15 * s / 2;
            nastav(D::Mnohouhelnik, true,
                   {tVectorD2{A.X + k * mx, A.Y + k * my}, tVectorD2{A2.X + k * mx, A2.Y + k * my},
                    tVectorD2{A2.X - k * mx, A2.Y - k * my}, tVectorD2{A.X - k * mx, A.Y - k * my}});
        }
    } else if (v >= 14 && v <= 16) {
        const tVectorD2 P1 = P(h, h), P4 = P(h, -h), P2 = P(h - s, h), P3 = P(h - s, -h);
        if (v == 14)
            nastav(D::Mnohouhelnik, true, {P1, P2, P3, P4});
        else
            nastav(D::Lomena, false, {P1, P2, P3, P4, P1});
    } else {
        // The corners lie half a size from the end point along and across the line, so Velikost is
        // the diagonal here, while for the square it is the side.
        const tVectorD2 Q1 = P(h, 0), Q2 = P(0, h), Q3 = P(-h, 0), Q4 = P(0, -h);
        if (v == 17)
            nastav(D::Mnohouhelnik, true, {Q1, Q2, Q3, Q4});
        else
            nastav(D::Lomena, false, {Q1, Q2, Q3, Q4, Q1});
    }
    return t;
}

void ZobrazSipkuKoty(tPlatno& Platno, tSipkaKoty Sipka, double X, double Y, double SmerX, double SmerY,
                     double Velikost, double& Zkraceni) {
    const tTvarSipkyKoty t = TvarSipkyKoty(Sipka, X, Y, SmerX, SmerY, Velikost);
    // Set before the canvas test, so the caller gets the shortening even when there is nothing to
    // draw on.
    Zkraceni = t.Zkraceni;
    tUniCanvas* cv = Platno.UniCanvas;
    if (!cv) return;
    // filled shapes take the line colour and keep the pen's outline
    cv->Brush.SetStyle(tUniBrush::bsSolid);
    cv->Brush.SetColor(cv->XXPen.GetColor());
    using D = tTvarSipkyKoty::tDruh;
    switch (t.Druh) {
        case D::Mnohouhelnik: cv->Polygon(t.Body.data(), t.Pocet); break;
        case D::Lomena: cv->PolyLine(t.Body.data(), t.Pocet); break;
        case D::Kruh: {
            // The brush was made solid above, so an empty dot has to clear it or it would be
            // filled.
            if (!t.Vyplnit) cv->Brush.SetStyle(tUniBrush::bsClear);
            const double r = t.Body[1].X;
            cv->Ellipse(t.Body[0].X - r, t.Body[0].Y + r, t.Body[0].X + r, t.Body[0].Y - r);
            break;
        }
        case D::Usecka: cv->Line(t.Body[0].X, t.Body[0].Y, t.Body[1].X, t.Body[1].Y); break;
        case D::Nic: break;
    }
    cv->Brush.SetStyle(tUniBrush::bsClear);
}
