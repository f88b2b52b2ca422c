/*
 * Keeps a bed's planting data, reads and writes it across file versions, and draws the bed in
 * plan. Changed derives the area from the outline and the plant count from area and density; the
 * info text and the mulch use these stored results without computing them again. Colours are
 * picked by an index into their weights, so callers draw it below the sum of those weights. Plant
 * positions come from SpocitejSpon through Rozmisti, which keeps the laid grid in fPozice between
 * drawings. Put and Get have to agree on the order of fields.
 */
#include "elements/plants/flower_bed.h"

#include <cmath>
#include <limits>

#include "canvas/drawing_target.h"
#include "core/number_format.h"
#include "plantdb/flowering_overview.h"
#include "canvas/mixture_swatches.h"
#include "canvas/opacity_guard.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/palette.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_hatching.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"
#include "elements/plants/perennial.h"
#include "elements/plants/plant_labels.h"
#include "elements/plants/plant_read_values.h"
#include "elements/plants/plant_symbols.h"
#include "plantdb/plant_record.h"

tZahon::tZahon(tProjektZaklad* pr) : tVysadbaLomenice(pr) {
    r->Vyska = kVychoziVyskaCm;
    NastavVychoziBarvy();
    // Virtual, but inside a constructor the call runs tZahon's own version, even when a derived
    // object is being built.
    VratitVychoziTvar();
}

// The colours are set even for a read, because an old record replaces at most two flower and two
// leaf colours and the other flower entries keep these.
tZahon::tZahon(tProjektZaklad* pr, tKeCteni k) : tVysadbaLomenice(pr, k) { NastavVychoziBarvy(); }

void tZahon::NastavVychoziBarvy() {
    // With a new bed's weights 50, 5, 0, 0, 0 only the first two colours get picked; the other
    // three wait for a weight.
    BarvyKvetuBgra = {PaletaBgra[12], PaletaBgra[14], PaletaBgra[15], PaletaBgra[15], PaletaBgra[15]};
    BarvyListuBgra = {PaletaBgra[2], PaletaBgra[10]};
}

// The order and widths here are the file format: Get reads the same sequence, so a new field needs
// a version test there and, if it precedes the hatching, a change of kPole.
void tZahon::Put(tStream& s) const {
    tVysadbaLomenice::Put(s);
    for (TAlphaColor c : BarvyKvetuBgra) s.WriteUInt32(c);
    for (uint8_t v : KvetyV) s.WriteByte(v);
    for (TAlphaColor c : BarvyListuBgra) s.WriteUInt32(c);
    for (uint8_t v : ListyV) s.WriteByte(v);
    s.WriteBool(Stalezeleny);
    s.WriteDouble(KsNaM2);
    s.WriteInt32(PocetRostlin);
    s.WriteDouble(PlochaZahonu);
    s.WriteBool(Trojspon);
    s.WriteInt8(JednotliveRostliny);
    s.WriteBool(Pokryv);
    Srafovani->Put(s);
}

// Takes six bytes from the stream: four palette bytes, then a 16-bit share. Results 0 and 1 go to
// the leaves, 2 and 3 to the flowers; flower entries 2 to 4 keep their colours and weights.
void tZahon::NactiStaraBarvy(tStream& s) {
    const uint8_t a = s.ReadByte(), b = s.ReadByte(), c = s.ReadByte(), d = s.ReadByte();
    const int16_t p = s.ReadInt16();
    std::array<TAlphaColor, 4> barvy{};
    std::array<uint8_t, 4> podily{};
    MixtureColourShares(a, b, c, d, p, barvy, podily);
    BarvyListuBgra[0] = barvy[0];
    BarvyListuBgra[1] = barvy[1];
    BarvyKvetuBgra[0] = barvy[2];
    BarvyKvetuBgra[1] = barvy[3];
    ListyV = {podily[0], podily[1]};
    KvetyV[0] = podily[2];
    KvetyV[1] = podily[3];
}

void tZahon::Get(tStream& s) {
    tVysadbaLomenice::Get(s);
    const uint16_t v = LoadedFileVersion();
    if (!MaZaznamRostliny(v)) {  // old beds: no plant data (a new bed's), two colours of each kind
        r->Vynuluj();
        r->Vyska = kVychoziVyskaCm;
        // The value is dropped, but the byte has to be consumed so that the next reads start at
        // the right place.
        s.ReadByte();
        if (v > 225) NactiStaraBarvy(s);
        // Metres become whole centimetres, 0.1 giving 10. The clamp comes before the cast because
        // converting a double beyond the range of int16_t is undefined.
        if (v > 322) r->Vyska = int16_t(std::nearbyint(std::clamp(ReadSizeOr(s, 0.1) * 100, -32768.0, 32767.0)));
        return;
    }
    // The fields up to the hatching: from a tStream, or in the layouts whose
    // colours are BGRA from the record's bytes at once.
    const bool bgra = v >= 5099;
    // Generic, since z is either the stream itself or the reader of the fixed block.
    const auto pole = [&](auto& z) {
        // The older colours are read from s instead of z; that works because z is s whenever bgra
        // is false.
        const auto barva = [&] { return bgra ? z.ReadUInt32() : ReadLoadedFileColour(s, 5099); };
        for (TAlphaColor& c : BarvyKvetuBgra) c = barva();
        // a weight beyond the dialog's sliders (0 to 100) or a density it does
        // not take (or not a number) takes the new bed's
        const auto vaha = [&](uint8_t& w, uint8_t fallback) {
            // The byte is read before it is judged, so a refused weight does not shift the fields
            // after it.
            const uint8_t b = z.ReadByte();
            w = b <= 100 ? b : fallback;
        };
        for (size_t i = 0; i < KvetyV.size(); ++i) vaha(KvetyV[i], kVychoziVahyKvetu[i]);
        for (TAlphaColor& c : BarvyListuBgra) c = barva();
        for (size_t i = 0; i < ListyV.size(); ++i) vaha(ListyV[i], kVychoziVahyListu[i]);
        Stalezeleny = z.ReadBool();
        const double hustota = z.ReadDouble();
        // A NaN fails both comparisons and so ends at the default as well.
        KsNaM2 = hustota >= kNejmensiHustota && hustota <= kNejvetsiHustota ? hustota : kVychoziHustota;
        PocetRostlin = ReadPlantCount(z);
        PlochaZahonu = ReadPlantingArea(z);
        if (v >= 4105) {
            Trojspon = z.ReadBool();
            JednotliveRostliny = ReadPositionMarks(z);
        }
        if (v >= 4110) Pokryv = z.ReadBool();
    };
    if (bgra) {
        // The sum is 59 bytes: seven colours, five and two weights, Stalezeleny, density, count,
        // area, the pair added at 4105 and Pokryv. It must equal what pole reads in this layout.
        constexpr int64_t kPole = 7 * 4 + 5 + 2 + 1 + 8 + 4 + 8 + 2 + 1;  // (5099 follows 4110)
        CtiPevnaPole(s, kPole, pole);
    } else {
        pole(s);
    }
    if (v >= 4811) Srafovani.Get(s);
}

// A source of another type hands over just what the base class copies. The area is not copied
// here; Changed works it out from the outline.
void tZahon::Assign(const tObjektQv* source) {
    if (!source) return;
    tVysadbaLomenice::Assign(source);
    const auto* z = dynamic_cast<const tZahon*>(source);
    if (!z) return;
    BarvyKvetuBgra = z->BarvyKvetuBgra;
    KvetyV = z->KvetyV;
    BarvyListuBgra = z->BarvyListuBgra;
    ListyV = z->ListyV;
    Stalezeleny = z->Stalezeleny;
    KsNaM2 = z->KsNaM2;
    Trojspon = z->Trojspon;
    Pokryv = z->Pokryv;
}

// The exclusive upper bound for the index of VylosujBarvuKvetuBgra. Summed as int32_t, since five
// bytes can exceed 255.
int32_t tZahon::SoucetVahKvety() const {
    int32_t s = 0;
    for (uint8_t v : KvetyV) s += v;
    return s;
}

int32_t tZahon::SoucetVahListy() const { return int32_t(ListyV[0]) + ListyV[1]; }

namespace {
// Walks the weights as consecutive ranges. With 50 and 5, indices 0 to 49 give the first colour
// and 50 to 54 the second: 52 less 50 leaves 2, which is within 0 to 4. An index outside the sum,
// or weights that are all zero, give the first colour.
template <size_t N>
TAlphaColor Vylosuj(const std::array<TAlphaColor, N>& barvy, const std::array<uint8_t, N>& vahy, int32_t index) {
    for (size_t i = 0; i < N; ++i) {
        if (vahy[i] == 0) continue;
        if (index >= 0 && index <= vahy[i] - 1) return barvy[i];
        index -= vahy[i];
    }
    return barvy[0];
}
}  // namespace

TAlphaColor tZahon::VylosujBarvuKvetuBgra(int32_t index) const { return Vylosuj(BarvyKvetuBgra, KvetyV, index); }
TAlphaColor tZahon::VylosujBarvuListuBgra(int32_t index) const { return Vylosuj(BarvyListuBgra, ListyV, index); }

// The first colour is the starting value even when it is 0; a later one replaces it only with a
// greater weight, so a tie keeps the earlier.
TAlphaColor tZahon::HlavniBarvaKvetu() const {
    TAlphaColor c = BarvyKvetuBgra[0];
    int v = KvetyV[0];
    for (size_t i = 1; i < 5; ++i)
        if (BarvyKvetuBgra[i] != 0 && KvetyV[i] > v) {
            c = BarvyKvetuBgra[i];
            v = KvetyV[i];
        }
    return c;
}

// Differs from HlavniBarvaKvetu in skipping a first colour of 0 too. If that one has weight 50 and
// a non-zero second has 5, the second is returned here. Starting at -1 lets a colour of weight 0
// win; 0 comes back when all five are 0.
TAlphaColor tZahon::DejHlavniBarvuKveteniBgra(tProjektZaklad*) {
    TAlphaColor c = 0;
    int v = -1;
    for (size_t i = 0; i < 5; ++i)
        if (BarvyKvetuBgra[i] != 0 && KvetyV[i] > v) {
            c = BarvyKvetuBgra[i];
            v = KvetyV[i];
        }
    return c;
}

// One plant owns 1 / KsNaM2 of ground, which is s² in a square grid and s² · √0.75 in a triangular
// one. At 8 plants per m² that gives 0.354 m and 0.380 m. The negated test also catches NaN.
double tZahon::SpocitejSpon() const {
    if (!(KsNaM2 > 0) || !std::isfinite(KsNaM2)) return 0;
    return Trojspon ? std::sqrt(1 / KsNaM2 / std::sqrt(0.75)) : std::sqrt(1 / KsNaM2);
}

// Part plants are dropped: 2.6 m² at 8 per m² is 20.8, so 20. NaN and negative products give 0,
// and huge ones stop at the int32_t maximum, as the cast would be undefined beyond it.
int32_t tZahon::PocetProPlochu(double aPlocha, double aKsNaM2) {
    const double n = std::trunc(aPlocha * aKsNaM2);
    if (!(n > 0)) return 0;
    return n < double(std::numeric_limits<int32_t>::max()) ? int32_t(n) : std::numeric_limits<int32_t>::max();
}

void tZahon::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tVysadbaLomenice::Changed(TypZmeny, dx, dy);
    // For these two kinds of change the area and count stay as they were.
    if (TypZmeny == tTypZmeny::chMazani || TypZmeny == tTypZmeny::chZacinaMenit) return;
    // The area has to come first, as the count is computed from it.
    PlochaZahonu = SpocitejPlochu();
    PocetRostlin = PocetProPlochu(PlochaZahonu, KsNaM2);
    if (DejProjekt()) PocetRostlin = ZaokrouhliPocet(PocetRostlin);
}

void tZahon::Rozmisti(tPlatno* Kde, double x, double y, double angle,
                      const std::function<void(double, double)>& rostlina) {
    const double s = SpocitejSpon();
    if (s <= 0) return;
    // In the triangular grid the rows lie s · √0.75 apart, the height of an equilateral triangle
    // of side s: 0.329 m for a spacing of 0.380 m. The early return above keeps a zero density out
    // of the division.
    RozmistiVMrizce(fPozice, Kde, x, y, angle, Trojspon ? std::sqrt(s * s * 0.75) : s, 1 / std::sqrt(KsNaM2), Trojspon,
                    rostlina);
}

void tZahon::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas || fCary.empty()) return;
    const tProjektZaklad* p = DejProjekt();
    tUniCanvas& c = *Kde.UniCanvas;
    const double uhel = Uhel + au;
    const int16_t kod = PerennialKindCode(p, *r, true);
    PripravPeroRostliny(*this, Kde, p, *r, kod);
    // Drawn before the outline so that the lines lie on top; the block ends the life of kryti
    // before anything else is drawn.
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        tObnovaKryti kryti(c, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), Sel);
        VykresliSrafy(Kde, 0, 0, Srafovani.KKresleni());
    }
    // Set after the hatching, so that the outline is drawn without a fill.
    c.Brush.SetStyle(tUniBrush::bsClear);
    const tLomenaCara& l = fCary[0];
    WalkPolyline(&Kde, nullptr, 0, ax, ay, uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 LineSegmentToCanvas, 0);
    if (Kde.PovolitCislovaniRostlin && r->Rost >= 0 && CislujeRostliny(p) && !SkrytaKota())
        DrawPlantLabel(Kde, p, Sel, *r, kod, ax, ay, ax, ay, uhel, 0, TextMnozstvi(p), false);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    if (!Sel && JednotliveRostliny > 0 && KsNaM2 > 0) {
        Kde.UseWide(1);
        Rozmisti(&Kde, ax, ay, uhel, [&](double x, double y) { DrawPlantPositionMark(Kde, x, y, JednotliveRostliny); });
    }
}

bool tZahon::HrubyBBox2D(tBoundingBox& aRamec) {
    if (fCary.empty()) return false;
    return ZmerHrube(
        [this](tPlatno& Kde) {
            const tProjektZaklad* p = DejProjekt();
            const double ax = GetX(), ay = GetY();
            // The outline, its hatching and its plants' marks (0.05 m).
            PolozBodyObrysu(Kde, ax, ay, Uhel, 0, 0.05);
            // The same condition as in Zobraz. Change both together, or the box will not match the
            // label that is drawn.
            if (Kde.PovolitCislovaniRostlin && r->Rost >= 0 && CislujeRostliny(p) && !SkrytaKota())
                DrawPlantLabel(Kde, p, Sel, *r, PerennialKindCode(p, *r, true), ax, ay, ax, ay, Uhel, 0,
                               TextMnozstvi(p), false);
        },
        aRamec);
}

// Without info just the element code is returned. The project is the bed's own, not the parameter.
uint16_t tZahon::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        const tProjektZaklad* p = DejProjekt();
        info->Kat = (r->Par & tRostlinaObj::kNovaVysadba) ? 1 : 2;
        info->KKat = PerennialKindCode(p, *r, true);
        info->Info1 = QStringLiteral("Nezadaný taxon");
        if (const tDrevina* d = ZaznamRostliny(*this, r->Rost)) {
            QString m = MonthRangesText(d->TrvCha.KvetyMesice, QStringLiteral("-"), QStringLiteral(", "));
            if (m.isEmpty()) m = QStringLiteral("-");
            info->Info1 = DrevinaLatinName(*d) + QStringLiteral(", ") + QStringLiteral("kvete: %1").arg(m);
            // Replaces the general kind set above once the databank record is found.
            info->KKat = PlantKindCode(p, *d, *r, true);
        }
        auto* ja = const_cast<tZahon*>(this);
        info->Info2 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {PlochaZahonu}) + QStringLiteral(", ") +
                      QString::asprintf("%d rostlin", PocetRostlin) + QStringLiteral("; ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
    }
    return kKodZahon;
}

void tZahon::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tVysadbaLomenice::ImportZeStareVerze_Get(s, ii);
    NactiStaraBarvy(s);
    // Overrides the default of false, so an imported bed is drawn in 3D as one slab instead of
    // single plants.
    Pokryv = true;
}

void tZahon::DejRostlinyKPrevodu(tPrevodDrevin* p) {
    // PrevedRostliny tests the same condition, so a bed without a databank plant is left out of
    // both steps.
    if (r->Rost >= 0) PridejKPrevodu(p);
}

void tZahon::PrevedRostliny(tPrevodDrevin* p) {
    if (r->Rost >= 0) Preved(p);
}

void tZahon::DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) {
    // Uses the stored area, which is as current as the last Changed or Get.
    MulcPlochy(PlochaZahonu, Material, Plocha, Objem);
}

void tZahon::ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) {
    if (PrehledKveteni && r->Rost >= 0 && aSmiTrvalky) PrehledKveteni->ZapisDataKvetiny(r->Rost, HlavniBarvaKvetu());
}
