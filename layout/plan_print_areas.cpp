#include "layout/plan_print_areas.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/import_info.h"
#include "document/polyline_walker.h"
#include "elements/annotation/annotation_services.h"

QString VychoziNazevRamce() { return QString::fromUtf8("Oblast pro tisk"); }

// A cast between unrelated bases, so it needs the run-time type; a null aPrvek also gives null.
IRamecProTisk* JakoRamecProTisk(tObjektQv* aPrvek) { return dynamic_cast<IRamecProTisk*>(aPrvek); }

namespace {

/// Position of a handle relative to the top-left corner.
tVectorD2 Uchyt(int i, double W, double H) {
    // Handles run clockwise from the top-left corner, corners on even indexes and edge midpoints
    // on odd ones; the functions below rely on this. With W = 10 and H = 6, handle 4 is (10, -6)
    // and handle 5 is (5, -6).
    switch (i) {
        case 0: return {0, 0};
        case 1: return {W / 2, 0};
        case 2: return {W, 0};
        case 3: return {W, -H / 2};
        case 4: return {W, -H};
        case 5: return {W / 2, -H};
        case 6: return {0, -H};
        default: return {0, -H / 2};
    }
}

QString PopisRamce(const QString& aNazev, double aSirka, double aVyska, const QString& aDruh) {
    // The texts go in through one arg call, so a name that itself contains "%2" is not taken for a
    // placeholder.
    return QString::fromUtf8("%1: šířka %2, délka %3, druh: %4")
        .arg(aNazev, FormatujHodnoty("%f", {aSirka}), FormatujHodnoty("%f", {aVyska}), aDruh);
}

/// Nothing of a print area is drawn into a print layout or on paper.
bool KresliSeJenVPudorysu(const tPlatno& Kde) { return !Kde.Tisk && !Kde.AktRT; }

}  // namespace

// ---------------------------------------------------------------- tRamec

tRamec::tRamec(tProjektZaklad* pr) : tPrvekPudorysu(pr), Nazev(VychoziNazevRamce()) {}

void tRamec::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    WriteStringToStream(s, Nazev);
    s.WriteDouble(Sirka);
    s.WriteDouble(Vyska);
}

void tRamec::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Nazev = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    // a size not a number or beyond any element's takes the default
    const tRamec vychozi(nullptr);
    Sirka = ReadSizeOr(s, vychozi.Sirka);
    Vyska = ReadSizeOr(s, vychozi.Vyska);
}

bool tRamec::JeVlozeniPovoleno(tTypOkna aTypOkna) const { return aTypOkna == tTypOkna::toPudorys; }

void tRamec::Assign(const tObjektQv* source) {
    tPrvekPudorysu::Assign(source);
    // A source of another element type passes on just the common part; name and size then stay as
    // they were.
    if (const auto* r = dynamic_cast<const tRamec*>(source)) {
        Nazev = r->Nazev;
        Sirka = r->Sirka;
        Vyska = r->Vyska;
    }
}

tBodCary tRamec::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    if (cara != 0 || poradi < 0 || poradi > 7) return b;
    const tVectorD2 u = Uchyt(poradi, Sirka, Vyska);
    b.v.xx = u.X;
    b.v.yy = u.Y;
    b.kat = 1;
    return b;
}

// The new position is relative to the corner as it stands before the move. The edges that the
// handle does not touch stay in place.
void tRamec::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
    if (Cara != 0 || Poradi < 0 || Poradi > 7) return;
    const tVectorD2 u = Uchyt(Poradi, Sirka, Vyska);
    const double dx = NewW.xx - u.X, dy = NewW.yy - u.Y;
    // Moving the left edge shifts the corner and takes the same amount off the width, which keeps
    // the right edge still. Handle 0 dragged from (0, 0) to (2, -1) on a 10 x 10 area moves the
    // corner by (2, -1) and leaves 8 x 9.
    if (Poradi == 0 || Poradi == 6 || Poradi == 7) {
        X += dx;
        Sirka -= dx;
    } else if (Poradi >= 2 && Poradi <= 4) {
        Sirka += dx;
    }
    if (Poradi <= 2) {
        Y += dy;
        Vyska += dy;
    } else if (Poradi >= 4 && Poradi <= 6) {
        Vyska -= dy;
    }
}

bool tRamec::ZmenilBod(tPlatno*, int16_t, int32_t) {
    // The left edge was dragged past the right one or the reverse. With X = 10 and Sirka = -3 the
    // area spans 7 to 10, so X becomes 7 and Sirka 3; X must change before the sign does.
    if (Sirka < 0) {
        X += Sirka;
        Sirka = -Sirka;
    }
    // The same for the height, with the opposite sign because the area extends downwards: Y = 0
    // with Vyska = -4 becomes Y = 4 with Vyska = 4.
    if (Vyska < 0) {
        Y -= Vyska;
        Vyska = -Vyska;
    }
    return false;
}

// Returns the squared distance to the nearest edge, not above kSearchStart. The inside does not
// count as a hit: the centre of a 10 x 10 area gives 25.
double tRamec::HowFar(double ax, double ay) {
    const double px = ax - X, py = ay - Y;
    double nejmene = kSearchStart;
    const int hrany[4][2] = {{6, 0}, {0, 2}, {2, 4}, {4, 6}};
    for (const auto& h : hrany) {
        const tVectorD2 a = Uchyt(h[0], Sirka, Vyska), b = Uchyt(h[1], Sirka, Vyska);
        const double d = DistancePointToSegment(a.X, a.Y, b.X, b.Y, px, py, kSegmentBothEnds);
        nejmene = std::min(nejmene, d * d);
    }
    return nejmene;
}

QString tRamec::DejDruhRamce() const { return QString::fromUtf8("obdélník"); }

uint16_t tRamec::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 48;
        info->Info1 = PopisRamce(Nazev, Sirka, Vyska, DejDruhRamce());
    }
    return kKodRamec;
}

void tRamec::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // Two 16-bit sizes and three flag bytes make the 7 bytes. The flags belong to the import as a
    // whole and go to ii, not to the element.
    s.RequireBytes(7);
    Sirka = ii.Souradnice(s.ReadInt16());
    Vyska = ii.Souradnice(s.ReadInt16());
    ii.DispHraniceA4 = s.ReadByte() != 0;
    ii.PrintCross = s.ReadByte() != 0;
    ii.PrintFrame = s.ReadByte() != 0;
}

void tRamec::PripravObalku() {
    Obalka.NastavPrazdnouObalku(X, Y);
    for (int i = 0; i < 8; ++i) {
        const tVectorD2 u = Uchyt(i, Sirka, Vyska);
        Obalka.ZvetsiOBod(X + u.X, Y + u.Y);
    }
}

// Four corners clockwise from the top left; the first is not repeated at the end.
tArrayOfDoublePoint tRamec::DejBodyHranice() const {
    return {{X, Y}, {X + Sirka, Y}, {X + Sirka, Y - Vyska}, {X, Y - Vyska}};
}

void tRamec::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || !KresliSeJenVPudorysu(Kde)) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    cv.Brush.SetStyle(tUniBrush::bsClear);
    UniBarvaBgra(Kde, 48, nullptr, 0);
    tVectorD2 b[5];
    // Corner handles only, with the first repeated to close the outline. The angle au does not
    // turn it.
    const int poradi[5] = {0, 2, 4, 6, 0};
    for (int i = 0; i < 5; ++i) {
        const tVectorD2 u = Uchyt(poradi[i], Sirka, Vyska);
        b[i] = {ax + u.X, ay + u.Y};
    }
    cv.PolyLine(b, 5);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// ---------------------------------------------------------------- tRamecNepravidelny

tRamecNepravidelny::tRamecNepravidelny(tProjektZaklad* pr) : tLomenice(pr), Nazev(VychoziNazevRamce()) {
    VratitVychoziTvar();
}

void tRamecNepravidelny::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[4] = {{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}};
    VytvorCaru(4, v, 0xF009);
}

void tRamecNepravidelny::Put(tStream& s) const {
    tLomenice::Put(s);
    WriteStringToStream(s, Nazev);
}

void tRamecNepravidelny::Get(tStream& s) {
    tLomenice::Get(s);
    Nazev = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

void tRamecNepravidelny::Assign(const tObjektQv* source) {
    tLomenice::Assign(source);
    if (const auto* r = dynamic_cast<const tRamecNepravidelny*>(source)) Nazev = r->Nazev;
}

QString tRamecNepravidelny::DejDruhRamce() const { return QString::fromUtf8("nepravidelná oblast"); }

tArrayOfDoublePoint tRamecNepravidelny::DejBodyHranice() const {
    tArrayOfDoublePoint body;
    if (DejPocetCar() < 1) return body;
    const int32_t n = DejPocetBodu(0);
    // The count is held at zero because a negative one would turn into a huge size_t.
    body.reserve(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) {
        const tBod b = DejAbsBodCary(0, i);
        body.push_back({b.xx, b.yy});
    }
    return body;
}

namespace {

struct tMeze {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    int Pocet = 0;
};

tMeze MezeBodu(const tArrayOfDoublePoint& b) {
    tMeze m;
    m.Pocet = int(b.size());
    // No points give zero bounds, so the corner getters return 0 for an area without a line.
    if (b.empty()) return m;
    m.MinX = m.MaxX = b[0].X;
    m.MinY = m.MaxY = b[0].Y;
    for (const tVectorD2& p : b) {
        m.MinX = std::min(m.MinX, p.X);
        m.MaxX = std::max(m.MaxX, p.X);
        m.MinY = std::min(m.MinY, p.Y);
        m.MaxY = std::max(m.MaxY, p.Y);
    }
    return m;
}

}  // namespace

double tRamecNepravidelny::DejSirkuRamce() const {
    const tMeze m = MezeBodu(DejBodyHranice());
    return m.Pocet < 2 ? 0 : m.MaxX - m.MinX;
}
double tRamecNepravidelny::DejVyskuRamce() const {
    const tMeze m = MezeBodu(DejBodyHranice());
    return m.Pocet < 2 ? 0 : m.MaxY - m.MinY;
}
// The corner of the bounding box, which need not be a vertex. The default square at (20, 30) has
// its corner at (15, 35).
double tRamecNepravidelny::DejLevyHorniRohRamceX() const { return MezeBodu(DejBodyHranice()).MinX; }
double tRamecNepravidelny::DejLevyHorniRohRamceY() const { return MezeBodu(DejBodyHranice()).MaxY; }

uint16_t tRamecNepravidelny::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 48;
        info->Info1 = PopisRamce(Nazev, DejSirkuRamce(), DejVyskuRamce(), DejDruhRamce());
    }
    return kKodRamecNepravidelny;
}

namespace {

// Called back by WalkPolyline for the pieces of the outline; it uses UniCanvas unchecked because
// Zobraz has returned already when there is none.
void KresliUsek(tPlatno* Kde, void*, int, double x1, double y1, double x2, double y2) {
    Kde->UniCanvas->Line(x1, y1, x2, y2);
}

}  // namespace

void tRamecNepravidelny::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || !KresliSeJenVPudorysu(Kde) || DejPocetCar() < 1) return;
    UniBarvaBgra(Kde, 48, nullptr, 0);
    const tLomenaCara& c = Cary()[0];
    WalkPolyline(&Kde, nullptr, 0, ax, ay, Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, !Sel,
                 &KresliUsek, 0);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
