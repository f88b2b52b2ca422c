/*
 * Cuts a terrain along a polyline into a height profile of straight parts, and keeps the settings
 * for drawing it with their file format. PripravCelyPrurezZBodu drives the work: PridejSegment
 * clips each segment against the terrain's triangles and adds a part for each piece with a height
 * at both ends. The parts come in triangle order, so they must be sorted before neighbours of
 * equal slope can be joined. Positions in a part count from the start of its own segment; the
 * segment carries its offset along the polyline. The terrain is only borrowed and must live while
 * segments are added.
 */
#include "terrain/cross_section.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/polyline_draping.h"
#include "core/file_version.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/annotation/annotation_services.h"
#include "platform/errors.h"
#include "terrain/terrain_model.h"

// ---------------------------------------------------------------- segments

tTerenPrurezSegment::tTerenPrurezSegment(int32_t aSegmentId, double aPozicePocatku, double aX1, double aY1, double aX2,
                                         double aY2)
    : fSegmentId(aSegmentId),
      fX1(aX1),
      fY1(aY1),
      fX2(aX2),
      fY2(aY2),
      fPoziceZacatku(aPozicePocatku),
      fDelka(std::sqrt((aX2 - aX1) * (aX2 - aX1) + (aY2 - aY1) * (aY2 - aY1))) {}

tTerenPrurezSegment* tTerenPrurezSegmenty::Pridej(std::unique_ptr<tTerenPrurezSegment> aSegment) {
    const int32_t id = aSegment->SegmentId();
    if (fSegmenty.count(id)) RaiseError(QString::fromUtf8("Seznam nepřipouští duplicitní hodnoty."));
    return fSegmenty.emplace(id, std::move(aSegment)).first->second.get();
}

const tTerenPrurezSegment* tTerenPrurezSegmenty::Najdi(int32_t aSegmentId) const {
    const auto it = fSegmenty.find(aSegmentId);
    return it == fSegmenty.end() ? nullptr : it->second.get();
}

double tTerenPrurezSegmenty::CelkovaDelka() const {
    double d = 0;
    for (const auto& [id, s] : fSegmenty) d += s->Delka();
    return d;
}

// ---------------------------------------------------------------- parts

tTerenPrurezCast::tTerenPrurezCast(int32_t aSegmentId, double aPoziceOd, double aVyskaOd, double aPoziceDo,
                                   double aVyskaDo, double aX1, double aY1, double aX2, double aY2)
    : fSegmentId(aSegmentId),
      fPoziceOd(aPoziceOd),
      fVyskaOd(aVyskaOd),
      fPoziceDo(aPoziceDo),
      fVyskaDo(aVyskaDo),
      fX1(aX1),
      fY1(aY1),
      fX2(aX2),
      fY2(aY2) {
    SpocitejDelkuASklon();
}

// Only the end of the second part is taken over, and the length is then measured straight from the
// old start to the new end. The second part must therefore follow on the same segment. A null part
// changes nothing.
void tTerenPrurezCast::PripojDalsiCast(const tTerenPrurezCast* aDruhaCast) {
    if (!aDruhaCast) return;
    fPoziceDo = aDruhaCast->fPoziceDo;
    fVyskaDo = aDruhaCast->fVyskaDo;
    fX2 = aDruhaCast->fX2;
    fY2 = aDruhaCast->fY2;
    SpocitejDelkuASklon();
}

// The slope is kept as a size and a sign: from height 12 down to 11 over a length of 50 gives -2,
// stored as 2 and -1.
void tTerenPrurezCast::SpocitejDelkuASklon() {
    fDelka = std::sqrt((fX2 - fX1) * (fX2 - fX1) + (fY2 - fY1) * (fY2 - fY1));
    // Too short to divide by: a tiny height difference would give a huge slope, and a zero length
    // none at all.
    if (fDelka <= 1e-5) {
        fSklonProcent = 0;
        fSklonZnamenko = 0;
        return;
    }
    const double s = (fVyskaDo - fVyskaOd) * 100 / fDelka;
    fSklonZnamenko = int8_t(s > 0 ? 1 : (s < 0 ? -1 : 0));
    fSklonProcent = std::fabs(s);
}

namespace {

int PorovnejPozice(double a, double b) {
    // The tolerance grows with the positions: two near 5000 count as equal up to 5e-9 apart, while
    // 1e-12 is the least.
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
    if (std::fabs(a - b) <= tolerance) return 0;
    return a < b ? -1 : 1;
}

}  // namespace

int tTerenPrurezCastComparer::Compare(const tTerenPrurezCast& Left, const tTerenPrurezCast& Right) {
    if (Left.SegmentId() != Right.SegmentId()) return Left.SegmentId() < Right.SegmentId() ? -1 : 1;
    if (const int c = PorovnejPozice(Left.PoziceOd(), Right.PoziceOd())) return c;
    return PorovnejPozice(Left.PoziceDo(), Right.PoziceDo());
}

void tTerenPrurezCasti::Pridej(std::unique_ptr<tTerenPrurezCast> aCast) { fCasti.push_back(std::move(aCast)); }

void tTerenPrurezCasti::Serad() {
    std::stable_sort(fCasti.begin(), fCasti.end(),
                     [](const auto& a, const auto& b) { return tTerenPrurezCastComparer::Compare(*a, *b) < 0; });
}

void tTerenPrurezCasti::SpojStejneSklony() {
    if (fCasti.empty()) return;
    // The kept parts are gathered at the front in one pass: removing each
    // joined part from the middle of the list moved all the parts behind it.
    size_t i = 0;
    // i is the last part kept and j the one looked at. With slopes 4, 4 and 2 the second is joined
    // into the first, the third moves to slot 1 and two parts remain. Only neighbours are
    // compared, so Serad must have run.
    for (size_t j = 1; j < fCasti.size(); ++j) {
        tTerenPrurezCast& a = *fCasti[i];
        const tTerenPrurezCast& b = *fCasti[j];
        // SklonProcent has no direction, so the sign keeps 3 % up and 3 % down apart. A join works
        // out the slope of a anew, and the next part is compared with that.
        if (a.SegmentId() == b.SegmentId() && std::fabs(a.SklonProcent() - b.SklonProcent()) <= 1e-4 &&
            a.SklonZnamenko() == b.SklonZnamenko()) {
            a.PripojDalsiCast(&b);
            fCasti[j].reset();
        } else {
            // Until something has been joined, the slot is j itself; moving a unique_ptr onto
            // itself keeps its object.
            fCasti[++i] = std::move(fCasti[j]);
        }
    }
    fCasti.resize(i + 1);
}

void tTerenPrurezCasti::DejNejmensiANejvetsiVysku(double& NejmensiVyska, double& NejvetsiVyska) const {
    NejmensiVyska = NejvetsiVyska = 0;
    if (fCasti.empty()) return;
    // Starts from a real height and not from 0, or terrain between 300 and 310 would report 0 as
    // its lowest. An empty list does give 0 for both.
    NejmensiVyska = std::min(fCasti.front()->VyskaOd(), fCasti.front()->VyskaDo());
    NejvetsiVyska = std::max(fCasti.front()->VyskaOd(), fCasti.front()->VyskaDo());
    for (const auto& c : fCasti) {
        NejmensiVyska = std::min({NejmensiVyska, c->VyskaOd(), c->VyskaDo()});
        NejvetsiVyska = std::max({NejvetsiVyska, c->VyskaOd(), c->VyskaDo()});
    }
}

// ---------------------------------------------------------------- the whole cross-section

tTerenPrurezCely::tTerenPrurezCely(tTeren* aTeren) : fTeren(aTeren) {}

void tTerenPrurezCely::PridejCast(int32_t aSegmentId, double aPoziceOd, double aVyskaOd, double aPoziceDo,
                                  double aVyskaDo, double aX1, double aY1, double aX2, double aY2) {
    fCasti.Pridej(
        std::make_unique<tTerenPrurezCast>(aSegmentId, aPoziceOd, aVyskaOd, aPoziceDo, aVyskaDo, aX1, aY1, aX2, aY2));
}

const std::vector<tTerenPrurezCely::tTrojuhelnikSObalkou>& tTerenPrurezCely::Trojuhelniky() {
    // The list and its boxes are gathered once, so the terrain must not change while segments are
    // still being added.
    if (fTrojuhelnikySebrany || !fTeren) return fTrojuhelniky;
    fTrojuhelnikySebrany = true;
    constexpr double kVsude = std::numeric_limits<double>::infinity();
    for (tObjektQv* p : fTeren->Prvky) {
        tTrojuhelnikTerenu* t = JakoTrojuhelnikTerenu(p);
        if (!t) continue;
        const auto& q = t->Bodyp;
        if (q[0] && q[1] && q[2])
            fTrojuhelniky.push_back({t, std::min({q[0]->X, q[1]->X, q[2]->X}), std::min({q[0]->Y, q[1]->Y, q[2]->Y}),
                                     std::max({q[0]->X, q[1]->X, q[2]->X}), std::max({q[0]->Y, q[1]->Y, q[2]->Y})});
        else  // a vertex not found: asked as before, whatever the segment
            fTrojuhelniky.push_back({t, -kVsude, -kVsude, kVsude, kVsude});
    }
    return fTrojuhelniky;
}

// Each triangle whose box meets the segment's is clipped against it, and the pieces found become
// parts. A segment off the terrain is still stored and counts in the length, but gets no parts.
// Without a terrain nothing is stored and null is returned; a repeated id raises an error.
const tTerenPrurezSegment* tTerenPrurezCely::PridejSegment(int32_t aSegmentId, double aPozicePocatku, double x1,
                                                           double y1, double x2, double y2) {
    if (!fTeren) return nullptr;
    const tTerenPrurezSegment* seg =
        fSegmenty.Pridej(std::make_unique<tTerenPrurezSegment>(aSegmentId, aPozicePocatku, x1, y1, x2, y2));
    fCelkovaDelkaSegmentu += seg->Delka();
    const tBod usecka[2] = {{x1, y1}, {x2, y2}};
    const double minX = std::min(x1, x2), maxX = std::max(x1, x2);
    const double minY = std::min(y1, y2), maxY = std::max(y1, y2);
    for (const tTrojuhelnikSObalkou& o : Trojuhelniky()) {
        // a triangle wholly beside the segment's box cannot hold a piece of it: its
        // plane is not worked out (a large terrain has few triangles under a line)
        if (o.maxX < minX || o.minX > maxX || o.maxY < minY || o.minY > maxY) continue;
        tTrojuhelnikTerenu* t = o.t;
        t->PripravRovniciRoviny();
        const auto& b = t->BodyCache;
        const tBod troj[3] = {{b[0].xx, b[0].yy}, {b[1].xx, b[1].yy}, {b[2].xx, b[2].yy}};
        ClipPolylineToTriangle(
            2, usecka, troj,
            [&](const tDrapedPiece& k, void*) {
                const double od = std::hypot(k.x1 - x1, k.y1 - y1);
                const double po = std::hypot(k.x2 - x1, k.y2 - y1);
                // a segment that only touches a corner of the triangle crosses nothing
                if (std::fabs(po - od) <= 1e-12 && std::hypot(k.x2 - k.x1, k.y2 - k.y1) <= 1e-12) return;
                // A piece may run against the direction of the segment. On a segment from (0, 0)
                // to (10, 0), a piece from (7, 0) to (3, 0) has od 7 and po 3; its ends are
                // swapped, and the part runs from 3 to 7 with the heights in the same order.
                const bool obracene = od > po;
                const double px1 = obracene ? k.x2 : k.x1, py1 = obracene ? k.y2 : k.y1;
                const double px2 = obracene ? k.x1 : k.x2, py2 = obracene ? k.y1 : k.y2;
                // Each end counts as having no height until ZjistiVysku clears its flag. One
                // failure drops the whole piece.
                bool chyba1 = true, chyba2 = true;
                const double z1 = t->ZjistiVysku(px1, py1, chyba1);
                const double z2 = t->ZjistiVysku(px2, py2, chyba2);
                if (chyba1 || chyba2) return;
                PridejCast(aSegmentId, std::min(od, po), z1, std::max(od, po), z2, px1, py1, px2, py2);
            },
            nullptr);
    }
    return seg;
}

// Takes x and y in turn; a last odd number is ignored, and fewer than two points give an empty
// section. The points (0, 0), (30, 40), (30, 100) make segment 0 at position 0 with length 50 and
// segment 1 at position 50 with length 60.
std::unique_ptr<tTerenPrurezCely> PripravCelyPrurezZBodu(tTeren* aTeren, const std::vector<double>& aXY) {
    auto prurez = std::make_unique<tTerenPrurezCely>(aTeren);
    const int32_t n = int32_t(aXY.size() / 2);
    double pozice = 0;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const size_t k = size_t(i) * 2;
        if (const tTerenPrurezSegment* s = prurez->PridejSegment(i, pozice, aXY[k], aXY[k + 1], aXY[k + 2], aXY[k + 3]))
            pozice += s->Delka();
    }
    prurez->Casti().Serad();
    prurez->Casti().SpojStejneSklony();
    return prurez;
}

// Every asterisk is replaced: "Průřez *" with the mark A becomes "Průřez A-A'". Without a mark the
// asterisk goes, but the space before it stays.
QString NadpisSOznacenim(const QString& aNadpis, const QString& aOznaceni) {
    QString t = aNadpis;
    return t.replace(QLatin1Char('*'), aOznaceni.isEmpty() ? QString() : aOznaceni + "-" + aOznaceni + "'");
}

// ---------------------------------------------------------------- display parameters

void tTerenPrurezParametryZobrazeni::VychoziHodnoty() {
    VnitrniOkraj = 2.0;
    PouzitNadmorskouVysku = false;
    PevneMeritkoDelka = true;
    MeritkoDelka = 200.0;
    PevneMeritkoVyska = true;
    MeritkoVyska = 50.0;
    // The only value here not fixed in the code: it depends on the text font the annotation
    // service gives.
    Pismo = NainstalovanePismo(SluzbyAnotaci().PismoText());
    VelikostPisma = 2.5;
    BarvaPismaBgra = 0;
    Tucne = false;
    Kurziva = false;
    Nadpis = QString::fromUtf8("Průřez *");
    NadpisVelikostPisma = 4.0;
    NadpisZarovnani = 1;
    PopisKotaTerenu = QString::fromUtf8("Kóta terénu [m]");
    PopisSrovnavaciRovina = QString::fromUtf8("Srovnávací rovina");
    PopisStaniceni = QString::fromUtf8("Staničení [m]");
    PopisDelkaUseku = QString::fromUtf8("Délka úseku [m]");
    PopisSklonVProcentech = QString::fromUtf8("Sklon úseku [%]");
    ZobrazitBarevnyPrechod = true;
    PrechodKryti = 50.0;
    HlavniCaraBarvaBgra = 0xFF000000u;
    OstatniCaryBarvaBgra = 0xFF808080u;
    ZobrazitVyskuNaKoncich = true;
    ZobrazitKotyTerenu = true;
    ZobrazitSrovnavaciRovinu = true;
    ZobrazitStaniceni = true;
    ZobrazitSklonVProcentech = true;
    ZobrazitDelkyUseku = true;
}

void tTerenPrurezParametryZobrazeni::Assign(const tTerenPrurezParametryZobrazeni* aZdroj) {
    if (aZdroj && aZdroj != this) *this = *aZdroj;
}

// Writes the newest layout with neither a version nor field names, so the order and width of the
// values are the format. Get must read in the same order, and a new field also needs a version
// test there.
void tTerenPrurezParametryZobrazeni::Put(tStream& s) const {
    s.WriteDouble(VnitrniOkraj);
    s.WriteBool(PouzitNadmorskouVysku);
    s.WriteBool(PevneMeritkoDelka);
    s.WriteDouble(MeritkoDelka);
    s.WriteBool(PevneMeritkoVyska);
    s.WriteDouble(MeritkoVyska);
    WriteStringToStream(s, Pismo);
    s.WriteDouble(VelikostPisma);
    s.WriteUInt32(BarvaPismaBgra);
    s.WriteBool(Tucne);
    s.WriteBool(Kurziva);
    WriteStringToStream(s, Nadpis);
    s.WriteDouble(NadpisVelikostPisma);
    s.WriteByte(NadpisZarovnani);
    WriteStringToStream(s, PopisKotaTerenu);
    WriteStringToStream(s, PopisSrovnavaciRovina);
    WriteStringToStream(s, PopisStaniceni);
    WriteStringToStream(s, PopisDelkaUseku);
    WriteStringToStream(s, PopisSklonVProcentech);
    s.WriteBool(ZobrazitBarevnyPrechod);
    s.WriteDouble(PrechodKryti);
    s.WriteUInt32(HlavniCaraBarvaBgra);
    s.WriteUInt32(OstatniCaryBarvaBgra);
    s.WriteBool(ZobrazitVyskuNaKoncich);
    s.WriteBool(ZobrazitKotyTerenu);
    s.WriteBool(ZobrazitSrovnavaciRovinu);
    s.WriteBool(ZobrazitStaniceni);
    s.WriteBool(ZobrazitSklonVProcentech);
    s.WriteBool(ZobrazitDelkyUseku);
}

// Reads what Put wrote, and older layouts by the version of the file being loaded. A field the
// file does not have keeps the value it had before the call: version 6007 brings no title, while
// 6008 does but still leaves NadpisZarovnani as it was.
void tTerenPrurezParametryZobrazeni::Get(tStream& s) {
    const uint16_t V = LoadedFileVersion();
    // a margin, scale or font size not a number or beyond any section's
    // takes the default
    const tTerenPrurezParametryZobrazeni vychozi;
    VnitrniOkraj = ReadSizeOr(s, vychozi.VnitrniOkraj);
    PouzitNadmorskouVysku = s.ReadBool();
    PevneMeritkoDelka = s.ReadBool();
    MeritkoDelka = ReadSizeOr(s, vychozi.MeritkoDelka, kNejvetsiMeritkoPrurezu);
    PevneMeritkoVyska = s.ReadBool();
    MeritkoVyska = ReadSizeOr(s, vychozi.MeritkoVyska, kNejvetsiMeritkoPrurezu);
    Pismo = ReadLoadedFileString(s);
    VelikostPisma = ReadSizeOr(s, vychozi.VelikostPisma);
    // Reading this from an older file would shift every value after it.
    if (V > 6007) BarvaPismaBgra = s.ReadUInt32();
    Tucne = s.ReadBool();
    Kurziva = s.ReadBool();
    if (V > 6007) {
        Nadpis = ReadLoadedFileString(s);
        NadpisVelikostPisma = ReadSizeOr(s, vychozi.NadpisVelikostPisma);
    }
    if (V > 6008) NadpisZarovnani = s.ReadByte();
    PopisKotaTerenu = ReadLoadedFileString(s);
    PopisSrovnavaciRovina = ReadLoadedFileString(s);
    PopisStaniceni = ReadLoadedFileString(s);
    PopisDelkaUseku = ReadLoadedFileString(s);
    PopisSklonVProcentech = ReadLoadedFileString(s);
    ZobrazitBarevnyPrechod = s.ReadBool();
    PrechodKryti = ReadSizeOr(s, vychozi.PrechodKryti, kNejvetsiKrytiPrurezu);
    HlavniCaraBarvaBgra = s.ReadUInt32();
    if (V > 6007) OstatniCaryBarvaBgra = s.ReadUInt32();
    ZobrazitVyskuNaKoncich = s.ReadBool();
    ZobrazitKotyTerenu = s.ReadBool();
    ZobrazitSrovnavaciRovinu = s.ReadBool();
    ZobrazitStaniceni = s.ReadBool();
    ZobrazitSklonVProcentech = s.ReadBool();
    ZobrazitDelkyUseku = s.ReadBool();
}
