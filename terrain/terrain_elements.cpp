/*
 * Holds the data of a terrain network, whose points, edges and triangles refer to each other by id
 * in files and partly by pointer in memory. Get reads the ids, Inicializace then looks up the
 * pointers and sorts each point's edges, and the destructors clear pointers to the dying element
 * while it still has an owner list. A point keeps its edge ids in order of angle, which the
 * closing of triangles walks, and the triangles registered with it. Edges find their neighbour
 * triangles through that register and enter themselves there. Triangles cache their plane and
 * normal, so a moved vertex calls for a reset before heights or normals are read again.
 */
#include "terrain/terrain_elements.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_errors.h"
#include "core/stream_primitives.h"
#include "document/drawing_settings.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "document/project.h"
#include "terrain/terrain_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

/// The number of a Double in the program's fixed "%f" form.
QString Cislo6(double v) { return FormatCisla(QString::fromUtf8("%.6f"), {v}); }

}  // namespace

// The crossing must lie strictly inside both edges, so edges that merely meet at a shared point do
// not count as crossing. The margin is a fraction of each length: on an edge 100 m long, a
// crossing within 0.1 mm of either end is ignored.
bool UseckyTerenuSeProtinaji(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                             double by2) {
    double x = 0, y = 0, t1 = 0, t2 = 0;
    if (!IntersectSegments(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y, &t1, &t2, true)) return false;
    return t1 >= 1e-6 && t1 <= 0.999999 && t2 >= 1e-6 && t2 <= 0.999999;
}

// ---- the common base ----

tPrvekTerenu::tPrvekTerenu(tProjektZaklad* pr) : tObjektQv(pr) { Vrstva = 0; }

void tPrvekTerenu::Get(tStream& s) { tObjektQv::Get(s); }

bool tPrvekTerenu::JeVlozeniPovoleno(tTypOkna aTypOkna) const { return aTypOkna == tTypOkna::toTeren; }

// Old files number the elements in 16 bits. Points keep the number as it is, while edges add 10000
// and triangles 20000 in their own overrides, which keeps the kinds apart in the one id space of
// the list.
void tPrvekTerenu::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    SetIdPrvku(s.ReadInt16());
    Vrstva = 0;
}

// Null while the element has no owner list, so callers test the result before use.
tTeren* tPrvekTerenu::DejTeren() const { return Rodic() ? Rodic()->Teren() : nullptr; }

// ---- points ----

// The destructors below keep the references among live elements true. A
// terrain that frees its whole list first takes every element out of it
// (no owner list), and then they touch nothing.

tBodTerenu::~tBodTerenu() {
    tPrvky* r = Rodic();
    if (!r) return;
    for (tTrojuhelnikTerenu* t : Trojuhelniky)
        for (auto& b : t->Bodyp)
            if (b == this) b = nullptr;
    // The edges are reached through the ids in SeznamHran. Only the pointers are cleared: the
    // edges and triangles keep the point's id, so a later look-up can find a point that returns
    // under the same id.
    for (int32_t id : SeznamHran)
        if (auto* u = JakoUseckuTerenu(r->NajdiPrvek(id))) {
            if (u->Bod1 == this) u->Bod1 = nullptr;
            if (u->Bod2 == this) u->Bod2 = nullptr;
        }
}

// The order of the fields is the file format and must match Get. All fields are written each time;
// the version tests are needed on reading alone.
void tBodTerenu::Put(tStream& s) const {
    tObjektQv::Put(s);
    s.WriteInt32(CisloBodu);
    s.WriteDouble(X);
    s.WriteDouble(Y);
    s.WriteDouble(Z);
    s.WriteBool(Pomocny);
    s.WriteInt32(int32_t(SeznamHran.size()));
    for (int32_t id : SeznamHran) s.WriteInt32(id);
    WriteStringToStream(s, Poznamka);
}

void tBodTerenu::Get(tStream& s) {
    tPrvekTerenu::Get(s);
    const uint16_t V = LoadedFileVersion();
    // Fields that older files lack are read only above a given version. Reading one from an older
    // file would take the bytes of the next field and shift everything after it.
    if (V > 6142) CisloBodu = s.ReadInt32();
    // a point off every plan (its height too) is a damaged record
    X = CheckedCoordinate(s.ReadDouble());
    Y = CheckedCoordinate(s.ReadDouble());
    Z = CheckedCoordinate(s.ReadDouble());
    Pomocny = s.ReadBool();
    const int32_t n = s.ReadCount(4);
    SeznamHran.resize(size_t(n));
    for (int32_t& id : SeznamHran) id = s.ReadInt32();
    if (V > 4502) Poznamka = ReadStringFromStream(s, IsAnsiStringVersion(V));
}

// The stored edge order is not relied on; the list is sorted anew from the coordinates.
void tBodTerenu::Inicializace(tProjektZaklad* pr) {
    tObjektQv::Inicializace(pr);
    SeradHrany();
}

// SeznamHran and Trojuhelniky are not copied here: they describe the place of the source in its
// network, not its own values.
void tBodTerenu::Assign(const tObjektQv* source) {
    tObjektQv::Assign(source);
    if (auto* b = dynamic_cast<const tBodTerenu*>(source)) {
        CisloBodu = b->CisloBodu;
        X = b->X;
        Y = b->Y;
        Z = b->Z;
        Pomocny = b->Pomocny;
        Poznamka = b->Poznamka;
    }
}

bool tBodTerenu::JeViditelny(tProjektZaklad*, const tViditelnostVrstev*) {
    tTeren* t = DejTeren();
    return t && t->Zobrazit2D.ZobrazitBody;
}

// The squared distance, without a root. The edges' HowFar is squared too, so the two can be
// compared directly.
double tBodTerenu::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

// Sets the coordinates and nothing else. Edge order, triangles and cached planes are brought up to
// date by Changed with chPresun, which has to follow.
void tBodTerenu::Move(double KamX, double KamY) {
    X = KamX;
    Y = KamY;
}

uint16_t tBodTerenu::WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const {
    if (info) {
        info->Kat = 13;
        info->KKat = 50;
        info->Info1 = QStringLiteral("Výška %1").arg(Cislo6(Z));
        tProjektZaklad* p = pr ? pr : DejProjekt();
        // The height above sea level is added only when the drawing gives one for its zero: with Z
        // = 2.5 and a zero at 200, the second height is 202.5.
        if (auto* prj = dynamic_cast<tProjekt*>(p); prj && prj->Vykres.NadmorskaVyskaNuly != 0)
            info->Info1 += QStringLiteral("  (%1 m n. m.)").arg(Cislo6(Z + prj->Vykres.NadmorskaVyskaNuly));
        // A point number of 0 means the point has none, and the text is left out.
        info->Info2 = CisloBodu != 0 ? QStringLiteral("Číslo bodu: %1").arg(CisloBodu) : QString();
        if (!Poznamka.isEmpty()) {
            if (!info->Info2.isEmpty()) info->Info2 += QStringLiteral(", ");
            info->Info2 += Poznamka;
        }
    }
    return kKodBodTerenu;
}

void tBodTerenu::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekTerenu::ImportZeStareVerze_Get(s, ii);
    X = ii.Souradnice(s.ReadInt16());
    // The vertical axis of the old format runs the other way, hence the changed sign.
    Y = -ii.Souradnice(s.ReadInt16());
    Z = ii.Souradnice(s.ReadInt16());
    Pomocny = s.ReadBool();
    const int n = s.ReadInt16();
    // The count is checked before the list is resized, so a damaged one cannot ask for a huge
    // allocation. Each id takes two bytes: a count of 300 needs at least 600 bytes left in the
    // stream.
    if (n < 0 || int64_t(n) * 2 > s.Size() - s.Position()) throw tStreamError(ReadBeyondEndMessage());
    SeznamHran.resize(size_t(n));
    // The same 10000 that the import of edges adds to their ids; the two must stay equal or the
    // list would point at nothing.
    for (int32_t& id : SeznamHran) id = s.ReadInt16() + 10000;
}

// Drops the ids whose edge is gone, does not end at this point, or has no valid point at its other
// end. The index stays put after an erase, since the next id has moved into its place. The point
// itself is never marked for removal.
void tBodTerenu::Oprav(bool& Opravil, bool& Odstranil) {
    tPrvky* r = Rodic();
    if (!r) return;
    for (size_t i = 0; i < SeznamHran.size();) {
        auto* u = JakoUseckuTerenu(r->NajdiPrvek(SeznamHran[i]));
        const int32_t druhy = u ? u->DejDruhyBod(IdPrvku()) : -1;
        if (!u || druhy < 0 || !JakoBodTerenu(r->NajdiPrvek(druhy))) {
            SeznamHran.erase(SeznamHran.begin() + std::ptrdiff_t(i));
            Opravil = true;
        } else
            ++i;
    }
}

// Sorts the edges by falling angle, which is clockwise, so that the following entry is the next
// edge clockwise. TerUzavren depends on this order and finds wrong faces or none when it is stale,
// so it must be renewed whenever this point or a neighbour moves.
void tBodTerenu::SeradHrany() {
    tPrvky* r = Rodic();
    if (SeznamHran.size() < 2 || !r) return;
    std::vector<std::pair<double, int32_t>> klice;
    klice.reserve(SeznamHran.size());
    for (int32_t id : SeznamHran) {
        double uhel = 0;
        if (auto* u = JakoUseckuTerenu(r->NajdiPrvek(id))) {
            tBodTerenu* b = u->DejDruhyBodp(IdPrvku());
            // While a project is being initialised the edge may not have looked up its ends yet,
            // so the other point is then sought by id.
            if (!b) b = JakoBodTerenu(r->NajdiPrvek(u->DejDruhyBod(IdPrvku())));
            if (b) uhel = VectorAngle(b->X - X, b->Y - Y);
        }
        // An edge that cannot be resolved keeps angle 0 and stays in the list, so sorting loses no
        // id.
        klice.emplace_back(uhel, id);
    }
    // A stable sort keeps edges of equal angle in their former order, so repeated sorting does not
    // shuffle them.
    std::stable_sort(klice.begin(), klice.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < klice.size(); ++i) SeznamHran[i] = klice[i].second;
}

void tBodTerenu::PridejUseckuDoSeznamu(int32_t aId, bool aSeradit) {
    SeznamHran.push_back(aId);
    if (aSeradit) SeradHrany();
}

int32_t tBodTerenu::DEJIDUSECKY(int32_t aIdBodu) const {
    tPrvky* r = Rodic();
    if (!r) return -1;
    for (int32_t id : SeznamHran)
        if (auto* u = JakoUseckuTerenu(r->NajdiPrvek(id)); u && u->JsemToJa(IdPrvku(), aIdBodu)) return id;
    return -1;
}

// A negative id gives -1 at once, so the -1 of a failed DEJIDUSECKY can be passed straight in and
// on to DEJIDUSECKYVLEVO.
int32_t tBodTerenu::DEJINDEXUSECKY(int32_t aIdUsecky) const {
    if (aIdUsecky < 0) return -1;
    auto it = std::find(SeznamHran.begin(), SeznamHran.end(), aIdUsecky);
    return it == SeznamHran.end() ? -1 : int32_t(it - SeznamHran.begin());
}

// The next edge clockwise, wrapping at the end: in a list of three, position 2 gives (2 + 1) % 3 =
// 0. For p = (0, 0), q = (1, 0) and c = (0.5, 1), the edge at q towards p has angle 180° and the
// next one, towards c, about 117°, which closes the face left of p -> q. A lone edge has no
// neighbour and gives -1.
int32_t tBodTerenu::DEJIDUSECKYVLEVO(int32_t aPozice) const {
    if (SeznamHran.size() < 2 || aPozice < 0) return -1;
    return SeznamHran[size_t(aPozice + 1) % SeznamHran.size()];
}

// Starts from a right angle, so edges 90° or more away from the direction to (px, py) are not
// taken. With no edge nearer than that, the result is pi / 2 and aIdUsecky is -1; of equal angles
// the first in the list wins.
double tBodTerenu::DejUhelNejblizsiUsecky(double px, double py, int32_t aIgnorovat, int32_t& aIdUsecky) const {
    double nejmensi = kPi / 2;
    aIdUsecky = -1;
    tPrvky* r = Rodic();
    if (!r) return nejmensi;
    for (int32_t id : SeznamHran) {
        if (id == aIgnorovat) continue;
        auto* u = JakoUseckuTerenu(r->NajdiPrvek(id));
        if (!u) continue;
        const tBodTerenu* b = u->DejDruhyBodp(IdPrvku());
        if (!b) continue;
        const double uhel = AngleBetweenVectors(px - X, py - Y, b->X - X, b->Y - Y);
        if (uhel < nejmensi) {
            nejmensi = uhel;
            aIdUsecky = id;
        }
    }
    return nejmensi;
}

// ---- the edges of a triangle ----

int tUseckyTrojuhelnika::PridejUsecku(tUseckaTerenu* u) {
    if (IndexUsecky(u) >= 0) return -1;
    for (int i = 0; i < 3; ++i)
        if (!fItems[size_t(i)]) {
            fItems[size_t(i)] = u;
            return i;
        }
    return -1;
}

// Leaves a hole instead of closing up, so the other edges keep their indices. Every loop over
// fItems that uses an edge must therefore test for null.
void tUseckyTrojuhelnika::OdstranUsecku(tUseckaTerenu* u) {
    for (auto& i : fItems)
        if (i == u) i = nullptr;
}

int tUseckyTrojuhelnika::IndexUsecky(const tUseckaTerenu* u) const {
    for (int i = 0; i < 3; ++i)
        if (fItems[size_t(i)] == u) return i;
    return -1;
}

int tUseckyTrojuhelnika::Count() const {
    return int(std::count_if(fItems.begin(), fItems.end(), [](auto* u) { return u != nullptr; }));
}

int tUseckyTrojuhelnika::DejIndexUseckyProBody(int32_t p, int32_t q) const {
    for (int i = 0; i < 3; ++i)
        if (fItems[size_t(i)] && fItems[size_t(i)]->JsemToJa(p, q)) return i;
    return -1;
}

tUseckaTerenu* tUseckyTrojuhelnika::DejUseckuProBody(int32_t p, int32_t q) const {
    return GetItem(DejIndexUseckyProBody(p, q));
}

// The other side of the triangle at vertex p, seen from side p-q: in a triangle of points 1, 2, 3,
// the call (1, 2) finds the edge 1-3. Gives -1 when that edge has not been entered.
int tUseckyTrojuhelnika::DejIndexDruheUseckyZBodu(int32_t p, int32_t q) const {
    for (int i = 0; i < 3; ++i)
        if (auto* u = fItems[size_t(i)]; u && u->ObsahujeBod(p) && !u->JsemToJa(p, q)) return i;
    return -1;
}

tUseckaTerenu* tUseckyTrojuhelnika::DejDruhouUseckuZBodu(int32_t p, int32_t q) const {
    return GetItem(DejIndexDruheUseckyZBodu(p, q));
}

bool tUseckyTrojuhelnika::Vyhladit() const {
    return std::any_of(fItems.begin(), fItems.end(), [](auto* u) { return u && u->Vyhladit; });
}

// ---- edges ----

tUseckaTerenu::~tUseckaTerenu() {
    tPrvky* r = Rodic();
    if (!r) return;
    // The ends are looked up by id instead of through Bod1 and Bod2, so only points still in the
    // list are touched.
    for (int32_t id : {b1, b2})
        if (auto* b = JakoBodTerenu(r->NajdiPrvek(id)))
            for (tTrojuhelnikTerenu* t : b->Trojuhelniky) t->UseckyTrojuhelnika().OdstranUsecku(this);
}

void tUseckaTerenu::Put(tStream& s) const {
    tObjektQv::Put(s);
    s.WriteInt32(b1);
    s.WriteInt32(b2);
    s.WriteByte(Sousedi);
    s.WriteBool(Vyhladit);
}

void tUseckaTerenu::Get(tStream& s) {
    tPrvekTerenu::Get(s);
    b1 = s.ReadInt32();
    b2 = s.ReadInt32();
    Sousedi = s.ReadByte();
    if (LoadedFileVersion() > 4630) Vyhladit = s.ReadBool();
}

// Refreshes the pointers from the ids, with null for a point that is missing. Unlike the
// triangles' look-up it does not register the edge at its points; SeznamHran is kept separately.
void tUseckaTerenu::DohledejBody() {
    tPrvky* r = Rodic();
    Bod1 = r ? JakoBodTerenu(r->NajdiPrvek(b1)) : nullptr;
    Bod2 = r ? JakoBodTerenu(r->NajdiPrvek(b2)) : nullptr;
}

void tUseckaTerenu::Inicializace(tProjektZaklad* pr) {
    tObjektQv::Inicializace(pr);
    DohledejBody();
}

// Copies the ids but not Bod1 and Bod2, so DohledejBody has to run before the geometry of the copy
// is used.
void tUseckaTerenu::Assign(const tObjektQv* source) {
    tObjektQv::Assign(source);
    if (auto* u = dynamic_cast<const tUseckaTerenu*>(source)) {
        b1 = u->b1;
        b2 = u->b2;
        Sousedi = u->Sousedi;
        Vyhladit = u->Vyhladit;
    }
}

bool tUseckaTerenu::JeViditelny(tProjektZaklad*, const tViditelnostVrstev*) {
    tTeren* t = DejTeren();
    return t && t->Zobrazit2D.ZobrazitUsecky;
}

double tUseckaTerenu::Delka2() const {
    if (!Bod1 || !Bod2) return 0;
    const double dx = Bod2->X - Bod1->X, dy = Bod2->Y - Bod1->Y;
    return dx * dx + dy * dy;
}

// The squared distance for picking, with 1e20 for an edge that lacks an end or a place beside
// neither part of it. A zero-length edge is measured as a point.
double tUseckaTerenu::HowFar(double ax, double ay) {
    if (!Bod1 || !Bod2) return 1e20;
    const double L2 = Delka2();
    double d2;
    if (L2 > 0) {
        if (IsBeyondSegmentEnd(Bod1->X, Bod1->Y, Bod2->X, Bod2->Y, ax, ay) ||
            IsBeyondSegmentEnd(Bod2->X, Bod2->Y, Bod1->X, Bod1->Y, ax, ay))
            d2 = 1e20;
        else {
            const double d = DistancePointToLine(Bod1->X, Bod1->Y, Bod2->X, Bod2->Y, ax, ay);
            d2 = d * d;
        }
    } else
        d2 = (ax - Bod1->X) * (ax - Bod1->X) + (ay - Bod1->Y) * (ay - Bod1->Y);
    // 0.0064 is 0.08 squared, so T marks a zone of 8 % of the length around each end, where the
    // edge reports at least T and leaves the pick to the point. For a length of 10, T is 0.64: a
    // place on the edge 0.5 from its end gives 0.64 here, but 0.25 from the point's HowFar.
    const double T = 0.0064 * L2;
    const double k1 = (ax - Bod1->X) * (ax - Bod1->X) + (ay - Bod1->Y) * (ay - Bod1->Y);
    const double k2 = (ax - Bod2->X) * (ax - Bod2->X) + (ay - Bod2->Y) * (ay - Bod2->Y);
    const double blizsi = std::round(std::min(k1, k2) * 1e6) / 1e6;
    if (d2 < T && blizsi <= T) return T;
    return d2;
}

uint16_t tUseckaTerenu::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 13;
        info->KKat = 51;
        const double z1 = Bod1 ? Bod1->Z : 0, z2 = Bod2 ? Bod2->Z : 0;
        info->Info1 = QStringLiteral("1. bod = %1; 2. bod = %2").arg(Cislo6(z1), Cislo6(z2));
        const double L = std::sqrt(Delka2());
        const double dz = std::fabs(z1 - z2);
        if (L > 0) {
            // Slope and angle come from the plan length, not the length in space: 1 m of height
            // over 10 m gives 10.00 % and 5.71°.
            const double sklon = dz / L * 100, uhel = std::atan2(dz, L) * 180 / kPi;
            info->Info2 = FormatCisla(
                QString::fromUtf8("Vzdálenost = %.2f m, rozdíl výšek = %.2f m, sklon = %.2f %%, úhel = %.2f°"),
                {L, dz, sklon, uhel});
        } else
            // A zero-length edge has no slope; it says so instead of printing NaN.
            info->Info2 = FormatCisla(
                QString::fromUtf8("Vzdálenost = %.2f m, rozdíl výšek = %.2f m, sklon a úhel nelze určit"), {0.0, dz});
    }
    return kKodUseckaTerenu;
}

void tUseckaTerenu::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekTerenu::ImportZeStareVerze_Get(s, ii);
    // Moves the edge into its own id range. The two ends below stay unshifted because points keep
    // their old numbers.
    SetIdPrvku(IdPrvku() + 10000);
    b1 = s.ReadInt16();
    b2 = s.ReadInt16();
}

void tUseckaTerenu::PripravObalku() {
    if (!Bod1 || !Bod2) {
        Obalka = {};
        return;
    }
    Obalka = {std::min(Bod1->X, Bod2->X), std::min(Bod1->Y, Bod2->Y), std::max(Bod1->X, Bod2->X),
              std::max(Bod1->Y, Bod2->Y)};
}

// An edge without both ends cannot be mended, so it is only marked; the removal is left to the
// caller.
void tUseckaTerenu::Oprav(bool& Opravil, bool& Odstranil) {
    DohledejBody();
    if (!Bod1 || !Bod2) Odstranil = true;
}

bool tUseckaTerenu::ProtinaSeS(double x1, double y1, double x2, double y2) const {
    if (!Bod1 || !Bod2) return false;
    return UseckyTerenuSeProtinaji(x1, y1, x2, y2, Bod1->X, Bod1->Y, Bod2->X, Bod2->Y);
}

bool tUseckaTerenu::ProtinaSeSJinou() const {
    tTeren* t = DejTeren();
    if (!t || !Bod1 || !Bod2) return false;
    return t->NejakaUseckaProtina(Bod1->X, Bod1->Y, Bod2->X, Bod2->Y, this);
}

// Finds the at most two triangles on this edge and enters the edge in each of them, so both
// directions of the link are built together. It needs the points' Trojuhelniky to be current.
void tUseckaTerenu::SpocitejSousedy() {
    Sousedi = 0;
    SousedniTrojuhelniky = {};
    // The triangles with both ends as vertices are among those of the start
    // point, which lists them in the order of the terrain's list.
    if (!Bod1) DohledejBody();
    int pocet = 0;
    auto projdi = [&](tTrojuhelnikTerenu* tr) {
        if (pocet >= 2 || !tr->JsemToJa2(b1, b2)) return;
        SousedniTrojuhelniky[size_t(pocet++)] = tr;
        tr->UseckyTrojuhelnika().PridejUsecku(this);
    };
    // The whole list is walked only when the start point cannot be found.
    if (Bod1)
        for (tTrojuhelnikTerenu* tr : Bod1->Trojuhelniky) projdi(tr);
    else if (tPrvky* r = Rodic())
        for (tObjektQv* o : *r)
            if (auto* tr = JakoTrojuhelnikTerenu(o)) projdi(tr);
    Sousedi = uint8_t(pocet);
    // On a border edge, 4 is added when the edge runs against the vertex order of its triangle. As
    // vertices go counter-clockwise, this means the triangle lies to the right of b1 -> b2. With
    // Body = {1, 2, 3}, the edge 1 -> 2 gives 1 and the edge 2 -> 1 gives 1 + 4 = 5.
    if (pocet == 1) {
        const auto& B = SousedniTrojuhelniky[0]->Body;
        if ((b1 == B[0] && b2 == B[2]) || (b1 == B[1] && b2 == B[0]) || (b1 == B[2] && b2 == B[1])) Sousedi += 4;
    }
}

// Null has two meanings: the edge has no second triangle, or t is not a neighbour of it at all.
tTrojuhelnikTerenu* tUseckaTerenu::DejDruhySousedniTrojuhelnik(const tTrojuhelnikTerenu* t) const {
    if (SousedniTrojuhelniky[0] == t) return SousedniTrojuhelniky[1];
    if (SousedniTrojuhelniky[1] == t) return SousedniTrojuhelniky[0];
    return nullptr;
}

// ---- triangles ----

tTrojuhelnikTerenu::~tTrojuhelnikTerenu() {
    tPrvky* r = Rodic();
    if (!r) return;
    // The edges are reached through the vertices' lists, and their slots for this triangle are
    // cleared. Their Sousedi keeps its value until SpocitejSousedy runs again.
    for (tBodTerenu* b : Bodyp)
        if (b)
            for (int32_t id : b->SeznamHran)
                if (auto* u = JakoUseckuTerenu(r->NajdiPrvek(id)))
                    for (auto& s : u->SousedniTrojuhelniky)
                        if (s == this) s = nullptr;
    OdregistrujZBodu();
    if (tTeren* t = DejTeren()) t->TrojuhelnikySerazene.Odeber(this);
}

void tTrojuhelnikTerenu::Put(tStream& s) const {
    tObjektQv::Put(s);
    for (int32_t b : Body) s.WriteInt32(b);
}

void tTrojuhelnikTerenu::Get(tStream& s) {
    tPrvekTerenu::Get(s);
    if (LoadedFileVersion() > 240)
        for (int32_t& b : Body) b = s.ReadInt32();
}

void tTrojuhelnikTerenu::Inicializace(tProjektZaklad* pr) {
    tObjektQv::Inicializace(pr);
    DohledejBody();
}

// Copies the vertex pointers without registering the copy at the points; DohledejBody does that.
void tTrojuhelnikTerenu::Assign(const tObjektQv* source) {
    tObjektQv::Assign(source);
    if (auto* t = dynamic_cast<const tTrojuhelnikTerenu*>(source)) {
        Body = t->Body;
        Bodyp = t->Bodyp;
    }
}

uint16_t tTrojuhelnikTerenu::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 13;
        info->KKat = 52;
        info->Info1 = QStringLiteral("Trojúhelník terénu.");
    }
    return kKodTrojuhelnikTerenu;
}

void tTrojuhelnikTerenu::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekTerenu::ImportZeStareVerze_Get(s, ii);
    SetIdPrvku(IdPrvku() + 20000);
    for (int32_t& b : Body) b = s.ReadInt16();
}

void tTrojuhelnikTerenu::PripravObalku() {
    if (!Bodyp[0] || !Bodyp[1] || !Bodyp[2]) {
        Obalka = {};
        return;
    }
    Obalka = {std::min({Bodyp[0]->X, Bodyp[1]->X, Bodyp[2]->X}), std::min({Bodyp[0]->Y, Bodyp[1]->Y, Bodyp[2]->Y}),
              std::max({Bodyp[0]->X, Bodyp[1]->X, Bodyp[2]->X}), std::max({Bodyp[0]->Y, Bodyp[1]->Y, Bodyp[2]->Y})};
}

void tTrojuhelnikTerenu::Oprav(bool& Opravil, bool& Odstranil) {
    DohledejBody();
    if (!Bodyp[0] || !Bodyp[1] || !Bodyp[2])
        Odstranil = true;
    else
        OpravOrientaci();
}

// The ids are looked up in the owner list, so SetRodic must come first, as NovyTrojuhelnik does;
// without an owner all three vertices stay null.
void tTrojuhelnikTerenu::MakeNew(int32_t p0, int32_t p1, int32_t p2) {
    Body = {p0, p1, p2};
    DohledejBody();
}

void tTrojuhelnikTerenu::MakeNew(tBodTerenu* p0, tBodTerenu* p1, tBodTerenu* p2) {
    // Must come before Bodyp is overwritten, or the old vertices would keep a pointer to a
    // triangle that no longer knows them.
    OdregistrujZBodu();
    Body = {p0->IdPrvku(), p1->IdPrvku(), p2->IdPrvku()};
    Bodyp = {p0, p1, p2};
    // as DohledejBody: a point that is there twice registers once
    for (size_t i = 0; i < 3; ++i)
        if (std::find(Bodyp.begin(), Bodyp.begin() + std::ptrdiff_t(i), Bodyp[i]) == Bodyp.begin() + std::ptrdiff_t(i))
            Bodyp[i]->Trojuhelniky.push_back(this);
}

void tTrojuhelnikTerenu::OdregistrujZBodu() {
    for (tBodTerenu* b : Bodyp)
        if (b) {
            auto& v = b->Trojuhelniky;
            v.erase(std::remove(v.begin(), v.end(), this), v.end());
        }
}

// Each look-up removes the triangle from its points' lists and appends it again at the end. It
// must therefore not be called while one of those Trojuhelniky lists is being walked.
void tTrojuhelnikTerenu::DohledejBody() {
    OdregistrujZBodu();
    tPrvky* r = Rodic();
    for (size_t i = 0; i < 3; ++i) {
        Bodyp[i] = r ? JakoBodTerenu(r->NajdiPrvek(Body[i])) : nullptr;
        // A triangle with a point twice registers once.
        if (Bodyp[i] &&
            std::find(Bodyp.begin(), Bodyp.begin() + std::ptrdiff_t(i), Bodyp[i]) == Bodyp.begin() + std::ptrdiff_t(i))
            Bodyp[i]->Trojuhelniky.push_back(this);
    }
}

bool tTrojuhelnikTerenu::BodJeUvnitr(double x, double y) const {
    if (!Bodyp[0] || !Bodyp[1] || !Bodyp[2]) return false;
    return PointInTriangle(x, y, Bodyp[0]->X, Bodyp[0]->Y, Bodyp[1]->X, Bodyp[1]->Y, Bodyp[2]->X, Bodyp[2]->Y);
}

bool tTrojuhelnikTerenu::JePrazdny() const {
    // A triangle with a missing vertex counts as empty, so the change notices, which remove the
    // non-empty ones, do not remove it on this ground.
    if (!Bodyp[0] || !Bodyp[1] || !Bodyp[2]) return true;
    tTeren* t = DejTeren();
    return !t || t->TrojuhelnikJePrazdny(Bodyp[0], Bodyp[1], Bodyp[2]);
}

// Makes the vertices run counter-clockwise. For (0, 0), (0, 1), (1, 0) the first vertex lies right
// of the line from the second to the third, the distance is negative, and the first two are
// swapped. A triangle without area gives no negative distance and stays as it is.
void tTrojuhelnikTerenu::OpravOrientaci() {
    if (!Bodyp[0] || !Bodyp[1] || !Bodyp[2]) DohledejBody();
    if (!Bodyp[0] || !Bodyp[1] || !Bodyp[2]) return;
    if (SignedDistancePointToLine(Bodyp[0]->X, Bodyp[0]->Y, Bodyp[1]->X, Bodyp[1]->Y, Bodyp[2]->X, Bodyp[2]->Y) < 0) {
        // Ids and pointers are swapped together, as index i must mean the same point in both
        // arrays.
        std::swap(Body[0], Body[1]);
        std::swap(Bodyp[0], Bodyp[1]);
    }
}

void tTrojuhelnikTerenu::VyplnTriBodyTrojuhelnika(tTriBodyTrojuhelnikaD& aBody) const {
    for (size_t i = 0; i < 3; ++i) aBody[i] = Bodyp[i] ? tBod3{Bodyp[i]->X, Bodyp[i]->Y, Bodyp[i]->Z} : tBod3{};
}

// Also fills BodyCache, which ZasahujeDoObdelnika reads, so this has to run before that test and
// again after a vertex moves.
void tTrojuhelnikTerenu::PripravRovniciRoviny() {
    VyplnTriBodyTrojuhelnika(BodyCache);
    const auto& b = BodyCache;
    PlaneFromThreePoints(b[0].xx, b[0].yy, b[0].zz, b[1].xx, b[1].yy, b[1].zz, b[2].xx, b[2].yy, b[2].zz, Rovina);
}

// A cc near zero means a plane that is vertical or undefined, from which no height can be solved.
// The same test tells a plane not yet computed, so such a triangle is computed anew at each
// question.
bool tTrojuhelnikTerenu::RovinaPripravena() const { return std::fabs(Rovina.cc) > 1e-10; }

// Solves aa*x + bb*y + cc*z + dd = 0 for z. Through (0, 0, 0), (1, 0, 1) and (0, 1, 0) the plane
// is z = x, so x = 0.25 gives 0.25. Whether (x, y) lies inside the triangle is not tested. A
// failure returns 0, which is also a valid height, so callers must look at Chyba.
double tTrojuhelnikTerenu::ZjistiVysku(double x, double y, bool& Chyba) {
    Chyba = true;
    if (!RovinaPripravena()) PripravRovniciRoviny();
    if (!RovinaPripravena()) return 0;
    const double z = (-Rovina.aa * x - Rovina.bb * y - Rovina.dd) / Rovina.cc;
    if (!std::isfinite(z)) return 0;
    Chyba = false;
    return z;
}

// Expects x1 <= x2 and y1 <= y2. The sides belong to the rectangle, so a bare touch counts: a
// vertex lying on a side is kept and both cuts beside it fall on the same place, which leaves
// three vertices.
bool tTrojuhelnikTerenu::ZasahujeDoObdelnika(double x1, double y1, double x2, double y2) const {
    // Sutherland-Hodgman clipping of the cached vertices by the four sides,
    // in two buffers that take turns (no allocation: cut and fill asks this
    // of every triangle in every cell). A side at most doubles the vertices.
    constexpr size_t kMist = 3 << 4;
    double bx[2][kMist], by[2][kMist];
    size_t n = 3;
    int cur = 0;
    for (size_t i = 0; i < 3; ++i) {
        bx[0][i] = BodyCache[i].xx;
        by[0][i] = BodyCache[i].yy;
    }
    // aOsaX: the side x = v, else y = v; aNad: the inside is at or above v
    auto orizni = [&](bool aOsaX, bool aNad, double v) {
        const double *px = bx[cur], *py = by[cur];
        double *ox = bx[1 - cur], *oy = by[1 - cur];
        auto uvnitr = [&](size_t i) {
            const double s = aOsaX ? px[i] : py[i];
            return aNad ? s >= v : s <= v;
        };
        size_t m = 0;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const bool ia = uvnitr(i), ib = uvnitr(j);
            if (ia) {
                ox[m] = px[i];
                oy[m++] = py[i];
            }
            // The ends lie on different sides of v, so their coordinates on this axis differ and
            // the division cannot be by zero. An edge from (0, 0) to (4, 8) cut at x = 1 gives y =
            // 0 + 8 * 1 / 4 = 2.
            if (ia != ib) {
                if (aOsaX) {
                    ox[m] = v;
                    oy[m++] = py[i] + (py[j] - py[i]) * (v - px[i]) / (px[j] - px[i]);
                } else {
                    ox[m] = px[i] + (px[j] - px[i]) * (v - py[i]) / (py[j] - py[i]);
                    oy[m++] = v;
                }
            }
        }
        n = m;
        cur = 1 - cur;
    };
    orizni(true, true, x1);
    if (n > 0) orizni(true, false, x2);
    if (n > 0) orizni(false, true, y1);
    if (n > 0) orizni(false, false, y2);
    return n > 2;
}

// Computed once and kept until VymazCache; with a vertex missing, the stored value is returned as
// it stands. The flat triangle (0, 0), (1, 0), (0, 1) gives the sides (1, 0, 0) and (0, 0, -1) and
// the normal (0, 1, 0), which points up in GL axes.
const tVektorF& tTrojuhelnikTerenu::Normala() {
    if (!fNormalaPripravena && Bodyp[0] && Bodyp[1] && Bodyp[2]) {
        // GL vertices (x, z, -y); the normal of the counter-clockwise face.
        const double ax = Bodyp[1]->X - Bodyp[0]->X, ay = Bodyp[1]->Z - Bodyp[0]->Z, az = -(Bodyp[1]->Y - Bodyp[0]->Y);
        const double bx = Bodyp[2]->X - Bodyp[0]->X, by = Bodyp[2]->Z - Bodyp[0]->Z, bz = -(Bodyp[2]->Y - Bodyp[0]->Y);
        double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        const double d = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A triangle without area has a zero product; it keeps the zero normal instead of dividing
        // by zero.
        if (d > 0) {
            nx /= d;
            ny /= d;
            nz /= d;
        }
        fNormala = {float(nx), float(ny), float(nz)};
        fNormalaPripravena = true;
    }
    return fNormala;
}

// Empties the edge slots as well as the normal, and SpocitejSousedy of the edges has to fill them
// again. The plane and BodyCache are not touched here.
void tTrojuhelnikTerenu::VymazCache() {
    fUseckyTrojuhelnika.Clear();
    fNormalaPripravena = false;
}

// The angle in plan, heights ignored: (0, 0), (1, 0), (0, 1) has pi / 2 at its first vertex. A
// point that is not a vertex, or a triangle with one missing, gives 0 and so no weight in an
// average.
double tTrojuhelnikTerenu::DejRovinnyUhelUBodu(int32_t p) const {
    for (size_t i = 0; i < 3; ++i)
        if (Body[i] == p && Bodyp[i] && Bodyp[(i + 1) % 3] && Bodyp[(i + 2) % 3]) {
            const tBodTerenu *a = Bodyp[i], *b = Bodyp[(i + 1) % 3], *c = Bodyp[(i + 2) % 3];
            return AngleBetweenVectors(b->X - a->X, b->Y - a->Y, c->X - a->X, c->Y - a->Y);
        }
    return 0;
}
