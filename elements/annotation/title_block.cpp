/*
 * Stores, edits and draws a ruled title table whose look comes from fixed tables: one set lists
 * the cell areas of each kind, the other its ruling lines. Both speak in column and row boundary
 * numbers, which HraniceSloupce and HraniceRadku turn into percentages of Sirka and Vyska, so
 * dragging a boundary or resizing the block moves cells, texts and lines together. Geometry is
 * computed in an unrotated frame with the top-left corner as origin and y negative downwards;
 * rotation is applied at the last step, and undone first for incoming points. Put and Get must
 * keep the same field order, with Get branching on the version of the loaded file.
 */
#include "elements/annotation/title_block.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/opacity_guard.h"
#include "canvas/shape_drawing.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/background_colours.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "elements/annotation/annotation_services.h"

namespace {

using D = tPopisovePole_DefiniceBunky;

// The layouts, field by field: caption before value, as the grid lists them.
constexpr D kRozlozeni0[] = {
    {0, 1, 0, 0, 1, 1},  {0, 2, 0, 1, 1, 1},  {1, 1, 1, 0, 1, 1},  {1, 2, 1, 1, 1, 1},  {2, 1, 2, 0, 1, 1},
    {2, 2, 2, 1, 1, 1},  {3, 1, 3, 0, 1, 1},  {3, 2, 3, 1, 1, 1},  {10, 2, 4, 0, 2, 2}, {11, 1, 4, 2, 1, 1},
    {11, 2, 5, 2, 1, 1}, {4, 1, 0, 3, 1, 1},  {4, 2, 1, 3, 1, 1},  {5, 1, 2, 3, 1, 1},  {5, 2, 3, 3, 1, 1},
    {12, 1, 4, 3, 1, 1}, {12, 2, 5, 3, 1, 1}, {6, 1, 0, 4, 1, 1},  {6, 2, 1, 4, 3, 1},  {13, 1, 4, 4, 1, 1},
    {13, 2, 5, 4, 1, 1}, {7, 1, 0, 5, 1, 1},  {7, 2, 1, 5, 3, 1},  {14, 1, 4, 5, 1, 1}, {14, 2, 5, 5, 1, 1},
    {8, 1, 0, 6, 1, 1},  {8, 2, 1, 6, 3, 1},  {15, 1, 4, 6, 1, 1}, {15, 2, 5, 6, 1, 1}, {9, 2, 0, 7, 4, 2},
    {16, 1, 4, 7, 1, 1}, {16, 2, 4, 8, 1, 1}, {17, 1, 5, 7, 1, 1}, {17, 2, 5, 8, 1, 1},
};
// Fields 10, 9, 6 and 8 appear here by value only, without a caption. For example {10, 2, 0, 0, 4,
// 2} puts the value of field 10 over columns 0 to 3 and rows 0 to 1.
constexpr D kRozlozeni1[] = {
    {10, 2, 0, 0, 4, 2}, {9, 2, 4, 0, 2, 1},  {1, 1, 4, 1, 1, 1},  {1, 2, 5, 1, 1, 1},  {6, 2, 0, 2, 4, 2},
    {2, 1, 4, 2, 1, 1},  {2, 2, 5, 2, 1, 1},  {11, 1, 4, 3, 1, 1}, {11, 2, 5, 3, 1, 1}, {8, 2, 0, 4, 4, 2},
    {12, 1, 4, 4, 1, 1}, {12, 2, 5, 4, 1, 1}, {16, 1, 4, 5, 1, 1}, {16, 2, 5, 5, 1, 1},
};
// The logo area takes the two left columns over all six rows. Zobraz repeats these numbers when it
// draws the logo of kind 2, so the two places have to change together.
constexpr D kRozlozeni2[] = {
    {kPoleLogo, 0, 0, 0, 2, 6}, {8, 1, 2, 0, 1, 1},  {8, 2, 3, 0, 3, 1},  {9, 1, 2, 1, 1, 1},  {9, 2, 3, 1, 3, 1},
    {5, 1, 2, 2, 1, 1},         {5, 2, 3, 2, 3, 1},  {6, 1, 2, 3, 1, 1},  {6, 2, 3, 3, 3, 1},  {1, 1, 2, 4, 1, 1},
    {1, 2, 3, 4, 3, 1},         {11, 1, 2, 5, 1, 1}, {11, 2, 3, 5, 1, 1}, {16, 1, 4, 5, 1, 1}, {16, 2, 5, 5, 1, 1},
};
// The only layout with ten rows: the value of field 9 starts at row 8 and spans two, which ends it
// on the bottom edge.
constexpr D kRozlozeni3[] = {
    {0, 1, 0, 0, 2, 1},  {0, 2, 0, 1, 2, 1},  {1, 1, 2, 0, 2, 1},  {1, 2, 2, 1, 2, 3},  {3, 1, 0, 2, 2, 1},
    {3, 2, 0, 3, 2, 1},  {10, 2, 4, 0, 2, 4}, {6, 1, 0, 4, 1, 2},  {6, 2, 1, 4, 3, 2},  {12, 1, 4, 4, 1, 1},
    {12, 2, 5, 4, 1, 1}, {13, 1, 4, 5, 1, 1}, {13, 2, 5, 5, 1, 1}, {7, 1, 0, 6, 1, 2},  {7, 2, 1, 6, 3, 2},
    {11, 1, 4, 6, 1, 1}, {11, 2, 5, 6, 1, 1}, {9, 2, 0, 8, 4, 2},  {16, 1, 4, 7, 1, 1}, {16, 2, 4, 8, 1, 2},
    {17, 1, 5, 7, 1, 1}, {17, 2, 5, 8, 1, 2},
};

/// One ruling line: vertical at column boundary i (else horizontal at row
/// boundary i) from boundary a to b of the other direction; -1 is the far edge.
struct tLinka {
    // Chooses what the other members mean: when true, i counts columns while a and b count rows;
    // when false it is the other way round.
    bool Svisla;
    int i, a, b;
};
// Stands for the last boundary of whichever direction the line runs in, so the tables need not
// repeat the column or row count.
constexpr int E = -1;
// The rulings are not derived from the cell areas, so a changed layout needs its lines changed
// too. Here {true, 5, 7, E} is a vertical line at column boundary 5 from row boundary 7 down to
// the bottom edge.
constexpr tLinka kHlavni0[] = {{true, 4, 0, E}, {false, 3, 0, E}, {false, 7, 0, E}, {true, 5, 7, E}};
constexpr tLinka kTenke0[] = {{false, 1, 0, 4}, {false, 2, 0, E}, {false, 4, 0, E}, {false, 5, 0, E}, {false, 6, 4, E},
                              {true, 1, 0, 3},  {true, 3, 0, 3},  {true, 2, 0, 4},  {true, 5, 2, 7}};
constexpr tLinka kHlavni1[] = {{true, 4, 0, E}};
constexpr tLinka kTenke1[] = {{false, 1, 4, E}, {false, 3, 4, E}, {false, 5, 4, E},
                              {false, 2, 0, E}, {false, 4, 0, E}, {true, 5, 1, E}};
constexpr tLinka kHlavni2[] = {{true, 2, 0, E}};
constexpr tLinka kTenke2[] = {{false, 1, 2, E}, {false, 2, 2, E}, {false, 3, 2, E},
                              {false, 4, 2, E}, {false, 5, 2, E}, {true, 4, 5, E}};
constexpr tLinka kHlavni3[] = {{false, 2, 0, 2}, {false, 4, 0, E}, {false, 6, 0, 4}, {false, 8, 0, 4},
                               {false, 7, 4, E}, {true, 2, 0, 4},  {true, 4, 0, E},  {true, 5, 7, E}};
constexpr tLinka kTenke3[] = {{false, 1, 0, 4}, {false, 3, 0, 2}, {false, 5, 4, E}, {false, 6, 4, E},
                              {false, 8, 4, E}, {true, 1, 4, 8},  {true, 5, 4, 7}};

// Hlavni lines are drawn with the wider pen, Tenke lines after them with the thinner one.
struct tRuling {
    std::span<const tLinka> Hlavni, Tenke;
};
// Indexed directly by Typ, so the kind must already be capped at 3 when it is used.
const tRuling kRuling[4] = {{kHlavni0, kTenke0}, {kHlavni1, kTenke1}, {kHlavni2, kTenke2}, {kHlavni3, kTenke3}};

/// Moves boundary k (1-based in P, n parts, step m) to g and squeezes its
/// neighbours when they come closer than m; nothing outside its range.
void PosunHranici(double* P, int n, int k, double g, double m) {
    // The target must leave room for k parts of at least m before it and n - k parts after it;
    // otherwise nothing moves at all. With n = 6, m = 3 and k = 2, g may lie from 6 to 88.
    if (k < 1 || k > n - 1 || g < m * k || g > 100 - m * (n - k)) return;
    auto p = [&](int j) -> double& { return P[j - 1]; };
    // The old place of the boundary is kept because the neighbours are scaled by the ratio of new
    // to old distance from the edge.
    const double e = p(k);
    p(k) = g;
    // Works outwards from the moved boundary, since each limit depends on the neighbour just set.
    // With even columns, moving boundary 2 from 33.33 to 15 scales boundary 1 from 16.67 to 7.5;
    // the cap p(j + 1) - m would be 12 and the floor m * j is 3. Neighbours that still have m of
    // room keep their place.
    if (k > 1 && g - p(k - 1) < m)
        for (int j = k - 1; j >= 1; --j) p(j) = std::max(std::min(e != 0 ? p(j) * g / e : p(j), p(j + 1) - m), m * j);
    // The mirror image, measured from the 100 % edge: moving boundary 4 from 66.67 to 85 takes
    // boundary 5 from 83.33 to 92.5. The test on e avoids dividing by zero when the boundary was
    // on that edge.
    if (k < n - 1 && p(k + 1) - g < m)
        for (int j = k + 1; j <= n - 1; ++j)
            p(j) = std::min(std::max(e != 100 ? 100 - (100 - p(j)) * (100 - g) / (100 - e) : p(j), p(j - 1) + m),
                            100 - m * (n - j));
}

// Repairs a whole set of boundaries in two passes. The clamp first gives each one a range that
// leaves room for the others, so pushing them apart from left to right afterwards cannot run past
// the far edge. With n = 6 and m = 3, five values of 99 become 85, 88, 91, 94 and 97; 50 followed
// by 40 becomes 50 and 53.
void ZkontrolujHranice(double* P, int n, double m) {
    for (int i = 1; i <= n - 1; ++i) P[i - 1] = std::clamp(P[i - 1], m * i, 100 - m * (n - i));
    for (int i = 2; i <= n - 1; ++i) P[i - 1] = std::max(P[i - 1], P[i - 2] + m);
}

// The top byte of the colour is its alpha; a colour with zero there means that the area is not
// painted.
bool MaAlfu(TAlphaColor c) { return (c >> 24) != 0; }

}  // namespace

// Starts with evenly spaced boundaries for all four kinds, so switching Typ finds usable rows at
// once. Get also builds such a block to take its fallback values from.
tPopisovePole::tPopisovePole(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Pismo(NainstalovanePismo(SluzbyAnotaci().PismoPopisovePole())) {
    for (int i = 1; i <= 5; ++i) PoziceSloupcu[size_t(i - 1)] = i * 100.0 / 6;
    for (int t = 0; t < 4; ++t) {
        const int n = DejPocetRadku(t);
        // Ten slots are kept for each kind, but only n - 1 of them are inner boundaries; the rest
        // stay 0. With 9 rows, slots 0 to 7 are filled and boundary 1 lies at 11.11 %.
        for (int i = 1; i <= 10; ++i) PoziceRadku[size_t(t)][size_t(i - 1)] = i < n ? i * 100.0 / n : 0;
    }
    BunkyObj.NastavVychoziParametry(0, true);
}

// The counts must match the layout and ruling tables, and cannot exceed 11 without widening
// PoziceRadku, which holds ten inner boundaries for each kind.
int tPopisovePole::DejPocetRadku(int aTyp) {
    switch (aTyp) {
        case 0: return 9;
        case 1:
        case 2: return 6;
        case 3: return 10;
        default: return 0;
    }
}

// The spans refer to constant tables that live as long as the program, so a caller may keep them.
std::span<const tPopisovePole_DefiniceBunky> tPopisovePole::Rozlozeni(int aTyp) {
    switch (aTyp) {
        case 0: return kRozlozeni0;
        case 1: return kRozlozeni1;
        case 2: return kRozlozeni2;
        case 3: return kRozlozeni3;
        default: return {};
    }
}

double tPopisovePole::DejUhelNatoceniRad() const { return DejUhelNatoceni() * std::numbers::pi / 180; }

// The outer edges are not stored: 0 and n answer 0 and 100 directly. A cell at column 4 spanning 2
// thus asks for boundary 6 and gets the right edge, without reading past the five stored values.
double tPopisovePole::HraniceSloupce(int c) const {
    const int n = DejPocetSloupcu(std::min<int>(Typ, 3));
    if (c <= 0) return 0;
    if (c >= n) return 100;
    return PoziceSloupcu[size_t(c - 1)];
}

// The row count has to be tested before the array is read, because slots from n - 1 on hold no
// boundary. For kind 1, boundary 6 is the bottom edge although slot 5 exists.
double tPopisovePole::HraniceRadku(int r) const {
    const int t = std::min<int>(Typ, 3);
    const int n = DejPocetRadku(t);
    if (r <= 0) return 0;
    if (r >= n) return 100;
    return PoziceRadku[size_t(t)][size_t(r - 1)];
}

void tPopisovePole::ZkontrolujPoziceSloupcu() { ZkontrolujHranice(PoziceSloupcu.data(), 6, 3); }

// Repairs the rows of the current kind only; those of the other three kinds stay as they are.
void tPopisovePole::ZkontrolujPoziceRadku() {
    const int t = std::min<int>(Typ, 3);
    ZkontrolujHranice(PoziceRadku[size_t(t)].data(), DejPocetRadku(t), 4);
}

// The order written here is the file format. A new field needs a matching read in Get behind a
// version test, and a line in Assign.
void tPopisovePole::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteByte(Typ);
    s.WriteDouble(Sirka);
    s.WriteDouble(Vyska);
    WriteStringToStream(s, Pismo);
    s.WriteDouble(StdVelikost);
    s.WriteInt32(StdPar);
    s.WriteUInt32(PozadiBarvaBgra);
    s.WriteUInt32(VnejsiOkrajBarvaBgra);
    s.WriteDouble(VnejsiOkrajSirka);
    s.WriteByte(Natoceni);
    BunkyObj.Put(s);
    for (double p : PoziceSloupcu) s.WriteDouble(p);
    // Both dimensions go before the values, so that a reader can step over kinds or rows it has no
    // place for.
    s.WriteInt32(int32_t(PoziceRadku.size()));
    s.WriteInt32(int32_t(PoziceRadku[0].size()));
    for (const auto& druh : PoziceRadku)
        for (double p : druh) s.WriteDouble(p);
    Logo.Put(s);
}

void tPopisovePole::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const uint16_t v = LoadedFileVersion();
    // a size or boundary not a number or beyond any block's takes the default
    const tPopisovePole vychozi(nullptr);
    // Any byte is accepted here. The methods that index the tables cap the kind at 3 themselves.
    Typ = s.ReadByte();
    Sirka = ReadSizeOr(s, vychozi.Sirka);
    Vyska = ReadSizeOr(s, vychozi.Vyska);
    Pismo = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    StdVelikost = ReadSizeOr(s, vychozi.StdVelikost);
    StdPar = s.ReadInt32();
    // Files up to version 6001 hold a single byte in place of the colours and border width:
    // non-zero means an opaque white background, zero leaves the colour as it was. The border
    // keeps its previous values.
    if (v > 6001) {
        PozadiBarvaBgra = s.ReadUInt32();
        VnejsiOkrajBarvaBgra = s.ReadUInt32();
        VnejsiOkrajSirka = ReadSizeOr(s, vychozi.VnejsiOkrajSirka);
    } else if (s.ReadByte() != 0) {
        PozadiBarvaBgra = 0xFFFFFFFFu;
    }
    if (v > 323) Natoceni = s.ReadByte();
    BunkyObj.Get(s);
    if (v > 3520)
        for (size_t i = 0; i < PoziceSloupcu.size(); ++i) PoziceSloupcu[i] = ReadSizeOr(s, vychozi.PoziceSloupcu[i]);
    // The stored table may be larger or smaller than 4 by 10. All K * M numbers are read to keep
    // the stream in step for the logo that follows, but only those that fit are stored; slots the
    // file doesn't cover keep their values.
    if (v > 6101) {
        const int32_t K = s.ReadCount(8);
        const int32_t M = K > 0 ? s.ReadCount(8 * int64_t(K)) : std::max(s.ReadInt32(), 0);
        for (int32_t k = 0; k < K; ++k)
            for (int32_t m = 0; m < M; ++m) {
                const double h = s.ReadDouble();
                if (k < 4 && m < 10)
                    PoziceRadku[size_t(k)][size_t(m)] =
                        FiniteOr(h, vychozi.PoziceRadku[size_t(k)][size_t(m)], kNejvetsiRozmerPrvku);
            }
    }
    if (v > 3620) Logo.Get(s);
    // Must follow the reading of the cells, which would overwrite it. A blank text in this cell is
    // the case in which Zobraz puts the logo there, for kinds other than 2.
    if (v <= 6147) {
        tBunkaPopPoleNova0& firma = BunkyObj.Bunka(kPoleFirma, 2);
        if (firma.Text.trimmed().isEmpty()) firma.AlignX = 1;
    }
}

// A null source or an element of another class leaves the block untouched, as the cast is tested
// before the base part is copied.
void tPopisovePole::Assign(const tObjektQv* source) {
    const auto* t = dynamic_cast<const tPopisovePole*>(source);
    if (!t) return;
    tPrvekPudorysu::Assign(source);
    Typ = t->Typ;
    Sirka = t->Sirka;
    Vyska = t->Vyska;
    Pismo = t->Pismo;
    StdVelikost = t->StdVelikost;
    StdPar = t->StdPar;
    BunkyObj.Assign(&t->BunkyObj);
    PozadiBarvaBgra = t->PozadiBarvaBgra;
    VnejsiOkrajBarvaBgra = t->VnejsiOkrajBarvaBgra;
    VnejsiOkrajSirka = t->VnejsiOkrajSirka;
    Natoceni = t->Natoceni;
    PoziceSloupcu = t->PoziceSloupcu;
    PoziceRadku = t->PoziceRadku;
    Logo.Assign(t->Logo);
}

// Only inner boundaries can be dragged, hence one less than the number of columns or rows: kind 0
// has 5 column points and 8 row points. An unknown line gives -1.
int32_t tPopisovePole::DejPocetBodu(int16_t cara) const {
    const int t = std::min<int>(Typ, 3);
    switch (cara) {
        case 0: return 1;
        case 1: return DejPocetSloupcu(t) - 1;
        case 2: return DejPocetRadku(t) - 1;
        default: return -1;
    }
}

// Points are relative to the element position. Column handles sit on the bottom edge and row
// handles on the right edge: at width 200 and height 54, column boundary 2 at 33.33 % gives
// (66.67, -54) before rotation.
tBodCary tPopisovePole::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    b.kat = 1;
    double x = 0, y = 0;
    if (cara == 0) {
        x = Sirka;
        y = -Vyska;
    } else if (cara == 1 && poradi >= 0 && poradi < 5) {
        x = Sirka * PoziceSloupcu[size_t(poradi)] / 100;
        y = -Vyska;
    } else if (cara == 2 && poradi >= 0 && poradi < 10) {
        x = Sirka;
        y = -Vyska * PoziceRadku[size_t(std::min<int>(Typ, 3))][size_t(poradi)] / 100;
    }
    const tBod p = Otoc(x, y, DejUhelNatoceniRad());
    b.v.xx = p.xx;
    b.v.yy = p.yy;
    return b;
}

// The inverse of DejBodCary: the new point is turned back into the unrotated frame before it is
// measured. Resizing leaves the percentages alone, so the cells scale with the block.
void tPopisovePole::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    const tBod p = Otoc(NewV.xx, NewV.yy, -DejUhelNatoceniRad());
    if (Cara == 0) {
        // The lower limits also stop the corner from being dragged across the origin, which would
        // give a negative size.
        Sirka = std::max(5.0, p.xx);
        Vyska = std::max(1.0, -p.yy);
    } else if (Cara == 1 && Sirka != 0) {
        // Poradi counts from 0 while PosunHranici counts from 1. Dragging to x = 60 at width 200
        // asks for 30 %; a target out of range leaves the boundaries unchanged.
        PosunHranici(PoziceSloupcu.data(), 6, Poradi + 1, p.xx / Sirka * 100, 3);
    } else if (Cara == 2 && Vyska != 0) {
        const int t = std::min<int>(Typ, 3);
        PosunHranici(PoziceRadku[size_t(t)].data(), DejPocetRadku(t), Poradi + 1, -p.yy / Vyska * 100, 4);
    }
}

// Turning the one point back is enough to compare it with four axis-parallel edges. The result is
// squared, and never more than kSearchStart.
double tPopisovePole::HowFar(double ax, double ay) {
    const tBod p = Otoc(ax - X, ay - Y, -DejUhelNatoceniRad());
    const double s = Sirka, v = -Vyska;
    double d = kSearchStart;
    for (const auto& [x1, y1, x2, y2] : {std::array{0.0, 0.0, s, 0.0}, std::array{s, 0.0, s, v},
                                         std::array{0.0, v, s, v}, std::array{0.0, 0.0, 0.0, v}}) {
        const double e = DistancePointToSegment(x1, y1, x2, y2, p.xx, p.yy, kSegmentBothEnds);
        d = std::min(d, e * e);
    }
    return d;
}

// The code is returned with or without info; a null info only skips the description.
uint16_t tPopisovePole::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 49;
        info->Info1 = FormatujHodnoty("Šířka %f, výška %f", {Sirka, Vyska}) +
                      QStringLiteral(", natočení %1°").arg(DejUhelNatoceni());
    }
    return kKodPopisovePole;
}

// The member defaults are sheet sizes, so a new block with a parent that is not a print layout is
// rescaled here, for example from 200 to 20 wide. This happens before the base handles the change,
// so that it meets the final sizes. Without a parent the sheet sizes stay.
void tPopisovePole::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    if (TypZmeny == tTypZmeny::chNovy && Rodic() && !Rodic()->RozvrzeniTisku()) {
        Sirka = kSirkaPudorys;
        Vyska = kVyskaPudorys;
        StdVelikost = kStdVelikostPudorys;
        VnejsiOkrajSirka = kVnejsiOkrajPudorys;
    }
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tPopisovePole::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
}

void tPopisovePole::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // Sizes are stored as 16-bit hundredths: 540 becomes 5.4.
    Sirka = s.ReadInt16() * 0.01;
    Vyska = s.ReadInt16() * 0.01;
    StdVelikost = s.ReadInt16() * 0.01;
    // The stored kind counts from 1; zero means none was given and leaves Typ alone.
    if (const uint8_t b = s.ReadByte(); b != 0) Typ = uint8_t(b - 1);
    if (ii.OpeningVer > 211 && s.ReadBool()) PozadiBarvaBgra = 0xFFFFFFFFu;
    if (ii.OpeningVer > 212) {
        s.RequireBytes(2);
        s.Skip(2);
    }
    // Bounded by both counts, so a shorter list of texts leaves the remaining cells as they were.
    for (int i = 0; i < kPocetPoliPopisovehoPole && i < ii.TextyPopisovehoPole.size(); ++i)
        BunkyObj.Bunka(i, 2).Text = ii.TextyPopisovehoPole[i];
    // Three fields of this layout get twice the standard size, for caption and value alike. It
    // needs Typ and StdVelikost, so it has to come after both are read.
    if (Typ == 1)
        for (int i : {6, 8, 10})
            for (int k : {1, 2}) BunkyObj.Bunka(i, k).Velikost = 2 * StdVelikost;
    // The imported position is the centre of the block, while the rest of the code expects the
    // top-left corner. A centre at (100, 50) with size 20 by 5.4 becomes (90, 52.7).
    X -= Sirka / 2;
    Y += Vyska / 2;
}

// Works out the cell in the unrotated frame and fits the picture there; only the resulting corner
// is then turned about the origin of the block, with the angle handed on to the drawing call.
void tPopisovePole::NakresliLogo(tPlatno& Kde, double ax, double ay, double theta, const tPopisovePole_DefiniceBunky& d,
                                 int aModX, int aModY) {
    const double xl = ax + Sirka * HraniceSloupce(d.PoziceX) / 100;
    const double xr = ax + Sirka * HraniceSloupce(d.PoziceX + d.RozsahX) / 100;
    const double yt = ay - Vyska * HraniceRadku(d.PoziceY) / 100;
    const double yb = ay - Vyska * HraniceRadku(d.PoziceY + d.RozsahY) / 100;
    // A margin of half a percent of the block size is left on each side, which takes one percent
    // off in total.
    const double w = xr - xl - std::fabs(Sirka) / 100, h = yt - yb - std::fabs(Vyska) / 100;
    // Written as a negated test so that a size that is not a number also ends here. It comes
    // before the picture is locked, so there is nothing to release.
    if (!(w > 0 && h > 0)) return;
    tObrazek* o = Logo.DejObrazekAZamkni(false, &Kde.ChybyPriVykreslovani, 0, 0, false, 0, 255, false, 0xFFFFFF, true);
    if (o && !o->Chyba() && o->JePlatny()) {
        double x1 = xl + std::fabs(Sirka) / 200, y1 = yb + std::fabs(Vyska) / 200;
        double x2 = xr - std::fabs(Sirka) / 200, y2 = yt - std::fabs(Vyska) / 200;
        if (Logo.DodrzetProporce) FitRectToAspectRatio(x1, y1, x2, y2, o->Width(), o->Height(), aModX, aModY);
        double lx = std::min(x1, x2), ly = std::max(y1, y2);
        RotatePointAround(ax, ay, lx, ly, theta);
        Kde.UniCanvas->DrawImage2(o, lx, ly, std::fabs(x2 - x1), std::fabs(y2 - y1), theta);
    }
    // Releases the lock on every path after the request, also when the picture was missing, faulty
    // or not drawn.
    Logo.OdemkniObrazek(o);
}

// Paints from back to front: border band, background, cell fills and logo, then frame and ruling,
// then texts, and last the selection. Moving fills after the lines or texts would cover them.
void tPopisovePole::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    // The cap is stored, not just used locally, because Typ indexes kRuling below.
    if (Typ > 3) Typ = 3;
    UniBarvaBgra(Kde, 49, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const double theta = DejUhelNatoceniRad();
    const int nx = DejPocetSloupcu(Typ), ny = DejPocetRadku(Typ);
    // Boundary numbers to unrotated plan coordinates; y falls as the row number grows.
    auto X_ = [&](int c) { return ax + Sirka * HraniceSloupce(c) / 100; };
    auto Y_ = [&](int r) { return ay - Vyska * HraniceRadku(r) / 100; };
    const double X0 = ax, Y0 = ay, Xn = ax + Sirka, Yn = ay - Vyska;

    // Runs one fill with a solid brush and no outline, then puts back the clear brush and solid
    // pen that the line drawing below relies on. The opacity guard lasts for this one call.
    auto vypln = [&](TColor barva, auto&& kresli) {
        const tObnovaKryti kryti(*cv, 0.5f, Sel);
        cv->Brush.SetStyle(tUniBrush::bsSolid);
        cv->Brush.SetColor(barva);
        cv->XXPen.SetStyle(tRPen::psClear);
        kresli();
        cv->Brush.SetStyle(tUniBrush::bsClear);
        cv->XXPen.SetStyle(tRPen::psSolid);
    };
    if (MaAlfu(VnejsiOkrajBarvaBgra) && VnejsiOkrajSirka > 0) {
        const double b = VnejsiOkrajSirka;
        vypln(ColourAgainstBackgroundBgra(VnejsiOkrajBarvaBgra, Kde.Pozadi),
              [&] { FillBoxBands(Kde, ax, ay, Sirka, Vyska, b, b, b, b, theta); });
    }
    if (MaAlfu(PozadiBarvaBgra))
        vypln(ColourAgainstBackgroundBgra(PozadiBarvaBgra, Kde.Pozadi),
              [&] { cv->FillRotatedRect(ax, ay, X0, Y0, Xn, Yn, theta); });
    UniBarvaBgra(Kde, 49, nullptr, 0);

    const std::span<const tPopisovePole_DefiniceBunky> rozlozeni = Rozlozeni(Typ);
    {
        const tObnovaKryti kryti(*cv, 0.5f, Sel);
        for (const tPopisovePole_DefiniceBunky& d : rozlozeni) {
            // Areas without a cell, such as the logo area, must be passed over before Bunka is
            // asked for them.
            if (d.Pole < 0 || d.Pole >= kPocetPoliPopisovehoPole) continue;
            const tBunkaPopPoleNova0& b = BunkyObj.Bunka(d.Pole, d.Poradi);
            if (MaAlfu(b.BarvaPozadiBgra)) {
                cv->Brush.SetStyle(tUniBrush::bsSolid);
                cv->Brush.SetColor(BgraToColor(b.BarvaPozadiBgra));
                cv->XXPen.SetStyle(tRPen::psClear);
                cv->FillRotatedRect(ax, ay, X_(d.PoziceX), Y_(d.PoziceY), X_(d.PoziceX + d.RozsahX),
                                    Y_(d.PoziceY + d.RozsahY), theta);
                cv->Brush.SetStyle(tUniBrush::bsClear);
                cv->XXPen.SetStyle(tRPen::psSolid);
            }
            // The logo and the text share this cell: the logo shows only while the text is blank.
            // Kind 2 has an area of its own for it.
            if (Typ != 2 && d.Pole == kPoleFirma && d.Poradi == 2 && b.Text.trimmed().isEmpty())
                NakresliLogo(Kde, ax, ay, theta, d, b.ObrazekAlignX(), b.ObrazekAlignY());
        }
    }
    if (Typ == 2) NakresliLogo(Kde, ax, ay, theta, {kPoleLogo, 0, 0, 0, 2, 6}, 1, 1);

    Kde.UseWide(6);
    DrawRotatedRectangle(Kde, ax, ay, X0, Y0, Xn, Yn, theta);
    // Line ends go through the same boundary functions as the cells, so the ruling follows dragged
    // boundaries. E becomes the row count for a vertical line and the column count for a
    // horizontal one.
    auto car = [&](const tLinka& l) {
        if (l.Svisla) {
            const double x = X_(l.i);
            DrawRotatedLine(Kde, ax, ay, x, Y_(l.a == E ? ny : l.a), x, Y_(l.b == E ? ny : l.b), theta);
        } else {
            const double y = Y_(l.i);
            DrawRotatedLine(Kde, ax, ay, X_(l.a == E ? nx : l.a), y, X_(l.b == E ? nx : l.b), y, theta);
        }
    };
    Kde.UseWide(5);
    for (const tLinka& l : kRuling[Typ].Hlavni) car(l);
    Kde.UseWide(2);
    for (const tLinka& l : kRuling[Typ].Tenke) car(l);
    Kde.UseWide(1);

    const TColor barvaTextu = cv->XXPen.GetColor();
    for (const tPopisovePole_DefiniceBunky& d : rozlozeni) {
        if (d.Pole < 0 || d.Pole >= kPocetPoliPopisovehoPole) continue;
        const tBunkaPopPoleNova0& b = BunkyObj.Bunka(d.Pole, d.Poradi);
        if (b.Text.trimmed().isEmpty()) continue;
        // A size of zero or less means the standard one; a positive size is a percentage of it or
        // an absolute height. With a standard of 3.5, 150 as a percentage gives 5.25.
        double s = b.Velikost;
        if (s <= 0)
            s = StdVelikost;
        else if (b.VelikostVProcentech)
            s = b.Velikost * StdVelikost / 100;
        // Text that comes out no higher than 1 after conversion to the canvas is skipped, which
        // spares building layouts nobody could read.
        if (std::fabs(Kde.TransMonYSingle(s)) <= 1) continue;
        const double xl = X_(d.PoziceX), yt = Y_(d.PoziceY);
        // The text starts half a percent of the block size inside the cell; the box below is one
        // percent smaller, so the same gap remains on the far side. At 200 by 54 that is 1 and
        // 0.27.
        double px = xl + Sirka / 200, py = yt - Vyska / 200;
        RotatePointAround(ax, ay, px, py, theta);
        tUniTextLayoutParams p = TextLayoutAt(px, py, s, theta, std::min<int>(b.AlignX, 3), std::min<int>(b.AlignY, 2),
                                              Pismo, b.Text, b.Tucne, b.Kurziva);
        // A cell narrower than its margins gives an empty box instead of a negative width.
        p.BoxWidth = std::max(X_(d.PoziceX + d.RozsahX) - xl - Sirka / 100, 0.0);
        p.BoxHeight = std::max(yt - Y_(d.PoziceY + d.RozsahY) - Vyska / 100, 0.0);
        p.Underline = b.Podtrzene;
        p.StrikeOut = b.Skrtnute;
        p.Clip = true;
        p.Zalamovani = zlZalamovat;
        p.LineSpacing = 1;
        if (std::unique_ptr<tUniCanvasTextLayout> l = cv->CreateTextLayout(p)) cv->DrawTextLayout(*l, barvaTextu, 1);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
