/*
 * Keeps one straight segment in its own frame and reads, writes, edits, measures and draws it
 * there. The ends are offsets from the position X, Y, turned by Uhel, so distance tests bring the
 * asked point into that frame and the plan drawing takes the ends out of it. A finished vertex
 * drag goes through Changed, which puts the position back in the middle of the segment. The
 * heights take no part in lengths or distances.
 */
#include "elements/annotation/drawn_line.h"

#include <GL/gl.h>

#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/drawing_tools_3d.h"

tKresleniUsecka::tKresleniUsecka(tProjektZaklad* pr) : tPrvekPudorysu(pr) { VratitVychoziTvar(); }

void tKresleniUsecka::VratitVychoziTvar() {
    ZacatekX = -2;
    ZacatekY = 0;
    ZacatekVyska = 0;
    KonecX = 2;
    KonecY = 0;
    KonecVyska = 0;
}

void tKresleniUsecka::Assign(const tObjektQv* source) {
    tPrvekPudorysu::Assign(source);
    // A source of another class has already given its common fields through the base call; the
    // segment's own fields then stay as they were.
    const auto* u = dynamic_cast<const tKresleniUsecka*>(source);
    if (!u) return;
    ZacatekX = u->ZacatekX;
    ZacatekY = u->ZacatekY;
    ZacatekVyska = u->ZacatekVyska;
    KonecX = u->KonecX;
    KonecY = u->KonecY;
    KonecVyska = u->KonecVyska;
    ZnackaNaKonciCary1 = u->ZnackaNaKonciCary1;
    ZnackaNaKonciCary2 = u->ZnackaNaKonciCary2;
    ZnackaNaKonciVelikost = u->ZnackaNaKonciVelikost;
    ZobrazitVe3D = u->ZobrazitVe3D;
    Barva3DBgra = u->Barva3DBgra;
}

void tKresleniUsecka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    // Get reads these fields back in this order as one block of 63 bytes (48 + 2 + 8 + 1 + 4), so
    // a change of order or width must be made in both places.
    s.WriteDouble(ZacatekX);
    s.WriteDouble(ZacatekY);
    s.WriteDouble(ZacatekVyska);
    s.WriteDouble(KonecX);
    s.WriteDouble(KonecY);
    s.WriteDouble(KonecVyska);
    s.WriteByte(uint8_t(ZnackaNaKonciCary1));
    s.WriteByte(uint8_t(ZnackaNaKonciCary2));
    s.WriteDouble(ZnackaNaKonciVelikost);
    s.WriteBool(ZobrazitVe3D);
    s.WriteUInt32(Barva3DBgra);
}

void tKresleniUsecka::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // an end off every plan is damage; a height or mark size not a number or
    // beyond any line's takes the default
    // (the defaults of one line made once: every line of a plan comes here)
    static const tKresleniUsecka vychozi(nullptr);
    const uint16_t v = LoadedFileVersion();
    const bool znacky = v > 6220;  // older files: no marks
    // Generic because the fields come either from the block's reader or straight from the stream.
    // For a file without marks the three mark fields keep the values the object had.
    const auto pole = [&](auto& r) {
        ZacatekX = CheckedCoordinate(r.ReadDouble());
        ZacatekY = CheckedCoordinate(r.ReadDouble());
        ZacatekVyska = ReadSizeOr(r, vychozi.ZacatekVyska);
        KonecX = CheckedCoordinate(r.ReadDouble());
        KonecY = CheckedCoordinate(r.ReadDouble());
        KonecVyska = ReadSizeOr(r, vychozi.KonecVyska);
        if (znacky) {
            ZnackaNaKonciCary1 = tSipkaKoty(r.ReadByte());
            ZnackaNaKonciCary2 = tSipkaKoty(r.ReadByte());
            ZnackaNaKonciVelikost = ReadSizeOr(r, vychozi.ZnackaNaKonciVelikost);
        }
        ZobrazitVe3D = r.ReadBool();
    };
    if (znacky) {  // the layouts with marks store the colour as BGRA: all fields at once
        CtiPevnaPole(s, 6 * 8 + 2 + 8 + 1 + 4, [&](auto& r) {
            pole(r);
            Barva3DBgra = r.ReadUInt32();
        });
        return;
    }
    pole(s);
    Barva3DBgra = ReadBarva3D(s);
}

tBodCary tKresleniUsecka::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    b.kat = 1;
    // Any index but 0 gives the end point, while ZmenBodCary ignores an index other than 0 and 1.
    if (poradi == 0) {
        b.v.xx = ZacatekX;
        b.v.yy = ZacatekY;
    } else {
        b.v.xx = KonecX;
        b.v.yy = KonecY;
    }
    return b;
}

void tKresleniUsecka::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara != 0) return;
    if (Poradi == 0) {
        ZacatekX = NewV.xx;
        ZacatekY = NewV.yy;
    } else if (Poradi == 1) {
        KonecX = NewV.xx;
        KonecY = NewV.yy;
    }
}

void tKresleniUsecka::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
    if (TypZmeny != tTypZmeny::chPresunBodu) return;
    // Ends at (-2, 0) and (4, 0) have the midpoint (1, 0) and become (-3, 0) and (3, 0). The
    // midpoint is turned by Uhel before it is added, because X and Y are plan coordinates and the
    // ends are not.
    double mx = (ZacatekX + KonecX) / 2, my = (ZacatekY + KonecY) / 2;
    ZacatekX -= mx;
    ZacatekY -= my;
    KonecX -= mx;
    KonecY -= my;
    RotatePoint(mx, my, Uhel);
    X += mx;
    Y += my;
}

void tKresleniUsecka::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
}

double tKresleniUsecka::SpocitejDelku(bool) { return std::hypot(KonecX - ZacatekX, KonecY - ZacatekY); }

double tKresleniUsecka::HowFar(double ax, double ay) {
    double px = ax - X, py = ay - Y;
    RotatePoint(px, py, -Uhel);
    // The distance is returned squared, to be comparable with the bound from HowFarNejmene.
    const double d = DistancePointToSegment(ZacatekX, ZacatekY, KonecX, KonecY, px, py, 3);
    return d * d;
}

double tKresleniUsecka::HowFarNejmene(double ax, double ay) {
    double px = ax - X, py = ay - Y;
    RotatePoint(px, py, -Uhel);
    // The box encloses the segment, so the distance to it is a lower bound of what HowFar returns.
    tObalka o;
    o.NastavPrazdnouObalku(ZacatekX, ZacatekY);
    o.ZvetsiOBod(KonecX, KonecY);
    return DolniMezVzdalenostiSqr(o, px, py);
}

uint16_t tKresleniUsecka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 16;
        info->KKat = 76;
        info->Info1 = FormatujHodnoty("Délka úsečky: %.2n m", {std::hypot(KonecX - ZacatekX, KonecY - ZacatekY)});
        info->Info2.clear();
    }
    return kKodKresleniUsecka;
}

void tKresleniUsecka::ZmenDelkuUsecky(double aNovaDelka) {
    if (std::fabs(aNovaDelka - SpocitejDelku()) <= 1e-12) return;
    SetSegmentLengthAroundMidpoint(ZacatekX, ZacatekY, KonecX, KonecY, aNovaDelka);
}

void tKresleniUsecka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 76, nullptr, 0);
    double sx = ZacatekX, sy = ZacatekY, ex = KonecX, ey = KonecY;
    RotatePoint(sx, sy, Uhel + au);
    RotatePoint(ex, ey, Uhel + au);
    sx += ax;
    sy += ay;
    ex += ax;
    ey += ay;
    const bool m1 = ZnackaNaKonciCary1 != tSipkaKoty::skNic, m2 = ZnackaNaKonciCary2 != tSipkaKoty::skNic;
    if ((m1 || m2) && ZnackaNaKonciVelikost > 0) {
        // marks shrink on short lines so that they do not overlap
        const double dx = ex - sx, dy = ey - sy, l = std::hypot(dx, dy);
        // Two marks of 0.5 need a line of 1.0; on a line of 0.6 each is drawn at 0.5 * 0.6 / 1.0 =
        // 0.3. A line of zero length gives the size 0, which skips the marks.
        const double T = m1 && m2 ? 2 * ZnackaNaKonciVelikost : ZnackaNaKonciVelikost;
        const double velikost = l >= T ? ZnackaNaKonciVelikost : ZnackaNaKonciVelikost * l / T;
        double z = 0;
        if (m1 && velikost > 0) {
            ZobrazSipkuKoty(Kde, ZnackaNaKonciCary1, sx, sy, ex, ey, velikost, z);
            // The line is drawn from the point moved by z, so that it does not run through the
            // mark. dx and dy date from before this move and still give the direction for the
            // other end.
            MovePointAlongVector(dx, dy, sx, sy, z);
        }
        if (m2 && velikost > 0) {
            ZobrazSipkuKoty(Kde, ZnackaNaKonciCary2, ex, ey, sx, sy, velikost, z);
            MovePointAlongVector(-dx, -dy, ex, ey, z);
        }
    }
    cv->Line(sx, sy, ex, ey);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tKresleniUsecka::Zobraz_GL(tPlatno& Kde) {
    KresliCaruNastroje3D(Kde, ZobrazitVe3D, Barva3DBgra, X, 0, Y, Uhel * 180 / M_PI, [this] {
        glBegin(GL_LINES);
        // The height becomes the GL y and the plan y the negative z. The vertices stay in the
        // segment's frame, since the position and the turn, in degrees, go to the helper.
        glVertex3f(float(ZacatekX), float(ZacatekVyska), float(-ZacatekY));
        glVertex3f(float(KonecX), float(KonecVyska), float(-KonecY));
        glEnd();
    });
}
