/*
 * Keeps a picture as a rotated rectangle centred on X, Y and edits, draws, saves and loads it. The
 * picture itself sits in VlozenyObrazek, which decodes it on request and lends it out under a
 * lock, so each request here is paired with OdemkniObrazek. The editable points form three lines:
 * 0 the corners, 1 two reference points inside the picture, 2 the middles of the sides. DejBodCary
 * gives them unrotated and relative to the centre, and ZmenBodCary takes them in the same frame.
 * Metafile content is not decoded: Oprav turns it into a raster picture or leaves a notice that
 * Zobraz reports.
 */
#include "elements/annotation/picture_element.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/image_object.h"
#include "canvas/shape_drawing.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/metafile_conversion.h"

namespace {

// Keeps a side positive when a handle is dragged past the opposite side: with Sirka 6, pulling the
// right side to x = -5 gives -5 + 3 = -2, which becomes 0.01.
constexpr double kNejmensiStrana = 0.01;

/// BGRA to the Windows colour the decoding takes (red in the low byte).
TColor BgraNaTColor(TAlphaColor c) { return TColor(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16)); }

const char* const kMetafileNelzeZobrazit =
    "Obrázek ve formátu Windows Metafile nelze v tomto programu zobrazit; prvek zůstává v projektu bez obrázku.";

}  // namespace

tObrazekVProjektu::tObrazekVProjektu(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

// The type is tested before the base class copies anything, so a source of another kind leaves
// this element unchanged. The holder's Assign drops the decoded picture, so the copy decodes its
// own at the next drawing.
void tObrazekVProjektu::Assign(const tObjektQv* source) {
    const auto* o = dynamic_cast<const tObrazekVProjektu*>(source);
    if (!o) return;
    tPrvekPudorysu::Assign(source);
    Sirka = o->Sirka;
    Vyska = o->Vyska;
    VlozenyObrazek.Assign(o->VlozenyObrazek);
    KreslitRamecek = o->KreslitRamecek;
    InverzeObrazovka = o->InverzeObrazovka;
    InverzeTiskarna = o->InverzeTiskarna;
    Prebarvit = o->Prebarvit;
    NovaBarvaBgra = o->NovaBarvaBgra;
    JasMinimalni = o->JasMinimalni;
    JasMaximalni = o->JasMaximalni;
    ZadaneMeritko = o->ZadaneMeritko;
    ZadanaUprava = o->ZadanaUprava;
    ZadanyBod1 = o->ZadanyBod1;
    ZadanyBod2 = o->ZadanyBod2;
    ZadanaDelka = o->ZadanaDelka;
    fHlaseni = o->fHlaseni;
}

// The order is the file format and Get reads it in the same order. A value added here needs a
// version test there, or older files are read out of step.
void tObrazekVProjektu::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Sirka);
    s.WriteDouble(Vyska);
    s.WriteBool(KreslitRamecek);
    s.WriteBool(InverzeObrazovka);
    s.WriteBool(InverzeTiskarna);
    s.WriteBool(Prebarvit);
    s.WriteUInt32(NovaBarvaBgra);
    s.WriteByte(JasMinimalni);
    s.WriteByte(JasMaximalni);
    s.WriteDouble(ZadaneMeritko);
    s.WriteDouble(ZadanaUprava);
    VlozenyObrazek.Put(s);
    s.WriteDouble(ZadanyBod1.xx);
    s.WriteDouble(ZadanyBod1.yy);
    s.WriteDouble(ZadanyBod2.xx);
    s.WriteDouble(ZadanyBod2.yy);
    s.WriteDouble(ZadanaDelka);
}

// Values that an older file lacks keep what the element already holds. A file of version 4801, for
// example, has the colour options but neither the two scale values nor the reference points.
void tObrazekVProjektu::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // a size or scale not a number or beyond any picture's takes the default
    const tObrazekVProjektu vychozi(nullptr);
    Sirka = ReadSizeOr(s, vychozi.Sirka);
    Vyska = ReadSizeOr(s, vychozi.Vyska);
    KreslitRamecek = s.ReadBool();
    const int32_t verze = LoadedFileVersion();
    if (verze > 4800) {
        InverzeObrazovka = s.ReadBool();
        InverzeTiskarna = s.ReadBool();
        Prebarvit = s.ReadBool();
        NovaBarvaBgra = ReadLoadedFileColour(s, 5095);
        JasMinimalni = s.ReadByte();
        JasMaximalni = s.ReadByte();
    }
    if (verze > 4801) {
        ZadaneMeritko = ReadSizeOr(s, vychozi.ZadaneMeritko, 1e9);
        ZadanaUprava = ReadSizeOr(s, vychozi.ZadanaUprava, 1e9);
    }
    VlozenyObrazek.Get(s);
    if (verze >= 4815) {
        ZadanyBod1.xx = ReadSizeOr(s, vychozi.ZadanyBod1.xx);
        ZadanyBod1.yy = ReadSizeOr(s, vychozi.ZadanyBod1.yy);
        ZadanyBod2.xx = ReadSizeOr(s, vychozi.ZadanyBod2.xx);
        ZadanyBod2.yy = ReadSizeOr(s, vychozi.ZadanyBod2.yy);
        ZadanaDelka = ReadSizeOr(s, vychozi.ZadanaDelka);
    }
}

int32_t tObrazekVProjektu::DejPocetBodu(int16_t Cara) const {
    switch (Cara) {
        case 0:
        case 2: return 4;
        case 1: return 2;
        default: return -1;
    }
}

int32_t tObrazekVProjektu::DejTypCary(int16_t Cara) const {
    switch (Cara) {
        case 0: return 0x4009;
        case 1: return 0x4000;
        case 2: return 0x4800;
        default: return 0;
    }
}

// Fills in the whole element rectangle first, so the outputs are set even when the result is
// false. False means there is no fitted picture to measure by, and DejBodCary then works from
// Sirka and Vyska.
bool tObrazekVProjektu::DejObdelnikObrazku(double& x1, double& y1, double& x2, double& y2) const {
    x1 = -Sirka / 2;
    y1 = -Vyska / 2;
    x2 = Sirka / 2;
    y2 = Vyska / 2;
    if (VlozenyObrazek.TypVlozenehoObrazku() == tTypVlozenehoObrazku::tvoMetafile || !VlozenyObrazek.DodrzetProporce)
        return false;
    // The options match those of drawing on screen with kept proportions (size 0, screen
    // inversion), so asking for a point reuses the decoded picture instead of replacing it.
    tObrazek* o = VlozenyObrazek.DejObrazekAZamkni(false, nullptr, 0, 0, InverzeObrazovka, JasMinimalni, JasMaximalni,
                                                   Prebarvit, BgraNaTColor(NovaBarvaBgra), true);
    const bool ma = o && o->WidthOriginal() > 0 && o->HeightOriginal() > 0;
    if (ma) FitRectToAspectRatio(x1, y1, x2, y2, o->WidthOriginal(), o->HeightOriginal(), 1, 1);
    // Needed even when o is null: a request that decodes nothing has still set the lock, and null
    // then equals the empty cache and releases it.
    VlozenyObrazek.OdemkniObrazek(o);
    return ma;
}

tBodCary tObrazekVProjektu::DejBodCary(int16_t Cara, int32_t Poradi) const {
    tBodCary b;
    b.kat = 1;
    const double sx = Sirka / 2, sy = Vyska / 2;
    if (Cara == 0) {
        static constexpr double kx[4] = {-1, 1, 1, -1}, ky[4] = {1, 1, -1, -1};
        const int i = std::clamp(Poradi, 0, 3);
        b.v.xx = kx[i] * sx;
        b.v.yy = ky[i] * sy;
    } else if (Cara == 2) {
        static constexpr double kx[4] = {0, 1, 0, -1}, ky[4] = {1, 0, -1, 0};
        const int i = std::clamp(Poradi, 0, 3);
        b.v.xx = kx[i] * sx;
        b.v.yy = ky[i] * sy;
    } else if (Cara == 1) {
        // Reference points are stored as fractions of the picture from its top left corner, y
        // down, so they keep their place when the element is resized. With a 6 by 4 element and no
        // fitted picture, (0.2, 0.2) gives x = (0.2 - 0.5) * 6 = -1.8 and y = (0.5 - 0.2) * 4 =
        // 1.2.
        const tBod& r = Poradi == 0 ? ZadanyBod1 : ZadanyBod2;
        double x1, y1, x2, y2;
        if (DejObdelnikObrazku(x1, y1, x2, y2)) {
            // Left to right, top (y up: the larger y) to bottom.
            const double l = std::min(x1, x2), rr = std::max(x1, x2), t = std::max(y1, y2), bo = std::min(y1, y2);
            b.v.xx = l + (rr - l) * r.xx;
            b.v.yy = t + (bo - t) * r.yy;
        } else {
            b.v.xx = (r.xx - 0.5) * Sirka;
            b.v.yy = (0.5 - r.yy) * Vyska;
        }
    }
    return b;
}

void tObrazekVProjektu::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara == 0 || Cara == 2) {
        double w = Sirka, h = Vyska, dx = 0, dy = 0;
        const bool vpravo = Cara == 0 ? (Poradi == 1 || Poradi == 2) : Poradi == 1;
        const bool vlevo = Cara == 0 ? (Poradi == 0 || Poradi == 3) : Poradi == 3;
        const bool dole = Cara == 0 ? (Poradi == 2 || Poradi == 3) : Poradi == 2;
        const bool nahore = Cara == 0 ? (Poradi == 0 || Poradi == 1) : Poradi == 0;
        if (vpravo) {
            w = std::max(kNejmensiStrana, NewV.xx + Sirka / 2);
            // The centre moves by half the growth, which holds the left side still: with Sirka 6
            // and the right side pulled to x = 4, w is 7 and dx 0.5, so the left side is at 0.5 -
            // 3.5 = -3 as before.
            dx = (w - Sirka) / 2;
        } else if (vlevo) {
            w = std::max(kNejmensiStrana, Sirka / 2 - NewV.xx);
            dx = (Sirka - w) / 2;
        }
        if (dole) {
            h = std::max(kNejmensiStrana, Vyska / 2 - NewV.yy);
            dy = (Vyska - h) / 2;
        } else if (nahore) {
            h = std::max(kNejmensiStrana, NewV.yy + Vyska / 2);
            dy = (h - Vyska) / 2;
        }
        Sirka = w;
        Vyska = h;
        // The shift was worked out in the unrotated frame and has to be turned before it is added
        // to the plan position.
        RotatePoint(dx, dy, Uhel);
        X += dx;
        Y += dy;
        return;
    }
    if (Cara != 1 || (Poradi != 0 && Poradi != 1)) return;
    // The target is turned into plan coordinates now, because the angle and size that NewV refers
    // to change below.
    double tx = NewV.xx, ty = NewV.yy;
    RotatePoint(tx, ty, Uhel);
    tx += X;
    ty += Y;
    const int jiny = Poradi == 0 ? 1 : 0;
    const tBodCary pm = DejBodCary(1, Poradi), pj = DejBodCary(1, jiny);
    const double g = std::hypot(pm.v.xx - pj.v.xx, pm.v.yy - pj.v.yy);
    const double alfa = VectorAngle(pm.v.xx - pj.v.xx, pm.v.yy - pj.v.yy);
    const double l = std::hypot(NewV.xx - pj.v.xx, NewV.yy - pj.v.yy);
    const double beta = VectorAngle(NewV.xx - pj.v.xx, NewV.yy - pj.v.yy);
    // Points that nearly coincide give no usable direction, and g is a divisor below. The negated
    // comparisons also stop on a value that is not a number.
    if (!(g > 0.0001) || !(l > 0.0001)) return;
    ZadanaDelka = l;
    SetU(Uhel + beta - alfa);
    // Both sides take the same factor, so the proportions stay: a distance g of 3 pulled to l of 6
    // doubles width and height.
    Sirka *= l / g;
    Vyska *= l / g;
    // Turning and scaling act about the centre, so the dragged point has moved off its target. Its
    // new plan position is read back and the element shifted by the difference, which also returns
    // the other point to its old place.
    const tBod a = DejAbsBodCary(1, Poradi);
    X += tx - a.xx;
    Y += ty - a.yy;
}

// Gives the smallest squared distance to the centre, to the sides of the element and to the sides
// of the fitted picture. In a 6 by 4 element, a point 2.5 right of the centre is 6.25 from the
// centre but 0.25 from the right side.
double tObrazekVProjektu::HowFar(double ax, double ay) {
    double d = (ax - X) * (ax - X) + (ay - Y) * (ay - Y);
    double px = ax - X, py = ay - Y;
    // Turning the point back by the element's angle lets the sides be tested as an unrotated
    // rectangle.
    RotatePoint(px, py, -Uhel);
    const auto strany = [&](double x1, double y1, double x2, double y2) {
        const double rohy[5][2] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
        for (int i = 0; i < 4; ++i) {
            const double s = DistancePointToSegment(rohy[i][0], rohy[i][1], rohy[i + 1][0], rohy[i + 1][1], px, py, 3);
            d = std::min(d, s * s);
        }
    };
    strany(-Sirka / 2, -Vyska / 2, Sirka / 2, Vyska / 2);
    if (VlozenyObrazek.DodrzetProporce) {
        int32_t w = 0, h = 0;
        VlozenyObrazek.DejPuvodniRozmery(w, h);
        if (w > 0 && h > 0) {
            double x1 = -Sirka / 2, y1 = -Vyska / 2, x2 = Sirka / 2, y2 = Vyska / 2;
            FitRectToAspectRatio(x1, y1, x2, y2, w, h, 1, 1);
            strany(x1, y1, x2, y2);
        }
    }
    return d;
}

void tObrazekVProjektu::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
}

// The code is returned with or without info. Info2 is empty for a picture converted by Oprav,
// since its bytes no longer belong to a file.
uint16_t tObrazekVProjektu::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 62;
        info->Info1 = FormatujHodnoty("Vložený obrázek (šířka %.2n, výška %.2n)", {Sirka, Vyska});
        info->Info2 = VlozenyObrazek.Soubor();
    }
    return kKodObrazekVProjektu;
}

// Acts on metafile content alone and leaves both flags untouched for other pictures. Opravil is
// set just when the bytes were replaced.
void tObrazekVProjektu::Oprav(bool& Opravil, bool& Odstranil) {
    if (VlozenyObrazek.TypVlozenehoObrazku() != tTypVlozenehoObrazku::tvoMetafile) return;
    // The element stays whatever happens: a picture the program cannot
    // convert is kept (with its bytes) and drawn as an empty place.
    Odstranil = false;
    const auto& data = VlozenyObrazek.RawData();
    if (!VlozenyObrazek.UlozitDoProjektu() || !data || data->isEmpty()) {
        fHlaseni = QString::fromUtf8(kMetafileNelzeZobrazit);
        return;
    }
    const QByteArray rastr =
        PrevedMetafileNaRastr(*data, VlozenyObrazek.ZadanaPuvodniSirka(), VlozenyObrazek.ZadanaPuvodniVyska());
    if (rastr.isEmpty()) {
        fHlaseni = QString::fromUtf8(kMetafileNelzeZobrazit);
        return;
    }
    const int32_t w = VlozenyObrazek.ZadanaPuvodniSirka(), h = VlozenyObrazek.ZadanaPuvodniVyska();
    // The kind becomes raster here, so a second call returns at the first test and Zobraz starts
    // to decode the picture.
    VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, rastr);
    VlozenyObrazek.NastavPuvodniRozmery(w, h);
    fHlaseni.clear();
    Opravil = true;
}

void tObrazekVProjektu::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const double theta = Uhel + au;
    cv->Brush.SetStyle(tUniBrush::bsClear);
    UniBarvaBgra(Kde, 62, nullptr, 0);
    tObrazek* o = nullptr;
    if (VlozenyObrazek.TypVlozenehoObrazku() != tTypVlozenehoObrazku::tvoMetafile) {
        // With kept proportions the size passed is 0, so resizing the element does not change the
        // decoding options and the cached picture is reused. A stretched picture is decoded again
        // for each new size.
        const bool proporce = VlozenyObrazek.DodrzetProporce;
        o = VlozenyObrazek.DejObrazekAZamkni(false, &Kde.ChybyPriVykreslovani, proporce ? 0 : Sirka,
                                             proporce ? 0 : Vyska, Kde.Tisk ? InverzeTiskarna : InverzeObrazovka,
                                             JasMinimalni, JasMaximalni, Prebarvit, BgraNaTColor(NovaBarvaBgra), true);
    } else if (!fHlaseni.isEmpty()) {
        Kde.ChybyPriVykreslovani.PoznamenejChybu(fHlaseni);
    }
    double w = Sirka, h = Vyska;
    if (o && VlozenyObrazek.DodrzetProporce && o->Width() > 0 && o->Height() > 0)
        FitSizeToAspectRatio(w, h, o->Width(), o->Height());
    if (o) {
        // The top left corner (y up) is turned about the centre, because the image is drawn from
        // its turned corner with the same angle.
        double lx = ax - w / 2, ly = ay + h / 2;
        RotatePointAround(ax, ay, lx, ly, theta);
        const float puvodni = cv->Opacity();
        // The element's opacity multiplies that of the canvas and is halved while selected: Kryti
        // 0.8 on an opaque canvas draws at 0.4.
        cv->SetOpacity(puvodni * (Sel ? Kryti * 0.5f : Kryti));
        if (o->JePlatny() && !o->Chyba()) cv->DrawImage2(o, lx, ly, w, h, theta);
        cv->SetOpacity(puvodni);
    }
    // Released once the drawing is done. From here on o is tested for null but not dereferenced,
    // as the holder may now replace the picture.
    VlozenyObrazek.OdemkniObrazek(o);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    UniBarvaBgra(Kde, 62, nullptr, 0);
    // Shows the full element rectangle while selected, since a fitted picture can be smaller than
    // it or there may be no frame to see.
    if (Sel && ((o && VlozenyObrazek.DodrzetProporce) || !KreslitRamecek)) {
        const float puvodni = cv->Opacity();
        if (KreslitRamecek) cv->SetOpacity(0.5f);
        DrawRotatedRectangle(Kde, ax, ay, ax - Sirka / 2, ay - Vyska / 2, ax + Sirka / 2, ay + Vyska / 2, theta);
        cv->SetOpacity(puvodni < 1 ? 1.0f : puvodni);
    }
    if (o && KreslitRamecek) {
        // The frame follows the fitted size w by h, not the element's; the fifth point repeats the
        // first to close the line.
        tVectorD2 b[5] = {{ax - w / 2, ay + h / 2},
                          {ax + w / 2, ay + h / 2},
                          {ax + w / 2, ay - h / 2},
                          {ax - w / 2, ay - h / 2},
                          {ax - w / 2, ay + h / 2}};
        for (tVectorD2& p : b) RotatePointAround(ax, ay, p.X, p.Y, theta);
        cv->PolyLine(b, 5);
    }
    // Without a picture, two diagonals across the whole element mark the empty place.
    if (!o && !Sel) {
        tVectorD2 r[4] = {{ax - Sirka / 2, ay + Vyska / 2},
                          {ax + Sirka / 2, ay + Vyska / 2},
                          {ax + Sirka / 2, ay - Vyska / 2},
                          {ax - Sirka / 2, ay - Vyska / 2}};
        for (tVectorD2& p : r) RotatePointAround(ax, ay, p.X, p.Y, theta);
        cv->Line(r[0].X, r[0].Y, r[2].X, r[2].Y);
        cv->Line(r[1].X, r[1].Y, r[3].X, r[3].Y);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

QByteArray PrevedMetafileNaRastr(const QByteArray& aMetafile, int32_t aSirkaSetinyMm, int32_t aVyskaSetinyMm) {
    const std::optional<tMetafile> m = tMetafile::ZBajtu(aMetafile);
    if (!m) return {};
    int32_t w = 0, h = 0;
    // Entered sizes are hundredths of a millimetre, so 2100 is passed on as 21 mm. If either is
    // below 1, the pixel size comes from the metafile itself.
    if (aSirkaSetinyMm >= 1 && aVyskaSetinyMm >= 1)
        MetafilePixelSizeForMm(*m, 300, aSirkaSetinyMm / 100.0, aVyskaSetinyMm / 100.0, 8000, w, h);
    else
        MetafilePixelSizeAtDpi(*m, 300, 8000, w, h);
    return MetafileToSmallestImage(*m, w, h);
}
