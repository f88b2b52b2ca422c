/*
 * Handles paths that are either a continuous strip or rows of separate stones laid along the axis.
 * The stones are not stored: ProjdiKroky cuts the axis into pieces one step long and calls a
 * callback for each, and PripravSlapak works out a stone from its piece and its row. Counting,
 * plan drawing and 3D drawing use the same walk with different callbacks and share the counters in
 * tPomCesta, whose parity decides on which side of the axis a stone lies. A continuous path draws
 * its sides instead, and OpravNapojeni keeps its two ends joined to junctions and paved areas.
 */
#include "elements/built/path.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/patterned_line.h"
#include "canvas/opacity_guard.h"
#include "canvas/point_buffers.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/random_generator.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "elements/built/area_base.h"
#include "elements/built/built_services.h"
#include "elements/built/path_junction.h"
#include "elements/plants/ground_3d.h"

namespace {

/// The most stones one drawing of a path prepares; the stones beyond it are
/// counted but not drawn (a path of that many stones in view is a grey band).
constexpr int32_t kNejviceKreslenychSlapaku = 200000;
/// The most steps one walk along the axis takes (20 km of the shortest
/// step); a longer path is drawn as its axis and its stones are counted
/// without a walk. The measuring of the path's box walks every step, so
/// this bounds the time of a redraw too.
constexpr double kNejviceKroku = 2e5;

/// What the drawing of the stones needs per piece besides the counters.
struct tKresleniSlapaku : tPomCesta {
    // Set before the walk starts; the callback dereferences it, and its UniCanvas, without a test.
    tPlatno* Kde = nullptr;
    // Whether the stones are hatched; round stones get outline points only then, as their drawing
    // needs just the centre.
    bool Srafovat = false;
    int32_t Pripraveno = 0;  ///< stones prepared so far
};

/// A stored stone size: one that is not a number or beyond a kilometre takes the default.
double Rozmer(double v, double vychozi) { return FiniteOr(v, vychozi, kNejvetsiRozmerCesty); }

// Counts a step without preparing stones: one more step and one piece per row, the same totals
// PripravSlapak reaches when it is called for all rows. Ten steps with 3 rows make 30 stones.
void KusProPocitani(tPlatno*, void* Data, int, double, double, double, double) {
    auto* pom = static_cast<tPomCesta*>(Data);
    ++pom->PocitadloPoradi;
    pom->PocitadloJednotlivychKusu += pom->Prvek->SlapPocetRad;
}

void KusProKresleni(tPlatno*, void* Data, int, double x1, double y1, double x2, double y2) {
    auto* k = static_cast<tKresleniSlapaku*>(Data);
    tCesta& c = *k->Prvek;
    tPlatno& Kde = *k->Kde;
    tUniCanvas& cv = *Kde.UniCanvas;
    // The stones of one step lie within the reach of the step's segment: a
    // step wholly off the view, and every step past the bound, is counted as
    // the stones would count it and skipped before anything is prepared.
    const double delka = std::hypot(x2 - x1, y2 - y1);
    // Adds up half the offset, half the span of the rows and the larger stone size. The factor
    // covers pieces longer than a step, since PripravSlapak scales by the piece's length over the
    // step. With offset 0.2, 3 rows 0.6 apart, size 0.5 and a piece and step of 0.65, this gives
    // 0.1 + 0.6 + 0.5 + 0.65 = 1.85.
    const double dosah = (std::fabs(c.SlapVyoseni) / 2 + (c.SlapPocetRad - 1) / 2.0 * std::fabs(c.SlapRoztecRad) +
                          std::max(std::fabs(c.SlapSirka), std::fabs(c.SlapDelka))) *
                             std::max(1.0, delka / c.Krok()) +
                         delka;
    if (k->Pripraveno >= kNejviceKreslenychSlapaku || !std::isfinite(dosah) ||
        Kde.ObdelnikMinMaxJeMimoLimity(std::min(x1, x2) - dosah, std::min(y1, y2) - dosah, std::max(x1, x2) + dosah,
                                       std::max(y1, y2) + dosah)) {
        // The counters have to move for skipped steps too. Otherwise the stones that follow would
        // change sides as the view scrolls, because the side comes from the parity of the step
        // number.
        ++k->PocitadloPoradi;
        k->PocitadloJednotlivychKusu += c.SlapPocetRad;
        return;
    }
    // The bound is tested per step and not per stone, so it can be passed by less than one step's
    // rows: with 3 rows the last prepared step starts at 199998 and ends at 200001.
    k->Pripraveno += c.SlapPocetRad;
    std::vector<tVectorD2> body;
    for (int32_t r = 0; r < c.SlapPocetRad; ++r) {
        double sx, sy;
        int32_t pocet;
        c.PripravSlapak(x1, y1, x2, y2, *k, r, k->Srafovat, body, sx, sy, pocet);
        if (k->Srafovat) VyplnSrafovanim(*c.Srafovani, Kde, body, &c, c.Sel);
        if (c.Typ == tCesta::kKulate) {
            const double pul = c.SlapSirka / 2;
            if (!Kde.ObdelnikJeMimoLimity(sx - pul, sy - pul, sx + pul, sy + pul))
                cv.Ellipse(sx - pul, sy - pul, sx + pul, sy + pul);
        } else if (pocet > 0) {
            // PripravSlapak returns an open outline; repeating its first point closes the
            // polyline. This comes after the hatching, which gets the outline without the repeated
            // point.
            body.push_back(body.front());
            KresliLomenou(cv, body.data(), int32_t(body.size()));
        }
    }
}

/// The stones of a piece in 3D: slabs when the path is raised, else flat
/// faces on the ground (or draped on the terrain).
struct tKresleniSlapaku3D : tPomCesta {
    // Set before the walk, like its counterpart in the plan drawing.
    tPlatno* Kde = nullptr;
};

void KusProKresleni3D(tPlatno*, void* Data, int, double x1, double y1, double x2, double y2) {
    auto* k = static_cast<tKresleniSlapaku3D*>(Data);
    const tCesta& c = *k->Prvek;
    tPlatno& Kde = *k->Kde;
    std::vector<tVectorD2> body;
    for (int32_t r = 0; r < c.SlapPocetRad; ++r) {
        double sx, sy;
        int32_t pocet;
        // Round stones need their points here as well, because in 3D they are drawn as polygons.
        c.PripravSlapak(x1, y1, x2, y2, *k, r, true, body, sx, sy, pocet);
        if (pocet < 3) continue;
        tmglDynAxyz_D b;
        // Takes the points from last to first; the decrement inside the test lets the unsigned
        // index reach 0 without wrapping round.
        for (size_t i = body.size(); i-- > 0;) b.LineToXZ(body[i].X, body[i].Y);
        if (c.Vyska > 0 || Kde.AktTeren) {
            DrawGroundAreaGL(Kde, b, std::max(c.Vyska, 0.0));
            continue;
        }
        std::vector<TVector3f> v;
        v.reserve(size_t(b.PocetBodu()));
        for (int32_t i = 0; i < b.PocetBodu(); ++i)
            v.push_back(TVector3f{float(b.Body()[i].X), 0.005f, float(b.Body()[i].Z)});
        // A flat stone is a fan about its own centre, 0.005 above the ground so that it does not
        // coincide with it; plan y is negated for OpenGL z.
        DrawFan3f(Kde, TVector3f{float(sx), 0.005f, float(-sy)}, int32_t(v.size()), v.data(), true);
    }
}

}  // namespace

tCesta::tCesta(tProjektZaklad* pr) : tKomunikace0(pr) {
    NastavMaterialNoveCesty(*Material, pr);
}

// Used when the element is about to be read from a stream; the material still starts with the
// values of a new path, and reading can then replace them.
tCesta::tCesta(tProjektZaklad* pr, tKeCteni k) : tKomunikace0(pr, k) {
    NastavMaterialNoveCesty(*Material, pr);
}

// Writes the whole current layout regardless of version. Get reads the fields in this order and
// skips those that older files lack, so a new field has to be added in both places.
void tCesta::Put(tStream& s) const {
    tKomunikace0::Put(s);
    s.WriteByte(Typ);
    s.WriteDouble(SlapSirka);
    s.WriteDouble(SlapDelka);
    s.WriteDouble(SlapVyoseni);
    s.WriteDouble(SlapRoztec);
    s.WriteDouble(Vyska);
    s.WriteInt32(SlapPocetRad);
    s.WriteDouble(SlapRoztecRad);
}

void tCesta::Get(tStream& s) {
    tKomunikace0::Get(s);
    // Any byte is accepted as the type; one that PripravSlapak has no case for yields stones
    // without points, which are not drawn.
    Typ = s.ReadByte();
    SlapSirka = Rozmer(s.ReadDouble(), kVychoziSlapSirka);
    SlapDelka = Rozmer(s.ReadDouble(), kVychoziSlapDelka);
    SlapVyoseni = Rozmer(s.ReadDouble(), kVychoziSlapVyoseni);
    SlapRoztec = FiniteOr(s.ReadDouble(), kNejmensiKrok, kNejvetsiRozmerCesty);
    if (!(SlapRoztec >= kNejmensiKrok)) SlapRoztec = kNejmensiKrok;  // also a step that is not a number
    Vyska = LoadedFileVersion() > 4011 ? Rozmer(s.ReadDouble(), 0) : 0;  // older files: at terrain level
    if (LoadedFileVersion() > 6251) {  // older files: one row
        // The number of rows drives the loops of both drawing callbacks and multiplies the counts,
        // so it is limited as soon as it is read.
        SlapPocetRad = std::clamp(s.ReadInt32(), 1, kMaxRad);
        SlapRoztecRad = Rozmer(s.ReadDouble(), kVychoziSlapRoztecRad);
    } else {
        SlapPocetRad = 1;
        SlapRoztecRad = 0.6;
    }
}

void tCesta::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tKomunikace0::ImportZeStareVerze_Get(s, ii);
    // The old format numbers its types from 1 and may hold 0, so 0 and 1 both become type 0 and 3
    // becomes 2.
    Typ = ii.typ != 0 ? uint8_t(ii.typ - 1) : 0;
    Material->SetTextInt(s.ReadByte());
    // Imports of older versions have no stone sizes in the stream; reading them there would take
    // the bytes of whatever follows, so the sizes set at construction stay.
    if (ii.OpeningVer > 140) {
        SlapSirka = ii.Souradnice(s.ReadInt16());
        SlapDelka = ii.Souradnice(s.ReadInt16());
        SlapVyoseni = ii.Souradnice(s.ReadInt16());
        SlapRoztec = ii.Souradnice(s.ReadInt16());
    }
}

void tCesta::Assign(const tObjektQv* source) {
    tKomunikace0::Assign(source);
    const auto* c = dynamic_cast<const tCesta*>(source);
    // A source that is not a path has already given what the base class takes; the stone settings
    // then stay unchanged.
    if (!c) return;
    Typ = c->Typ;
    Vyska = c->Vyska;
    SlapSirka = c->SlapSirka;
    SlapDelka = c->SlapDelka;
    SlapVyoseni = c->SlapVyoseni;
    SlapRoztec = c->SlapRoztec;
    SlapPocetRad = c->SlapPocetRad;
    SlapRoztecRad = c->SlapRoztecRad;
}

void tCesta::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tKomunikace0::Changed(TypZmeny, dx, dy);
    // The ends are matched again after a change, but not for a new element or at the start of an
    // edit. On deletion joining is forbidden, so the call only releases the existing joins.
    if (TypZmeny != tTypZmeny::chNovy && TypZmeny != tTypZmeny::chZacinaMenit)
        OpravNapojeni(0, 1, TypZmeny != tTypZmeny::chMazani);
}

uint16_t tCesta::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 3;
        info->KKat = 18;
        // The measuring methods are not const, although this one has to be.
        auto* ja = const_cast<tCesta*>(this);
        if (Typ != kSouvisla)
            info->Info1 = QString::asprintf("Počet šlapáků: %d", int(DejPocetSlapaku()));
        else
            info->Info1 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) +
                          QStringLiteral(", ") +
                          FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
        // A continuous path given by its two sides gets no length line; the others report the
        // length as well.
        if (Typ != kSouvisla || !DveStrany)
            info->Info2 = FormatCisla(QString::fromUtf8("délka %.2f m"), {ja->SpocitejDelku(true)});
    }
    return kKodCesta;
}

bool tCesta::PripojitKeKrizovatce(uint8_t kon, tKrizovatka* kri) {
    // A path of stones refuses before the base class is asked. OpravNapojeni then finds no partner
    // for its ends and releases those they had.
    return Typ == kSouvisla && tKomunikace0::PripojitKeKrizovatce(kon, kri);
}

bool tCesta::PripojitKPlose(uint8_t kon, tPlocha0* plo) {
    return Typ == kSouvisla && tKomunikace0::PripojitKPlose(kon, plo);
}

// ---- stepping stones ----

double tCesta::Krok() const { return SlapRoztec > 0 ? SlapRoztec : kNejmensiKrok; }

// Sums the straight distances between the vertices, so for a curved axis it is an estimate that
// costs no walk. An axis of 13 with a step of 0.65 gives 20.
double tCesta::PocetKroku() const {
    if (fCary.empty()) return 0;
    const tVrcholyCary& v = fCary.front().Vrcholy;
    double delka = 0;
    for (size_t i = 1; i < v.size(); ++i) delka += std::hypot(v[i].xx - v[i - 1].xx, v[i].yy - v[i - 1].yy);
    return delka / Krok();
}

// Calls aKus for the pieces of the axis, passing aPom as its data. An empty axis counts as done
// and returns true; false means that the path is too long and that no callback was made, so the
// caller has to provide a substitute.
bool tCesta::ProjdiKroky(tPlatno* Kde, double x, double y, double uhel, tSegmentCallback aKus, tPomCesta& aPom) const {
    if (fCary.empty()) return true;
    if (!(PocetKroku() <= kNejviceKroku)) return false;  // also a length that is not a number
    tVlnLine w;
    w.Init(Kde, false, 0, 0, aKus, nullptr, true, false, false, Krok(), 0, &aPom);
    aPom.VlnLine = &w;
    const tLomenaCara& osa = fCary.front();
    WalkPolyline(Kde, &w, 0, x, y, uhel, osa.PocetVrcholu(), osa.Vrcholy.data(), osa.tCary, 0, false, true,
                 LineSegmentToVlnLine, 0.0001);
    // The walker w lives on this stack frame, so the pointer to it is cleared before the caller
    // gets aPom back.
    aPom.VlnLine = nullptr;
    return true;
}

void tCesta::PripravSlapak(double x1, double y1, double x2, double y2, tPomCesta& PomCesta, int32_t aAktualniRada,
                           bool aPripravitIKulate, std::vector<tVectorD2>& aVystupniBuffer, double& aSx, double& aSy,
                           int32_t& aPocet) const {
    aVystupniBuffer.clear();
    ++PomCesta.PocitadloJednotlivychKusu;
    // Row 0 opens a new step, so callers have to ask for the rows of a piece from 0 upwards;
    // starting at another row would leave the previous step's side in use.
    if (aAktualniRada == 0) ++PomCesta.PocitadloPoradi;
    // Steps alternate between the two sides of the axis: with SlapVyoseni 0.3 the centres lie at
    // 0.15 and -0.15 in turn.
    double c = PomCesta.PocitadloPoradi % 2 == 0 ? SlapVyoseni / 2 : -SlapVyoseni / 2;
    // Spreads the rows evenly about that offset. Three rows 0.6 apart move by 0.6, 0 and -0.6.
    if (SlapPocetRad > 1) c -= (aAktualniRada - (SlapPocetRad - 1) / 2.0) * SlapRoztecRad;
    const double dx = x2 - x1, dy = y2 - y1, L = Krok();
    // Moves the middle of the piece sideways by c along (-dy, dx) / L. The divisor is the step and
    // not the piece's own length, so a piece shorter than a step gets a proportionally smaller
    // offset, and a rectangular stone on it a smaller size.
    const double cx = (x1 + x2) / 2 - dy * c / L;
    const double cy = (y1 + y2) / 2 + dx * c / L;
    aSx = cx;
    aSy = cy;
    switch (Typ) {
        case kObdelnikove: {
            // Half the width across the piece and half the length along it. For a piece (0.6, 0)
            // with step 0.6, width 0.5 and length 0.3 they are (0, 0.25) and (0.15, 0), so the
            // corners lie 0.15 along and 0.25 across from the centre.
            const double wx = SlapSirka / 2 * -dy / L, wy = SlapSirka / 2 * dx / L;
            const double ex = SlapDelka / 2 * dx / L, ey = SlapDelka / 2 * dy / L;
            aVystupniBuffer = {{cx - wx + ex, cy - wy + ey},
                               {cx + wx + ex, cy + wy + ey},
                               {cx + wx - ex, cy + wy - ey},
                               {cx - wx - ex, cy - wy - ey}};
            break;
        }
        case kKulate:
            // Without the flag the outline stays empty and aPocet is 0; the caller then draws the
            // circle from aSx and aSy.
            if (aPripravitIKulate) {
                const double r = SlapSirka / 2;
                for (int i = 0; i < 45; ++i) {
                    // 45 points 8 degrees apart, running from 352 degrees down to 0.
                    const double a = (88 - 2 * i) * M_PI / 45;
                    aVystupniBuffer.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
                }
            }
            break;
        case kNepravidelne: {
            // the seed is the centre as laid out now, so a stone keeps its shape between drawings
            const double soucet = cx + cy;
            uint64_t bity;
            // Copies the bits of the sum, as reading a double through an integer pointer is
            // undefined. The low 32 bits make the seed, and these differ even between centres that
            // lie close together.
            std::memcpy(&bity, &soucet, sizeof bity);
            const tRandomSeedScope seed{static_cast<uint32_t>(bity)};
            const int32_t n = 5 + RandomInt(6);
            for (int32_t i = 0; i < n; ++i) {
                // The points are spaced by 2π / n and shifted a little. The angle is drawn before
                // the radius; changing the order or number of the draws would give the stones of
                // existing paths new shapes.
                const double a = i * 2 * M_PI / n + (M_PI / (n + 1)) * (RandomReal() - 0.5);
                const float si = std::sin(float(a)), co = std::cos(float(a));
                const double f = 0.5 - RandomReal() * 0.1;
                // Irregular stones take their size from SlapSirka alone; SlapDelka has no effect
                // on them.
                aVystupniBuffer.push_back({cx + SlapSirka * co * f, cy + SlapSirka * si * f});
            }
            break;
        }
        default:
            break;
    }
    aPocet = int32_t(aVystupniBuffer.size());
}

int32_t tCesta::DejPocetSlapaku() const {
    if (Typ == kSouvisla) return 0;
    tPomCesta pom;
    pom.Init(const_cast<tCesta*>(this));
    // When the axis is too long to walk, the count is estimated as whole steps times rows:
    // 300000.4 steps with 2 rows give 600000.
    if (!ProjdiKroky(nullptr, 0, 0, 0, KusProPocitani, pom)) {
        const double n = std::floor(PocetKroku()) * SlapPocetRad;
        // Converting a double beyond the range of int32_t is undefined, so large values are
        // capped; a value that is not a number fails the comparison and gets the cap too.
        return n < double(INT32_MAX) ? int32_t(n) : INT32_MAX;
    }
    return pom.PocitadloJednotlivychKusu;
}

// ---- plan drawing ----

void tCesta::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 18, nullptr, 0);
    // The shapes are outlines; a brush left over from earlier drawing would fill the round stones.
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const bool srafovat = SmiSrafovat(*Srafovani, Kde, Sel);
    const tLomenaCara& osa = fCary.front();
    auto cara = [&](const tLomenaCara& l, double posun, bool obracene) {
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, posun,
                     obracene, true, LineSegmentToCanvas, 0);
    };
    if (Typ != kSouvisla) {
        const tObnovaKryti kryti(*cv, 0.5f, Sel);
        tKresleniSlapaku k;
        k.Init(this);
        k.Kde = &Kde;
        k.Srafovat = srafovat;
        const bool kameny = ProjdiKroky(&Kde, ax, ay, Uhel + au, KusProKresleni, k);
        if (Sel || !kameny) cara(osa, 0, false);  // a path too long to lay out shows its axis
        if (Sel) tKomunikace0::Zobraz(Kde, ax, ay, au);
        return;
    }
    // The hatching goes first so that the side lines lie on top of it.
    if (srafovat) VykresliSrafy(Kde, 0, 0, Srafovani.get());
    // With DveStrany the stored lines are the sides themselves; otherwise the sides are the axis
    // moved by half the width to either side, the second one walked backwards.
    if (DveStrany) {
        for (const tLomenaCara& l : fCary) cara(l, 0, false);
    } else {
        cara(osa, Sirka / 2, false);
        cara(osa, -Sirka / 2, true);
    }
    tProdlouzeniKomunikace p;
    DEJPRODLOUZENI(p, kKodZpevnenaPlocha);
    // The extensions come in project coordinates, while the drawing may be at another place. With
    // X = 10 and ax = 12, an end at 15 is drawn at 17.
    for (const tProdlouzeniHrany& h : p)
        if (h.Prodlouzeno) cv->Line(h.x1 - X + ax, h.y1 - Y + ay, h.x2 - X + ax, h.y2 - Y + ay);
    if (Sel) tKomunikace0::Zobraz(Kde, ax, ay, au);
}

bool tCesta::HrubyBBox2D(tBoundingBox& aRamec) {
    if (fCary.empty()) return false;
    // The box of the lines' points: a walk through them, its curves
    // included, stays inside them.
    const double c = std::cos(Uhel), s = std::sin(Uhel), ax = GetX(), ay = GetY();
    tRozsahBodu r;
    // Takes a point in element coordinates, turns it by Uhel and moves it to the element's
    // position; the extensions below are already in project coordinates and go in directly.
    const auto bod = [&](double bx, double by) { r.Pridej(ax + bx * c - by * s, ay + bx * s + by * c); };
    const tLomenaCara& osa = fCary.front();
    // The hatching fills the outline the sides close, its corners found in
    // single precision: a millimetre around them. Each stone lies on a piece
    // of the axis no longer than a step, moved off it by its row and its
    // offset, and reaches its size around that.
    double okraj = 0.001;
    if (Typ != kSouvisla) {
        for (const tVrchol& v : osa.Vrcholy) bod(v.xx, v.yy);
        // The same reach that PripravSlapak can give a stone: half the offset, half the span of
        // the rows and the larger size. A change to the placing there has to be made here too.
        okraj += std::fabs(SlapVyoseni) / 2 + (SlapPocetRad - 1) / 2.0 * std::fabs(SlapRoztecRad) +
                 std::max(std::fabs(SlapSirka), std::fabs(SlapDelka));
    } else if (DveStrany) {
        for (const tLomenaCara& l : fCary)
            for (const tVrchol& v : l.Vrcholy) bod(v.xx, v.yy);
    } else {
        for (const double strana : {Sirka / 2, -Sirka / 2})
            ProjdiVrcholyPosunu(osa.Vrcholy.data(), osa.PocetVrcholu(), osa.tCary, strana, bod);
        okraj += 1e-6 * std::fabs(Sirka);
    }
    // the sides of a joined end run on to the boundary of the area
    tProdlouzeniKomunikace p;
    DEJPRODLOUZENI(p, kKodZpevnenaPlocha);
    for (const tProdlouzeniHrany& h : p)
        if (h.Prodlouzeno) {
            r.Pridej(h.x1, h.y1);
            r.Pridej(h.x2, h.y2);
        }
    // Without points, or with sizes that overflow the margin, there is no usable box; aRamec is
    // then left as it was.
    if (r.Prazdny() || !std::isfinite(okraj)) return false;
    aRamec = r.Ramec(okraj);
    return true;
}

// ---- joins ----

void tCesta::OpravNapojeni(uint8_t ko1, uint8_t ko2, bool SmiPripojit) {
    // Ends are numbered 0 and 1, so ko1 to ko2 selects one end or both; any other range does
    // nothing.
    if (ko2 < ko1 || ko2 > 1) return;
    tPrvky* seznam = Rodic();
    tProjektZaklad* pr = DejProjekt();
    bool zmena = false;
    std::vector<tKrizovatka*> krizovatky;
    std::vector<tPlocha0*> plochy;
    // Runs after both ends are settled, so the neighbours are recomputed from the final state of
    // the path and the redraw is requested once.
    const auto naKonci = qScopeGuard([&] {
        for (tKrizovatka* x : krizovatky) x->Propocti();
        for (tPlocha0* x : plochy) x->PROPOCTI();
        if (zmena && pr) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
    });

    // An end needs at least two points in the axis to have a direction, and also two in the second
    // line when the path is given by its sides. With hledat false the loop can only release joins.
    const bool hledat = SmiPripojit && seznam && DejPocetBodu(0) > 1 && (!DveStrany || DejPocetBodu(1) > 1);
    for (uint8_t i = ko1; i <= ko2; ++i) {
        // An id of 0 means a free end.
        tObjektQv* soucasny = kr[i] != 0 && seznam ? seznam->NajdiPrvek(kr[i]) : nullptr;
        tObjektQv* novy = nullptr;
        double mx, my, w2;
        if (hledat && !Neprichytavat[i] && StredKonce(i, mx, my, w2)) {
            int index;
            double dK = 0, dP = 0;
            tKrizovatka* kri = nullptr;
            tPlocha0* plo = nullptr;
            if (seznam->NajdiNejblizsiWho(mx, my, w2 * 100, kKodKrizovatka, 0, pr, index, dK,
                                          &JeTypu<kKodKrizovatka>)) {
                kri = dynamic_cast<tKrizovatka*>(seznam->Items(index));
                // The distances found are squared, so the reach is squared as well: with Dosah 2,
                // a distance value of 5 exceeds 4 and the junction is dropped. The path itself may
                // also refuse it.
                if (kri && (dK > kri->Dosah * kri->Dosah || !PripojitKeKrizovatce(i, kri))) kri = nullptr;
            }
            if (seznam->NajdiNejblizsiWho(mx, my, w2 * 100, kKodZpevnenaPlocha, 0, pr, index, dP,
                                          &JeTypu<kKodZpevnenaPlocha>)) {
                plo = dynamic_cast<tPlocha0*>(seznam->Items(index));
                if (plo && (dP > plo->Dosah * plo->Dosah || !PripojitKPlose(i, plo))) plo = nullptr;
            }
            novy = kri;
            // The nearer partner wins; at equal distance the junction is kept.
            if (plo && (!kri || dK > dP)) novy = plo;
        }
        if (novy != soucasny) {
            // The old partner is released before the new one is attached, since an end holds a
            // single id in kr.
            if (auto* k = dynamic_cast<tKrizovatka*>(soucasny)) k->OdpojCestu(IdPrvku(), i, this, true);
            if (auto* p = dynamic_cast<tPlocha0*>(soucasny)) p->ODPOJCESTU(IdPrvku(), i, this, true);
            if (soucasny && !dynamic_cast<tKrizovatka*>(soucasny) && !dynamic_cast<tPlocha0*>(soucasny))
                kr[i] = 0;  // the id names an element that joins no path
            if (auto* k = dynamic_cast<tKrizovatka*>(novy)) k->PripojCestu(IdPrvku(), i, this, true);
            if (auto* p = dynamic_cast<tPlocha0*>(novy)) p->PRIPOJCESTU(IdPrvku(), i, this, true);
            zmena = true;
        } else if (novy) {
            // The partner stays the same but the path may have moved, so it is queued to be
            // recomputed.
            if (auto* k = dynamic_cast<tKrizovatka*>(novy)) krizovatky.push_back(k);
            if (auto* p = dynamic_cast<tPlocha0*>(novy)) plochy.push_back(p);
            zmena = true;
        }
    }
}

void tCesta::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !KresliSePovrch3D(Kde, Vyska)) return;
    PrepareGlColourMode(Kde, 2, false);
    const tLomenaCara& osa = fCary.front();
    // The texture follows the first segment of the axis; the x axis serves when there is no second
    // vertex.
    double dx = 1, dy = 0;
    if (osa.PocetVrcholu() > 1) dx = osa.Vrcholy[1].xx - osa.Vrcholy[0].xx, dy = osa.Vrcholy[1].yy - osa.Vrcholy[0].yy;
    if (Typ != kSouvisla) {
        // Its destructor turns texturing off when the branch returns, after the stones have been
        // drawn with it.
        struct tTexturyVypnout {
            ~tTexturyVypnout() { EnableTexturing(false); }
        } konec;
        if (!Kde.Dratene3D_obrysy && Material) {
            Material->mglPriprav(Kde);
            TexGenGround(dx, dy, 1, 0);
        }
        tKresleniSlapaku3D k;
        k.Init(this);
        k.Kde = &Kde;
        // The result is not used: a path too long to walk shows no stones in 3D, as no callback is
        // made for it.
        ProjdiKroky(&Kde, X, Y, Uhel, KusProKresleni3D, k);
        return;
    }
    std::vector<tVectorD2> obrys;
    DejCelyObrys(&Kde, obrys);
    tmglDynAxyz_D b;
    // Set before the outline is put into the buffer; it is the same 0.005 at which
    // KusProKresleni3D draws flat stones.
    b.StdHodnota = 0.005;
    ObrysDoBufferu3D(obrys, b);
    KresliPlochuZeme3D(Kde, Material.get(), b, Vyska, dx, dy);
}
