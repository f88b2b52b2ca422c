/*
 * Cuts a polyline, fed in vertex by vertex, into pieces and reports them through callbacks. Akt is
 * the point up to which pieces have been placed and Last is the latest vertex; with corner cutting
 * Akt may trail behind Last, and the next LineTo bridges the corner with a chord. What is left of
 * a piece, its number and the draw or skip phase carry over between calls, so segments must arrive
 * in order after Init. Close hands over the remaining stretch.
 */
#include "canvas/patterned_line.h"

#include <cmath>

#include "core/bounded_integers.h"

namespace {
// One call never places more pieces than this, so a hostile coordinate far
// out cannot keep the walk going for ever.
constexpr int64_t kMaxKusuNaUsek = 1000000;
}  // namespace

void tVlnLine::Init(tPlatno* aKde, bool aZadanStart, double aAktX, double aAktY, tSegmentCallback aLine,
                    tSegmentCallback aCloseLine, bool aZkracovatRohy, bool aObJednu, bool aProporcionalne,
                    double aDelka, int32_t aPocetUsecek, void* aData) {
    Kde = aKde;
    fZadanStart = aZadanStart;
    AktX = aAktX;
    AktY = aAktY;
    Line = aLine;
    CloseLine = aCloseLine;
    ZkracovatRohy = aZkracovatRohy;
    ObJednu = aObJednu;
    Proporcionalne = aProporcionalne;
    Delka = aDelka <= 0 ? 0.1 : aDelka;
    DelkaProUsek = Delka;
    PocetUsecek = aPocetUsecek;
    Data = aData;
    // Comes last, since Reset copies the piece length and position set above.
    Reset();
}

void tVlnLine::Reset() {
    DelkaZbyva = Delka;
    TedKreslit = true;
    Poradi = 1;
    // The next segment counts as the first again, which matters where LineTo compares this number
    // with PocetUsecek.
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
    bool c = ZkracovatRohy;
    // Measured from the current position, which with corner cutting can lie before the last
    // vertex.
    const double L = std::hypot(x - AktX, y - AktY);
    double r = L;
    bool f = false;
    int64_t n = 0;

    if (!Proporcionalne) {
        DelkaProUsek = Delka;
    } else if (Delka > L) {
        DelkaProUsek = L;
        n = 1;
    } else if (PocetUsecek != 0) {
        // h counts the line's ends on this segment. An end gets a full piece and an inner corner
        // half of one, so a piece continues round the corner. An inner segment of 100 with Delka
        // 10 has p = 5 and g = 10: pieces of 5, nine of 10, and 5.
        const int h = (PoradiUsecky == 1 ? 1 : 0) + (PoradiUsecky == PocetUsecek ? 1 : 0);
        const double pul = h / 2.0;
        double p = std::trunc(L / (2 * Delka));
        if (std::fabs(L - (p + pul) * 2 * Delka) > std::fabs(L - (p + pul + 2) * 2 * Delka)) p += 2;
        if (!(p <= kMaxKusuNaUsek / 2)) p = kMaxKusuNaUsek / 2;  // also a length that is not a number
        const double g = 2 * p + pul;
        if (g == 0) {
            DelkaProUsek = L;
            n = 1;
            DelkaZbyva = DelkaProUsek + 1;
        } else {
            DelkaProUsek = L / g;
            n = 2 * int64_t(p) + h + 1;
            DelkaZbyva = PoradiUsecky == 1 ? DelkaProUsek : DelkaProUsek / 2;
        }
    } else {
        double p = std::trunc(L / Delka);
        // Takes the count whose pieces come closest to Delka: for L = 27 and Delka 10, two pieces
        // miss by 7 and three by 3, so three pieces of 9 are placed.
        if (std::fabs(L - p * Delka) > std::fabs(L - (p + 1) * Delka)) p += 1;
        // at most as many pieces as one call places: a piece length tiny
        // against the segment (or a length that is not a number) gives that
        n = RoundedWithin64(p, 0, kMaxKusuNaUsek);
        DelkaProUsek = L / double(n);
        DelkaZbyva = DelkaProUsek;
    }

    int64_t kusu = 0;
    while (r > 0 && !f && kusu++ < kMaxKusuNaUsek) {
        // The segment ends inside a piece. With Delka 10 and a length of 25, the last 5 go out as
        // -3 and the next segment starts with the missing 5, also numbered -3. With corner cutting
        // nothing is drawn and Akt stays behind for the chord.
        if (DelkaZbyva > r) {
            if (ZkracovatRohy) {
                DelkaZbyva = r;
            } else {
                if (TedKreslit && Line) Line(Kde, Data, -Poradi, AktX, AktY, x, y);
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
        // The last proportional piece ends on the vertex itself, so rounding cannot leave a gap.
        if (Proporcionalne && n == 1) {
            ex = x;
            ey = y;
            c = false;
            rovne = false;
        } else if (ZkracovatRohy && c) {
            // Finds where a circle of radius Delka around Akt meets the new segment. With Akt 5
            // before a right-angled corner and Delka 10, the chord ends sqrt(100 - 25) = 8.66
            // beyond it.
            const double dx = x - LastX, dy = y - LastY;
            const double qx = LastX - AktX, qy = LastY - AktY;
            const double a = dx * dx + dy * dy;
            const double b = 2 * (qx * dx + qy * dy);
            const double k = qx * qx + qy * qy - Delka * Delka;
            const double disc = b * b - 4 * a * k;
            if (disc >= 0) {
                // a zero-length segment cannot be reached by the circle: the walk stops here
                if (a == 0) break;
                double t = (-b - std::sqrt(disc)) / (2 * a);
                if (t < 0) t = (-b + std::sqrt(disc)) / (2 * a);
                if (t < 0 || t > 1) break;
                ex = LastX + t * dx;
                ey = LastY + t * dy;
                // r is measured anew from the chord's end, so the subtraction below must take
                // nothing off.
                DelkaZbyva = 0;
                r = std::hypot(x - ex, y - ey);
                rovne = false;
            }
        }
        if (rovne) {
            ex = AktX + (x - AktX) * DelkaZbyva / r;
            ey = AktY + (y - AktY) * DelkaZbyva / r;
        }
        if (TedKreslit && Line) {
            const bool cely = c || DelkaZbyva == DelkaProUsek || (Proporcionalne && PocetUsecek == 0 && n == 1);
            // A positive number marks a whole piece, a negative one a part.
            Line(Kde, Data, cely ? Poradi : -Poradi, AktX, AktY, ex, ey);
        }
        // Skipped pieces are numbered too, so with ObJednu the drawn ones are 1, 3, 5.
        ++Poradi;
        c = false;
        if (ObJednu) TedKreslit = !TedKreslit;
        r -= DelkaZbyva;
        DelkaZbyva = DelkaProUsek;
        if (Proporcionalne && --n <= 0) f = true;
        AktX = ex;
        AktY = ey;
    }
    // Set even when the walk stopped early: the next corner chord is sought from this vertex on.
    LastX = x;
    LastY = y;
}

void tVlnLine::Close() {
    // Without a CloseLine callback nothing changes, and the start stays set.
    if (!CloseLine) return;
    CloseLine(Kde, Data, -Poradi, AktX, AktY, LastX, LastY);
    fZadanStart = false;
    AktX = LastX;
    AktY = LastY;
    DelkaZbyva = 0;
}

void LineSegmentToVlnLine(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* w = static_cast<tVlnLine*>(Ctx);
    // Without this, the first LineTo would only take x2, y2 as the start and the first segment
    // would be lost. Later x1, y1 are ignored, so segments have to join up.
    if (!w->fZadanStart) w->ZadejStart(x1, y1);
    w->LineTo(x2, y2);
}
