/*
 * Serves plantings that follow or fill a line of the plan by passing most calls on to the polyline
 * or to the plant data in r, with the placed label answered for as one extra line. Plant positions
 * flow from the flattened outline through HatchPolygon, which cuts it into row stretches, and
 * PoziceVRadku, which sets plants along each stretch, into a kept list that later drawings replay.
 * That list is checked by comparing values, so whatever the points depend on must be among the
 * values handed over with the line. Reading has to keep the order of writing: polyline first, then
 * plant data.
 */
#include "elements/plants/planting_polyline_base.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "plantdb/flowering_overview.h"
#include "core/stream.h"
#include "document/polyline_walker.h"
#include "document/drawing_settings.h"
#include "document/plant_numbering_settings.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"
#include "elements/plants/plant_labels.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/plant_record.h"

// Comparison is exact, without a tolerance. The four-iterator form of std::equal also compares
// lengths, so a shorter or longer list of values never matches by its beginning alone.
bool tPametBoduCary::Plati(const tLomenaCara& aCara, std::initializer_list<double> aHodnoty) const {
    // a value that is not a number equals nothing: such points are made again
    return fPlatne && fTypCary == aCara.tCary && fVrcholy == aCara.Vrcholy &&
           std::equal(fHodnoty.begin(), fHodnoty.end(), aHodnoty.begin(), aHodnoty.end());
}

// The result refers to fBody itself. A later call with another line or other values refills it, so
// a caller must be done with the points before asking again.
const std::vector<tVectorD2>& tPametBoduCary::Dej(const tLomenaCara& aCara, std::initializer_list<double> aHodnoty,
                                                   const std::function<void(std::vector<tVectorD2>&)>& aSpocitej) {
    if (Plati(aCara, aHodnoty)) return fBody;
    // Dropped before the points are touched: if aSpocitej throws, a half-filled fBody is not taken
    // for valid next time. The flag returns only after line and values are stored.
    fPlatne = false;
    fBody.clear();
    aSpocitej(fBody);
    fTypCary = aCara.tCary;
    fVrcholy = aCara.Vrcholy;
    fHodnoty.assign(aHodnoty.begin(), aHodnoty.end());
    fPlatne = true;
    ++fVypoctu;
    return fBody;
}

const std::vector<tVectorD2>& BodyCary(std::unique_ptr<tPametBoduCary>& aPamet, const tLomenaCara& aCara,
                                       std::initializer_list<double> aHodnoty,
                                       const std::function<void(std::vector<tVectorD2>&)>& aSpocitej) {
    // Created on first use, so an element that never asks for points carries only an empty
    // pointer. The reference returned lives no longer than this object.
    if (!aPamet) aPamet = std::make_unique<tPametBoduCary>();
    return aPamet->Dej(aCara, aHodnoty, aSpocitej);
}

// Belongs in the values of a kept list. It has to pick the tolerance the walk really uses, or
// points flattened for one scale would be served for another.
double ToleranceKrivek(const tPlatno* Kde, bool aJemne) {
    return Kde ? (aJemne ? Kde->BezierNLQ1 : Kde->BezierNLQ0) : 0.0001;
}

void tVysadbaLomenice::Put(tStream& s) const {
    tLomenice::Put(s);
    r->Put(s);
}

// Where the record holds no plant data, r stays as it was; reading it regardless would consume the
// bytes of whatever follows and shift the rest of the file.
void tVysadbaLomenice::Get(tStream& s) {
    tLomenice::Get(s);
    if (MaZaznamRostliny(LoadedFileVersion())) r->Get(s);
}

void tVysadbaLomenice::Assign(const tObjektQv* source) {
    if (!source) return;
    tLomenice::Assign(source);
    if (!PrevezmiRostlinneCasti(*this, source)) return;
    if (const auto* z = dynamic_cast<const tVysadbaLomenice*>(source)) JednotliveRostliny = z->JednotliveRostliny;
}

int16_t tVysadbaLomenice::DejPocetCar() const { return int16_t(tLomenice::DejPocetCar() + (MaVynesenouKotu() ? 1 : 0)); }

int32_t tVysadbaLomenice::DejPocetBodu(int16_t cara) const {
    return JeCaraKoty(cara) ? PlantLabelPointCount() : tLomenice::DejPocetBodu(cara);
}

// Label points are kept relative to PocatekKoty, which is added here and subtracted in
// ZmenBodCary. With the origin at (2, 1), a relative (0.5, 0.3) shows at (2.5, 1.3). Changing one
// side alone would make the label jump when edited.
tBodCary tVysadbaLomenice::DejBodCary(int16_t cara, int32_t poradi) const {
    if (!JeCaraKoty(cara)) return tLomenice::DejBodCary(cara, poradi);
    tBodCary b = PlantLabelPoint(*r, poradi, Uhel);
    const tVrchol p = PocatekKoty();
    b.v.xx += p.xx;
    b.v.yy += p.yy;
    return b;
}

void tVysadbaLomenice::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                                   const tVrchol& NewV) {
    if (!JeCaraKoty(Cara)) {
        tLomenice::ZmenBodCary(Cara, Poradi, ShiftState, NewV);
        return;
    }
    const tVrchol p = PocatekKoty();
    SetPlantLabelPoint(*r, Poradi, ShiftState, {NewV.xx - p.xx, NewV.yy - p.yy, NewV.zp});
}

int32_t tVysadbaLomenice::DejTypCary(int16_t Cara) const {
    return JeCaraKoty(Cara) ? kTypCaryKoty : tLomenice::DejTypCary(Cara);
}

bool tVysadbaLomenice::PovolenoOrto(int16_t Cara, int32_t Poradi) const {
    return JeCaraKoty(Cara) ? false : tLomenice::PovolenoOrto(Cara, Poradi);
}

// The label's index lies past the polyline's own lines, so it must not reach tLomenice, which has
// no line there.
bool tVysadbaLomenice::ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) {
    return JeCaraKoty(Cara) ? false : tLomenice::ZmenilBod(Kde, Cara, Bod);
}

// The pointer is lent: r keeps ownership, and the caller must not delete it.
int tVysadbaLomenice::DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) {
    Rostlina = r.get();
    Pocet = PocetRostlin;
    return r->Rost;
}

bool tVysadbaLomenice::VyhovujeHledani(const tNajitTextData& aHledani) {
    return tLomenice::VyhovujeHledani(aHledani) || InvKodVyhovuje(aHledani);
}

void tVysadbaLomenice::NastavVychoziObrys() {
    OdstranCary();
    const tVrchol v[4] = {{-1.5, -1.5, 1}, {-1.5, 1.5, 1}, {1.5, 1.5, 1}, {1.5, -1.5, 1}};
    VytvorCaru(4, v, 0xF00B);
}

int32_t tVysadbaLomenice::ZaokrouhliPocet(double aPocet) const {
    const tVykres* vykres = NastaveniVykresu(DejProjekt());
    const double v = vykres ? std::nearbyint(vykres->ZaokrouhlovaniRostlin.Zaokrouhli(aPocet)) : aPocet;
    // Must precede the cast, since converting a NaN or an out-of-range double to int32_t is
    // undefined.
    if (!std::isfinite(v) || v < 0 || v > std::numeric_limits<int32_t>::max()) return 0;
    return int32_t(v);
}

void tVysadbaLomenice::PolozBodyObrysu(tPlatno& Kde, double x, double y, double angle, double aOdsazeni,
                                       double aOkraj) const {
    if (fCary.empty() || !Kde.UniCanvas) return;
    const tLomenaCara& l = fCary[0];
    const double c = std::cos(angle), s = std::sin(angle);
    tRozsahBodu r;
    // Each point is turned first and then moved: at a quarter turn, (1, 0) placed at (10, 20)
    // lands on (10, 21).
    ProjdiVrcholyPosunu(l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, aOdsazeni,
                        [&](double bx, double by) { r.Pridej(x + bx * c - by * s, y + bx * s + by * c); });
    if (r.Prazdny()) return;
    // the mitres found to two millionths of the offset, a millimetre around
    const double o = aOkraj + 0.001 + 2e-6 * std::fabs(aOdsazeni);
    // An offset of -5 with no margin gives o = 0.001 + 0.00001 = 0.00101; fabs keeps a negative
    // offset from shrinking the box. The box is passed as its diagonal.
    Kde.UniCanvas->Line(r.x1 - o, r.y1 - o, r.x2 + o, r.y2 + o);
}

std::vector<tVectorD2> tVysadbaLomenice::ObrysVPudorysu(tPlatno* Kde, double x, double y, double angle,
                                                          bool fine) const {
    std::vector<tVectorD2> b;
    if (fCary.empty()) return b;
    const tLomenaCara& l = fCary[0];
    WalkPolyline(Kde, &b, 0, x, y, angle, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, fine,
                 LineSegmentToOutline, 0);
    return b;
}

// The outline is walked fine, matching the fine tolerance among the compared values; the two must
// change together. On a repeat drawing the plants still come through rostlina, from the kept list,
// so rostlina must not cause aPamet to be refilled during the loop.
void tVysadbaLomenice::RozmistiVMrizce(std::unique_ptr<tPametBoduCary>& aPamet, tPlatno* Kde, double x, double y,
                                       double angle, double e, double g, bool troj,
                                       const std::function<void(double, double)>& rostlina) const {
    if (fCary.empty()) return;
    // The grid's rows run from the drawing's y, its columns from the element's own x.
    const std::vector<tVectorD2>& pozice =
        BodyCary(aPamet, fCary[0], {x, y, angle, X, e, g, double(troj), ToleranceKrivek(Kde, true)},
                 [&](std::vector<tVectorD2>& b) {
                     HatchPolygon(ObrysVPudorysu(Kde, x, y, angle, true), y, e, [&](int k, double x1, double x2, double yy) {
                         PoziceVRadku(k, x1, x2, yy, X, g, troj, [&b](double px, double py) { b.push_back({px, py}); });
                     });
                 });
    for (const tVectorD2& p : pozice) rostlina(p.X, p.Y);
}

void tVysadbaLomenice::ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) {
    tLomenice::ImportZeStareVerze_Get2(s, ii);
    r->OldGet(s, ii);
}

TAlphaColor tVysadbaLomenice::DejHlavniBarvuKveteniBgra(tProjektZaklad*) {
    const tDrevina* d = ZaznamRostliny(*this, r->Rost);
    return d ? d->Cha.DejHlavniBarvuKveteniBgra() : 0;
}

void tVysadbaLomenice::Zkontroluj(tProjektZaklad*, tPrvky* VybranePrvky, bool& PuvodneChyba, bool& Chyba) {
    // The outline at the stored position, curves flattened.
    const auto obrys = [this] {
        std::vector<tBodFlt> body;
        if (!fCary.empty())
            WalkPolyline(nullptr, &body, 0, X, Y, Uhel, fCary.front().PocetVrcholu(), fCary.front().Vrcholy.data(),
                         fCary.front().tCary, 0, false, true, LineSegmentToBuffer, 0);
        std::vector<tBod> o;
        o.reserve(body.size());
        for (const tBodFlt& b : body) o.push_back({b.xx, b.yy});
        return o;
    };
    // The outline is passed as a callable, so the line is walked only when the check calls for it.
    ZkontrolujRostlinu(*this, *r, VybranePrvky, obrys, PuvodneChyba, Chyba);
}

int tVysadbaLomenice::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) {
    return r->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen);
}

void tVysadbaLomenice::MulcPlochy(double aPlocha, QString& Material, double& Plocha, double& Objem) {
    if (r->MulcovaniTloustka <= 0) {
        tLomenice::DejVlastnostiMulce(Material, Plocha, Objem);
        return;
    }
    Material = r->MulcovaniNazevMaterialu;
    Plocha = aPlocha;
    // Thickness is in thousandths of the area's length unit: 50 over an area of 12 gives a volume
    // of 0.6.
    Objem = r->MulcovaniTloustka / 1000.0 * Plocha;
}

QString tVysadbaLomenice::TextMnozstvi(const tProjektZaklad* p) const {
    const tCislovaniRostlin* c = p ? p->CislovaniProjektu() : nullptr;
    if ((c && c->NeuvadetMnozstvi) || r->NeuvadetMnozstvi) return {};
    return QStringLiteral("/") + QString::number(PocetRostlin);
}

void HatchPolygon(const std::vector<tVectorD2>& outline, double y, double e, const tUsekRadku& usek) {
    const size_t n = outline.size();
    if (n < 3 || !(e > 0) || !std::isfinite(e)) return;
    double ymin = outline[0].Y, ymax = ymin;
    for (const tVectorD2& b : outline) {
        ymin = std::min(ymin, b.Y);
        ymax = std::max(ymax, b.Y);
    }
    // An outline from 0 to 3 with y = 0.5 and e = 1 gives kHorni = 2 and kDolni = 0, hence rows at
    // 2.5, 1.5 and 0.5. An outline lying between two rows gives a count of 0, and nothing is
    // reported.
    const double kHorni = std::floor((ymax - y) / e), kDolni = std::ceil((ymin - y) / e);
    // the row numbers are ints: rows too far from the first one are not laid out
    if (!(std::fabs(kHorni) < 1e9) || !(std::fabs(kDolni) < 1e9) || kHorni - kDolni + 1 > 1000) return;
    // Every row's crossings first: a grid longer in all than its bound is
    // not laid out at all.
    std::vector<std::vector<double>> radky(size_t(kHorni - kDolni + 1));
    double delka = 0;
    for (size_t r = 0; r < radky.size(); ++r) {
        const double yy = y + (kHorni - double(r)) * e;
        std::vector<double>& xs = radky[r];
        for (size_t i = 0; i < n; ++i) {
            const tVectorD2& a = outline[i];
            const tVectorD2& b = outline[(i + 1) % n];
            if ((a.Y <= yy) == (b.Y <= yy)) continue;  // half-open: each vertex counts once
            // Edges reaching this line have ends of different Y, so the divisor is not zero. Edge
            // (0, 0) to (2, 4) meets the row at 1 in x = 0.5.
            xs.push_back(a.X + (yy - a.Y) * (b.X - a.X) / (b.Y - a.Y));
        }
        // Crossings arrive in outline order and pair up only once sorted: 0, 2, 5, 7 mean inside
        // from 0 to 2 and from 5 to 7, with a notch between.
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) delka += xs[i + 1] - xs[i];
    }
    // Nothing has been reported yet, so the caller gets the whole grid or none of it. The negated
    // form also turns away a NaN.
    if (!(delka / e <= kNejviceRozestupuMrizky)) return;
    for (size_t r = 0; r < radky.size(); ++r) {
        const int k = int(kHorni) - int(r);
        const std::vector<double>& xs = radky[r];
        for (size_t i = 0; i + 1 < xs.size(); i += 2) usek(k, xs[i], xs[i + 1], y + k * e);
    }
}

void PoziceVRadku(int k, double x1, double x2, double y, double x0, double g, bool troj,
                  const std::function<void(double x, double y)>& rostlina) {
    if (!(g > 0) || !std::isfinite(g)) return;
    const double a = std::min(x1, x2), b = std::max(x1, x2);
    if (!((b - a) / g <= 1e6)) return;  // a hostile spacing cannot flood the drawing
    // Truncation goes towards x0, so the start may fall before a but never skips a position. With
    // x0 = 0, g = 1 and a stretch from -2.7 to 0, even rows give -2, -1, 0 and odd triangular ones
    // -2.5, -1.5, -0.5.
    double m0 = std::trunc((a - x0) / g) * g + x0;
    // The bit test holds for negative rows too, where k % 2 would give -1.
    if (troj && (k & 1)) m0 -= g / 2;
    // Counted steps: far from the origin a step can be too small to move a
    // position kept as one sum.
    for (int64_t i = 0; i <= 1000002; ++i) {
        // The start lies at most one and a half steps before a, so the counter's bound still
        // covers a stretch of a million steps.
        const double m = m0 + double(i) * g;
        if (!(m <= b)) break;
        if (m >= a) rostlina(m, y);
    }
}

void tVysadbaLomenice::ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) {
    if (PrehledKveteni && aSmiDreviny) PrehledKveteni->ZapisDataDreviny(r->Rost);
}

void tVysadbaLomenice::UkazFoto(tProjektZaklad* aProjekt) {
    UkazObrazkyRostliny(aProjekt ? aProjekt->DrevinyMaleProjektu() : nullptr, r->Rost);
}
