/*
 * Lays steps and landings along a polyline and draws them in plan and in 3D. Postav is the core:
 * it resamples the line, takes the levels of both ends, works out the number and size of steps
 * into a plan, and then hands the pieces one by one to a callback. WhoAmI asks for the plan alone,
 * Zobraz outlines the pieces, and Zobraz_GL runs through them once per material. Since all three
 * go through Postav, a change there alters the texts and both drawings together.
 */
#include "elements/built/stairs.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/polyline_walker.h"
#include "elements/built/built_services.h"
#include "elements/built/walkway_pieces.h"
#include "elements/built/walkway_railing.h"

namespace {

constexpr double kKrokPrevzorkovani = 0.01;
/// The most steps of one staircase: a step length tiny against the run
/// gives no more (the resampled points bound the steps drawn further).
constexpr int32_t kNejviceStupnu = 1000000;
/// The most resampled points of a staircase's line.
constexpr double kNejviceBodu = 20000;

// A dividing point between two pieces of the staircase. Podesta describes the piece that ends at
// this point, not the one that starts there.
struct tBodSchodu {
    tBod b;
    bool Podesta = false;
};

}  // namespace

tSchody::tSchody(tProjektZaklad* pr)
    : tLomenice(pr),
      Material(std::make_unique<tMaterial>()),
      MaterialZabradli(std::make_unique<tMaterial>()),
      MaterialSloupkuZabradli(std::make_unique<tMaterial>()),
      MaterialPostranic(std::make_unique<tMaterial>()) {
    Material->SetBarva(241, 0, 0);
    MaterialZabradli->SetBarva(136, 0, 0);
    MaterialSloupkuZabradli->SetBarva(4, 0, 0);
    MaterialPostranic->SetBarva(243, 0, 0);
    VratitVychoziTvar();
}

tSchody::~tSchody() = default;

void tSchody::VratitVychoziTvar() { NovaCara3m(*this, 0xF003); }

// The order of the writes is the record format, and Get must follow it field by field.
// NadZemiZacatek and NadZemiKonec come after the last material.
void tSchody::Put(tStream& s) const {
    tLomenice::Put(s);
    Material->Put(s);
    s.WriteDouble(SirkaSchoduNaZacatku);
    s.WriteDouble(SirkaSchoduNaKonci);
    s.WriteDouble(TloustkaStupne);
    s.WriteDouble(DelkaKroku);
    s.WriteByte(PodestaPo);
    s.WriteDouble(VyskaZabradli);
    s.WriteDouble(RoztecZabradli);
    s.WriteDouble(PrumerSloupkuZabradli);
    s.WriteByte(ZabradliVlevo);
    s.WriteByte(ZabradliVpravo);
    MaterialZabradli->Put(s);
    MaterialSloupkuZabradli->Put(s);
    s.WriteDouble(VyskaPostranic);
    s.WriteDouble(SirkaPostranic);
    MaterialPostranic->Put(s);
    s.WriteDouble(NadZemiZacatek);
    s.WriteDouble(NadZemiKonec);
}

void tSchody::Get(tStream& s) {
    tLomenice::Get(s);
    // a value the dialog would not take (or not a number) takes its default
    const tSchody v(nullptr);
    Material->Get(s);
    SirkaSchoduNaZacatku = ReadInRangeOr(s, v.SirkaSchoduNaZacatku, kNejuzsiSchody, kNejsirsiSchody);
    // older files: as wide at the end as at the start
    SirkaSchoduNaKonci = LoadedFileVersion() > 4020
                             ? ReadInRangeOr(s, v.SirkaSchoduNaKonci, kNejuzsiSchody, kNejsirsiSchody)
                             : SirkaSchoduNaZacatku;
    TloustkaStupne = ReadInRangeOr(s, v.TloustkaStupne, 0, kNejtlustsiStupen);
    DelkaKroku = ReadInRangeOr(s, v.DelkaKroku, kNejkratsiKrokSchodu, kNejdelsiKrokSchodu);
    // The byte is taken from the stream before it is checked, so a refused value does not shift
    // the fields after it. Zero passes the check and means a staircase without landings.
    const uint8_t podesta = s.ReadByte();
    PodestaPo = podesta <= kNejviceStupnuDoPodesty ? podesta : v.PodestaPo;
    VyskaZabradli = ReadInRangeOr(s, v.VyskaZabradli, 0, kNejvetsiRozmerPrvku);
    RoztecZabradli = ReadSizeOr(s, v.RoztecZabradli);
    PrumerSloupkuZabradli = ReadSizeOr(s, v.PrumerSloupkuZabradli);
    // at most three rails a side, as the dialog offers
    ZabradliVlevo = PocetPricekZabradli(s.ReadByte(), v.ZabradliVlevo);
    ZabradliVpravo = PocetPricekZabradli(s.ReadByte(), v.ZabradliVpravo);
    MaterialZabradli->Get(s);
    MaterialSloupkuZabradli->Get(s);
    VyskaPostranic = ReadSizeOr(s, v.VyskaPostranic);
    SirkaPostranic = ReadSizeOr(s, v.SirkaPostranic);
    MaterialPostranic->Get(s);
    NadZemiZacatek = ReadSizeOr(s, v.NadZemiZacatek);
    NadZemiKonec = ReadSizeOr(s, v.NadZemiKonec);
}

void tSchody::Assign(const tObjektQv* source) {
    const auto* m = dynamic_cast<const tSchody*>(source);
    if (!m) return;
    tLomenice::Assign(source);
    Material->Assign(m->Material.get());
    SirkaSchoduNaZacatku = m->SirkaSchoduNaZacatku;
    SirkaSchoduNaKonci = m->SirkaSchoduNaKonci;
    DelkaKroku = m->DelkaKroku;
    TloustkaStupne = m->TloustkaStupne;
    PodestaPo = m->PodestaPo;
    PriradZabradli(*this, *m);
}

void tSchody::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) PridejTexturyZabradli(*this, *PouziteExtTextury);
}

uint16_t tSchody::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 3;
        info->KKat = 58;
        tPlanSchodu plan;
        // Without a target and a callback this yields just the numbers, with the end levels taken
        // from the project's terrain. When no staircase can be laid out, the texts show zeros
        // instead of the plan's values.
        const bool ma = Postav(nullptr, false, X, Y, Uhel, plan, nullptr);
        auto* ja = const_cast<tSchody*>(this);
        info->Info1 = Hodnota("Šířka na začátku %f m", SirkaSchoduNaZacatku) +
                      Hodnota(", šířka na konci %f m", SirkaSchoduNaKonci) +
                      Hodnota(", délka %f m", ja->SpocitejDelku(true));
        info->Info2 = Hodnota("Výška stupně %.3f m", ma ? plan.Vyska : 0) +
                      Hodnota(", šířka stupnice %.3f m", ma ? plan.Stupnice : 0) +
                      QString::asprintf(", počet stupňů: %d", ma ? int(plan.Stupnu) : 0) +
                      Hodnota(", vyvýšení začátku: %f m", NadZemiZacatek) +
                      Hodnota(", vyvýšení konce: %f m", NadZemiKonec);
        if (plan.StartMimoTeren) info->Info2 += QStringLiteral(", ") + QString::fromUtf8(kStartMimoTeren);
        if (plan.KonecMimoTeren) info->Info2 += QString::fromUtf8(", konec leží mimo terén, bere výšku 0");
    }
    return kKodSchody;
}

// ---- the geometry builder ----

bool tSchody::Postav(tPlatno* Kde, bool a3D, double x, double y, double aUhel, tPlanSchodu& P,
                     const std::function<void(const tStupen&)>& aKrok) const {
    // Clearing the plan first means that flags and counts of an earlier call cannot survive an
    // early return. The result is false when the line gives fewer than two points or no step comes
    // out. True promises a filled plan, but not that aKrok was called.
    P = {};
    std::vector<tBod> body;
    int32_t kusu = 0;
    // Resampled every centimetre, at most kNejviceBodu times: a longer run
    // (beyond 200 m) is resampled more coarsely, so that no staircase lays
    // out more steps than that however short its step.
    double delka = 0;
    if (!fCary.empty())
        for (size_t i = 1; i < fCary.front().Vrcholy.size(); ++i)
            delka += std::hypot(fCary.front().Vrcholy[i].xx - fCary.front().Vrcholy[i - 1].xx,
                                fCary.front().Vrcholy[i].yy - fCary.front().Vrcholy[i - 1].yy);
    // A run of 100 m keeps the step of 0.01 m, while 300 m gives 300 / 20000 = 0.015 m.
    const double krok = std::max(kKrokPrevzorkovani, delka / kNejviceBodu);
    DeliciBody(Kde, *this, x, y, aUhel, krok, 0.0001, body, kusu);
    if (body.size() < 2) return false;
    // the levels at both ends: a point off the terrain takes the plan level
    const auto vyska = [&](const tBod& b, bool& mimo) {
        double v = 0;
        // A target with a terrain answers for itself. In plan or without a target the project's
        // terrain is asked, and the point counts as off it just when the project has one, which
        // the call reports in maTeren before the second operand is tested. In 3D without a terrain
        // the level stays 0 and nothing is reported.
        if (Kde && MaTeren(*Kde)) {
            tTrCache tr;
            mimo = !VyskaTerenu(*Kde, b.xx, b.yy, tr, v);
        } else if (!a3D) {
            bool maTeren = false;
            mimo = !VyskaTerenuProjektu(DejProjekt(), b.xx, b.yy, v, maTeren) && maTeren;
        }
        return mimo ? 0 : v;
    };
    P.z0 = vyska(body.front(), P.StartMimoTeren) + NadZemiZacatek;
    P.z1 = vyska(body.back(), P.KonecMimoTeren) + NadZemiKonec;
    P.Zaklad = Kde ? ZakladTerenu3D(*Kde) : 0;
    const double K = DelkaKroku;
    P.L = double(body.size() - 1) * krok;
    P.D = std::fabs(P.z1 - P.z0);
    // A step uses up its tread plus twice its rise, and that sum should come near DelkaKroku. With
    // L = 3, D = 1 and K = 0.63, S is 5 and gives 8 steps, each 0.125 high and 0.375 deep, which
    // adds up to 0.625.
    const double S = P.L + 2 * P.D;
    // both ways at most a million steps: a step length that is tiny against
    // the run (or a run that is not a number) gives no more than that
    if (PodestaPo > 0 && K > 0) {
        // A landing takes one step length of run and no height, and there is one fewer than there
        // are flights. With S = 11.4, K = 0.6 and a landing after 5 steps, 12 / 0.72 = 16.7 gives
        // 17 steps, and 17 / 5 = 3.4 gives 3 flights with 2 landings.
        P.Stupnu = RoundedWithin((S + K) / (K + K / PodestaPo), 0, kNejviceStupnu);
        P.Podest = std::max(0, RoundedWithin(double(P.Stupnu) / PodestaPo, 0, kNejviceStupnu) - 1);
        // Landings need plan length, so a short steep run gets no more of them than whole step
        // lengths fit into L.
        P.Podest = std::min(P.Podest, TruncatedWithin(P.L / K, 0, kNejviceStupnu));
    } else if (K > 0) {
        P.Stupnu = RoundedWithin(S / K, 0, kNejviceStupnu);
    }
    // The divisions by Stupnu below rely on this return. It also catches a step length of zero or
    // less, for which no count was computed.
    if (P.Stupnu < 1) return false;
    // dz keeps its sign and is negative for stairs going down, while Vyska below is the plain
    // height of a step.
    P.dz = (P.z1 - P.z0) / P.Stupnu;
    const double naRamenu = double(P.Stupnu) / (P.Podest + 1);
    P.Vyska = P.D / P.Stupnu;
    P.DelkaPodesty = P.Stupnu + P.Podest != 0 ? S / (P.Stupnu + P.Podest) : K;
    // The treads share what the landings leave of the run. With L = 7.4, two landings of 0.6 and
    // 17 steps, a tread is 6.2 / 17 = 0.365.
    P.Stupnice = (P.L - P.DelkaPodesty * P.Podest) / P.Stupnu;
    if (!aKrok) return true;

    // the step points along the resampled path
    std::vector<tBodSchodu> stupne{{body.front(), false}};
    {
        int32_t zbyvaStupnu = P.Stupnu, zbyvaPodest = P.Podest;
        int64_t zbyvaBodu = int64_t(body.size()) - 1, index = 0;
        while (zbyvaStupnu > 0 && index < int64_t(body.size())) {
            // A landing is due once the steps left per landing left fall to the average flight.
            // With 17 steps and 2 landings the average is 5.67, so the landings come when 11 and
            // then 5 steps remain, which makes flights of 6, 6 and 5.
            const bool podesta = zbyvaPodest > 0 && naRamenu >= double(zbyvaStupnu) / zbyvaPodest;
            const double delka = podesta ? P.DelkaPodesty : P.Stupnice;
            const double celkem = zbyvaStupnu * P.Stupnice + zbyvaPodest * P.DelkaPodesty;
            // The piece gets its share of the points still left, measured against the length still
            // left. Rounding errors are therefore taken up by the following pieces instead of
            // adding up, and the last step takes all remaining points. The delka used here is the
            // piece's length and hides the run length declared above.
            const int64_t k = celkem > 0 ? RoundedWithin64(double(zbyvaBodu) * delka / celkem, 0, zbyvaBodu) : 0;
            // A piece too short to reach the next sample adds no point, so the callback may run
            // fewer times than Stupnu + Podest.
            if (k > 0) {
                index += k;
                zbyvaBodu -= k;
                if (index < int64_t(body.size())) stupne.push_back({body[size_t(index)], podesta});
            }
            if (podesta)
                --zbyvaPodest;
            else
                --zbyvaStupnu;
        }
        const tBod& posledni = body.back();
        // Both points are copies out of body, so the exact comparison is enough to tell whether
        // the end of the line has been reached.
        if (stupne.back().b.xx != posledni.xx || stupne.back().b.yy != posledni.yy) stupne.push_back({posledni, false});
    }
    if (stupne.size() < 2) return true;
    const bool sestupne = P.z0 > P.z1;
    double g = 0;
    const double podestaJakoStupne = P.Stupnice > 0 ? P.DelkaPodesty / P.Stupnice : 0;
    if (P.Stupnu + P.Podest > 0) {
        // The total length counted in treads, a landing counting as podestaJakoStupne of them. The
        // change of width g is per tread, so the sides run straight past landings too.
        const double jmenovatel = P.Stupnu + (P.Stupnice > 0 ? P.Podest * podestaJakoStupne : 0);
        if (jmenovatel != 0) g = (SirkaSchoduNaKonci - SirkaSchoduNaZacatku) / jmenovatel;
    }
    // Needs a point after i, so i may be at most stupne.size() - 2.
    const auto smer = [&](size_t i) {
        double dx = stupne[i + 1].b.xx - stupne[i].b.xx, dy = stupne[i + 1].b.yy - stupne[i].b.yy;
        Normalizuj(dx, dy);
        return tBod{dx, dy};
    };
    // Moves an outer corner towards the centre line by the width of the side board, as a fraction
    // of the half width: 0.06 in a staircase 1.2 wide is a tenth. Using a fraction keeps the board
    // equally wide where the edge is mitred at a bend. A width of zero leaves the corner in place
    // and avoids the division.
    const auto vnitrni = [&](const tBod& roh, const tBod& stred, double sirka) {
        return sirka != 0 ? InterpolatePoint(roh, stred, 2 * SirkaPostranic / sirka) : roh;
    };
    tStupen s;
    // The edge before the first step is stored as the end of an imagined earlier piece, square to
    // the first direction, so the loop can treat the first piece like the others.
    tBod d = smer(0);
    {
        double ex = d.xx, ey = d.yy;
        RotateVector90(ex, ey);
        const tBod& p0 = stupne[0].b;
        const double pul = SirkaSchoduNaZacatku / 2;
        s.KonL = {p0.xx + ex * pul, p0.yy + ey * pul};
        s.KonP = {p0.xx - ex * pul, p0.yy - ey * pul};
        s.VnKonL = vnitrni(s.KonL, p0, SirkaSchoduNaZacatku);
        s.VnKonP = vnitrni(s.KonP, p0, SirkaSchoduNaZacatku);
    }
    double sirkaZac = SirkaSchoduNaZacatku, uroven = P.z0;
    int32_t podest = 0;
    const size_t m = stupne.size() - 1;
    for (size_t i = 0; i < m; ++i) {
        const tBod& A = stupne[i].b;
        const tBod& B = stupne[i + 1].b;
        tBod dalsi = d;
        // The last piece, and one followed by a segment of practically no length, keep their own
        // direction for the end edge, which then stands square to the path.
        if (i + 1 < m) {
            const tBod& C = stupne[i + 2].b;
            if (std::fabs(C.xx - B.xx) > 1e-5 || std::fabs(C.yy - B.yy) > 1e-5) dalsi = smer(i + 1);
        }
        const bool podesta = stupne[i + 1].Podesta;
        if (podesta) ++podest;
        // Width at the end of piece i, with the landings so far weighted as above. For widths 1.0
        // to 1.6, four steps and one landing worth 2 treads, g is 0.1; after two steps and the
        // landing the width is 1.0 + (3 + 1) * 0.1 = 1.4.
        const double W =
            SirkaSchoduNaZacatku + (double(i) + 1 + podest * (P.Stupnice > 0 ? podestaJakoStupne - 1 : 0)) * g;
        double ex = d.xx, ey = d.yy;
        RotateVector90(ex, ey);
        double mx, my;
        BisectorDirection(d.xx, d.yy, dalsi.xx, dalsi.yy, mx, my);
        RotateVector90(mx, my);
        const auto roh = [&](double znamenko) {
            const tBod a{A.xx + ex * znamenko * sirkaZac / 2, A.yy + ey * znamenko * sirkaZac / 2};
            const tBod b{B.xx + ex * znamenko * W / 2, B.yy + ey * znamenko * W / 2};
            // The square corner is the starting value, so it stands unless the intersection of the
            // side with the mitre line through B replaces it.
            double x = b.xx, y = b.yy;
            IntersectSegments(a.xx, a.yy, b.xx, b.yy, B.xx, B.yy, B.xx + mx, B.yy + my, x, y, nullptr, nullptr, true);
            return tBod{x, y};
        };
        tStupen st;
        // The start edge is the previous piece's end edge, taken over unchanged, so neighbouring
        // pieces meet without a gap at bends.
        st.ZacL = s.KonL, st.ZacP = s.KonP, st.VnZacL = s.VnKonL, st.VnZacP = s.VnKonP;
        st.KonL = roh(1);
        st.KonP = roh(-1);
        st.VnKonL = vnitrni(st.KonL, B, W);
        st.VnKonP = vnitrni(st.KonP, B, W);
        // Going up, the level rises before the piece is handed out; going down, it drops
        // afterwards. From 0 to 1 in four steps the treads lie at 0.25, 0.5, 0.75 and 1, and from
        // 1 to 0 at 1, 0.75, 0.5 and 0.25. A landing changes nothing, so it is level with the step
        // below it in either direction.
        if (!sestupne && !podesta) uroven += P.dz;
        st.Uroven = uroven;
        st.Podesta = podesta;
        st.Prvni = i == 0;
        st.Posledni = i + 1 == m;
        aKrok(st);
        if (sestupne && !podesta) uroven += P.dz;
        s = st;
        sirkaZac = W;
        d = dalsi;
    }
    return true;
}

// ---- drawing ----

void tSchody::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 58, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    tPlanSchodu plan;
    Postav(&Kde, false, ax, ay, Uhel + au, plan, [&](const tStupen& s) {
        KresliUsek(*cv, s.VnZacL, s.VnKonL);
        KresliUsek(*cv, s.VnKonL, s.VnKonP);
        KresliUsek(*cv, s.VnKonP, s.VnZacP);
        // The start edge of a later piece is the end edge of the one before and is already drawn.
        if (s.Prvni) KresliUsek(*cv, s.VnZacP, s.VnZacL);
        if (SirkaPostranic > 0) {
            for (const bool levy : {true, false}) {
                const tBod& oz = levy ? s.ZacL : s.ZacP;
                const tBod& ok = levy ? s.KonL : s.KonP;
                const tBod& ik = levy ? s.VnKonL : s.VnKonP;
                const tBod& iz = levy ? s.VnZacL : s.VnZacP;
                KresliUsek(*cv, oz, ok);
                KresliUsek(*cv, ok, ik);
                KresliUsek(*cv, ik, iz);
                KresliUsek(*cv, iz, oz);
            }
        }
    });
    if (Sel) {
        const uint8_t styl = cv->XXPen.GetStyle();
        cv->XXPen.SetStyle(tRPen::psDash);
        const tLomenaCara& l = fCary.front();
        WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                     LineSegmentToCanvas, 0);
        cv->XXPen.SetStyle(styl);
        tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    }
}

void tSchody::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !JePruchodTeles(Kde)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    // Set up right after the push, so the early return below also restores the matrix.
    const auto uklid = qScopeGuard([] {
        EnableTexturing(false);
        glPopMatrix();
    });
    tPlanSchodu plan;
    if (!Postav(&Kde, true, X, Y, Uhel, plan, nullptr)) return;
    const tMaterial* materialy[4] = {Material.get(), MaterialPostranic.get(), MaterialZabradli.get(),
                                     MaterialSloupkuZabradli.get()};
    const double T = TloustkaStupne;
    const bool sestupne = plan.z0 > plan.z1;
    const int32_t useku = plan.Stupnu + plan.Podest;
    // One pass per material: steps, side boards, rails, posts. The pieces are laid out anew in
    // each pass, which lets a material be prepared once for all its parts.
    for (int cast = 1; cast <= 4; ++cast) {
        // Without a board width the rails and posts are left out as well, not just the boards.
        if (cast > 1 && SirkaPostranic <= 0) break;
        if (!Kde.Dratene3D_obrysy) materialy[cast - 1]->mglPriprav(Kde);
        // posts stand at step edges: more than one a step are not drawn
        const int32_t N =
            RoztecZabradli > 0
                ? RoundedWithin((plan.Stupnu * plan.Stupnice + plan.Podest * plan.DelkaPodesty) / RoztecZabradli, 0,
                                useku) +
                      1
                : 0;
        // Counters of the post pass: posts still to place, pieces until the next post, and pieces
        // already seen. They start anew in each pass. A run of 7.4 with a spacing of 1.5 gives N =
        // 5 + 1 = 6.
        int32_t sloupku = N, odpocet = 1, hotovo = 0;
        Postav(&Kde, true, X, Y, Uhel, plan, [&](const tStupen& s) {
            const double a = s.Uroven - T;
            // Offsets of the sloping board line at the end (e) and start (h) of a piece. With dz =
            // 0.2 the step at level 1.0 runs from 0.9 to 1.1, a landing at 1.0 stays flat at 1.1,
            // and the next step at 1.2 starts from 1.1. Going down, a landing's level is already
            // one step lower, and subtracting the negative dz brings its line back to the end of
            // the step before.
            double e = plan.dz / 2, h = -e;
            if (s.Podesta) {
                h = e;
                if (sestupne) e -= plan.dz, h -= plan.dz;
            }
            // On a landing the board line lies half a rise above the tread level, and the posts
            // are lifted by the same amount.
            const double zdvih = s.Podesta ? std::fabs(plan.dz) / 2 : 0;
            ++hotovo;
            // Both sides list their corners in the same sense of rotation, left edge forward and
            // right edge back, so swapping the order on one side would turn its box inside out.
            const auto bocnice = [&](bool levy, double zac, double kon, double vyska) {
                if (levy)
                    DrawBox3D(Kde, s.ZacL, s.KonL, s.VnKonL, s.VnZacL, 0, zac, kon, vyska, vyska, true, true, s.Prvni,
                              s.Posledni, true, true, true);
                else
                    DrawBox3D(Kde, s.VnZacP, s.VnKonP, s.KonP, s.ZacP, 0, zac, kon, vyska, vyska, true, true, s.Prvni,
                              s.Posledni, true, true, true);
            };
            switch (cast) {
                case 1:
                    // With a thickness the step is a slab with its top at the level; with none it
                    // becomes a solid block from the base up to the level.
                    if (T != 0)
                        DrawBox3D(Kde, s.VnZacL, s.VnKonL, s.VnKonP, s.VnZacP, 0, a, a, T, T, true, true, true, true,
                                  true, true, true);
                    else
                        DrawBox3D(Kde, s.VnZacL, s.VnKonL, s.VnKonP, s.VnZacP, 0, plan.Zaklad, plan.Zaklad,
                                  s.Uroven - plan.Zaklad, s.Uroven - plan.Zaklad, true, true, true, true, true, true,
                                  true);
                    break;
                case 2:
                    for (const bool levy : {true, false}) {
                        if (T != 0) {
                            // a board along the slope, as high as given
                            if (levy)
                                DrawBox3D(Kde, s.ZacL, s.KonL, s.VnKonL, s.VnZacL, 0, a + h, a + e, VyskaPostranic,
                                          VyskaPostranic, true, true, s.Prvni, s.Posledni, true, true, true);
                            else
                                DrawBox3D(Kde, s.VnZacP, s.VnKonP, s.KonP, s.ZacP, 0, a + h, a + e, VyskaPostranic,
                                          VyskaPostranic, true, true, s.Prvni, s.Posledni, true, true, true);
                        } else {
                            // a wall from the base up to above the steps
                            const double zac = s.Uroven + VyskaPostranic + h - plan.Zaklad;
                            // The height is counted from the box's lower face, which lies at the
                            // base, so the base is subtracted from the level.
                            const double kon = s.Uroven + VyskaPostranic + e - plan.Zaklad;
                            if (levy)
                                DrawBox3D(Kde, s.ZacL, s.KonL, s.VnKonL, s.VnZacL, 0, plan.Zaklad, plan.Zaklad, zac,
                                          kon, true, true, s.Prvni, s.Posledni, true, true, true);
                            else
                                DrawBox3D(Kde, s.VnZacP, s.VnKonP, s.KonP, s.ZacP, 0, plan.Zaklad, plan.Zaklad, zac,
                                          kon, true, true, s.Prvni, s.Posledni, true, true, true);
                        }
                    }
                    break;
                case 3:
                    for (const bool levy : {true, false}) {
                        const int r = levy ? ZabradliVlevo : ZabradliVpravo;
                        for (int i = 1; i <= r; ++i) {
                            // Spreads the rails evenly and makes the top one end at VyskaZabradli.
                            // With heights 1.0 and 0.2 and a board width of 0.06, two rails start
                            // 0.385 and 0.77 up, and 0.2 + 0.77 + 0.03 is 1.0.
                            const double t = i * (VyskaZabradli - VyskaPostranic - SirkaPostranic / 2) / r;
                            bocnice(levy, s.Uroven + h + VyskaPostranic + t, s.Uroven + e + VyskaPostranic + t,
                                    SirkaPostranic / 2);
                        }
                    }
                    break;
                default: {
                    if (sloupku <= 0) break;
                    if (--odpocet > 0) break;
                    --sloupku;
                    if (sloupku > 0) {
                        // t is the piece that should carry the next post, with the first post on
                        // piece 1 and the last on piece useku. For N = 6 and 19 pieces the posts
                        // fall on 1, 5, 8, 12, 15 and 19. Subtracting the pieces already seen
                        // stops rounding errors from adding up, and the lower bound of 1 keeps two
                        // posts off the same piece.
                        const double t = N < 2 ? 0 : double(N - sloupku) / (N - 1) * (useku - 1) + 1;
                        odpocet = RoundedWithin(t - hotovo, 1, INT32_MAX);
                    }
                    for (const bool levy : {true, false}) {
                        if ((levy ? ZabradliVlevo : ZabradliVpravo) == 0) continue;
                        const tBod& o = levy ? s.ZacL : s.ZacP;
                        const tBod& i = levy ? s.VnKonL : s.VnKonP;
                        const double pata = (T != 0 ? a + SirkaPostranic / 4 : s.Uroven) + zdvih;
                        glPushMatrix();
                        // The midpoint between the outer start corner and the inner end corner is
                        // the middle of the board's piece. Plan y becomes negative z in GL.
                        glTranslated((o.xx + i.xx) / 2, pata, -(o.yy + i.yy) / 2);
                        DrawCylinder(Kde, PrumerSloupkuZabradli / 2, PrumerSloupkuZabradli / 2,
                                     VyskaZabradli - SirkaPostranic / 4, false, true, 8, 1);
                        glPopMatrix();
                    }
                }
            }
        });
    }
}
