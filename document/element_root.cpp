/*
 * Gives elements their common behaviour: the shared start of the record, the id and layer, points
 * turned from the element's own coordinates into the plan's, mirroring, distances, bounding boxes
 * and the markers of vertices. Most of the geometry rests on a few calls that describe an element
 * as lines of vertices (DejPocetCar, DejPocetBodu, DejBodCary) plus a position and an angle. The
 * 2D box is kept with a state: Changed voids it, and it is made again either from the points of
 * the lines or by drawing the element onto a measuring target. Changes of the id and of the box
 * are reported to the parent list, when there is one.
 */
#include "document/element_root.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/extent_canvas.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/layers.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"

tObjektQv::tObjektQv(tProjektZaklad* pr) {
    if (pr) Vrstva = int16_t(pr->PracovniVrstva());
}

tObjektQv::~tObjektQv() = default;

// ---- record ----

void tObjektQv::Put(tStream& s) const {
    // The order and widths are what Get relies on: 4 bytes of id, 2 of layer, then the comment
    // with its length in front.
    s.WriteInt32(fIdPrvku);
    s.WriteInt16(Vrstva);
    WriteStringToStream(s, KomentarKPrvku);
}

void tObjektQv::Get(tStream& s) {
    const uint16_t verze = LoadedFileVersion();
    // The current layout where the stream shows it in memory: the id, the
    // layer and the comment's length at once; most elements have no comment,
    // whose length ends their part of the record.
    if (verze > 6273) {
        if (const char* b = s.BajtyVPameti(4 + 2 + 4)) {
            // The bytes of the next records into the cache meanwhile: a list
            // read walks them in order, and the first touch of each of them
            // would otherwise wait for memory (a prefetch beyond the bytes
            // there are does nothing).
            for (int k = 0; k < 5; ++k) __builtin_prefetch(b + 1024 + 64 * k, 0, 3);
            // The stream already stands behind these 10 bytes, so an element without a comment is
            // finished here with no further read.
            tBajtyZaznamu r(b);
            fIdPrvku = r.ReadInt32();
            Vrstva = r.ReadInt16();
            if (r.ReadInt32() <= 0) {  // (as the text reader takes a length below 1)
                KomentarKPrvku.clear();
                return;
            }
            // With a comment of length 12, say, the stream stands at byte 10 of the record; going
            // back 4 puts it at byte 6, where the length begins.
            s.Skip(-4);  // back within the bytes shown: the text reader takes its length
            KomentarKPrvku = ReadStringFromStream(s, IsAnsiStringVersion(verze));
            return;
        }
    }
    // The way for older versions and for a stream that cannot show its bytes in memory.
    CtiPevnaPole(s, 4 + 2, [this](auto& r) {
        fIdPrvku = r.ReadInt32();  // straight into the field: the element is in no list yet
        Vrstva = r.ReadInt16();
    });
    // The filler has to be consumed, or everything after it would be read one byte off. Versions
    // 6004 to 6273 have neither the filler nor a comment.
    if (verze <= 6003) s.ReadByte();  // old filler byte, dropped
    if (verze > 6273) KomentarKPrvku = ReadStringFromStream(s, IsAnsiStringVersion(verze));
}

// ---- ids, layers, visibility ----

void tObjektQv::SetIdPrvku(int32_t Value) {
    // The field is changed first, so the parent gets the old number as an argument and finds the
    // new one in the element. An element whose number was 0 is not reported.
    const int32_t old = fIdPrvku;
    fIdPrvku = Value;
    if (old != 0 && fRodic) fRodic->ZmenilCisloPrvku(old, this);
}

void tObjektQv::PrecislujPodle(const tPrecislovaniId& aMapa) {
    // Goes through SetIdPrvku so that the parent hears of the change; a number the map leaves
    // alone causes no report.
    const int32_t nove = NoveId(aMapa, fIdPrvku);
    if (nove != fIdPrvku) SetIdPrvku(nove);
}

void tObjektQv::Assign(const tObjektQv* source) {
    if (!source) return;
    // The id is copied too, and through the setter, so that the parent learns of it. The parent
    // itself is not copied: the element stays in its own list.
    SetIdPrvku(source->fIdPrvku);
    Vrstva = source->Vrstva;
    Sel = source->Sel;
    KomentarKPrvku = source->KomentarKPrvku;
}

void tObjektQv::Inicializace(tProjektZaklad*) {
    // Corrects only a negative layer; the upper bound needs the project and is checked in
    // OpravNeplatnouVrstvu.
    if (Vrstva < 0) Vrstva = 0;
}

tProjektZaklad* tObjektQv::DejProjekt() const {
    // Null for an element in no list, so callers have to check.
    return fRodic ? fRodic->Projekt() : nullptr;
}

void tObjektQv::OpravNeplatnouVrstvu(tProjektZaklad* projekt) {
    // Valid layers run from 0 to the count less one: with 5 layers, 4 stays and 5 becomes 0. The
    // project must not be null.
    if (Vrstva < 0 || Vrstva >= projekt->PocetVrstev()) Vrstva = 0;
}

bool tObjektQv::JeViditelny(tProjektZaklad* Projekt, const tViditelnostVrstev* ViditelnostVrstev) {
    // The order matters: a given set of visible layers decides alone, even over the project;
    // without either, the element is visible. The working layer counts as visible whatever its own
    // switch says. Only then is the layer looked up, after a correction that may change the
    // element.
    if (ViditelnostVrstev) return ViditelnostVrstev->JeViditelna(Vrstva);
    if (!Projekt) return true;
    if (Vrstva == Projekt->PracovniVrstva()) return true;
    OpravNeplatnouVrstvu(Projekt);
    return Projekt->VrstvaViditelna(Vrstva);
}

bool tObjektQv::JeZamceny(tProjektZaklad* projekt) {
    if (!projekt) return false;
    // Asking may change the element: an invalid layer becomes 0 before it is used as an index.
    OpravNeplatnouVrstvu(projekt);
    return projekt->VrstvaZamcena(Vrstva);
}

void tObjektQv::NahradVrstvu(int PuvodniVrstva, int NovaVrstva) {
    if (Vrstva == PuvodniVrstva) Vrstva = int16_t(NovaVrstva);
}

void tObjektQv::Changed(tTypZmeny TypZmeny, double, double) {
    if (TypZmeny == tTypZmeny::chVlozil) {
        const uint16_t kod = WhoAmI(nullptr, nullptr);
        const bool terenni = kod >= kKodBodTerenu && kod <= kKodTrojuhelnikTerenu;
        tProjektZaklad* pr = DejProjekt();
        // An element inserted into a project with fewer layers goes to the working one: with 3
        // layers, an element on layer 3 or above is moved. The terrain kinds, a closed range of
        // codes, keep their number.
        if (!terenni && pr && pr->PocetVrstev() <= Vrstva) Vrstva = int16_t(std::max(0, pr->PracovniVrstva()));
    }
    // Done for each type of change, not just an insertion, since any may have altered what the box
    // was made from.
    VymazBBox2D();
}

// ---- defaults of the interface ----

void tObjektQv::DejCaru(tCaraBgra& aCaraBgra) const {
    aCaraBgra.BarvaBgra = kBarvaKategorie;
    aCaraBgra.TypCary = kTypCaryKategorie;
    aCaraBgra.TypCaryMeritko = 1.0f;
    aCaraBgra.Tloustka = kTloustkaKategorie;
}

void tObjektQv::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    // The size itself is not touched here; a class that has one must do that itself. A coefficient
    // of 0 or less is ignored.
    if (aZmenitIPolohu && aKoeficient > 0) Move(GetX() * aKoeficient, GetY() * aKoeficient);
}

void tObjektQv::DejPopisStrany(int, int, tMemoryStream& Strana, double, double, bool) {
    // Emptied so that the caller does not take an earlier page in the same stream for this
    // element's.
    Strana.Clear();
}

int tObjektQv::DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) {
    // The answer for an element without plants: the outputs are set as well, so the caller's old
    // values do not survive.
    Rostlina = nullptr;
    Pocet = 0;
    return -1;
}

int tObjektQv::DejRostlinu() {
    tRostlinaObj* r = nullptr;
    int n = 0;
    return DejRostlinu(r, n);
}

void tObjektQv::DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) {
    // The zero volume is what makes InformaceOMulci return an empty text for elements without
    // mulch.
    Material.clear();
    Plocha = 0;
    Objem = 0;
}

void tObjektQv::Zkontroluj(tProjektZaklad*, tPrvky*, bool& PuvodneChyba, bool& Chyba) {
    PuvodneChyba = false;
    Chyba = false;
}

QString tObjektQv::DejNazevProEsri() const {
    return ElementKindDisplayName(int16_t(WhoAmI(nullptr, nullptr)));
}

bool tObjektQv::VyhovujeHledani(const tNajitTextData& aHledani) {
    bool r = false;
    if (aHledani.HledatKomentare) r = aHledani.VyhovujeHledani(KomentarKPrvku);
    // The purchase specification is asked for only when the comment has not matched already. With
    // both switches off nothing matches.
    if (aHledani.HledatNakupniSpecifikace && !r) r = aHledani.VyhovujeHledani(DejNakupniSpecifikaci());
    return r;
}

QString tObjektQv::InformaceOMulci() {
    QString material;
    double plocha = 0, objem = 0;
    DejVlastnostiMulce(material, plocha, objem);
    // Written as a negation so that a NaN volume ends here too.
    if (!(objem > 0)) return {};
    const QLocale loc;
    QString r = QStringLiteral("mulčování");
    if (!material.isEmpty()) r += QStringLiteral(" (") + material + QStringLiteral(")");
    // Here arg fills only this literal, so a percent sign in the material's name is left alone.
    // With an area of 12.5 and a volume of 1.25, a Czech locale gives "plocha 12,50 m2, objem
    // 1,250 m3".
    r += QStringLiteral(": ") + QStringLiteral("plocha %1 m2, objem %2 m3")
                                     .arg(loc.toString(plocha, 'f', 2), loc.toString(objem, 'f', 3));
    return r;
}

// ---- point chains ----

tBod tObjektQv::DejAbsSouradnice(double BodX, double BodY) const {
    // Rotation comes first, about the element's own origin, and the shift after it; the other way
    // round the element would swing about the origin of the plan.
    RotatePoint(BodX, BodY, GetU());
    return {BodX + GetX(), BodY + GetY()};
}

tBod tObjektQv::DejAbsSouradnice(const tBod& Bod) const {
    return DejAbsSouradnice(Bod.xx, Bod.yy);
}

tBod tObjektQv::DejAbsBodCary(int16_t Cara, int32_t Poradi) const {
    const tVrchol v = DejBodCary(Cara, Poradi).v;
    return DejAbsSouradnice(v.xx, v.yy);
}

// Points in the element's own coordinates, neither turned nor shifted. Cil must have room for
// PocetBodu points.
void tObjektQv::DejBodyCaryD(int16_t Cara, int32_t PrvniBod, int32_t PocetBodu, tBod* Cil) const {
    for (int32_t i = 0; i < PocetBodu; ++i) {
        const tVrchol v = DejBodCary(Cara, PrvniBod + i).v;
        Cil[i] = {v.xx, v.yy};
    }
}

void tObjektQv::DejBodyCaryF(int16_t Cara, int32_t PrvniBod, int32_t PocetBodu, tBodFlt* Cil) const {
    for (int32_t i = 0; i < PocetBodu; ++i) {
        const tVrchol v = DejBodCary(Cara, PrvniBod + i).v;
        Cil[i] = {float(v.xx), float(v.yy)};
    }
}

void tObjektQv::DejAbsBodyCaryF(int16_t Cara, int32_t PrvniBod, int32_t PocetBodu, tBodFlt* Cil) const {
    if (PocetBodu < 1) return;
    // Fetches the whole run, then turns and shifts it in place, asking for the angle and position
    // once instead of for each point as DejAbsBodCary does. The result is in floats: near 1000000
    // neighbouring values lie 0.0625 apart.
    DejBodyCaryF(Cara, PrvniBod, PocetBodu, Cil);
    const double u = GetU();
    const float X = float(GetX()), Y = float(GetY());
    // Without a rotation a plain shift is enough.
    if (std::fabs(u) <= 1e-12) {
        for (int32_t i = 0; i < PocetBodu; ++i) {
            Cil[i].xx += X;
            Cil[i].yy += Y;
        }
        return;
    }
    const float c = float(std::cos(u)), s = float(std::sin(u));
    for (int32_t i = 0; i < PocetBodu; ++i) {
        // Both inputs are copied first, since each output needs both. The point (1, 0) turned by a
        // quarter (c = 0, s = 1) in an element at (10, 20) comes out at (10, 21).
        const float x = Cil[i].xx, y = Cil[i].yy;
        Cil[i] = {c * x - s * y + X, s * x + c * y + Y};
    }
}

namespace {

constexpr int kZrcadlenaCara = 0x4000 | 0x1000;

double ZrcadlenyUhel(double u) {
    // An angle from 0 up to 2π stays in that range: a quarter turn becomes three quarters, and 0
    // gives 2π, which the next line brings back to 0.
    double r = 2 * M_PI - u;
    if (r >= 2 * M_PI) r -= 2 * M_PI;
    return r;
}

}  // namespace

void tObjektQv::Preklop(bool aSvisle, double aStred) {
    // Such an element is left entirely as it is, position included.
    if (Param() & tParam::NezrcadlitPrvek) return;
    for (int16_t c = 0; c < DejPocetCar(); ++c) {
        // Both bits of the mask must be set; a line with just one of them keeps its vertices.
        if ((DejTypCary(c) & kZrcadlenaCara) != kZrcadlenaCara) continue;
        for (int32_t i = 0; i < DejPocetBodu(c); ++i) {
            tVrchol v = DejBodCary(c, i).v;
            if (aSvisle)
                v.yy = -v.yy;
            else
                v.xx = -v.xx;
            ZmenBodCary(c, i, {}, v);
        }
    }
    // The position is reflected about the axis: with the axis at 10, 3 becomes 17.
    if (aSvisle)
        SetY(2 * aStred - GetY());
    else
        SetX(2 * aStred - GetX());
    // Mirroring a turned shape equals turning the mirrored shape the opposite way. Hence the
    // vertices are flipped in the element's own coordinates and the angle is negated, for either
    // axis.
    SetU(ZrcadlenyUhel(GetU()));
}

void tObjektQv::PreklopPrvekSvisle(double, double aStredY) {
    Preklop(true, aStredY);
}

void tObjektQv::PreklopPrvekVodorovne(double aStredX, double) {
    Preklop(false, aStredX);
}

double tObjektQv::HOWFARBOD(int cara, int bod, double ax, double ay) {
    const tBod b = DejAbsBodCary(int16_t(cara), bod);
    const double dx = b.xx - ax, dy = b.yy - ay;
    // The square of the distance, which is enough for comparing and spares the root.
    return dx * dx + dy * dy;
}

double tObjektQv::HOWFARSUB(double ax, double ay, int16_t& vCara, int32_t& vBod, bool JenEditovatelne) {
    // A vCara of -1 tells the caller that no vertex was found; vBod is then left as it was.
    vCara = -1;
    const int16_t n = DejPocetCar();
    if (!(Param() & tParam::EditovatelneVrcholy) || n <= 0) return 1e20;
    double best = 1e20;
    for (int16_t c = 0; c < n; ++c) {
        if (JenEditovatelne && !(DejTypCary(c) & tTypCaryBit::Editovatelna)) continue;
        const int32_t m = DejPocetBodu(c);
        for (int32_t i = 0; i < m; ++i) {
            const double d = HOWFARBOD(c, i, ax, ay);
            // The strict comparison keeps the first of equally near vertices, and an exact hit
            // ends the search.
            if (d < best) {
                vCara = c;
                vBod = i;
                if (d == 0) return d;
                best = d;
            }
        }
    }
    return best;
}

double tObjektQv::HowFarCary(double, double, int16_t& vCara, int32_t&, int16_t, bool) {
    vCara = -1;
    // Farther than the 1e20 that HOWFARSUB gives for no vertex.
    return 1e40;
}

double tObjektQv::DolniMezVzdalenostiSqr(const tObalka& o, double ax, double ay) {
    // Zero when the point lies between the sides in that direction, so a point inside the box has
    // distance 0.
    const double dx = std::max({o.x1 - ax, 0.0, ax - o.x2});
    const double dy = std::max({o.y1 - ay, 0.0, ay - o.y2});
    const double velikost = std::fabs(ax) + std::fabs(ay) + std::fabs(o.x1) + std::fabs(o.y1) + std::fabs(o.x2) +
                            std::fabs(o.y2);
    // Made a little shorter so that rounding cannot lift the bound above the true distance. For a
    // box from 0 to 10 both ways and the point (13, 14), the distance 5 becomes about 4.999995 and
    // the result stays just below 25.
    const double d = std::sqrt(dx * dx + dy * dy) * (1 - 1e-6) - 1e-9 * velikost;
    // Near the box the allowance may exceed the distance; squaring that negative number would give
    // a false positive bound.
    return d > 0 ? d * d : 0;
}

void tObjektQv::PripravObalku() {
    Obalka.NastavPrazdnouObalku(GetX(), GetY());
}

void tObjektQv::PripravObalkuZBodu() {
    // Only enlarges the envelope and does not reset it, so PripravObalku has to come first.
    for (int16_t c = 0; c < DejPocetCar(); ++c)
        for (int32_t i = 0; i < DejPocetBodu(c); ++i) {
            const tBod b = DejAbsBodCary(c, i);
            Obalka.ZvetsiOBod(b.xx, b.yy);
        }
}

namespace {

/// Adds the points of the element's lines to aRamec (set by the first point
/// when aPrvni); false when there was no point.
bool PridejBodyCar(const tObjektQv& aPrvek, tBoundingBox& aRamec, bool aPrvni) {
    // Points are taken in pieces, which bounds the buffers for long lines: 5000 points go as 2048,
    // 2048 and 904.
    constexpr int32_t kKus = 2048;
    std::vector<tBodFlt> body;
    std::vector<tSinglePoint> kus;
    bool prvni = aPrvni, neco = false;
    for (int16_t c = 0, n = aPrvek.DejPocetCar(); c < n; ++c) {
        const int32_t m = aPrvek.DejPocetBodu(c);
        for (int32_t od = 0; od < m; od += kKus) {
            const int32_t pocet = std::min(kKus, m - od);
            // The buffers only grow and are reused by later lines; what lies beyond pocet is old,
            // which is why the count is passed along.
            if (int32_t(body.size()) < pocet) {
                body.resize(size_t(pocet));
                kus.resize(size_t(pocet));
            }
            aPrvek.DejAbsBodyCaryF(c, od, pocet, body.data());
            for (int32_t i = 0; i < pocet; ++i) kus[size_t(i)] = {body[size_t(i)].xx, body[size_t(i)].yy};
            // Only the first piece replaces the box; the later ones, of other lines too, extend
            // it.
            if (prvni) {
                aRamec.SetPoints2F(kus.data(), pocet);
                prvni = false;
            } else {
                aRamec.AddPoints2F(kus.data(), pocet);
            }
            neco = true;
        }
    }
    return neco;
}

}  // namespace

void tObjektQv::PripravBBoxZCar2D(bool aResetovatBBox) {
    if (DejPocetCar() <= 0) {
        // When the caller is adding to a box it has begun, an element without lines leaves both
        // the box and its state alone.
        if (aResetovatBBox) BBox2DState = tBoundingBoxState::bbsUnableToCompute;
        return;
    }
    PridejBodyCar(*this, BBox2D, aResetovatBBox);
    BBox2DState = tBoundingBoxState::bbsReady;
}

// Leaves the element's own box and state untouched; without a point aRamec stays as it was.
bool tObjektQv::BBoxZCar2D(tBoundingBox& aRamec) const { return PridejBodyCar(*this, aRamec, true); }

void tObjektQv::VymazBBox2D() {
    BBox2DState = tBoundingBoxState::bbsNull;
    // The parent is told even when the box was void already.
    if (fRodic) fRodic->ZmenilBBoxPrvku(this);
}

namespace {

/// The rectangle of what aKresli draws for the project onto the measuring
/// target; false when it draws nothing or fails, or when the target is
/// measuring already (an element drawn while another is being measured, a
/// part of its owner, is not measured).
bool ZmerNaPlatne(tPlatnoRozsahu& aMereni, bool& aMeri, tProjektZaklad* aProjekt,
                  const std::function<void(tPlatno&)>& aKresli, tBoundingBox& aRamec) {
    if (aMeri) return false;
    aMeri = true;
    tPlatno& k = aMereni.Kde;
    k.Projekt = aProjekt;
    // The target is shared by successive measurements, so the extent of the last one has to go
    // first.
    aMereni.Canvas.Reset();
    bool ok = true;
    // A failure must not leave this function: aMeri would stay set and each later measurement on
    // this target would be refused.
    try {
        aKresli(k);
    } catch (...) {
        ok = false;
    }
    k.ChybyPriVykreslovani.clear();
    // The target outlives the project, so no pointer to it is kept.
    k.Projekt = nullptr;
    aMeri = false;
    // On failure aRamec is left unchanged.
    if (!ok || !aMereni.Canvas.NecoNakreslil()) return false;
    aRamec = aMereni.Canvas.Rozsah();
    return true;
}

}  // namespace

void tObjektQv::PripravBBoxZKresleni() {
    // One measuring target for the program (main thread only).
    static tPlatnoRozsahu* mereni = new tPlatnoRozsahu;
    static bool meri = false;
    BBox2DState = tBoundingBoxState::bbsUnableToCompute;  // also while it draws
    // Drawn at its own position with no additional angle, so the box is in the coordinates of the
    // plan.
    if (ZmerNaPlatne(*mereni, meri, DejProjekt(), [this](tPlatno& k) { Zobraz(k, GetX(), GetY(), 0); }, BBox2D))
        BBox2DState = tBoundingBoxState::bbsReady;
}

bool tObjektQv::ZmerHrube(const std::function<void(tPlatno&)>& aKresli, tBoundingBox& aRamec) {
    // A target of its own: one element's rough box may be asked while
    // another's box is measured. The main thread keeps one for the program;
    // a worker of the spatial index has its own, gone with the worker (it
    // estimates texts only: MeriTextyNaTomtoVlakne).
    if (MeriTextyNaTomtoVlakne()) {
        static tPlatnoRozsahu* mereni = new tPlatnoRozsahu(true);
        // Each target has its own flag, so only a nested use of the same one is refused.
        static bool meri = false;
        return ZmerNaPlatne(*mereni, meri, DejProjekt(), aKresli, aRamec);
    }
    thread_local std::unique_ptr<tPlatnoRozsahu> mereniVlakna;
    thread_local bool meriVlakno = false;
    if (!mereniVlakna) mereniVlakna = std::make_unique<tPlatnoRozsahu>(true);
    return ZmerNaPlatne(*mereniVlakna, meriVlakno, DejProjekt(), aKresli, aRamec);
}

bool tObjektQv::HrubyBBoxZKresleni(tBoundingBox& aRamec) {
    // Unlike PripravBBoxZKresleni, this writes only to aRamec; the stored box and its state do not
    // change.
    return ZmerHrube([this](tPlatno& k) { Zobraz(k, GetX(), GetY(), 0); }, aRamec);
}

// ---- vertex markers ----

void tObjektQv::ZobrazBodCary(tPlatno& Kde, int16_t Cara, int32_t Bod, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const tVrchol v = DejBodCary(Cara, Bod).v;
    double x = v.xx, y = v.yy;
    // The marker goes where ax, ay and au put the element, which need not be its stored position.
    RotatePoint(x, y, GetU() + au);
    const double cx = ax + x, cy = ay + y;

    // The target's dpi is the window's when it draws a window.
    const double s = Kde.MatOkno ? Kde.dpiX / 96.0 : 1.0;
    cv->XXPen.SetWidth(float(s));
    cv->Brush.SetStyle(tUniBrush::bsClear);

    tProjektZaklad* pr = Kde.Projekt;
    // The active vertex is kept in the project, where AktivujBod sets it.
    const bool aktivni = pr && pr->BodPrvek == this && pr->BodCara == Cara && pr->BodBod == Bod;
    cv->XXPen.SetColor(aktivni ? Kde.VybranyBod : (v.zp != 0 ? Kde.Body1 : Kde.Body));

    const double r = Kde.ZakladniVelikostSymbolu;
    auto kruh = [&](double q) { cv->Ellipse(cx - q, cy - q, cx + q, cy + q); };
    auto ctverec = [&](double q) { cv->Rectangle(cx - q, cy - q, cx + q, cy + q); };
    // The shape follows the vertex's zp: a circle for 0, a square for 1, a small square for 2. The
    // first vertex of a line gets a second, inner shape, except with 2. Kinds 2 and above return
    // here and so get no lengths.
    switch (v.zp) {
        case 0:
            kruh(r);
            if (Bod == 0) kruh(0.6 * r);
            break;
        case 1:
            ctverec(0.8 * r);
            if (Bod == 0) ctverec(0.4 * r);
            break;
        case 2:
            ctverec(0.4 * r);
            return;
        default:
            return;
    }

    // The lengths belong to the active vertex only. Being active implies a project, so pr is not
    // null in the tests after the first.
    if (!aktivni || !pr->DelkyPriNavrhu() || (DejTypCary(Cara) & tTypCaryBit::BezDelekUseku)) return;
    const tBod A = DejAbsBodCary(Cara, Bod);
    const int32_t n = DejPocetBodu(Cara);
    // With two points the previous and the next neighbour would be the same one, and its length
    // would be shown twice.
    const bool uzavrena = (DejTypCary(Cara) & tTypCaryBit::Uzavrena) && n > 2;
    // For vertex 0 of 5, a closed line gives the neighbours 4 and 1, an open one -1 (none) and 1.
    const int32_t predchozi = Bod > 0 ? Bod - 1 : (uzavrena ? n - 1 : -1);
    const int32_t dalsi = Bod + 1 < n ? Bod + 1 : (uzavrena ? 0 : -1);
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const int32_t soused : {predchozi, dalsi}) {
        if (soused < 0) continue;
        const tBod B = DejAbsBodCary(Cara, soused);
        const double d = std::hypot(B.xx - A.xx, B.yy - A.yy);
        // Neighbours at the same place have no length to show, and d is a divisor below.
        if (!(d > 0)) continue;
        const double t = Kde.TransPrj(40) * s, h = Kde.TransPrj(2) * s;
        // The cross lies a fixed distance from the vertex towards the neighbour: with t = 2 and d
        // = 10 that is a fifth of the way. For a tiny d the middle is taken, as the quotient would
        // grow huge.
        const double f = d <= 1e-6 ? 0.5 : t / d;
        const tBod P = InterpolatePoint(A, B, f);
        cv->XXPen.SetColor(Kde.VybranyBod);
        cv->Line(P.xx - h, P.yy, P.xx + h, P.yy);
        cv->Line(P.xx, P.yy + h, P.xx, P.yy - h);
        const double sx = B.xx - A.xx >= 0 ? 1 : -1, sy = B.yy - A.yy >= 0 ? 1 : -1;
        tUniTextLayoutParams p;
        // The anchor moves towards the neighbour across but away from it vertically, which keeps
        // the label off the segment.
        p.x = P.xx + sx * h / 2;
        p.y = P.yy - sy * h / 2;
        p.HorizontalAlignment = sx > 0 ? 0 : 2;
        p.VerticalAlignment = sy > 0 ? 0 : 1;
        p.FontFamily = QStringLiteral("Arial");
        p.FontSize = Kde.TransPrj(16) * s;
        p.Text = QStringLiteral(" ") + loc.toString(d, 'f', 3) + QStringLiteral(" ");
        p.LineSpacing = 1;
        // Without a layout the cross stays and the text is left out.
        if (auto layout = cv->CreateTextLayout(p)) {
            layout->Zobraz(Kde.Pozadi, true, 0, false, 0.5f);
            cv->DrawTextLayout(*layout, Kde.VybranyBod, 1);
        }
    }
}

void tObjektQv::AktivujBod(int16_t Cara, int32_t Bod, tOkno* AktOkno, bool ak) {
    // An invalid line or vertex is ignored, for switching off as well.
    if (Cara < 0 || Cara >= DejPocetCar() || Bod < 0 || Bod >= DejPocetBodu(Cara)) return;
    tProjektZaklad* pr = SluzbyPrvku().ProjektOkna(AktOkno);
    if (!pr) return;
    const bool aktivni = pr->BodPrvek == this && pr->BodCara == Cara && pr->BodBod == Bod;
    if (ak == aktivni) return;
    if (ak) {
        // At most one vertex is active in a project, so the old one is switched off by its own
        // element first. Should that call stop early because its vertex no longer exists, the
        // assignments below replace it all the same.
        if (pr->BodPrvek) pr->BodPrvek->AktivujBod(pr->BodCara, pr->BodBod, AktOkno, false);
        pr->BodPrvek = this;
        pr->BodCara = Cara;
        pr->BodBod = Bod;
    } else {
        // The line and vertex numbers stay behind, so they mean something only while BodPrvek is
        // set; the tests here compare it first.
        pr->BodPrvek = nullptr;
    }
}
