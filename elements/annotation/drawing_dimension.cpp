/*
 * Measures and draws a plan dimension: kinds 0 to 3 give a length between two points, kinds 4 to
 * 10 a reading at one point, such as a coordinate, a terrain height or a slope. Its points are
 * kept relative to the position X, Y and the rotation Uhel; point 0 places the line or text,
 * points 1 and 2 are the measured ones. The value is not stored: HodnotaKoty works it out from the
 * points and services, and DejTextKoty formats it whenever the text is drawn or listed.
 * DejKotovaciCaru gives the ends of the dimension line to both drawing and hit testing, so the two
 * must keep using it alike.
 */
#include "elements/annotation/drawing_dimension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/project_base.h"
#include "document/project_command_services.h"
#include "elements/annotation/annotation_services.h"

namespace {

/// Decimals a format can carry; a stored count outside is taken as the nearer limit.
constexpr int kMaxDesetinnychMist = 15;
constexpr double kPi = std::numbers::pi;

}  // namespace

// The font is settled when the element is made, so a service installed later does not change
// existing dimensions. The project may be null: Get builds its set of defaults that way.
tKotaVykresu::tKotaVykresu(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Pismo(NainstalovanePismo(SluzbyAnotaci().PismoText())) {}

// The order and widths here are the file format. Get reads the same sequence and counts the bytes
// of each run between the texts, so a new field belongs at the end, with its own version test and
// byte count there.
void tKotaVykresu::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteInt16(Druh);
    for (const tBod& b : BodyKoty) {
        s.WriteDouble(b.xx);
        s.WriteDouble(b.yy);
    }
    s.WriteDouble(VelikostPisma);
    WriteStringToStream(s, Pismo);
    s.WriteByte(uint8_t(Sipka1));
    s.WriteByte(uint8_t(Sipka2));
    s.WriteDouble(VelikostSipky);
    s.WriteBool(VynaseciCara1);
    s.WriteBool(VynaseciCara2);
    s.WriteBool(KotovaciCara);
    s.WriteDouble(PresahVynaseciCary);
    s.WriteDouble(OdsazeniVynaseciCary);
    s.WriteDouble(OdsazeniTextu);
    WriteStringToStream(s, PredponaTextu);
    WriteStringToStream(s, PriponaTextu);
    s.WriteInt16(PocetDesetinnychMist);
    s.WriteBool(PonechatKoncoveNuly);
    s.WriteInt16(Jednotka);
    s.WriteBool(UvadetJednotku);
    s.WriteByte(ZarovnaniHorizontalni);
    s.WriteByte(ZarovnaniVertikalni);
}

void tKotaVykresu::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const uint16_t v = LoadedFileVersion();
    const bool ansi = LoadedFileHasAnsiStrings();
    // a size not a number or beyond any dimension's, a kind or unit the dialog
    // does not offer, take the default; a point off every plan is damage
    // (the defaults of one dimension made once: every dimension of a plan comes here)
    static const tKotaVykresu vychozi(nullptr);
    // the fixed fields between the texts, each run at once
    CtiPevnaPole(s, 2 + 4 * 2 * 8 + 8, [&](auto& r) {
        // This run is 74 bytes: the kind (2), four points of two doubles (64) and the text size
        // (8). The reads must add up to the count passed in.
        const int16_t druh = r.ReadInt16();
        Druh = druh >= 0 && druh <= 10 ? druh : vychozi.Druh;
        for (tBod& b : BodyKoty) {
            b.xx = CheckedCoordinate(r.ReadDouble());
            b.yy = CheckedCoordinate(r.ReadDouble());
        }
        VelikostPisma = ReadSizeOr(r, vychozi.VelikostPisma);
    });
    Pismo = CtiPismo(s, ansi, Pismo);  // most keep the font they were made with: it stays shared
    CtiPevnaPole(s, 2 + 8 + 3 + 3 * 8, [&](auto& r) {
        // These reads make up the 37 bytes announced: two arrow bytes, the arrow size, three flags
        // and three doubles.
        Sipka1 = tSipkaKoty(r.ReadByte());
        Sipka2 = tSipkaKoty(r.ReadByte());
        VelikostSipky = ReadSizeOr(r, vychozi.VelikostSipky);
        VynaseciCara1 = r.ReadBool();
        VynaseciCara2 = r.ReadBool();
        KotovaciCara = r.ReadBool();
        PresahVynaseciCary = ReadSizeOr(r, vychozi.PresahVynaseciCary);
        OdsazeniVynaseciCary = ReadSizeOr(r, vychozi.OdsazeniVynaseciCary);
        OdsazeniTextu = ReadSizeOr(r, vychozi.OdsazeniTextu);
    });
    PredponaTextu = ReadStringFromStream(s, ansi);
    PriponaTextu = ReadStringFromStream(s, ansi);
    // The closing run grew with the file version, so its length has to be known before it is read:
    // 3 bytes before 3601, 5 from 3601, 6 from 4014, 7 from 6084 and 8 from 6085. Each term must
    // match a conditional read below.
    const int64_t zaver = 2 + 1 + (v >= 3601 ? 2 : 0) + (v >= 4014 ? 1 : 0) + (v >= 6084 ? 1 : 0) + (v >= 6085 ? 1 : 0);
    CtiPevnaPole(s, zaver, [&](auto& r) {
        PocetDesetinnychMist = r.ReadInt16();
        PonechatKoncoveNuly = r.ReadBool();
        if (v >= 3601) {
            const int16_t jednotka = r.ReadInt16();
            // The range matches the factors in PrevodJednotky and the abbreviations in
            // ZkratkaJednotky; a new unit has to be added in all three places.
            Jednotka = jednotka >= 0 && jednotka <= 5 ? jednotka : vychozi.Jednotka;
        }
        if (v >= 4014) UvadetJednotku = r.ReadBool();
        ZarovnaniHorizontalni = uint8_t(0);  // older files: placed by hand
        if (v >= 6084) {
            const uint8_t z = r.ReadByte();
            ZarovnaniHorizontalni = z <= 3 ? z : vychozi.ZarovnaniHorizontalni;
        }
        if (v >= 6085) {
            const uint8_t z = r.ReadByte();
            ZarovnaniVertikalni = z <= 1 ? z : vychozi.ZarovnaniVertikalni;
        }
    });
}

void tKotaVykresu::Assign(const tObjektQv* source) {
    // A null source or another element type leaves this dimension wholly unchanged, as the test
    // comes before the base class copies its part. A field added to the class must be added to the
    // list below too.
    const auto* k = dynamic_cast<const tKotaVykresu*>(source);
    if (!k) return;
    tPrvekPudorysu::Assign(source);
    Druh = k->Druh;
    BodyKoty = k->BodyKoty;
    VelikostPisma = k->VelikostPisma;
    Pismo = k->Pismo;
    Sipka1 = k->Sipka1;
    Sipka2 = k->Sipka2;
    VelikostSipky = k->VelikostSipky;
    VynaseciCara1 = k->VynaseciCara1;
    VynaseciCara2 = k->VynaseciCara2;
    KotovaciCara = k->KotovaciCara;
    UvadetJednotku = k->UvadetJednotku;
    PresahVynaseciCary = k->PresahVynaseciCary;
    OdsazeniVynaseciCary = k->OdsazeniVynaseciCary;
    OdsazeniTextu = k->OdsazeniTextu;
    PredponaTextu = k->PredponaTextu;
    PriponaTextu = k->PriponaTextu;
    PocetDesetinnychMist = k->PocetDesetinnychMist;
    PonechatKoncoveNuly = k->PonechatKoncoveNuly;
    Jednotka = k->Jednotka;
    ZarovnaniHorizontalni = k->ZarovnaniHorizontalni;
    ZarovnaniVertikalni = k->ZarovnaniVertikalni;
}

// Returns the ends of the dimension line in the element's own coordinates, before Uhel and the
// position are applied. For kinds 4 to 10 the flag is set and both ends fall on point 0, since
// their line depends on the text.
void tKotaVykresu::DejKotovaciCaru(bool& KotovaciCaraPodleTextu, tBod& k1, tBod& k2) const {
    const tBod &P0 = BodyKoty[0], &P1 = BodyKoty[1], &P2 = BodyKoty[2];
    KotovaciCaraPodleTextu = Druh >= 4 && Druh <= 10;
    switch (Druh) {
        case 0: {
            // The aligned dimension shifts both measured points along the unit normal of their
            // line by the distance of P0. With P1 (0, 0), P2 (4, 0) and d = 2 the normal is (0,
            // 1), giving (0, 2) and (4, 2). The sign of d and the direction of the normal belong
            // together.
            const double d = SignedDistancePointToLine(P0.xx, P0.yy, P1.xx, P1.yy, P2.xx, P2.yy);
            double nx = -(P2.yy - P1.yy), ny = P2.xx - P1.xx;
            const double l = std::hypot(nx, ny);
            // Coinciding points have no normal; it then stays zero and the ends remain on P1 and
            // P2 instead of dividing by zero.
            if (l > 0) {
                nx /= l;
                ny /= l;
            }
            k1 = {P1.xx + d * nx, P1.yy + d * ny};
            k2 = {P2.xx + d * nx, P2.yy + d * ny};
            break;
        }
        case 1:
            // Kind 1 runs level at the height of P0 and kind 2 upright at its x, both along the
            // element's own axes, so a rotated element turns them with it.
            k1 = {P1.xx, P0.yy};
            k2 = {P2.xx, P0.yy};
            break;
        case 2:
            k1 = {P0.xx, P1.yy};
            k2 = {P0.xx, P2.yy};
            break;
        case 3:
            k1 = P1;
            k2 = P2;
            break;
        default: k1 = k2 = P0; break;
    }
}

// Returns the squared distance. The point is first brought into the element's own coordinates by
// undoing the shift and then the rotation, the reverse of BodVPudorysu.
double tKotaVykresu::HowFar(double ax, double ay) {
    double px = ax - X, py = ay - Y;
    RotatePoint(px, py, -Uhel);
    auto d2 = [&](const tBod& a, const tBod& b) {
        const double d = DistancePointToSegment(a.xx, a.yy, b.xx, b.yy, px, py, 3);
        return d * d;
    };
    if (Druh >= 4 && Druh <= 10) return d2(BodyKoty[1], BodyKoty[0]);
    bool podleTextu;
    tBod k1, k2;
    DejKotovaciCaru(podleTextu, k1, k2);
    // The extension lines count here even when VynaseciCara1 or VynaseciCara2 switches off their
    // drawing.
    return std::min({d2(BodyKoty[1], k1), d2(BodyKoty[2], k2), d2(k1, k2)});
}

// A dimension has one line, number 0. One-point kinds use points 0 and 1, length kinds also point
// 2.
int32_t tKotaVykresu::DejPocetBodu(int16_t cara) const {
    if (cara != 0) return -1;
    return Druh >= 4 && Druh <= 10 ? 2 : 3;
}

tBodCary tKotaVykresu::DejBodCary(int16_t, int32_t poradi) const {
    tBodCary b;
    if (poradi < 0 || poradi > 3) return b;
    b.kat = 1;
    b.v.xx = BodyKoty[size_t(poradi)].xx;
    b.v.yy = BodyKoty[size_t(poradi)].yy;
    return b;
}

// The new point is expected in the same local coordinates that DejBodCary returns; another line or
// an index outside 0 to 3 is ignored.
void tKotaVykresu::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara == 0 && Poradi >= 0 && Poradi <= 3) BodyKoty[size_t(Poradi)] = {NewV.xx, NewV.yy};
}

// Moves the element's origin back to its measured geometry after a point was changed, without
// moving anything on the plan: what is subtracted from the points is added to X, Y. For kind 0
// with Uhel 0, P1 (2, 0) and P2 (6, 0), the points become (-2, 0) and (2, 0) and X grows by 4.
bool tKotaVykresu::ZmenilBod(tPlatno*, int16_t Cara, int32_t) {
    if (Cara != 0) return false;
    const tBod &P1 = BodyKoty[1], &P2 = BodyKoty[2];
    double ox, oy;
    if (Druh >= 3 && Druh <= 7) {
        ox = P1.xx;
        oy = P1.yy;
    } else {
        ox = (P1.xx + P2.xx) / 2;
        oy = (P1.yy + P2.yy) / 2;
    }
    for (tBod& b : BodyKoty) {
        b.xx -= ox;
        b.yy -= oy;
    }
    // The offset was taken in local axes, so it must be turned by Uhel before it is added to the
    // plan position.
    RotatePoint(ox, oy, Uhel);
    X += ox;
    Y += oy;
    return false;
}

tBod tKotaVykresu::BodVPudorysu(const tBod& b) const {
    const tBod o = Otoc(b.xx, b.yy, Uhel);
    return {o.xx + X, o.yy + Y};
}

// Lengths come from the local points, which rotation does not alter, while the one-point kinds
// need the plan position Q. Kinds 6 and 9 have two values, chosen by aPoradi. Without a project,
// or when a position conversion fails, the terrain and JTSK kinds give 0.
double tKotaVykresu::HodnotaKoty(int32_t aPoradi, bool aPrevestJednotky) const {
    const tBod &P1 = BodyKoty[1], &P2 = BodyKoty[2];
    const tBod Q = BodVPudorysu(P1);
    const iSluzbyAnotaci& sl = SluzbyAnotaci();
    tProjektZaklad* pr = DejProjekt();
    double h = 0;
    switch (Druh) {
        case 0:
        case 3: h = std::hypot(P2.xx - P1.xx, P2.yy - P1.yy); break;
        case 1: h = std::fabs(P2.xx - P1.xx); break;
        case 2: h = std::fabs(P2.yy - P1.yy); break;
        case 4: h = Q.xx; break;
        case 5: h = Q.yy; break;
        case 6: h = aPoradi == 0 ? Q.xx : Q.yy; break;
        case 7:
        case 10:
            if (pr) h = sl.ZjistiVysku(pr, Q.xx, Q.yy, Druh == 10);
            break;
        case 8:
            // LastTroj is passed in as the triangle hint and updated by the query, so it changes
            // even though this method is const.
            if (pr) h = sl.ZjistiSklon(pr, Q.xx, Q.yy, LastTroj);
            break;
        case 9: {
            double sirka0, delka0, sirka, delka, jy, jx;
            // The chain goes from plan metres to a GPS position and on to JTSK, and each step
            // needs the one before; both coordinates are reported with their sign reversed.
            if (pr && pr->DejGpsPozici(sirka0, delka0) &&
                PolohyPrikazu().MetresToGpsPosition(sirka0, delka0, Q.xx, Q.yy, sirka, delka) &&
                PolohyPrikazu().WgsToJtsk(sirka, delka, jy, jx))
                h = aPoradi == 0 ? -jy : -jx;
            break;
        }
        default: break;
    }
    if (aPrevestJednotky) h *= PrevodJednotky();
    return h;
}

// Factor from metres to the chosen unit. Unit 5 is per cent and shares 100 with centimetres, so a
// slope ratio of 0.125 reads 12.5.
double tKotaVykresu::PrevodJednotky() const {
    switch (Jednotka) {
        case 1: return 0.001;
        case 2: return 10;
        case 3:
        case 5: return 100;
        case 4: return 1000;
        default: return 1;
    }
}

QString tKotaVykresu::ZkratkaJednotky() const {
    static const char* const kZkratky[] = {"m", "km", "dm", "cm", "mm", "%"};
    return Jednotka >= 0 && Jednotka <= 5 ? QString::fromLatin1(kZkratky[Jednotka]) : QString();
}

// Builds the prefix, the values joined by "; ", the unit after a space and the suffix, in that
// order.
QString tKotaVykresu::DejTextKoty() const {
    const tNumberFormat nf = UserNumberFormat();
    const int mist = std::clamp<int>(PocetDesetinnychMist, 0, kMaxDesetinnychMist);
    // made once per number of places: a large plan's dimensions ask for it tens of thousands of times
    static const auto formaty = [] {
        std::array<QString, kMaxDesetinnychMist + 1> f;
        for (int i = 0; i <= kMaxDesetinnychMist; ++i) f[size_t(i)] = QStringLiteral("%.%1n").arg(i);
        return f;
    }();
    const QString& format = formaty[size_t(mist)];
    QString text;
    for (int i = 0; i < DejPocetHodnot(); ++i) {
        QString h = FormatFloatValue(format, HodnotaKoty(i, true), nf);
        const QString& ds = nf.decimalSeparator;
        // Zeros are cut only behind a decimal separator, otherwise "100" would shrink to "1".
        // "12.50" becomes "12.5", and "12.00" becomes "12.", whose bare separator the next step
        // removes.
        if (!PonechatKoncoveNuly && !ds.isEmpty() && h.contains(ds))
            while (h.endsWith(QChar(u'0'))) h.chop(1);
        if (!ds.isEmpty() && h.endsWith(ds)) h.chop(ds.size());
        if (i > 0) text += QStringLiteral("; ");
        text += h;
    }
    text = PredponaTextu + text;
    if (UvadetJednotku) {
        const QString z = ZkratkaJednotky();
        if (!z.isEmpty()) text += QChar(u' ') + z;
    }
    return text + PriponaTextu;
}

// Makes the dimension show a typed value by moving its geometry. Kinds above 5 are readings that
// cannot be set this way and are left alone.
void tKotaVykresu::NastavKotuNaHodnotu(double aHodnota) {
    if (Druh < 0 || Druh > 5) return;
    // the typed coordinate is in the dimension's unit, the position in metres
    if (Druh == 4) {
        // With point 1 on the origin, the value read back is X itself. A typed 250 in centimetres
        // gives X = 2.5.
        BodyKoty[1] = {0, 0};
        X = aHodnota / PrevodJednotky();
        return;
    }
    if (Druh == 5) {
        BodyKoty[1] = {0, 0};
        Y = aHodnota / PrevodJednotky();
        return;
    }
    const double v = HodnotaKoty(0, true);
    // Written as a negated test so that a value that is not a number is turned away along with
    // zero; it is the divisor below.
    if (!(v > 0)) return;
    tBod &P1 = BodyKoty[1], &P2 = BodyKoty[2];
    const double a = std::hypot(P2.xx - P1.xx, P2.yy - P1.yy);
    if (!(a > 0)) return;
    const double ux = (P2.xx - P1.xx) / a, uy = (P2.yy - P1.yy) / a;
    const double mx = (P1.xx + P2.xx) / 2, my = (P1.yy + P2.yy) / 2;
    // Both lengths in the ratio are in the dimension's unit, so the unit cancels out. The full
    // distance is scaled, not just the measured component: for kind 1 with points (0, 0) and (4,
    // 3), v is 4 and a is 5; typing 8 gives h = 5, a distance of 10 and a horizontal span of 8.
    // The midpoint stays in place.
    const double h = aHodnota / v * a / 2;
    P1 = {mx + h * ux, my + h * uy};
    P2 = {mx - h * ux, my - h * uy};
}

uint16_t tKotaVykresu::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    // The description is optional; a caller that needs just the element code may pass null.
    if (info) {
        info->Kat = 11;
        info->KKat = 61;
        info->Info1 = DejTextKoty();
    }
    return kKodKotaVykresu;
}

bool tKotaVykresu::HrubyBBox2D(tBoundingBox& aRamec) {
    const bool delkova = Druh >= 0 && Druh <= 3;
    // The line of a one-point dimension is placed from the metrics of the laid-out text, so no
    // rough box is offered while that line is on.
    if (!delkova && KotovaciCara) return false;
    return HrubyBBoxZKresleni(aRamec);
}

void tKotaVykresu::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    // The position comes in through ax, ay and au rather than from X and Y, and au is added to the
    // element's own rotation. Everything below is worked out after this transformation.
    const double theta = Uhel + au;
    auto doPudorysu = [&](const tBod& b) {
        const tBod o = Otoc(b.xx, b.yy, theta);
        return tBod{o.xx + ax, o.yy + ay};
    };
    UniBarvaBgra(Kde, 61, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const bool delkova = Druh >= 0 && Druh <= 3;
    tBod P0 = BodyKoty[0];
    const tBod &Q1 = BodyKoty[1], &Q2 = BodyKoty[2];
    // the simple dimension writes its text at the foot of the perpendicular
    if (Druh == 3) PerpendicularFoot(BodyKoty[0].xx, BodyKoty[0].yy, Q1.xx, Q1.yy, Q2.xx, Q2.yy, P0.xx, P0.yy);
    bool podleTextu;
    tBod k1, k2;
    DejKotovaciCaru(podleTextu, k1, k2);
    if (!delkova) k1 = k2 = P0;
    const tBod p0 = doPudorysu(P0), p1 = doPudorysu(Q1), p2 = doPudorysu(Q2);
    k1 = doPudorysu(k1);
    k2 = doPudorysu(k2);
    cv->Point(p1.xx, p1.yy);
    if (delkova) cv->Point(p2.xx, p2.yy);

    const double dirX = delkova ? k2.xx - k1.xx : 1, dirY = delkova ? k2.yy - k1.yy : 0;
    auto cara = [&](const tBod& a, const tBod& b) { cv->Line(a.xx, a.yy, b.xx, b.yy); };
    auto posun = [](tBod b, double vx, double vy, double delka) {
        MovePointAlongVector(vx, vy, b.xx, b.yy, delka);
        return b;
    };
    // Directions from each measured point towards the dimension line. An extension line starts
    // OdsazeniVynaseciCary away from the point and runs PresahVynaseciCary past the dimension
    // line: at a distance of 5 with a gap of 1 and an overrun of 2, it spans 1 to 7.
    const double e1x = k1.xx - p1.xx, e1y = k1.yy - p1.yy, e2x = k2.xx - p2.xx, e2y = k2.yy - p2.yy;
    if (Druh >= 0 && Druh <= 2) {
        if (VynaseciCara1) cara(posun(p1, e1x, e1y, OdsazeniVynaseciCary), posun(k1, e1x, e1y, PresahVynaseciCary));
        if (VynaseciCara2) cara(posun(p2, e2x, e2y, OdsazeniVynaseciCary), posun(k2, e2x, e2y, PresahVynaseciCary));
    } else if (!delkova && VynaseciCara1) {
        // For one-point kinds the first extension line serves as the leader from the measured
        // point to the text; VynaseciCara2 has no effect on them.
        cara(posun(p1, e1x, e1y, OdsazeniVynaseciCary), p0);
    }

    double phi = delkova ? VectorAngle(dirX, dirY) : 0;
    // Text that would read upside down is turned by half a circle. The small tolerance leaves
    // exactly 90° as it is and turns exactly 270°, so upright lines read the same way whichever
    // end comes first. A direction of 135° becomes 315°.
    const bool otoceno = phi > kPi / 2 + 0.0001 && phi < 3 * kPi / 2 + 0.0001;
    if (otoceno) phi += kPi;
    // the reading direction and its left normal keep the text on its side after a flip
    double cx = otoceno ? -dirX : dirX, cy = otoceno ? -dirY : dirY;
    const double delka = std::hypot(cx, cy);
    if (delka > 0) {
        cx /= delka;
        cy /= delka;
    }
    tBod A = p0;
    // Starting layout for text placed by hand at point 0. A one-point text is aligned by the side
    // of the measured point it lies on, with a tolerance so that a vertical leader does not
    // flicker between the two.
    int zarovnaniH = delkova ? 1 : (p0.xx - p1.xx > -1e-6 ? 0 : 2);
    double W = 0;
    if (ZarovnaniHorizontalni != 0 && delkova) {
        // Alignment follows the reading direction, so after a flip the start is k2 and the arrows
        // change places. The text box fills the space between the arrowheads: a line of 10 with 1
        // taken by each arrow leaves W = 8, starting 1 from S. Arrows longer than the line give 0,
        // not a negative width.
        const tBod S = otoceno ? k2 : k1;
        const tSipkaKoty na = otoceno ? Sipka2 : Sipka1, nb = otoceno ? Sipka1 : Sipka2;
        const double mistoZacatek = VelikostSipky * DejPomernouDelkuSipky(na);
        const double mistoKonec = VelikostSipky * DejPomernouDelkuSipky(nb);
        W = std::max(delka - mistoZacatek - mistoKonec, 0.0);
        // Stored alignments 1 to 3 map to layout alignments 0 to 2, because 0 is kept for placing
        // by hand.
        zarovnaniH = ZarovnaniHorizontalni - 1;
        double o = mistoZacatek;
        if (zarovnaniH == 0) o += OdsazeniTextu;
        if (zarovnaniH == 2) o -= OdsazeniTextu;
        A = {S.xx + cx * o, S.yy + cy * o};
    }
    const int zarovnaniV = ZarovnaniVertikalni == 1 ? 0 : 1;
    // The offset runs along the left normal of the reading direction, so the sign selects the side
    // of the line: alignment 1 puts the text below a level line, otherwise it sits above.
    const double o = ZarovnaniVertikalni == 1 ? -OdsazeniTextu : OdsazeniTextu;
    A.xx += -cy * o;
    A.yy += cx * o;

    tUniTextLayoutParams p = TextLayoutAt(A.xx, A.yy, VelikostPisma, phi, zarovnaniH, zarovnaniV, Pismo, DejTextKoty());
    p.BoxWidth = W;
    tUniCanvasTextMetrics m;
    if (std::unique_ptr<tUniCanvasTextLayout> l = cv->CreateTextLayout(p)) {
        cv->DrawTextLayout(*l, cv->XXPen.GetColor(), 1);
        m = l->Metrics();
    }
    double r1 = 0, r2 = 0;
    if (delkova) {
        // The arrows are drawn before the dimension line because r1 and r2, the lengths to take
        // off its ends, are needed there.
        ZobrazSipkuKoty(Kde, Sipka1, k1.xx, k1.yy, k2.xx, k2.yy, VelikostSipky, r1);
        ZobrazSipkuKoty(Kde, Sipka2, k2.xx, k2.yy, k1.xx, k1.yy, VelikostSipky, r2);
    }
    if (KotovaciCara) {
        if (!delkova) {
            if (m.Ready) {  // the metrics are plan positions: the line goes under the text as drawn
                // Plan y grows upwards, so subtracting d moves down from the text's top. With Top
                // 10, Height 2 and an offset of 0.5 the line lies at 7.5 under the text, or at
                // 10.5 above it for vertical alignment 1.
                const double d = ZarovnaniVertikalni == 1 ? -OdsazeniTextu : m.Height + OdsazeniTextu;
                cv->Line(m.Left, m.Top - d, m.Left + m.Width, m.Top - d);
            }
        } else {
            cara(posun(k1, dirX, dirY, r1), posun(k2, -dirX, -dirY, r2));
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
