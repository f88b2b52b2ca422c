/*
 * Generates a stone's 3D shape from a closed outline, a few profile settings and a random seed.
 * PripravVysky picks a grid size, has the outline rasterised into a mask and seeds the centre
 * point; Generuj then fills two grids, heights above and depths below the middle plane, by
 * repeated halving, smooths them and joins them at the rim. Zobraz_GL runs this chain only when no
 * grid fits the present size on screen, and draws both surfaces. The mask and grids are caches of
 * the outline and settings, so an edit has to clear them.
 */
#include "elements/built/boulder.h"

#include <GL/gl.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/opacity_guard.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/random_generator.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/polyline_walker.h"
#include "elements/built/built_services.h"

namespace {

/// A value stored in a 16-bit grid: out-of-range values saturate, never wrap.
int16_t Nasyt(int64_t v) {
    return int16_t(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

/// Nearest integer, halves to even.
int64_t Zaokrouhli(double v) {
    // Infinite and undefined values become 0, and the clamp keeps the cast to 64 bits within
    // range, as an out-of-range cast is undefined behaviour.
    if (!std::isfinite(v)) return 0;
    return int64_t(std::nearbyint(std::clamp(v, -1e15, 1e15)));
}

/// The interpolation of two known grid values across a span of the profile.
int64_t Interpoluj(int32_t a, int32_t b, float pj, float pjI, float pjh) {
    // The sum of the ends is scaled by the profile at the midpoint over the sum of the profile at
    // the ends. From 0 and 10000 with profile 0 and 1 and a midpoint of 0.866 the result is 8660.
    // Where both ends have profile 0, the plain mean is used instead.
    const float suma = pj + pjI;
    if (suma != 0) return Zaokrouhli(double(a + b) * double(pjh) / double(suma));
    return (a + b) / 2;
}

// Callback for WalkPolyline that collects segments into the polygon passed as Ctx. A start equal
// to the last stored point is left out, so a chain of segments does not double its vertices.
void UsekDoObrysu(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* p = static_cast<QPolygonF*>(Ctx);
    if (p->isEmpty() || p->back() != QPointF(x1, y1)) p->append(QPointF(x1, y1));
    p->append(QPointF(x2, y2));
}

// Weights of the 5 by 5 neighbourhood in Vyhlad. They add up to 48, the constant in the divisor
// there, so the two must change together. The 0 in the middle is replaced by Vyhlazeni.
constexpr int32_t kVaha[5][5] = {{3, 2, 1, 2, 3}, {2, 3, 1, 3, 2}, {1, 1, 0, 1, 1}, {2, 3, 1, 3, 2}, {3, 2, 1, 2, 3}};

}  // namespace

tKamen::tKamen(tProjektZaklad* pr)
    : tLomenice(pr), Material(std::make_unique<tMaterial>()), Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
    VratitVychoziTvar();
    // Each new stone draws its own seed. The seed is saved and copied with the stone, which is why
    // the shape itself need not be stored.
    RndSeed = RandomInt(1000000);
    Material->SetBarva(7, 0, 0);
}

tKamen::~tKamen() = default;

void tKamen::VratitVychoziTvar() {
    const tVrchol v[4] = {{-0.5, -0.5, 1}, {-0.5, 0.5, 1}, {0.5, 1.0, 1}, {0.5, -0.5, 1}};
    OdstranCary();
    VytvorCaru(4, v, 0xF00B);
    // The mask and the grids belong to the outline just replaced, so they go with it.
    BitmapaData.clear();
    BitmapaDataSirka = BitmapaDataBajtuNaRadku = 0;
    VymazPredpocitaneHodnoty();
}

void tKamen::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Vyska);
    s.WriteInt16(RndBase);
    s.WriteInt16(RndRozsah);
    s.WriteInt32(RndSeed);
    s.WriteByte(Vyhlazeni);
    s.WriteByte(ProfilHorni);
    s.WriteByte(ProfilDolni);
    s.WriteInt16(RelUmisteniStredu);
    Material->Put(s);
    s.WriteBool(PovolitDratene3D);
    Srafovani->Put(s);
}

void tKamen::Get(tStream& s) {
    tLomenice::Get(s);
    const uint16_t v = LoadedFileVersion();
    // a height that is not a number or beyond any stone, or a value past its
    // track bar in the dialog, takes the default
    tVychoziPrvek<tKamen> d;
    // The default is passed as a function and is asked for only when the value read lies outside
    // lo to hi.
    const auto vMezich = [](auto v, int lo, int hi, auto vychozi) { return v >= lo && v <= hi ? v : vychozi(); };
    Vyska = ReadSizeOrElse(s, [&] { return d->Vyska; });
    RndBase = vMezich(s.ReadInt16(), -500, 500, [&] { return d->RndBase; });
    RndRozsah = vMezich(s.ReadInt16(), 0, 5000, [&] { return d->RndRozsah; });
    RndSeed = s.ReadInt32();
    Vyhlazeni = vMezich(s.ReadByte(), 0, 100, [&] { return d->Vyhlazeni; });
    // These three are taken as read: VytvorProfil treats an unknown profile as the ellipse, and
    // PripravMeze clamps the centre's position to 0 to 100.
    ProfilHorni = s.ReadByte();
    ProfilDolni = s.ReadByte();
    RelUmisteniStredu = s.ReadInt16();
    Material->Get(s);
    PovolitDratene3D = v > 4000 ? s.ReadBool() : true;
    if (v > 4871) Srafovani->Get(s);  // older files: the default hatching
    BitmapaData.clear();
    BitmapaDataSirka = BitmapaDataBajtuNaRadku = 0;
    VymazPredpocitaneHodnoty();
}

void tKamen::Assign(const tObjektQv* source) {
    const auto* k = dynamic_cast<const tKamen*>(source);
    if (!k) return;
    tLomenice::Assign(source);
    Vyska = k->Vyska;
    RndBase = k->RndBase;
    RndRozsah = k->RndRozsah;
    RndSeed = k->RndSeed;
    Vyhlazeni = k->Vyhlazeni;
    ProfilHorni = k->ProfilHorni;
    ProfilDolni = k->ProfilDolni;
    RelUmisteniStredu = k->RelUmisteniStredu;
    Material->Assign(k->Material.get());
    PovolitDratene3D = k->PovolitDratene3D;
    Srafovani->Assign(k->Srafovani.get());
}

void tKamen::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) tMaterial::PridejPouziteExtTextury({Material.get()}, *PouziteExtTextury);
}

uint16_t tKamen::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 10;
        info->KKat = 55;
        info->Info1 = FormatCisla(QString::fromUtf8("Výška %.2f"), {Vyska});
    }
    return kKodKamen;
}

void tKamen::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    switch (TypZmeny) {
        case tTypZmeny::chPresunBodu:
        case tTypZmeny::chZmenaBodu:
        case tTypZmeny::chVlastnosti:
        case tTypZmeny::chVlozil:
            // These changes can alter the outline or the settings, so the shape must be generated
            // anew. Position and turn do not enter the grids, which are held in the outline's own
            // coordinates.
            BitmapaData.clear();
            BitmapaDataSirka = BitmapaDataBajtuNaRadku = 0;
            VymazPredpocitaneHodnoty();
            break;
        default: break;
    }
}

// ---- the generated shape ----

void tKamen::PripravMeze() {
    // Splits a fixed total of 10000 grid units between the upper and lower part. A
    // RelUmisteniStredu of 30 gives MaxHorni 7000 and MaxDolni 3000; Zobraz_GL turns units into
    // real height with Vyska / 10000.
    const double rel = std::clamp(double(RelUmisteniStredu), 0.0, 100.0) / 100;
    MaxHorni = int16_t(Zaokrouhli((1 - rel) * 10000));
    MaxDolni = int16_t(Zaokrouhli(rel * 10000));
}

void tKamen::PripravObalku2() {
    Obalka2 = {};
    for (const tLomenaCara& l : fCary)
        for (const tVrchol& v : l.Vrcholy) {
            // std::min and std::max take references, which must not be bound to fields of a packed
            // record, hence the copies.
            const double x = v.xx, y = v.yy;  // the vertex record is packed
            Obalka2.x1 = std::min(Obalka2.x1, x);
            Obalka2.y1 = std::min(Obalka2.y1, y);
            Obalka2.x2 = std::max(Obalka2.x2, x);
            Obalka2.y2 = std::max(Obalka2.y2, y);
        }
}

void tKamen::PripravBitmapu(int32_t aBitmapaVel) {
    BitmapaData.clear();
    BitmapaDataSirka = BitmapaDataBajtuNaRadku = 0;
    // This empties the height grids too, so PripravVysky must call this method before it fills
    // them, not after.
    VymazPredpocitaneHodnoty();
    PripravObalku2();
    const double w = Obalka2.x2 - Obalka2.x1, d = Obalka2.y2 - Obalka2.y1;
    const int32_t n = aBitmapaVel;
    // An outline without extent leaves the mask empty. BodJeUvnitr then answers false everywhere
    // and nothing of the stone is drawn.
    if (!(w > 0) || !(d > 0) || n < 2 || fCary.empty()) return;
    const double strana = std::max(w, d);
    const double cx = (Obalka2.x1 + Obalka2.x2) / 2, cy = (Obalka2.y1 + Obalka2.y2) / 2;
    // The longer side of the box spans n - 1 pixels, so that pixels and grid points coincide. The
    // default outline is 1 by 1.5: with n = 129 the scale is 85.33, and its lowest and highest
    // vertices land at rows 128.5 and 0.5, in the middle of the last and first pixel. Rows grow
    // downwards, so y is flipped.
    const double meritko = (n - 1) / strana;
    const double stred = n / 2;
    QPolygonF obrys;
    const tLomenaCara& l = fCary.front();
    WalkPolyline(nullptr, &obrys, 0, 0, 0, 0, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true, UsekDoObrysu,
                 0);
    for (QPointF& p : obrys) p = QPointF(stred + (p.x() - cx) * meritko + 0.5, stred - (p.y() - cy) * meritko + 0.5);
    QImage obraz(n, n, QImage::Format_Grayscale8);
    obraz.fill(255);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter malir(&obraz);
        malir.setRenderHint(QPainter::Antialiasing, false);
        malir.setPen(QPen(Qt::black, 0));  // the outline's own pixels count as inside
        malir.setBrush(Qt::black);
        malir.drawPolygon(obrys, Qt::WindingFill);
    }
    BitmapaDataSirka = n;
    // One bit per pixel, rows padded to whole bytes: 129 pixels take 17 bytes. The highest bit is
    // the leftmost pixel, so x = 10 is bit 0x20 of byte 1. A set bit means outside.
    BitmapaDataBajtuNaRadku = (n - 1) / 8 + 1;
    BitmapaData.assign(size_t(BitmapaDataBajtuNaRadku) * size_t(n), 0);
    for (int32_t y = 0; y < n; ++y) {
        const uchar* radek = obraz.constScanLine(y);
        for (int32_t x = 0; x < n; ++x)
            if (radek[x] >= 128) BitmapaData[size_t(y * BitmapaDataBajtuNaRadku + x / 8)] |= uint8_t(0x80 >> (x % 8));
    }
}

// Takes grid coordinates and scales them to mask pixels by Granularity. Points beyond the mask
// count as outside, so callers may ask about neighbours past the edge.
bool tKamen::BodJeUvnitr(int32_t x, int32_t y) const {
    if (BitmapaData.empty()) return false;
    const int64_t px = int64_t(x) * Granularity, py = int64_t(y) * Granularity;
    if (px < 0 || py < 0 || px >= BitmapaDataSirka) return false;
    const int64_t i = py * BitmapaDataBajtuNaRadku + px / 8;
    if (i >= int64_t(BitmapaData.size())) return false;
    return (BitmapaData[size_t(i)] & (0x80 >> (px % 8))) == 0;
}

// Fills the cross-section from edge to edge, with the middle at index e. For n = 5 the ellipse
// gives 0, 0.866, 1, 0.866, 0; profile 1 lifts the 0.866 to about 0.965, and profile 4 is
// reversed, 1 at the edges and 0 in the middle. An n below 3 leaves zeros.
void tKamen::VytvorProfil(tKamenProfil& pProfil, int32_t n, uint8_t Profil) {
    pProfil.assign(size_t(std::max(n, 0)), 0.0f);
    const int32_t e = (n - 1) / 2;
    if (e <= 0) return;
    for (int32_t i = 0; i < n; ++i) {
        const double t = double(i - e) / e;
        const double elipsa = std::sqrt(std::max(0.0, 1 - t * t));
        double v;
        switch (Profil) {
            case 1: v = std::sqrt(std::sqrt(elipsa)); break;  // the fullest of the ellipse family
            case 2: v = std::sqrt(elipsa); break;
            case 3: v = i == 0 || i == n - 1 ? 0 : 1; break;
            case 4: v = std::fabs(double(i - e)) / e; break;
            default: v = elipsa; break;
        }
        pProfil[size_t(i)] = float(v);
    }
}

// An empty pVysky is the sign by which PripravVysky knows that a new grid is needed.
void tKamen::VymazPredpocitaneHodnoty() {
    pVysky.clear();
    pHloubky.clear();
    pProfilHorni.clear();
    pProfilDolni.clear();
}

void tKamen::PripravVysky(int32_t DelkaStrany, int32_t& PotrebnaDelka, bool& NovePripraveno) {
    NovePripraveno = false;
    const int32_t s = DelkaStrany / 4;
    int32_t n;
    if (s > 129) {
        n = 129;
    } else if (s < 3) {
        n = 3;
    } else {
        // The grid has a power of two plus one points, because Generuj halves its step down to 2.
        // A side of 100 pixels gives s = 25, a = 5, a target of 25 and p = 32, hence n = 33.
        const int32_t a = std::max(1, 128 / s);
        int32_t p = 1;
        while (p < 128 / a) p *= 2;
        n = std::max(3, p + 1);
    }
    PotrebnaDelka = n;
    // A grid at least as fine as needed is kept, and NovePripraveno stays false so that the caller
    // does not generate over it.
    if (!pVysky.empty() && VyskyPocetX >= n) return;
    VyskyPocetX = VyskyPocetY = int16_t(n);
    if (BitmapaData.empty() || BitmapaDataSirka != n) PripravBitmapu(n);
    Granularity = int16_t((BitmapaDataSirka - 1) / (n - 1));
    const size_t bodu = size_t(n) * size_t(n);
    pVysky.assign(bodu, 0);
    pHloubky.assign(bodu, 0);
    VytvorProfil(pProfilHorni, n, ProfilHorni);
    VytvorProfil(pProfilDolni, n, ProfilDolni);
    const size_t stred = size_t(n / 2) + size_t(n) * size_t(n / 2);
    // The centre is the only point that starts above zero, and the subdivision spreads it
    // outwards. MaxHorni and MaxDolni must therefore be set by PripravMeze beforehand.
    pVysky[stred] = MaxHorni;
    pHloubky[stred] = MaxDolni;
    NovePripraveno = true;
}

void tKamen::VyplnVysky(tKamenVysky& G, const tKamenProfil& P, int32_t I, int32_t base, int32_t range) const {
    const int32_t n = VyskyPocetX;
    const int32_t h = I / 2;
    if (I < 2 || int32_t(G.size()) < n * n || int32_t(P.size()) < n) return;
    const auto at = [&](int32_t c, int32_t r) -> int16_t& { return G[size_t(r) * size_t(n) + size_t(c)]; };
    // Numbers are drawn only for points inside the outline, in the order of these loops. Changing
    // that order or the number of draws changes the shape of every stone already saved.
    const auto nahodne = [&] { return int64_t(base) + RandomInt(range); };
    for (int32_t r = 0; r <= n - 1; r += I)
        for (int32_t c = 0; c < n - 1; c += I)
            at(c + h, r) = BodJeUvnitr(c + h, r)
                               ? Nasyt(Interpoluj(at(c, r), at(c + I, r), P[c], P[c + I], P[c + h]) + nahodne())
                               : 0;
    for (int32_t c = 0; c <= n - 1; c += I)
        for (int32_t r = 0; r < n - 1; r += I)
            at(c, r + h) = BodJeUvnitr(c, r + h)
                               ? Nasyt(Interpoluj(at(c, r), at(c, r + I), P[r], P[r + I], P[r + h]) + nahodne())
                               : 0;
    for (int32_t r = 0; r < n - 1; r += I)
        for (int32_t c = 0; c < n - 1; c += I) {
            if (!BodJeUvnitr(c + h, r + h)) {
                at(c + h, r + h) = 0;
                continue;
            }
            const int64_t o = Interpoluj(at(c, r + h), at(c + I, r + h), P[c], P[c + I], P[c + h]);
            const int64_t t = Interpoluj(at(c + h, r), at(c + h, r + I), P[r], P[r + I], P[r + h]);
            at(c + h, r + h) = Nasyt(nahodne() + (o + t) / 2);
        }
}

void tKamen::Vyhlad(tKamenVysky& G) const {
    const int32_t n = VyskyPocetX;
    if (int32_t(G.size()) < n * n) return;
    // The results go to a second grid, so each point is computed from unsmoothed neighbours.
    tKamenVysky nove(G.size(), 0);
    const int64_t delitel = int64_t(Vyhlazeni) + 48;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) {
            int64_t suma = 0;
            for (int32_t i = -2; i <= 2; ++i)
                for (int32_t j = -2; j <= 2; ++j) {
                    const int32_t rr = r + i, cc = c + j;
                    // Neighbours off the grid are left out of the sum but not of the divisor,
                    // which pulls the border towards zero. With Vyhlazeni 0 and 100 everywhere, an
                    // inner point stays 100 and a corner falls to 1400 / 48 = 29.
                    if (rr < 0 || rr >= n || cc < 0 || cc >= n) continue;
                    const int64_t w = i == 0 && j == 0 ? Vyhlazeni : kVaha[i + 2][j + 2];
                    suma += w * G[size_t(rr) * size_t(n) + size_t(cc)];
                }
            nove[size_t(r) * size_t(n) + size_t(c)] = Nasyt(suma / delitel);
        }
    G.swap(nove);
}

// Limits the extremes and closes the stone along its rim. With UseknoutPodzemni the underside is
// cut flat at MaxDolni; the upper surface never goes below that level in either case.
void tKamen::Korekce(bool UseknoutPodzemni) {
    const int32_t n = VyskyPocetX;
    if (int32_t(pVysky.size()) < n * n || int32_t(pHloubky.size()) < n * n) return;
    for (size_t i = 0; i < pVysky.size(); ++i) {
        if (UseknoutPodzemni && pHloubky[i] > MaxDolni) pHloubky[i] = MaxDolni;
        if (pVysky[i] < -MaxDolni) pVysky[i] = Nasyt(-int32_t(MaxDolni));
    }
    const auto spoj = [&](int32_t c, int32_t r) {
        const size_t i = size_t(r) * size_t(n) + size_t(c);
        // Moves both surfaces to their common middle. Depth counts downwards, so height 300 and
        // depth 100 lie at 300 and -100 and meet at 100, stored as height 100 and depth -100.
        // Repeating the step changes nothing.
        const int32_t v = (int32_t(pVysky[i]) - int32_t(pHloubky[i])) / 2;
        pVysky[i] = Nasyt(v);
        pHloubky[i] = Nasyt(-int64_t(v));
    };
    for (int32_t c = 0; c < n; ++c) {
        spoj(c, 0);
        spoj(c, n - 1);
    }
    for (int32_t r = 1; r < n - 1; ++r) {
        spoj(0, r);
        spoj(n - 1, r);
    }
    // Inside the grid the surfaces are joined wherever one of the four direct neighbours is
    // outside, as the drawn surface ends there.
    for (int32_t r = 1; r < n - 1; ++r)
        for (int32_t c = 1; c < n - 1; ++c)
            if (!BodJeUvnitr(c - 1, r) || !BodJeUvnitr(c + 1, r) || !BodJeUvnitr(c, r - 1) || !BodJeUvnitr(c, r + 1))
                spoj(c, r);
}

void tKamen::Generuj(bool UseknoutPodzemni) {
    // The fixed seed makes every regeneration with the same grid size and settings give the same
    // stone.
    const tRandomSeedScope seed{uint32_t(RndSeed)};
    // Starting at half the grid keeps the seeded centre among the known points; a step over the
    // whole width would overwrite it.
    int32_t I = (VyskyPocetX - 1) / 2;
    int32_t base = RndBase - RndRozsah / 2;
    // The lowest bit is set so that the first range is not 0. With RndBase 0 and RndRozsah 200 the
    // passes use -100 and 201, then -50 and 100, so the roughness shrinks with the step.
    int32_t range = RndRozsah | 1;
    while (I > 1) {
        VyplnVysky(pVysky, pProfilHorni, I, base, range);
        VyplnVysky(pHloubky, pProfilDolni, I, base, range);
        range /= 2;
        base /= 2;
        I /= 2;
    }
    // Smoothing has to come before Korekce, or it would part the rims that Korekce joins.
    Vyhlad(pVysky);
    Vyhlad(pHloubky);
    Korekce(UseknoutPodzemni);
}

// ---- drawing ----

void tKamen::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 55, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        const tObnovaKryti kryti(*cv, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), Sel);
        VykresliSrafy(Kde, 0, 0, Srafovani.get());
    }
    // Only the first line shapes the stone; any others are shown just while it is selected.
    const size_t car = Sel ? fCary.size() : 1;
    for (size_t c = 0; c < car; ++c)
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(),
                     fCary[c].tCary, 0, false, true, LineSegmentToCanvas, 0);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tKamen::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !JePruchodTeles(Kde)) return;
    if (Kde.Dratene3D_obrysy && !PovolitDratene3D) return;
    if (MaTeren(Kde)) {
        double v = 0;
        if (!VyskaTerenu(Kde, X, Y, Tr, v)) return;  // off the terrain: nothing
        Tr.Vyska = v + 0.01;
    } else {
        Tr.Vyska = 0;
    }
    const tRandomSeedScope seed{uint32_t(RndSeed)};
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    PripravObalku2();
    const float strana = float(std::max(Obalka2.x2 - Obalka2.x1, Obalka2.y2 - Obalka2.y1));
    PripravMeze();
    const double meze = double(MaxHorni) + double(MaxDolni);
    if (!(meze > 0)) return;
    const double svisle = Vyska / 10000;
    // Lifts the middle plane by the share of Vyska that lies below it, so the deepest regular
    // level rests on the ground. For Vyska 1 and MaxDolni 3000 the lift is 0.3. Plan y becomes -z.
    glTranslated(X, Tr.Vyska + MaxDolni / meze * Vyska + NadTerenem, -Y);
    glRotated(Uhel * 180 / M_PI, 0, 1, 0);
    // The grid is built around its own middle, so the box's centre is added here, inside the
    // rotation, and the corners projected below are taken relative to it.
    glTranslated((Obalka2.x1 + Obalka2.x2) / 2, 0, -(Obalka2.y1 + Obalka2.y2) / 2);

    // the on-screen size of the stone's box sets the grid's detail
    const double xs[4] = {Obalka2.x1, Obalka2.x2, Obalka2.x2, Obalka2.x1};
    const double ys[4] = {Obalka2.y1, Obalka2.y1, Obalka2.y2, Obalka2.y2};
    const double cx = (Obalka2.x1 + Obalka2.x2) / 2, cy = (Obalka2.y1 + Obalka2.y2) / 2;
    double nejdelsi = 0;
    for (const double hladina : {MaxHorni / meze * Vyska, -MaxDolni / meze * Vyska}) {
        TVector3d p[4];
        for (int i = 0; i < 4; ++i) p[i] = ProjectToWindow(xs[i] - cx, hladina, -(ys[i] - cy));
        for (int i = 0; i < 4; ++i)
            nejdelsi = std::max(nejdelsi, std::hypot(p[(i + 1) % 4].X - p[i].X, p[(i + 1) % 4].Y - p[i].Y));
    }
    // The cap keeps the conversion to 32 bits in range; any side this long gets the finest grid
    // anyway.
    int32_t delkaStrany = 0;
    if (nejdelsi > 1e8)
        delkaStrany = 100000000;
    else if (nejdelsi > 0)
        delkaStrany = int32_t(Zaokrouhli(nejdelsi));

    int32_t potrebna = 0;
    bool nove = false;
    PripravVysky(delkaStrany, potrebna, nove);
    // A grid at least four times too fine is dropped and built again. 129 points where 33 would do
    // are 128 / 32 = 4 and are replaced; where 65 would do the ratio is 2 and they stay.
    if (!nove && potrebna > 1 && (VyskyPocetX - 1) / (potrebna - 1) >= 4) {
        VymazPredpocitaneHodnoty();
        PripravVysky(delkaStrany, potrebna, nove);
    }
    if (nove) Generuj(!MaTeren(Kde));
    const int32_t n = VyskyPocetX;
    if (n < 3 || int32_t(pVysky.size()) < n * n) return;
    // The mask spreads the longer side over n - 1 cells, so the same length gives the cell size in
    // both directions.
    const float bunka = strana / float(n - 1);

    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    if (!Kde.Dratene3D_obrysy) {
        Material->mglPriprav(Kde);
        TexGenGround(1, 1, 1, 0);
    }
    const auto horni = [&](int32_t c, int32_t r) {
        return TVector3f{(c - n / 2) * bunka, float(pVysky[size_t(r * n + c)] * svisle), (r - n / 2) * bunka};
    };
    const auto dolni = [&](int32_t c, int32_t r) {
        return TVector3f{(c - n / 2) * bunka, float(-pHloubky[size_t(r * n + c)] * svisle), (r - n / 2) * bunka};
    };
    struct tRoh {
        int32_t c, r;
    };
    // Emits the triangle for both surfaces. The lower one takes the corners in the opposite order,
    // so that each side faces outwards.
    const auto trojuhelnik = [&](tRoh p, tRoh q, tRoh s) {
        const TVector3f a[3] = {horni(s.c, s.r), horni(q.c, q.r), horni(p.c, p.r)};
        const TVector3f na = TriangleNormal(a[0], a[1], a[2]);
        glNormal3f(na.X, na.Y, na.Z);
        for (const TVector3f& v : a) glVertex3f(v.X, v.Y, v.Z);
        const TVector3f b[3] = {dolni(p.c, p.r), dolni(q.c, q.r), dolni(s.c, s.r)};
        const TVector3f nb = TriangleNormal(b[0], b[1], b[2]);
        glNormal3f(nb.X, nb.Y, nb.Z);
        for (const TVector3f& v : b) glVertex3f(v.X, v.Y, v.Z);
    };
    glBegin(GL_TRIANGLES);
    for (int32_t r = 0; r + 1 < n; ++r)
        for (int32_t c = 0; c + 1 < n; ++c) {
            const tRoh A0{c, r}, A1{c + 1, r}, B0{c, r + 1}, B1{c + 1, r + 1};
            const bool a0 = BodJeUvnitr(c, r), a1 = BodJeUvnitr(c + 1, r);
            const bool b0 = BodJeUvnitr(c, r + 1), b1 = BodJeUvnitr(c + 1, r + 1);
            // A full cell gives two triangles, a cell with three corners inside gives the one
            // between them, and fewer corners give none. The corner orders all run the same way
            // round, which the facing in trojuhelnik relies on.
            if (a0 && a1 && b0 && b1) {
                trojuhelnik(A0, A1, B0);
                trojuhelnik(A1, B1, B0);
            } else if (a0 && a1 && b0) {
                trojuhelnik(A0, A1, B0);
            } else if (a0 && a1 && b1) {
                trojuhelnik(A0, A1, B1);
            } else if (b0 && b1 && a0) {
                trojuhelnik(A0, B1, B0);
            } else if (b0 && b1 && a1) {
                trojuhelnik(A1, B1, B0);
            }
        }
    glEnd();
}
