/*
 * Keeps a list of joined path ends and derives the junction's lines from it. PripojCestu and
 * OdpojCestu update the list together with the path's own kr entry, so both sides name each other,
 * and Propocti turns each pair of neighbouring ends into a boundary line. Changed drives this when
 * the junction is edited: it releases the joins and, once the edit is done, collects the free path
 * ends again. Drawing, hatching, area and the 3D surface read only the finished lines, so Propocti
 * has to follow a change of the list.
 */
#include "elements/built/path_junction.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/rounding.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/element_list.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"
#include "elements/built/path.h"

tKrizovatka::tKrizovatka(tProjektZaklad* pr)
    : tLomenice(pr), Material(std::make_unique<tMaterial>()), Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {
    NastavMaterialNoveCesty(*Material, pr);
}

tKrizovatka::~tKrizovatka() = default;

void tKrizovatka::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(Dosah);
    WriteSeznamPripojeni(s, Cesty);
    Material->Put(s);
    Srafovani->Put(s);
    s.WriteDouble(Vyska);
}

// Reads in exactly the order Put writes; the version tests skip fields an older file does not
// hold, and reading one of those anyway would shift everything after it.
void tKrizovatka::Get(tStream& s) {
    tLomenice::Get(s);
    // a reach or height that is not a number or beyond any garden takes its default
    tVychoziPrvek<tKrizovatka> d;
    Dosah = ReadSizeOrElse(s, [&] { return d->Dosah; });
    Uhel = 0;
    Cesty.clear();
    Cesty = ReadSeznamPripojeni(s);
    Material->Get(s);
    if (LoadedFileVersion() > 3352) Srafovani->Get(s);  // older files: no hatching
    Vyska =
        LoadedFileVersion() > 4012 ? ReadSizeOrElse(s, [&] { return d->Vyska; }) : 0;  // older files: at terrain level
}

void tKrizovatka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    s.Skip(4);
    Material->SetTextInt(s.ReadByte());
}

// The old record has no count of its own: one join is stored per line, so the base part must have
// filled fCary first. Each join takes 5 bytes (id 2, end 1, skipped 2) after a 2-byte field, so
// three lines need 2 + 3 * 5 = 17 bytes.
void tKrizovatka::ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get2(s, ii);
    s.RequireBytes(2 + int64_t(fCary.size()) * 5);
    s.ReadUInt16();
    Cesty.clear();
    for (size_t i = 0; i < fCary.size(); ++i) {
        tPripojeniCesty p;
        p.Cislo = s.ReadUInt16();
        const uint8_t konec = s.ReadByte();
        // The old end number counts from one: 1 becomes 0 (start) and 2 becomes 1 (end). A stored
        // 0 is also taken as the start instead of wrapping round to 255.
        p.Konec = konec != 0 ? uint8_t(konec - 1) : 0;
        s.Skip(2);
        Cesty.push_back(p);
    }
    std::reverse(Cesty.begin(), Cesty.end());
}

// The angles need the paths themselves, which are looked up by id in the owning list, so this step
// has to wait until that list is filled. The keys are set in place without sorting; the joins keep
// the order they were imported in. A join whose path is not found keeps its key 0.
void tKrizovatka::ImportZeStareVerze_Loading() {
    for (tPripojeniCesty& p : Cesty)
        if (const tKomunikace0* c = NajdiCestu(p.Cislo)) p.Klic = c->DEJUHEL(p.Konec, X, Y);
    Propocti();
}

void tKrizovatka::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) tMaterial::PridejPouziteExtTextury({Material.get()}, *PouziteExtTextury);
}

// The joins are not copied here: a path end holds the id of a single junction in kr, so two
// junctions cannot both own it.
void tKrizovatka::Assign(const tObjektQv* source) {
    tLomenice::Assign(source);
    const auto* k = dynamic_cast<const tKrizovatka*>(source);
    if (!k) return;
    Material->Assign(k->Material.get());
    Dosah = k->Dosah;
    Vyska = k->Vyska;
    Srafovani->Assign(k->Srafovani.get());
}

// Renumbers only the junction's side of each join; the ids in the paths' kr are not touched here.
void tKrizovatka::PrecislujPodle(const tPrecislovaniId& aMapa) {
    tLomenice::PrecislujPodle(aMapa);
    PrecislujPripojeni(Cesty, aMapa);
}

tKomunikace0* tKrizovatka::NajdiCestu(int32_t cislo) const { return NajdiKomunikaci(Rodic(), cislo); }

tBodCary tKrizovatka::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b = tLomenice::DejBodCary(cara, poradi);
    b.kat = 2;
    return b;
}

uint16_t tKrizovatka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 3;
        info->KKat = 22;
        // The area and length methods are not const, hence the cast.
        auto* ja = const_cast<tKrizovatka*>(this);
        info->Info1 = QString::asprintf("Počet připojených cest: %d", int(Cesty.size()));
        info->Info2 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
    }
    return kKodKrizovatka;
}

// ---- joins ----

void tKrizovatka::PripojCestu(int32_t cislo, uint8_t kon, tKomunikace0* co, bool Propocist) {
    if (!co || kon > 1) return;
    if (NajdiPripojeni(Cesty, cislo, kon) != Cesty.end()) return;
    VlozPripojeniPodleKlice(Cesty, {cislo, kon, co->DEJUHEL(kon, X, Y)});
    co->kr[kon] = IdPrvku();
    if (Propocist) Propocti();
}

// With co null only the list entry goes, which lets a join be dropped even when its path can no
// longer be found.
void tKrizovatka::OdpojCestu(int32_t cislo, uint8_t kon, tKomunikace0* co, bool Propocist) {
    if (OdeberPripojeni(Cesty, cislo, kon) && Propocist) Propocti();
    if (co && kon <= 1) co->kr[kon] = 0;
}

void tKrizovatka::Propocti() {
    OdstranCary();
    if (Cesty.empty()) return;
    // Vertices are stored relative to the junction's position. No rotation is undone, which is
    // right only while Uhel stays 0, as Get sets it.
    auto relativne = [&](double x, double y, uint8_t zp) { return tVrchol{x - X, y - Y, zp}; };
    // A single path has no neighbour to connect to, so the line just runs across its end, from the
    // left edge to the right one.
    if (Cesty.size() == 1) {
        const tPripojeniCesty& z = Cesty.front();
        const tKomunikace0* c = NajdiCestu(z.Cislo);
        double ax, ay, bx, by, ix, iy;
        if (!c || z.Konec > 1 || !c->DejKonecKomunikace(z.Konec, true, ax, ay, ix, iy) ||
            !c->DejKonecKomunikace(z.Konec, false, bx, by, ix, iy))
            return;
        const tVrchol v[2] = {relativne(ax, ay, 0), relativne(bx, by, 0)};
        VytvorCaru(2, v, 1);
        return;
    }
    // Pairs every join with the next and the last with the first: three joins give 0-1, 1-2 and
    // 2-0, two joins give 0-1 and 1-0. A pair whose path or edge cannot be found is skipped, so
    // there may be fewer lines than joins.
    for (size_t i = 0; i < Cesty.size(); ++i) {
        const tPripojeniCesty& zi = Cesty[i];
        const tPripojeniCesty& zn = Cesty[(i + 1) % Cesty.size()];
        const tKomunikace0* ci = NajdiCestu(zi.Cislo);
        const tKomunikace0* cn = NajdiCestu(zn.Cislo);
        if (!ci || !cn || zi.Konec > 1 || zn.Konec > 1) continue;
        double aEx, aEy, aIx, aIy, bEx, bEy, bIx, bIy;
        if (!ci->DejKonecKomunikace(zi.Konec, false, aEx, aEy, aIx, aIy) ||
            !cn->DejKonecKomunikace(zn.Konec, true, bEx, bEy, bIx, bIy))
            continue;
        double x, y, tA, tB;
        std::vector<tVrchol> v;
        // Each edge is passed from its inner point to its end, so a parameter above 1 means the
        // crossing lies beyond the end, out in the junction. With the inner point at 0, the end at
        // 2 and the crossing at 3, it is 1.5. Only when this holds for both edges can the crossing
        // serve as the corner between them.
        if (IntersectSegments(aIx, aIy, aEx, aEy, bIx, bIy, bEx, bEy, x, y, &tA, &tB, true) && tA > 1 && tB > 1) {
            v = {relativne(aEx, aEy, 1), relativne(x, y, 1), relativne(bEx, bEy, 1)};
        } else {
            // The edges are parallel or meet behind an end. Each edge is carried straight on by a
            // fifth of the gap between the two ends, which gives two middle points in place of one
            // corner: ends 2 m apart are each extended by 0.4 m.
            const double m = std::hypot(aEx - bEx, aEy - bEy);
            double a2x = aEx, a2y = aEy, b2x = bEx, b2y = bEy;
            MovePointAlongVector(aEx - aIx, aEy - aIy, a2x, a2y, m / 5);
            MovePointAlongVector(bEx - bIx, bEy - bIy, b2x, b2y, m / 5);
            v = {relativne(aEx, aEy, 1), relativne(a2x, a2y, 1), relativne(b2x, b2y, 1), relativne(bEx, bEy, 1)};
        }
        VytvorCaru(int32_t(v.size()), v.data(), 3);
    }
}

// The distance to the position is squared: a point 3 m away gives 9. Without joins there are no
// lines to measure to, and with one there is just a short line, so the position counts as well to
// keep the junction easy to pick.
double tKrizovatka::HowFar(double ax, double ay) {
    const double kPoloze = SqrLength2D(ax - X, ay - Y);
    if (Cesty.empty()) return kPoloze;
    if (Cesty.size() == 1) return std::min(tLomenice::HowFar(ax, ay), kPoloze);
    return tLomenice::HowFar(ax, ay);
}

bool tKrizovatka::ZapornaPlocha() { return SpocitejPlochu() < 0; }

double tKrizovatka::SpocitejPlochu() { return -tLomenice::SpocitejPlochu(); }

// The joins are released at the start of a change and on deletion, and sought again only after
// other changes. A pasted junction just forgets its list without touching any path, because the kr
// entries of those paths do not belong to it.
void tKrizovatka::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    if (TypZmeny == tTypZmeny::chVlozil) {
        Cesty.clear();
        return;
    }
    if (TypZmeny == tTypZmeny::chNovy) return;
    tProjektZaklad* pr = DejProjekt();
    bool prekreslit = TypZmeny == tTypZmeny::chZacinaMenit;
    // Captures by reference, so it sees the final value of prekreslit on whichever way the method
    // is left.
    const auto naKonci = qScopeGuard([&] {
        if (prekreslit && pr) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
    });
    {
        const auto propocti = qScopeGuard([this] { Propocti(); });
        // Iterates over a copy because OdpojCestu removes entries from Cesty during the loop.
        const std::vector<tPripojeniCesty> puvodni = Cesty;
        for (const tPripojeniCesty& z : puvodni) {
            OdpojCestu(z.Cislo, z.Konec, NajdiCestu(z.Cislo), false);
            prekreslit = true;
        }
    }
    const tPrvky* seznam = Rodic();
    if (seznam && TypZmeny != tTypZmeny::chMazani && TypZmeny != tTypZmeny::chZacinaMenit) {
        for (tObjektQv* o : *seznam) {
            auto* c = dynamic_cast<tCesta*>(o);
            if (!c || !c->JeViditelny(pr, nullptr)) continue;
            // Only ends with kr 0 are taken, so an end joined to another junction or to an area
            // stays there.
            for (uint8_t kon = 0; kon < 2; ++kon)
                if (c->kr[kon] == 0 && c->PripojitKeKrizovatce(kon, this)) {
                    PripojCestu(c->IdPrvku(), kon, c, false);
                    prekreslit = true;
                }
        }
        Propocti();
    }
}

// ---- drawing ----

void tKrizovatka::VykresliSrafy(tPlatno& Kde, int16_t CaraMin, int16_t CaraMax, tSrafovaniVPudoryseObj* sr) {
    if (!sr || sr->Typ == tSrafovaniVPudoryseObj::kZadne) return;
    std::vector<tVectorD2> b;
    // All the lines go into one buffer, in order, so that together they form a single outline to
    // fill. CaraMax is inclusive.
    for (int16_t c = std::max<int16_t>(CaraMin, 0); c <= CaraMax && c < DejPocetCar(); ++c) {
        const tLomenaCara& l = fCary[size_t(c)];
        WalkPolyline(&Kde, &b, 0, X, Y, Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                     LineSegmentToOutline, 0);
    }
    VyplnSrafovanim(*sr, Kde, b, this, Sel);
}

void tKrizovatka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 22, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    if (SmiSrafovat(*Srafovani, Kde, Sel)) VykresliSrafy(Kde, 0, int16_t(DejPocetCar() - 1), Srafovani.get());
    // With fewer than two lines there is hardly anything to see, so the triangle marks the
    // position; a selected junction shows it too, along with its reach.
    if (DejPocetCar() < 2 || Sel) {
        const tVectorD2 trojuhelnik[4] = {
            {ax - 0.25, ay + 0.072175}, {ax + 0.25, ay + 0.072175}, {ax, ay - 0.2887}, {ax - 0.25, ay + 0.072175}};
        KresliLomenou(*cv, trojuhelnik, 4);
        if (Sel && !Kde.ObdelnikJeMimoLimity(ax - Dosah, ay - Dosah, ax + Dosah, ay + Dosah)) {
            cv->SetOpacity(0.25f);
            cv->Ellipse(ax - Dosah, ay - Dosah, ax + Dosah, ay + Dosah);
            // Opacity is put back so that the lines drawn next are not faint.
            cv->SetOpacity(1);
        }
    }
    for (const tLomenaCara& l : fCary)
        WalkPolyline(&Kde, nullptr, 0, ax, ay, 0, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                     LineSegmentToCanvas, 0);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tKrizovatka::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !KresliSePovrch3D(Kde, Vyska)) return;
    PrepareGlColourMode(Kde, 2, false);
    tmglDynAxyz_D b;
    b.StdHodnota = 0.005;
    // Counts down with an unsigned index: the test comes before the decrement, so three lines give
    // 2, 1, 0 and the loop ends without using a wrapped value.
    for (size_t c = fCary.size(); c-- > 0;)
        WalkPolyline(&Kde, &b, 0, X, Y, 0, fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(), fCary[c].tCary, 0, true,
                     true, LineSegmentToBufferXZ, 0);
    KresliPlochuZeme3D(Kde, Material.get(), b, Vyska, 1, 0);
}
