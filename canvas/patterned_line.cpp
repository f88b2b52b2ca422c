#include "canvas/patterned_line.h"

#include <cmath>

void tVlnLine::Init(tPlatno* aKde, bool aZadanStart, double aAktX, double aAktY, tLine aLine, tLine aCloseLine,
                    bool aZkracovatRohy, bool aObJednu, bool aProporcionalne, double aDelka, int32_t aPocetUsecek,
                    void* aData) {
    Kde = aKde;
    fZadanStart = aZadanStart;
    AktX = aAktX;
    AktY = aAktY;
    Line = aLine;
    CloseLine = aCloseLine;
    ZkracovatRohy = aZkracovatRohy;
    ObJednu = aObJednu;
    Proporcionalne = aProporcionalne;
    Delka = aDelka > 0 ? aDelka : 0.1;
    PocetUsecek = aPocetUsecek;
    Data = aData;
    Reset();
}

void tVlnLine::Reset() {
    DelkaZbyva = Delka;
    TedKreslit = true;
    Poradi = 1;
    PoradiUsecky = 0;
    LastX = AktX;
    LastY = AktY;
}

void tVlnLine::ZadejStart(double aAktX, double aAktY) {
    AktX = LastX = aAktX;
    AktY = LastY = aAktY;
    fZadanStart = true;
}

void tVlnLine::OznacStart() {
    LastX = AktX;
    LastY = AktY;
    fZadanStart = true;
}

void tVlnLine::LineTo(double x, double y) {
    if (!fZadanStart) {
        ZadejStart(x, y);
        return;
    }
    ++PoradiUsecky;
    bool c = ZkracovatRohy;  // a cut corner is pending
    const double L = std::hypot(x - AktX, y - AktY);
    if (!std::isfinite(L)) {  // a damaged coordinate: no pieces, the walk goes on from there
        AktX = LastX = x;
        AktY = LastY = y;
        return;
    }
    double r = L;
    bool f = false;

    // Piece length on this segment and the pieces still to draw (proportional mode).
    int32_t n = 0;
    if (!Proporcionalne) {
        DelkaProUsek = Delka;
    } else if (Delka > L) {
        DelkaProUsek = L;
        n = 1;
    } else if (PocetUsecek != 0) {
        // Half pieces at both ends of the whole outline.
        const int h = (PoradiUsecky == 1 ? 1 : 0) + (PoradiUsecky == PocetUsecek ? 1 : 0);
        double p = std::trunc(L / (2 * Delka));
        if (std::fabs(L - (p + h / 2.0) * 2 * Delka) > std::fabs(L - (p + h / 2.0 + 2) * 2 * Delka)) p += 2;
        const double g = 2 * p + h / 2.0;
        if (g == 0) {
            DelkaProUsek = L;
            n = 1;
            DelkaZbyva = DelkaProUsek + 1;
        } else {
            DelkaProUsek = L / g;
            n = int32_t(2 * std::nearbyint(p) + h + 1);
            DelkaZbyva = PoradiUsecky == 1 ? DelkaProUsek : DelkaProUsek / 2;
        }
    } else {
        double p = std::trunc(L / Delka);
        if (std::fabs(L - p * Delka) > std::fabs(L - (p + 1) * Delka)) p += 1;
        n = int32_t(p);
        DelkaProUsek = L / n;
        DelkaZbyva = DelkaProUsek;
    }

    while (r > 0 && !f) {
        if (DelkaZbyva > r) {
            // The piece does not end on this segment.
            if (ZkracovatRohy) {
                DelkaZbyva = r;  // the corner piece is cut on the next segment
            } else {
                if (TedKreslit) Line(Kde, Data, -Poradi, AktX, AktY, x, y);
                DelkaZbyva -= r;
                r = 0;
                AktX = x;
                AktY = y;
            }
            f = true;
            break;
        }
        double ex, ey;
        bool rovne = true;
        if (Proporcionalne && n == 1) {
            ex = x;
            ey = y;
            c = false;
            rovne = false;
        } else if (ZkracovatRohy && c) {
            // The point of the segment from the last vertex to (x, y) at distance Delka from here.
            const double dx = x - LastX, dy = y - LastY;
            const double qx = LastX - AktX, qy = LastY - AktY;
            const double a = dx * dx + dy * dy;
            const double b = 2 * (qx * dx + qy * dy);
            const double k = qx * qx + qy * qy - Delka * Delka;
            const double disc = b * b - 4 * a * k;
            if (disc >= 0 && a > 0) {  // a zero-length segment cuts no chord
                double t = (-b - std::sqrt(disc)) / (2 * a);
                if (t < 0) t = (-b + std::sqrt(disc)) / (2 * a);
                if (t < 0 || t > 1) break;  // the circle misses the segment: wait for the next one
                ex = LastX + t * dx;
                ey = LastY + t * dy;
                DelkaZbyva = 0;
                r = std::hypot(x - ex, y - ey);
                rovne = false;
            }
        }
        if (rovne) {
            ex = AktX + (x - AktX) * DelkaZbyva / r;
            ey = AktY + (y - AktY) * DelkaZbyva / r;
        }
        if (TedKreslit) {
            const bool cely = c || DelkaZbyva == DelkaProUsek || (Proporcionalne && PocetUsecek == 0 && n == 1);
            Line(Kde, Data, cely ? Poradi : -Poradi, AktX, AktY, ex, ey);
        }
        ++Poradi;
        c = false;
        if (ObJednu) TedKreslit = !TedKreslit;
        r -= DelkaZbyva;
        DelkaZbyva = DelkaProUsek;
        if (Proporcionalne && --n == 0) f = true;
        AktX = ex;
        AktY = ey;
    }
    LastX = x;
    LastY = y;
}

void tVlnLine::Close() {
    if (!CloseLine) return;
    CloseLine(Kde, Data, -Poradi, AktX, AktY, LastX, LastY);
    fZadanStart = false;
    AktX = LastX;
    AktY = LastY;
    DelkaZbyva = 0;
}
