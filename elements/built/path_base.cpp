#include "elements/built/path_base.h"

#include <algorithm>
#include <cmath>

#include "canvas/material.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/rounding.h"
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

// ---- join records ----

void WritePripojeniCesty(tStream& s, const tPripojeniCesty& p) {
    // The field order is the file format: ReadPripojeniCesty must read the same three in the same
    // order.
    s.WriteInt32(p.Cislo);
    s.WriteByte(p.Konec);
    s.WriteDouble(p.Klic);
}

tPripojeniCesty ReadPripojeniCesty(tStream& s) {
    tPripojeniCesty p;
    p.Cislo = s.ReadInt32();
    p.Konec = s.ReadByte();
    p.Klic = s.ReadDouble();
    return p;
}

void WriteSeznamPripojeni(tStream& s, const std::vector<tPripojeniCesty>& l) {
    s.WriteInt32(int32_t(l.size()));
    for (const tPripojeniCesty& p : l) WritePripojeniCesty(s, p);
}

std::vector<tPripojeniCesty> ReadSeznamPripojeni(tStream& s) {
    // The count is asked for with the size of one record, and the reserve below relies on the
    // count that comes back.
    const int32_t n = s.ReadCount(tPripojeniCesty::kVelikost);
    std::vector<tPripojeniCesty> l;
    l.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) l.push_back(ReadPripojeniCesty(s));
    return l;
}

// A record is identified by number and end together, since both ends of one path can sit in the
// same list. The list is ordered by Klic, not by number, hence the linear search; no match gives
// end().
std::vector<tPripojeniCesty>::const_iterator NajdiPripojeni(const std::vector<tPripojeniCesty>& l, int32_t cislo,
                                                           uint8_t kon) {
    return std::find_if(l.begin(), l.end(),
                        [&](const tPripojeniCesty& p) { return p.Cislo == cislo && p.Konec == kon; });
}

// Inserts before the first record whose key is not smaller, which keeps the keys ascending. A new
// record goes ahead of those with an equal key: 3 put into 1, 3, 5 lands at index 1. Duplicates of
// number and end are not checked here.
void VlozPripojeniPodleKlice(std::vector<tPripojeniCesty>& l, const tPripojeniCesty& p) {
    l.insert(std::find_if(l.begin(), l.end(), [&](const tPripojeniCesty& q) { return !(q.Klic < p.Klic); }), p);
}

// Erases the first match only; false means the list was left as it was.
bool OdeberPripojeni(std::vector<tPripojeniCesty>& l, int32_t cislo, uint8_t kon) {
    const auto it = NajdiPripojeni(l, cislo, kon);
    if (it == l.end()) return false;
    l.erase(it);
    return true;
}

// Keys stay untouched, so the order of the list holds after renumbering.
void PrecislujPripojeni(std::vector<tPripojeniCesty>& l, const tPrecislovaniId& aMapa) {
    for (tPripojeniCesty& p : l) p.Cislo = NoveId(aMapa, p.Cislo);
}

// Null covers three cases: no list, no element of that number, and an element that is not a path.
tKomunikace0* NajdiKomunikaci(const tPrvky* seznam, int32_t cislo) {
    return seznam ? dynamic_cast<tKomunikace0*>(seznam->NajdiPrvek(cislo)) : nullptr;
}

void NastavMaterialNoveCesty(tMaterial& m, tProjektZaklad* pr) {
    // Without a project, or with a project that gives no path material, the fixed colour is used.
    if (const tMaterial* vzor = pr ? pr->DejCestaMaterial() : nullptr)
        m.Assign(vzor);
    else
        m.SetBarva(6, 0, 0);
}

// ---- the path base ----

namespace {
constexpr int32_t kTypCaryOsy = 0xF003;
}  // namespace

tKomunikace0::tKomunikace0(tProjektZaklad* pr)
    : tLomenice(pr) {
    VychoziTvar();
}

tKomunikace0::~tKomunikace0() = default;

void tKomunikace0::VychoziTvar() {
    OdstranCary();
    DveStrany = false;
    const tVrchol v[2] = {{0, -1.5, 1}, {0, 1.5, 1}};
    VytvorCaru(2, v, kTypCaryOsy);
}

void tKomunikace0::VratitVychoziTvar() {
    tLomenice::VratitVychoziTvar();
    VychoziTvar();
}

// Writes the newest layout without conditions; the version tests are in Get, so a field added here
// needs one there.
void tKomunikace0::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteBool(DveStrany);
    s.WriteDouble(Sirka);
    s.WriteInt32(kr[0]);
    s.WriteInt32(kr[1]);
    s.WriteBool(Neprichytavat[0]);
    s.WriteBool(Neprichytavat[1]);
    Material->Put(s);
    Srafovani->Put(s);
}

void tKomunikace0::Get(tStream& s) {
    tLomenice::Get(s);
    DveStrany = s.ReadBool();
    Sirka = ReadSizeOr(s, 1);  // a width that is not a number or beyond any path: the default
    kr[0] = s.ReadInt32();
    kr[1] = s.ReadInt32();
    // The comparison is strict: version 3301 has no flags yet, 3302 is read with them.
    if (LoadedFileVersion() > 3301) {  // older files: both ends may join
        Neprichytavat[0] = s.ReadBool();
        Neprichytavat[1] = s.ReadBool();
    } else {
        Neprichytavat[0] = Neprichytavat[1] = false;
    }
    Material->Get(s);
    // For an older file Srafovani is not touched, so it keeps what the object held before reading.
    if (LoadedFileVersion() > 3352) Srafovani->Get(s);  // older files: no hatching
}

void tKomunikace0::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get(s, ii);
    // The old format holds the join numbers in 16 bits, unlike the 32 bits in Get.
    kr[0] = s.ReadInt16();
    kr[1] = s.ReadInt16();
}

void tKomunikace0::ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get2(s, ii);
    // The old format gives the edges as two shifts from the line, so the width is their
    // difference: shifts 0.5 and -0.5 make 1. With no line the width stays as it was.
    if (!fCary.empty()) Sirka = fCary.front().Shift1 - fCary.front().Shift2;
}

void tKomunikace0::Assign(const tObjektQv* source) {
    tLomenice::Assign(source);
    const auto* k = dynamic_cast<const tKomunikace0*>(source);
    // A source of another kind still gives its base part. The join numbers kr are not copied
    // below, as they belong to the place of the source in its own plan.
    if (!k) return;
    DveStrany = k->DveStrany;
    Sirka = k->Sirka;
    Material->Assign(k->Material.get());
    Neprichytavat[0] = k->Neprichytavat[0];
    Neprichytavat[1] = k->Neprichytavat[1];
    Srafovani->Assign(k->Srafovani.get());
}

void tKomunikace0::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tLomenice::Changed(TypZmeny, dx, dy);
    // A newly inserted path starts unjoined; numbers carried over could point at unrelated
    // elements.
    if (TypZmeny == tTypZmeny::chVlozil) kr[0] = kr[1] = 0;
}

void tKomunikace0::PrecislujPodle(const tPrecislovaniId& aMapa) {
    tLomenice::PrecislujPodle(aMapa);
    // Has to use the same map as the elements the ends refer to, or a join would lead to a
    // different element.
    for (int32_t& k : kr) k = NoveId(aMapa, k);
}

void tKomunikace0::Oprav(bool& Opravil, bool& Odstranil) {
    tLomenice::Oprav(Opravil, Odstranil);
    if (DveStrany && DejPocetCar() < 2) {
        DveStrany = false;
        Opravil = true;
    }
}

void tKomunikace0::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury) tMaterial::PridejPouziteExtTextury({Material.get()}, *PouziteExtTextury);
}

void tKomunikace0::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tLomenice::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    // The width is not part of the vertices the base scales, so it is scaled separately.
    Sirka *= aKoeficient;
}

// Names tPrvekPudorysu directly, so drawing defined in tLomenice is not used for paths.
void tKomunikace0::Zobraz(tPlatno& Kde, double ax, double ay, double au) { tPrvekPudorysu::Zobraz(Kde, ax, ay, au); }

// ---- ends and edges ----

const tLomenaCara* tKomunikace0::HranaDveStrany(uint8_t kon, bool levy) const {
    // line 1 is the left edge, line 0 the right one; levy names the edge on
    // the left of someone looking out of the path through that end
    const bool levaHrana = (kon == 0) != levy;
    const size_t c = levaHrana ? 1 : 0;
    return c < fCary.size() ? &fCary[c] : nullptr;
}

// Returns on the plan the corner of one side of an end (x1, y1) and the next point inwards along
// that side (x2, y2). Fails, leaving the outputs unset, when the line is missing or has fewer than
// two vertices.
bool tKomunikace0::DejKonecKomunikace(uint8_t kon, bool levy, double& x1, double& y1, double& x2,
                                      double& y2) const {
    const tLomenaCara* l = DveStrany ? HranaDveStrany(kon, levy) : (fCary.empty() ? nullptr : &fCary.front());
    if (!l || l->PocetVrcholu() < 2) return false;
    const size_t n = l->Vrcholy.size();
    const tVrchol& P0 = kon == 0 ? l->Vrcholy[0] : l->Vrcholy[n - 1];
    const tVrchol& P1 = kon == 0 ? l->Vrcholy[1] : l->Vrcholy[n - 2];
    x1 = P0.xx;
    y1 = P0.yy;
    x2 = P1.xx;
    y2 = P1.yy;
    if (!DveStrany) {
        // The vector is perpendicular to the end piece. For an axis from (0, -1.5) to (0, 1.5) and
        // kon 0 it is (-3, 0); with width 1 and levy true the shift is -0.5, which puts the corner
        // at (0.5, -1.5). Both points get the same shift, so the piece stays parallel to the axis.
        const double dx = P0.yy - P1.yy, dy = P1.xx - P0.xx;
        const double d = Sirka * (levy ? -0.5 : 0.5);
        MovePointAlongVector(dx, dy, x1, y1, d);
        MovePointAlongVector(dx, dy, x2, y2, d);
    }
    // Turning comes before moving, because the vertices are relative to the element's origin.
    RotatePoint(x1, y1, Uhel);
    RotatePoint(x2, y2, Uhel);
    x1 += X;
    y1 += Y;
    x2 += X;
    y2 += Y;
    return true;
}

// The middle lies halfway between the two corners, and w2 is the squared width of the end, not the
// width. On failure the outputs keep their values.
bool tKomunikace0::StredKonce(uint8_t kon, double& mx, double& my, double& w2) const {
    double lx, ly, px, py, ix, iy;
    if (!DejKonecKomunikace(kon, true, lx, ly, ix, iy) || !DejKonecKomunikace(kon, false, px, py, ix, iy))
        return false;
    mx = (lx + px) / 2;
    my = (ly + py) / 2;
    w2 = SqrLength2D(lx - px, ly - py);
    return true;
}

double tKomunikace0::DEJUHEL(uint8_t konec, double ToX, double ToY) const {
    // The zeros matter: when the end has no corners, the angle is measured from the origin of the
    // plan.
    double mx = 0, my = 0, w2;
    StredKonce(konec, mx, my, w2);
    return VectorAngle(ToX - mx, ToY - my);
}

// Fills up to four runs from the corners of the ends (x1, y1) to the points the joined area gives
// (x2, y2). Ends joined to an element of another kind than JakyPrvek are skipped.
void tKomunikace0::DEJPRODLOUZENI(tProdlouzeniKomunikace& kam, uint16_t JakyPrvek) const {
    kam = {};
    const tPrvky* seznam = Rodic();
    if (!seznam) return;
    for (uint8_t kon = 0; kon < 2; ++kon) {
        if (kr[kon] == 0) continue;
        tObjektQv* o = seznam->NajdiPrvek(kr[kon]);
        if (!o || o->WhoAmI(nullptr, nullptr) != JakyPrvek) continue;
        const auto* plo = dynamic_cast<const tPlocha0*>(o);
        double lx, ly, px, py;
        if (!plo || !plo->JEKOMUNIKACEPRODLOUZENA(IdPrvku(), kon, lx, ly, px, py)) continue;
        // The slots follow the sides of the path, not of the viewer: 0 and 1 are the left side at
        // the start and at the end, 2 and 3 the right side. PridejObrys depends on this numbering.
        tProdlouzeniHrany& levyBok = kam[kon == 0 ? 2 : 1];
        tProdlouzeniHrany& druhyBok = kam[kon == 0 ? 0 : 3];
        double ix, iy;
        if (!DejKonecKomunikace(kon, true, levyBok.x1, levyBok.y1, ix, iy) ||
            !DejKonecKomunikace(kon, false, druhyBok.x1, druhyBok.y1, ix, iy))
            continue;
        levyBok.x2 = lx;
        levyBok.y2 = ly;
        druhyBok.x2 = px;
        druhyBok.y2 = py;
        // Set last and for both sides at once, so a run left half filled by a skipped end is not
        // used.
        levyBok.Prodlouzeno = druhyBok.Prodlouzeno = true;
    }
}

// Shifts first and turns afterwards, the reverse of DejKonecKomunikace. Passing the negated
// position and angle thus brings plan points back to the path's own coordinates.
void tKomunikace0::UpravProdlouzeni(tProdlouzeniKomunikace& p, double ZmenaX, double ZmenaY, double Rotace) {
    for (tProdlouzeniHrany& h : p) {
        if (!h.Prodlouzeno) continue;
        if (ZmenaX != 0 || ZmenaY != 0) {
            h.x1 += ZmenaX;
            h.y1 += ZmenaY;
            h.x2 += ZmenaX;
            h.y2 += ZmenaY;
        }
        if (Rotace != 0) {
            RotatePoint(h.x1, h.y1, Rotace);
            RotatePoint(h.x2, h.y2, Rotace);
        }
    }
}

// ---- outline, area, perimeter, hatching ----

void tKomunikace0::PridejObrys(tPlatno* Kde, const tProdlouzeniKomunikace& p, std::vector<tVectorD2>& b) const {
    if (fCary.empty()) return;
    auto usek = [&](double xa, double ya, double xb, double yb) { LineSegmentToOutline(Kde, &b, 0, xa, ya, xb, yb); };
    auto hrana = [&](const tLomenaCara& l, double posun, bool obracene) {
        WalkPolyline(Kde, &b, 0, X, Y, Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, posun, obracene, true,
                     LineSegmentToOutline, 0);
    };
    const tLomenaCara& osa = fCary.front();
    if (p[0].Prodlouzeno) usek(p[0].x2, p[0].y2, p[0].x1, p[0].y1);
    if (DveStrany) {
        if (fCary.size() > 1) hrana(fCary[1], 0, false);
    } else {
        hrana(osa, Sirka / 2, false);
    }
    if (p[1].Prodlouzeno) usek(p[1].x1, p[1].y1, p[1].x2, p[1].y2);
    if (p[3].Prodlouzeno) usek(p[3].x2, p[3].y2, p[3].x1, p[3].y1);
    hrana(osa, DveStrany ? 0 : -Sirka / 2, true);
    if (p[2].Prodlouzeno) usek(p[2].x1, p[2].y1, p[2].x2, p[2].y2);
}

void tKomunikace0::DejCelyObrys(tPlatno* Kde, std::vector<tVectorD2>& aBuffer) const {
    tProdlouzeniKomunikace p;
    // The area kind the outline runs into depends on the element: kKodPotok pairs with
    // kKodJezirko, the others with kKodZpevnenaPlocha.
    DEJPRODLOUZENI(p, WhoAmI(nullptr, nullptr) == kKodPotok ? kKodJezirko : kKodZpevnenaPlocha);
    PridejObrys(Kde, p, aBuffer);
}

void tKomunikace0::VykresliSrafy(tPlatno& Kde, int16_t, int16_t, tSrafovaniVPudoryseObj* sr) {
    if (!sr || sr->Typ == tSrafovaniVPudoryseObj::kZadne) return;
    tProdlouzeniKomunikace p;
    // Asks the virtual Srafy_ProdluzujiciPrvek, so a derived class chooses which areas its
    // hatching runs into, independently of DejCelyObrys.
    DEJPRODLOUZENI(p, uint16_t(Srafy_ProdluzujiciPrvek()));
    std::vector<tVectorD2> b;
    PridejObrys(&Kde, p, b);
    VyplnSrafovanim(*sr, Kde, b, this, Sel);
}

bool tKomunikace0::ZapornaPlocha() { return SpocitejPlochu() < 0; }

// The result is signed by the direction of the outline, which ZapornaPlocha relies on. Starting at
// 1 makes an empty outline add nothing.
double tKomunikace0::SpocitejPlochu() {
    std::vector<tVectorD2> b;
    DejCelyObrys(nullptr, b);
    tVypocetPlochy a;
    for (size_t i = 1; i < b.size(); ++i) a.HANDLELINE(b[i - 1].X, b[i - 1].Y, b[i].X, b[i].Y);
    return a.DEJPLOCHU();
}

double tKomunikace0::SpocitejDelku(bool ProstaDelka) {
    // The plain length comes from the lines themselves; otherwise the outline is measured,
    // including its runs into joined areas.
    if (ProstaDelka) return tLomenice::SpocitejDelku(true);
    std::vector<tVectorD2> b;
    DejCelyObrys(nullptr, b);
    tVypocetDelky d;
    for (size_t i = 1; i < b.size(); ++i) d.HANDLELINE(b[i - 1].X, b[i - 1].Y, b[i].X, b[i].Y);
    return d.DEJDELKU();
}

// ---- switching the shaping ----

void tKomunikace0::ZMENASTRAN(bool aDveStrany) {
    if (aDveStrany == DveStrany) return;
    if (aDveStrany) {
        if (!fCary.empty()) {
            tLomenaCara& osa = fCary.front();
            const int32_t typ = osa.tCary;
            const int32_t otevrena = typ & ~tTypCaryLomenice::Uzavrena;
            std::vector<tVrchol> prava = OffsetPolyline(osa.Vrcholy.data(), osa.PocetVrcholu(), otevrena, -Sirka / 2, false);
            std::vector<tVrchol> leva = OffsetPolyline(osa.Vrcholy.data(), osa.PocetVrcholu(), otevrena, Sirka / 2, false);
            osa.Vrcholy.assign(prava.begin(), prava.end());
            fCary.resize(1);
            VytvorCaru(int32_t(leva.size()), leva.data(), typ);
        }
    } else if (fCary.size() >= 2 && !fCary[0].Vrcholy.empty() && !fCary[1].Vrcholy.empty()) {
        const bool prvniZaklad = fCary[0].PocetVrcholu() >= fCary[1].PocetVrcholu();
        const tVrcholyCary& A = fCary[prvniZaklad ? 0 : 1].Vrcholy;
        const tVrcholyCary& B = fCary[prvniZaklad ? 1 : 0].Vrcholy;
        const size_t n = A.size(), m = B.size();
        tVrcholyCary osa(n);
        double soucet = 0;
        for (size_t i = 0; i < n; ++i) {
            tBod q;
            // The last vertices are paired directly. This also avoids dividing by zero below when
            // the leading edge has a single vertex.
            if (i == n - 1) {
                q = {B[m - 1].xx, B[m - 1].yy};
            } else {
                // Spreads the vertex positions of the other edge evenly over the leading one. With
                // n = 4 and m = 3, i = 1 gives t = 0.667, so k = 0 and the point lies two thirds
                // along the first piece of B.
                const double t = double(i) * double(m - 1) / double(n - 1);
                const size_t k = size_t(t);
                const double f = t - double(k);
                const tVrchol& b0 = B[k];
                const tVrchol& b1 = B[std::min(k + 1, m - 1)];
                q = InterpolatePoint({b0.xx, b0.yy}, {b1.xx, b1.yy}, f);
            }
            osa[i] = {(A[i].xx + q.xx) / 2, (A[i].yy + q.yy) / 2, A[i].zp};
            soucet += std::hypot(A[i].xx - q.xx, A[i].yy - q.yy);
        }
        // The width is the mean distance of the pairs, rounded to hundredths: distances 1.00, 1.02
        // and 1.03 average 1.0167 and give 1.02.
        Sirka = std::nearbyint(100 * soucet / double(n)) / 100;
        // A and B refer into fCary, so the lines may be cut and replaced only now that both have
        // been read.
        fCary.resize(1);
        fCary[0].Vrcholy = std::move(osa);
    } else {
        // a second edge is missing: only the first line stays, as the axis
        if (fCary.size() > 1) fCary.resize(1);
    }
    DveStrany = aDveStrany;
}

// ---- may an end join ----

bool tKomunikace0::PripojitKeKrizovatce(uint8_t kon, tKrizovatka* kri) {
    if (kon > 1 || !kri || Neprichytavat[kon]) return false;
    for (const bool levy : {false, true}) {
        double ex, ey, ix, iy;
        if (!DejKonecKomunikace(kon, levy, ex, ey, ix, iy)) return false;
        if (!IsBeyondSegmentEnd(ix, iy, ex, ey, kri->X, kri->Y)) return false;
    }
    double mx, my, w2;
    if (!StredKonce(kon, mx, my, w2)) return false;
    return SqrLength2D(mx - kri->X, my - kri->Y) <= kri->Dosah * kri->Dosah;
}

bool tKomunikace0::PripojitKPlose(uint8_t kon, tPlocha0* plo) {
    if (kon > 1 || !plo || Neprichytavat[kon]) return false;
    for (const bool levy : {true, false}) {
        double ex, ey, ix, iy;
        if (!DejKonecKomunikace(kon, levy, ex, ey, ix, iy)) return false;
        tVrchol p;
        int32_t poradi;
        double t;
        // Both sides of the end have to meet the area; one crossing side is not enough.
        if (!plo->PRUSECIKSPLOCHOU({ex, ey, 0}, {ix, iy, 0}, p, poradi, t)) return false;
    }
    double mx, my, w2;
    if (!StredKonce(kon, mx, my, w2)) return false;
    // HowFar is compared with the square of Dosah, so it has to be a squared distance. Unlike at a
    // junction, an end exactly at the limit does not join.
    return plo->HowFar(mx, my) < plo->Dosah * plo->Dosah;
}
