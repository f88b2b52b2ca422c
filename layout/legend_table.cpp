/*
 * Lays out, draws, stores and edits a plant table that runs through one or more parts placed on a
 * print layout sheet. One routine walks the legend's rows for both measuring and drawing, so
 * heights and picture follow the same steps. The rows come from a legend that is built on demand,
 * kept, and built again once the project's operation number has moved on. Columns are known by
 * kinds 1 to 14: settings are stored by kind, while a derived list holds the shown kinds in
 * display order and must be renewed after a change of order or of the shown set. Y grows upwards,
 * so rows go down by lowering y.
 */
#include "layout/legend_table.h"

#include <QTextBoundaryFinder>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "layout/page_metrics.h"
#include "core/stream_primitives.h"
#include "document/background_colours.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "elements/annotation/annotation_services.h"
#include "elements/plants/perennial.h"
#include "plantdb/plant_services.h"
#include "layout/plant_legend.h"
#include "layout/print_layout_sheet.h"
#include "plantdb/flowering_overview.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"

namespace {

/// The value when it lies within aMin..aMax (also not a number: outside), else the default.
double VRozsahuNeboVychozi(double aHodnota, double aVychozi, double aMin, double aMax) {
    return aHodnota >= aMin && aHodnota <= aMax ? aHodnota : aVychozi;
}

struct tVychoziSloupec {
    const char* Cesky;
    const char* Slovensky;
    double Sirka;
    uint8_t Zarovnani;
};

// The index is the column kind less one. The same numbering is used by the stored order, by the
// settings arrays and by the switch that fills the cells, so an entry can't change its place here
// alone. Alignment is 0 left, 1 centre, 2 right.
const tVychoziSloupec kSloupce[tVlozenaLegenda::kSloupcu] = {
    {"Číslo", "Číslo", 20, 2},
    {"Vědecký název rostliny", "Vedecký názov rastliny", 70, 0},
    {"Národní název rostliny", "Národný názov rastliny", 70, 0},
    {"Nové", "Nové", 20, 2},
    {"Stávající", "Pôvodné", 20, 2},
    {"Celkem", "Celkom", 20, 2},
    {"Květy", "Kvety", 20, 1},
    {"Květy v měsících", "kvety v mesiacoch", 60, 0},
    {"Nákupní specifikace - nové", "Nákupné špecifikácie - nové", 70, 0},
    {"Nákupní specifikace - stávající", "Nákupné špecifikácie - pôvodné", 70, 0},
    {"Nákupní specifikace - celkem", "Nákupné špecifikácie - celkom", 70, 0},
    {"Komentář - nové", "Komentár - nové", 100, 0},
    {"Komentář - stávající", "Komentár - stávající", 100, 0},
    {"Komentář - celkem", "Komentár - celkem", 100, 0}};

const char* const kRimske[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

bool MaAlfu(uint32_t bgra) { return (bgra >> 24) != 0; }

/// A text on one line in a field, cut at a character boundary where the field ends.
void Text(tUniCanvas& cv, double x, double y, double w, double h, double s, const QString& pismo, const QString& text,
          int zarovnani, bool tucne, bool orizni, TColor barva) {
    if (text.isEmpty() || s <= 0) return;
    tUniTextLayoutParams p = TextLayoutAt(x, y, s, 0, std::min(zarovnani, 2), 0, pismo, text, tucne);
    p.BoxWidth = std::max(w, 0.0);
    p.BoxHeight = h;
    p.Zalamovani = zlNezalamovat;
    p.Clip = orizni;
    std::unique_ptr<tUniCanvasTextLayout> l = cv.CreateTextLayout(p);
    if (!l) return;
    // Only a clipped text that is measured wider than its box is shortened, and its layout is then
    // made anew. When not even one character fits, nothing is drawn.
    if (const tUniCanvasTextMetrics m = l->Metrics(); orizni && m.Ready && m.Width > p.BoxWidth) {
        p.Text = TextDoSirky(cv, p, p.BoxWidth);
        if (p.Text.isEmpty() || !(l = cv.CreateTextLayout(p))) return;
    }
    cv.DrawTextLayout(*l, barva, 1);
}

/// The stored column order as one that shows each kind once: every kind
/// 1..14 keeps its first place, and a repeated kind or a value that is no
/// kind gives its place to the kinds found nowhere, lowest first.
void KazdySloupecJednou(std::array<int32_t, tVlozenaLegenda::kSloupcu>& aPoradi) {
    // An order that begins 3, 3, 0, 1 and goes on with 5 to 14 has its second and third places
    // free, and kinds 2 and 4 are missing. It becomes 3, 2, 4, 1, 5 to 14.
    std::array<bool, tVlozenaLegenda::kSloupcu> umisten{};
    std::array<bool, tVlozenaLegenda::kSloupcu> volne{};
    for (size_t i = 0; i < aPoradi.size(); ++i) {
        const int32_t druh = aPoradi[i];
        if (druh >= 1 && druh <= tVlozenaLegenda::kSloupcu && !umisten[size_t(druh - 1)])
            umisten[size_t(druh - 1)] = true;
        else
            volne[i] = true;
    }
    size_t chybi = 0;
    for (size_t i = 0; i < aPoradi.size(); ++i) {
        if (!volne[i]) continue;
        while (umisten[chybi]) ++chybi;  // as many kinds are missing as places are free
        umisten[chybi] = true;
        aPoradi[i] = int32_t(chybi + 1);
    }
}

/// The months in which the plant flowers, from its record.
tMesiceBoolean MesiceKveteni(const tPrehledKveteniZaznam& z) { return z.DejMesiceKveteni(); }

}  // namespace

// Finds the longest start of the text that is no wider than the given width, by measuring trial
// layouts in a binary search over the character boundaries. The result is empty when even the
// first character is too wide.
QString TextDoSirky(tUniCanvas& cv, const tUniTextLayoutParams& p, double aSirka) {
    const auto sirka = [&](const QString& t) {
        tUniTextLayoutParams q = p;
        q.Text = t;
        // The trial layout has no box width and no clipping, as the width wanted is that of the
        // text itself.
        q.BoxWidth = 0;
        q.Clip = false;
        const std::unique_ptr<tUniCanvasTextLayout> l = cv.CreateTextLayout(q);
        const tUniCanvasTextMetrics m = l ? l->Metrics() : tUniCanvasTextMetrics{};
        return m.Ready ? m.Width : -1.0;
    };
    const double cela = sirka(p.Text);
    if (cela < 0 || cela <= aSirka) return p.Text;  // fits, or the canvas measures no texts
    // the character boundaries (a letter with its accents is one character)
    std::vector<qsizetype> hranice;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, p.Text);
    for (qsizetype i = f.toNextBoundary(); i > 0 && i < p.Text.size(); i = f.toNextBoundary()) hranice.push_back(i);
    // the longest start that fits
    size_t od = 0, po = hranice.size();
    while (od < po) {
        const size_t stred = (od + po + 1) / 2;
        if (sirka(p.Text.left(hranice[stred - 1])) <= aSirka)
            od = stred;
        else
            po = stred - 1;
    }
    return od == 0 ? QString() : p.Text.left(hranice[od - 1]);
}

// Sets the values of a new table, in Slovak when the report language is 1 and in Czech otherwise.
// Loading also makes such a table without a project, to take its numbers in place of unusable
// stored ones.
tVlozenaLegenda::tVlozenaLegenda(tProjektZaklad* pr) : tPrvekPudorysu(pr) {
    const bool sk = SluzbyAnotaci().JazykSestavy() == 1;
    PolozkyPismo = HlavniNadpisPismo = NainstalovanePismo(SluzbyAnotaci().PismoText());
    HlavniNadpisText = QString::fromUtf8(sk ? "Zoznam rastlín" : "Seznam rostlin");
    for (int i = 0; i < kSloupcu; ++i) {
        SirkySloupcu[size_t(i)] = kSloupce[i].Sirka;
        NadpisySloupcu[size_t(i)] = QString::fromUtf8(sk ? kSloupce[i].Slovensky : kSloupce[i].Cesky);
        ZarovnaniSloupcu[size_t(i)] = kSloupce[i].Zarovnani;
        // A new table shows the first four kinds: number, scientific name, national name and new
        // pieces, 180 wide in all.
        PovoleneSloupce[size_t(i)] = i < 4;
        PoradiSloupcu[size_t(i)] = i + 1;
    }
    PripravObsahSloupcu();
}

tVlozenaLegenda::~tVlozenaLegenda() = default;

// The order of the writes is the file format, and Get reads in the same order. Counts stand before
// the parts, the columns and the categories so that a reader can step over entries it has no room
// for. The built legend and the list of shown columns are left out, as both can be derived again.
void tVlozenaLegenda::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteInt32(int32_t(Casti.size()));
    for (const tVlozenaLegendaCast& c : Casti) {
        s.WriteDouble(c.Vyska);
        s.WriteDouble(c.PoziceX);
        s.WriteDouble(c.PoziceY);
    }
    WriteStringToStream(s, PolozkyPismo);
    s.WriteDouble(PolozkyVelikostPisma);
    s.WriteDouble(PolozkyRadkovaniProcent);
    WriteStringToStream(s, HlavniNadpisText);
    WriteStringToStream(s, HlavniNadpisPismo);
    s.WriteDouble(HlavniNadpisVelikostPisma);
    s.WriteDouble(HlavniNadpisMezeraPod);
    s.WriteUInt32(PozadiBarvaBgra);
    s.WriteUInt32(VnejsiOkrajBarvaBgra);
    s.WriteDouble(VnejsiOkrajSirka);
    s.WriteByte(Natoceni);
    s.WriteInt32(kSloupcu);
    for (double w : SirkySloupcu) s.WriteDouble(w);
    for (const QString& n : NadpisySloupcu) WriteStringToStream(s, n);
    for (uint8_t z : ZarovnaniSloupcu) s.WriteByte(z);
    for (bool b : PovoleneSloupce) s.WriteBool(b);
    for (int32_t p : PoradiSloupcu) s.WriteInt32(p);
    s.WriteByte(uint8_t(RostlinyVLegende));
    s.WriteBool(ZahrnoutIVykacene);
    s.WriteInt32(kKategorii);
    for (bool b : ZahrnoutKategorie) s.WriteBool(b);
    for (bool b : {TisknoutNazvyKategorii, TisknoutRamecky, TisknoutNadpisySloupcu, TisknoutZkratkyKusu})
        s.WriteBool(b);
    WriteStringToStream(s, ZkratkaKusu);
    s.WriteBool(PotlacitNulove);
    s.WriteByte(uint8_t(PotlacitNulovePodlePole));
}

void tVlozenaLegenda::Get(tStream& s) {
    Leg.reset();
    tPrvekPudorysu::Get(s);
    const uint16_t v = LoadedFileVersion();
    const bool ansi = LoadedFileHasAnsiStrings();
    // Each part takes 24 bytes: the count is bounded by what is left. The
    // table keeps the parts its dialog can set, 1 to 50: the parts beyond
    // are read past, and a table stored without any part gets the part of a
    // new table, so that it stays on the sheet to be picked and edited.
    const int32_t casti = s.ReadCount(24);
    Casti.assign(size_t(std::clamp(casti, 1, kMaxCasti)), tVlozenaLegendaCast{});
    // a size or place not a number or beyond any sheet's takes the default
    const tVlozenaLegendaCast cast;
    const tVlozenaLegenda vychozi(nullptr);
    // The loop runs over the stored count, not the kept one: the values of part 51 and beyond must
    // still be read, or all that follows would be taken from the wrong place.
    for (int32_t i = 0; i < casti; ++i) {
        tVlozenaLegendaCast c;
        c.Vyska = ReadSizeOr(s, cast.Vyska, kNejvetsiListMm);
        c.PoziceX = ReadSizeOr(s, cast.PoziceX, kNejvetsiListMm);
        c.PoziceY = ReadSizeOr(s, cast.PoziceY, kNejvetsiListMm);
        if (i < kMaxCasti) Casti[size_t(i)] = c;
    }
    PolozkyPismo = ReadStringFromStream(s, ansi);
    PolozkyVelikostPisma = VRozsahuNeboVychozi(s.ReadDouble(), vychozi.PolozkyVelikostPisma, kNejmensiVelikostPisma,
                                               kNejvetsiVelikostPisma);
    PolozkyRadkovaniProcent =
        VRozsahuNeboVychozi(s.ReadDouble(), vychozi.PolozkyRadkovaniProcent, kNejmensiRadkovani, kNejvetsiRadkovani);
    HlavniNadpisText = ReadStringFromStream(s, ansi);
    HlavniNadpisPismo = ReadStringFromStream(s, ansi);
    HlavniNadpisVelikostPisma = VRozsahuNeboVychozi(s.ReadDouble(), vychozi.HlavniNadpisVelikostPisma,
                                                    kNejmensiVelikostPisma, kNejvetsiVelikostPisma);
    HlavniNadpisMezeraPod = ReadSizeOr(s, vychozi.HlavniNadpisMezeraPod, kNejvetsiListMm);
    // Up to version 6000 a single byte stands where later files have two colours and a border
    // width. If it is not zero the background becomes opaque white; if it is zero the colours stay
    // as they are.
    if (v > 6000) {
        PozadiBarvaBgra = s.ReadUInt32();
        VnejsiOkrajBarvaBgra = s.ReadUInt32();
        VnejsiOkrajSirka = ReadSizeOr(s, vychozi.VnejsiOkrajSirka, kNejvetsiListMm);
    } else if (s.ReadByte() != 0) {
        PozadiBarvaBgra = 0xFFFFFFFF;
    }
    Natoceni = s.ReadByte();
    // The arrays beyond the kinds this program knows are skipped; every
    // value takes at least a byte, so the count is bounded by what is left.
    const int32_t n = s.ReadCount(8 + 4 + 1 + 1 + 4);
    // With 16 stored columns all 16 values of each array are read and the first 14 kept. With 10
    // stored columns the last four kinds keep the settings the object had before loading.
    const int m = std::min<int>(n, kSloupcu);
    for (int i = 0; i < n; ++i) {
        const double w = s.ReadDouble();
        if (i < m) SirkySloupcu[size_t(i)] = FiniteOr(w, vychozi.SirkySloupcu[size_t(i)], kNejvetsiListMm);
    }
    for (int i = 0; i < n; ++i) {
        QString t = ReadStringFromStream(s, ansi);
        if (i < m) NadpisySloupcu[size_t(i)] = std::move(t);
    }
    for (int i = 0; i < n; ++i) {
        const uint8_t z = s.ReadByte();
        // left, centre or right as the dialog offers; another is the kind's own
        if (i < m) ZarovnaniSloupcu[size_t(i)] = z <= 2 ? z : vychozi.ZarovnaniSloupcu[size_t(i)];
    }
    for (int i = 0; i < n; ++i) {
        const bool b = s.ReadBool();
        if (i < m) PovoleneSloupce[size_t(i)] = b;
    }
    for (int i = 0; i < n; ++i) {
        const int32_t p = s.ReadInt32();
        if (i < m) PoradiSloupcu[size_t(i)] = p;
    }
    // Has to follow the whole order array, since a short or damaged one can repeat a kind or lack
    // one. It also has to come before the list of shown columns is derived from it below.
    KazdySloupecJednou(PoradiSloupcu);
    const uint8_t r = s.ReadByte();
    RostlinyVLegende = r <= 2 ? tRostlinyVLegende(r) : tRostlinyVLegende::rvlVsechny;
    ZahrnoutIVykacene = s.ReadBool();
    const int32_t k = s.ReadCount(1);
    for (int i = 0; i < k; ++i) {
        const bool b = s.ReadBool();
        if (i < kKategorii) ZahrnoutKategorie[size_t(i)] = b;
    }
    TisknoutNazvyKategorii = s.ReadBool();
    TisknoutRamecky = s.ReadBool();
    TisknoutNadpisySloupcu = s.ReadBool();
    TisknoutZkratkyKusu = s.ReadBool();
    ZkratkaKusu = ReadStringFromStream(s, ansi);
    // The last two settings exist only in files newer than the versions tested here. For older
    // files nothing is read and the object's present values stay.
    if (v > 6073) PotlacitNulove = s.ReadBool();
    if (v > 6272) {
        const uint8_t p = s.ReadByte();
        PotlacitNulovePodlePole = p <= 3 ? tPotlacitNuloveVLegende(p) : tPotlacitNuloveVLegende::PodleZobrazenych;
    }
    PripravObsahSloupcu();
}

bool tVlozenaLegenda::JeVlozeniPovoleno(tTypOkna aTypOkna) const { return aTypOkna == tTypOkna::toRozvrzeniTisku; }

void tVlozenaLegenda::Assign(const tObjektQv* source) {
    tPrvekPudorysu::Assign(source);
    // A source of another type passes on only what the base class copies.
    if (const auto* z = dynamic_cast<const tVlozenaLegenda*>(source)) {
        Casti = z->Casti;
        PolozkyPismo = z->PolozkyPismo;
        PolozkyVelikostPisma = z->PolozkyVelikostPisma;
        PolozkyRadkovaniProcent = z->PolozkyRadkovaniProcent;
        HlavniNadpisText = z->HlavniNadpisText;
        HlavniNadpisPismo = z->HlavniNadpisPismo;
        HlavniNadpisVelikostPisma = z->HlavniNadpisVelikostPisma;
        HlavniNadpisMezeraPod = z->HlavniNadpisMezeraPod;
        PozadiBarvaBgra = z->PozadiBarvaBgra;
        VnejsiOkrajBarvaBgra = z->VnejsiOkrajBarvaBgra;
        VnejsiOkrajSirka = z->VnejsiOkrajSirka;
        Natoceni = z->Natoceni;
        SirkySloupcu = z->SirkySloupcu;
        NadpisySloupcu = z->NadpisySloupcu;
        ZarovnaniSloupcu = z->ZarovnaniSloupcu;
        PovoleneSloupce = z->PovoleneSloupce;
        PoradiSloupcu = z->PoradiSloupcu;
        RostlinyVLegende = z->RostlinyVLegende;
        ZahrnoutIVykacene = z->ZahrnoutIVykacene;
        ZahrnoutKategorie = z->ZahrnoutKategorie;
        TisknoutNazvyKategorii = z->TisknoutNazvyKategorii;
        TisknoutRamecky = z->TisknoutRamecky;
        TisknoutNadpisySloupcu = z->TisknoutNadpisySloupcu;
        TisknoutZkratkyKusu = z->TisknoutZkratkyKusu;
        ZkratkaKusu = z->ZkratkaKusu;
        PotlacitNulove = z->PotlacitNulove;
        PotlacitNulovePodlePole = z->PotlacitNulovePodlePole;
    }
    // The old legend was built with the old settings, so it is dropped and the next layout builds
    // one with the copied ones.
    Leg.reset();
    PripravObsahSloupcu();
}

// Keeps the number of parts within 1 to kMaxCasti. Shrinking drops parts from the end; growing
// repeats the last part, each copy 210 further right, so a single part at 0 raised to three gives
// parts at 0, 210 and 420.
void tVlozenaLegenda::SetPocetCasti(int aPocet) {
    aPocet = std::clamp(aPocet, 1, kMaxCasti);
    if (aPocet == PocetCasti()) return;
    while (PocetCasti() < aPocet) {
        tVlozenaLegendaCast c;
        if (Casti.empty()) {
            c.PoziceX = 210;
            c.PoziceY = -210;
        } else {
            c = Casti.back();
            c.PoziceX += 210;
        }
        // The copy has not been laid out yet. A height that is not positive keeps its background
        // and border from being drawn until a layout has measured it.
        c.SpocitanaVyska = -1;
        Casti.push_back(c);
    }
    Casti.resize(size_t(aPocet));
}

// The width of the first n shown columns, which is also the offset of column n from the table's
// left edge. With shown widths 20, 70, 70 and 20, n = 2 gives 90. A greater n than there are shown
// columns gives the full width.
double tVlozenaLegenda::SirkaPrvnich(int n) const {
    double w = 0;
    for (int i = 0; i < std::min(n, PocetSloupcu); ++i) w += SirkySloupcu[size_t(ObsahSloupcu[size_t(i)] - 1)];
    return w;
}

double tVlozenaLegenda::Sirka() const { return SirkaPrvnich(PocetSloupcu); }

// Derives the shown kinds in display order. With kinds 1, 2 and 4 enabled and the order 3, 1, 2, 4
// and on, the list is 1, 2, 4 and the count 3. Places past the count hold 0, which is no kind:
// others subtract one to index the settings, so they must stay below the count.
void tVlozenaLegenda::PripravObsahSloupcu() {
    PocetSloupcu = 0;
    ObsahSloupcu.fill(0);
    for (int32_t druh : PoradiSloupcu)
        if (druh >= 1 && druh <= kSloupcu && PovoleneSloupce[size_t(druh - 1)] && PocetSloupcu < kSloupcu)
            ObsahSloupcu[size_t(PocetSloupcu++)] = druh;
}

// Builds the legend unless one is already held. The settings and the layer visibility enter only
// at the build, so a change of either shows once the held legend is dropped or a new build is
// forced.
void tVlozenaLegenda::PripravLegendu(tProjekt& aProjekt, const tViditelnostVrstev* aViditelnost,
                                     bool aVynutitPrepocitani) {
    if (aVynutitPrepocitani) Leg.reset();
    if (Leg) return;
    Leg = std::make_unique<tLegenda>();
    Leg->Rostliny = RostlinyVLegende;
    Leg->Vykacene = ZahrnoutIVykacene;
    // Indexes 3, 4 and 5 are the kinds 4, 5 and 6: new, existing and total pieces.
    Leg->TisknoutNove = PovoleneSloupce[3];
    Leg->TisknoutStavajici = PovoleneSloupce[4];
    Leg->TisknoutCelkem = PovoleneSloupce[5];
    Leg->PotlacitNulove = PotlacitNulove;
    Leg->PotlacitNulovePodlePole = PotlacitNulovePodlePole;
    Sestav(*Leg, aProjekt, aViditelnost);
}

// Forgets the measured heights. With -1 as the operation number, the next drawing finds a
// difference from the project's number, builds the legend again and measures anew.
void tVlozenaLegenda::VymazSpocitaneHodnoty() {
    for (tVlozenaLegendaCast& c : Casti) c.VymazSpocitaneHodnoty();
    SpocitaneHodnotyPro = -1;
}

tProjekt* tVlozenaLegenda::ProjektTabulky() const { return Rodic() ? dynamic_cast<tProjekt*>(DejProjekt()) : nullptr; }

// Without a target it only measures, and with one it also draws; y moves alike in both cases. The
// measured height of each part is kept, because a drawing pass paints the background before it
// reaches the rows and so depends on the pass before it.
void tVlozenaLegenda::Rozvrhni(tProjekt& aProjekt, const tViditelnostVrstev* aViditelnost, tPlatno* Kde) {
    tUniCanvas* cv = Kde ? Kde->UniCanvas : nullptr;
    if (Kde && !cv) return;
    if (cv) {
        UniBarvaBgra(*Kde, 49, nullptr, 0);
        cv->Brush.SetStyle(tUniBrush::bsClear);
        Kde->UseWide(2);
    }
    // A build is forced only when the project has moved on since the last layout. The number is
    // stored at the end, so a drawing pass right after a measuring pass uses the same rows.
    PripravLegendu(aProjekt, aViditelnost, SpocitaneHodnotyPro != aProjekt.CisloPosledniOperace);
    const tRadkyLegendy& radky = Leg->Radky;
    const int n = int(radky.size());
    const tDreviny* banka = SluzbyRostlin().Banka();
    const bool zkratky = aProjekt.CislaRostlinProjektu().Cislovani.PouzivatZkratky;
    const bool poSkupinach = aProjekt.CislaRostlinProjektu().Cislovani.PoSkupinach;

    // The letter size s and the line spacing p in percent give the row height h, the gap d above
    // and below the text, and the side padding g, which is at least a fifth of the size. With s =
    // 4 and p = 150, h is 6, d is 1 and g is 1.
    const double s = PolozkyVelikostPisma, p = PolozkyRadkovaniProcent;
    const double h = s * p / 100;
    const double d = (p - 100) / 2 * s / 100;
    const double g = std::max(d, s / 5);
    const double t = HlavniNadpisVelikostPisma + HlavniNadpisMezeraPod;
    const double W = Sirka();
    const TColor pero = cv ? cv->XXPen.GetColor() : 0;

    auto cara = [&](double x1, double y1, double x2, double y2) {
        if (cv && TisknoutRamecky && (x1 != x2 || y1 != y2)) cv->Line(x1, y1, x2, y2);
    };
    // Padding at the outer edges is needed only to keep text off a frame; between columns it is
    // always there. Without frames and with g = 1, the first of several columns, 20 wide, leaves
    // 19 for its text.
    auto okraje = [&](int i, double& levy, double& pravy) {
        levy = (TisknoutRamecky || i > 0) ? g : 0;
        pravy = (TisknoutRamecky || i < PocetSloupcu - 1) ? g : 0;
    };
    // Draws one text in display column i. It uses the canvas without a test, so it may be called
    // only in a drawing pass.
    auto bunka = [&](double x0, double y, int i, const QString& text, bool tucne = false) {
        double l, r;
        okraje(i, l, r);
        const int druh = ObsahSloupcu[size_t(i)];
        const double left = x0 + SirkaPrvnich(i);
        Text(*cv, left + l, y - d, SirkySloupcu[size_t(druh - 1)] - l - r, s, s, PolozkyPismo, text,
             ZarovnaniSloupcu[size_t(druh - 1)], tucne, true, pero);
    };

    // The title flag and the row index live across the parts: the title comes once, and each part
    // goes on with the row where the one before stopped. Column headings and the category are
    // tracked per part and so are repeated in the next one.
    bool titulek = false;
    int r = 0;
    for (tVlozenaLegendaCast& c : Casti) {
        const double x0 = X + c.PoziceX;
        const double yHorni = Y + c.PoziceY;
        double y = yHorni;
        const double dno = y - c.Vyska;
        int predchoziSkupina = -1;
        bool nadpisy = false;
        const bool posledni = &c == &Casti.back();
        // Vertical lines are drawn for a whole run of like rows when it closes, since only then is
        // its lower end known. Not a number means that no run is open, which a coordinate could
        // not express, as 0 is a valid place.
        double zacatekPasu = std::nan("");  // top of the open band of frame lines
        bool pasSkupiny = false;
        auto zavriPas = [&] {
            if (std::isnan(zacatekPasu)) return;
            cara(x0, zacatekPasu, x0, y);
            // A category heading spans the table and gets only its two outer sides. Rows and
            // column headings also get a line after each column.
            if (pasSkupiny)
                cara(x0 + W, zacatekPasu, x0 + W, y);
            else
                for (int i = 1; i <= PocetSloupcu; ++i)
                    cara(x0 + SirkaPrvnich(i), zacatekPasu, x0 + SirkaPrvnich(i), y);
            zacatekPasu = std::nan("");
        };
        // Starts a run at the present y, closing one of the other sort first, and does nothing if
        // the same sort is already open. It must be called before y is lowered for the new line.
        auto otevriPas = [&](bool skupina) {
            if (!std::isnan(zacatekPasu) && pasSkupiny == skupina) return;
            zavriPas();
            zacatekPasu = y;
            pasSkupiny = skupina;
            cara(x0, y, x0 + W, y);
        };
        // The fills come first so that the rows lie on top of them. A part that took no rows has
        // height 0 and gets neither border nor background.
        if (cv && c.SpocitanaVyska > 0) {
            const double yd = yHorni - c.SpocitanaVyska;
            const float o = Sel ? cv->OpacityMultiply(0.5f) : 1.0f;
            cv->XXPen.SetStyle(tRPen::psClear);
            cv->Brush.SetStyle(tUniBrush::bsSolid);
            if (MaAlfu(VnejsiOkrajBarvaBgra) && VnejsiOkrajSirka > 0) {
                const double m = VnejsiOkrajSirka;
                cv->Brush.SetColor(ColourAgainstBackgroundBgra(VnejsiOkrajBarvaBgra, Kde->Pozadi));
                // The top and bottom strips take in the corners, and the side strips fill only the
                // height between, so the four do not overlap.
                cv->FillRectangle(x0 - m, yHorni + m, x0 + W + m, yHorni);
                cv->FillRectangle(x0 - m, yd, x0 + W + m, yd - m);
                cv->FillRectangle(x0 - m, yHorni, x0, yd);
                cv->FillRectangle(x0 + W, yHorni, x0 + W + m, yd);
            }
            if (MaAlfu(PozadiBarvaBgra)) {
                cv->Brush.SetColor(ColourAgainstBackgroundBgra(PozadiBarvaBgra, Kde->Pozadi));
                cv->FillRectangle(x0, yHorni, x0 + W, yd);
            }
            cv->Brush.SetStyle(tUniBrush::bsClear);
            cv->XXPen.SetStyle(tRPen::psSolid);
            if (Sel) cv->SetOpacity(o);
        }
        do {
            const tRadekLegendyObj* radek = r < n ? radky[size_t(r)].get() : nullptr;
            const tDrevina* zaznam = radek ? ZaznamRostliny(aProjekt, radek->Rost) : nullptr;
            const int skupina = zaznam ? PlantCategoryIndex(*zaznam) : -1;
            // A row of a category that is switched off takes no space and causes no heading. A
            // plant without a record has category -1 and is never filtered out.
            if (radek && skupina >= 0 && skupina < kKategorii && !ZahrnoutKategorie[size_t(skupina)]) {
                if (++r >= n) break;
                continue;
            }
            const bool sTitulkem = !titulek && !HlavniNadpisText.isEmpty();
            const bool sNadpisy = TisknoutNadpisySloupcu && !nadpisy && radek;
            const bool sKategorii = TisknoutNazvyKategorii && poSkupinach && radek && skupina != predchoziSkupina;
            // The headings due and the row that follows them count as one block, so no heading is
            // left alone at the foot of a part. With t = 10 and h = 6, a title, both headings and
            // a row need 28; a part 25 high is then left empty and the block tries the next one.
            // The last part takes all remaining rows, even beyond its set height.
            const double potreba = (sTitulkem ? t : 0) + (sNadpisy ? h : 0) + (sKategorii ? h : 0) + (radek ? h : 0);
            if (!posledni && dno > y - potreba) break;
            if (sTitulkem) {
                if (cv)
                    Text(*cv, x0, y, 0, HlavniNadpisVelikostPisma, HlavniNadpisVelikostPisma, HlavniNadpisPismo,
                         HlavniNadpisText, 0, false, false, pero);
                y -= t;
                titulek = true;
            }
            if (sNadpisy) {
                otevriPas(false);
                if (cv)
                    for (int i = 0; i < PocetSloupcu; ++i)
                        bunka(x0, y, i, NadpisySloupcu[size_t(ObsahSloupcu[size_t(i)] - 1)]);
                nadpisy = true;
                y -= h;
                cara(x0, y, x0 + W, y);
            }
            if (sKategorii) {
                predchoziSkupina = skupina;
                // No line is drawn below the category name here: the row after it opens a run of
                // the other sort, and that draws the line.
                otevriPas(true);
                if (cv) {
                    const double l = TisknoutRamecky ? g : 0;
                    const QString nazev = skupina >= 0 ? PlantCategoryName(skupina) : QString();
                    Text(*cv, x0 + l, y - d, W - 2 * l, s, s, PolozkyPismo, nazev, 0, true, true, pero);
                }
                y -= h;
            }
            if (radek) {
                otevriPas(false);
                if (cv) {
                    tPrehledKveteniZaznam kveteni;
                    bool sKvetenim = false;
                    for (int i = 0; i < PocetSloupcu; ++i) {
                        const int druh = ObsahSloupcu[size_t(i)];
                        // The flowering data is fetched at most once per row, by the first column
                        // that needs it, and not at all when neither flowering column is shown or
                        // the plant has no record.
                        if ((druh == 7 || druh == 8) && !sKvetenim && zaznam) {
                            kveteni.NastavRostlinu(banka, aProjekt.DrevinyMale.get(), radek->Rost);
                            sKvetenim = true;
                        }
                        auto kusy = [&](int64_t k) {
                            QString v = QString::number(k);
                            if (TisknoutZkratkyKusu && !ZkratkaKusu.isEmpty()) v += QLatin1Char(' ') + ZkratkaKusu;
                            return v;
                        };
                        QString text;
                        switch (druh) {
                            case 1: text = zkratky ? radek->Zkratka : QString::number(radek->Cislo); break;
                            case 2: text = zaznam ? DrevinaLatinName(*zaznam) : QString(); break;
                            case 3: text = zaznam ? DrevinaNationalName(*zaznam) : QString(); break;
                            case 4: text = kusy(radek->Nove); break;
                            case 5: text = kusy(radek->Stavajici); break;
                            case 6: text = kusy(radek->Celkem()); break;
                            case 7:
                                if (sKvetenim)
                                    text = MonthRangesText(MesiceKveteni(kveteni), QStringLiteral("-"),
                                                           QStringLiteral(", "))
                                               .remove(QLatin1Char('.'));
                                break;
                            case 9: text = PolozkyJakoText(radek->NakupniSpecifikaceNove, radek->Nove); break;
                            case 10:
                                text = PolozkyJakoText(radek->NakupniSpecifikaceStavajici, radek->Stavajici);
                                break;
                            case 11: text = PolozkyJakoText(radek->NakupniSpecifikaceCelkem, radek->Celkem()); break;
                            case 12: text = PolozkyJakoText(radek->KomentareNove, radek->Nove); break;
                            case 13: text = PolozkyJakoText(radek->KomentareStavajici, radek->Stavajici); break;
                            case 14: text = PolozkyJakoText(radek->KomentareCelkem, radek->Celkem()); break;
                            default: break;
                        }
                        // Kind 8 is a strip of months and not one text, so it leaves the common
                        // path and is drawn below.
                        if (druh != 8) {
                            bunka(x0, y, i, text);
                            continue;
                        }
                        if (!sKvetenim) continue;
                        double l, pr;
                        okraje(i, l, pr);
                        // The room inside the padding is split into twelve equal fields. A column
                        // 60 wide with padding 1 on both sides leaves 58, so April starts 14.5
                        // from the left of that room.
                        const double w = SirkySloupcu[7] - l - pr;
                        const double left = x0 + SirkaPrvnich(i) + l;
                        for (int m = 1; m <= 12; ++m) {
                            if (!kveteni.KveteVMesici(m)) continue;
                            const double xm = left + (m - 1) * w / 12;
                            const uint32_t barva = kveteni.HlavniBarvaKvetuBgra(m);
                            TColor popisek = pero;
                            // Colour 0 means that no main colour is known: the month then gets
                            // only its numeral, in the pen's colour.
                            if (barva != 0) {
                                const TColor b = BgraToColor(barva);
                                cv->XXPen.SetStyle(tRPen::psClear);
                                cv->Brush.SetStyle(tUniBrush::bsSolid);
                                cv->Brush.SetColor(b);
                                // The field leaves a twelfth of the row height free above and
                                // below: in a row 6 high it reaches from 0.5 to 5.5 below the top.
                                cv->FillRectangle(xm, y - h / 12, xm + w / 12, y - 11 * h / 12);
                                cv->Brush.SetStyle(tUniBrush::bsClear);
                                cv->XXPen.SetStyle(tRPen::psSolid);
                                // Weighted brightness times 1000, with red in the lowest byte,
                                // chooses a numeral that stands out. Yellow gives 225930, above
                                // 128000, so black; pure blue gives 29070, so white.
                                const int jas =
                                    int(b & 0xFF) * 299 + int((b >> 8) & 0xFF) * 587 + int((b >> 16) & 0xFF) * 114;
                                popisek = jas > 128000 ? 0x000000 : 0xFFFFFF;
                            }
                            // The numeral has 0.8 of the letter size and starts 0.1 of it lower,
                            // which centres it on the line of the other cells.
                            Text(*cv, xm, y - d - 0.1 * s, w / 12, 0.8 * s, 0.8 * s, PolozkyPismo,
                                 QString::fromLatin1(kRimske[m - 1]), ZarovnaniSloupcu[7], false, true, popisek);
                        }
                    }
                }
                // Outside the drawing branch, so that a measuring pass comes to the same height.
                y -= h;
                cara(x0, y, x0 + W, y);
            }
            ++r;
        } while (r < n);
        // The run still open at the foot of the part gets its vertical lines now, while y is at
        // its lower end.
        zavriPas();
        c.SpocitanaVyska = yHorni - y;
    }
    SpocitaneHodnotyPro = aProjekt.CisloPosledniOperace;
}

// Measures first if the project has changed since the last layout, then draws, so that the
// backgrounds get heights that match the rows. Nothing is drawn without a project of the right
// type or without a canvas.
void tVlozenaLegenda::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tProjekt* pr = ProjektTabulky();
    if (!pr || !Kde.UniCanvas) return;
    tRozvrzeniTisku* rt = Rodic()->RozvrzeniTisku();
    const tViditelnostVrstev* vis = rt ? rt->DejViditelneVrstvy() : nullptr;
    if (SpocitaneHodnotyPro != pr->CisloPosledniOperace) Rozvrhni(*pr, vis, nullptr);
    Rozvrhni(*pr, vis, &Kde);
    if (!Sel) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    const float o = cv.OpacityMultiply(0.25f);
    const double W = Sirka();
    // The frames of a selected table show the height set for each part, not the height its rows
    // fill. They are the same outlines that picking measures against and that the handles move.
    for (const tVlozenaLegendaCast& c : Casti) {
        const double x0 = X + c.PoziceX, y0 = Y + c.PoziceY;
        cv.Line(x0, y0, x0 + W, y0);
        cv.Line(x0 + W, y0, x0 + W, y0 - c.Vyska);
        cv.Line(x0 + W, y0 - c.Vyska, x0, y0 - c.Vyska);
        cv.Line(x0, y0 - c.Vyska, x0, y0);
    }
    cv.SetOpacity(o);
    cv.SetOpacity(1);
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Returns the square of the distance to the nearest edge of any part's frame, so a point deep
// inside a part is not near. With no parts it stays at 1e300.
double tVlozenaLegenda::HowFar(double ax, double ay) {
    double nejblizsi = 1e300;
    const double W = Sirka();
    auto usecka = [&](double x1, double y1, double x2, double y2) {
        const double dx = x2 - x1, dy = y2 - y1;
        const double l = dx * dx + dy * dy;
        // The nearest point is held within the segment, and one of zero length counts as a point.
        // For an edge from (0, 0) to (10, 0) and the point (13, 4), k is cut from 1.3 to 1 and the
        // result is 9 + 16 = 25.
        const double k = l > 0 ? std::clamp(((ax - x1) * dx + (ay - y1) * dy) / l, 0.0, 1.0) : 0;
        const double ex = x1 + k * dx - ax, ey = y1 + k * dy - ay;
        nejblizsi = std::min(nejblizsi, ex * ex + ey * ey);
    };
    for (const tVlozenaLegendaCast& c : Casti) {
        const double x0 = X + c.PoziceX, y0 = Y + c.PoziceY, y1 = y0 - c.Vyska;
        usecka(x0, y0, x0 + W, y0);
        usecka(x0 + W, y0, x0 + W, y1);
        usecka(x0 + W, y1, x0, y1);
        usecka(x0, y1, x0, y0);
    }
    return nejblizsi;
}

// Each part is a line of handles: 0 is its top-left corner, 1 its bottom-left corner, and from 2
// on the right edges of the shown columns. The coordinates are relative to the table's position.
// Point 4 with widths 20, 70, 70 and 20 lies 160 from the part's left edge.
tBodCary tVlozenaLegenda::DejBodCary(int16_t Cara, int32_t Poradi) const {
    tBodCary b;
    b.kat = 1;
    if (Cara < 0 || Cara >= PocetCasti()) return b;
    const tVlozenaLegendaCast& c = Casti[size_t(Cara)];
    if (Poradi == 0) {
        b.v = {c.PoziceX, c.PoziceY, 0};
    } else if (Poradi == 1) {
        b.v = {c.PoziceX, c.PoziceY - c.Vyska, 0};
    } else if (Poradi >= 2 && Poradi <= PocetSloupcu + 1) {
        double y = c.PoziceY;
        // In the first part the column handles sit below the title, level with the top of the
        // column headings.
        if (Cara == 0 && !HlavniNadpisText.isEmpty()) y -= HlavniNadpisVelikostPisma + HlavniNadpisMezeraPod;
        b.v = {c.PoziceX + SirkaPrvnich(Poradi - 1), y, 0};
    }
    return b;
}

// The counterpart of DejBodCary, with the same numbering and the same relative coordinates. Moving
// point 0 moves one part, while a column's width belongs to its kind and so changes in every part.
void tVlozenaLegenda::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara < 0 || Cara >= PocetCasti()) return;
    tVlozenaLegendaCast& c = Casti[size_t(Cara)];
    if (Poradi == 0) {
        c.PoziceX = NewV.xx;
        c.PoziceY = NewV.yy;
    } else if (Poradi == 1) {
        // Y grows upwards, so a corner at -210 dragged to a bottom of -260 gives height 50. A
        // bottom dragged above the corner gives the minimum of 1.
        c.Vyska = std::max(c.PoziceY - NewV.yy, 1.0);
    } else if (Poradi >= 2 && Poradi <= PocetSloupcu + 1) {
        const int druh = ObsahSloupcu[size_t(Poradi - 2)];
        // The new width runs from the column's left edge to the pointer. For point 3 in a part at
        // 0, after a first column 20 wide, a drag to 100 makes the second column 80 wide.
        SirkySloupcu[size_t(druh - 1)] = std::max(NewV.xx - (c.PoziceX + SirkaPrvnich(Poradi - 2)), 1.0);
    }
}

uint16_t tVlozenaLegenda::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 70;
        info->Info1 = HlavniNadpisText;
    }
    return kKodVlozenaLegenda;
}

void tVlozenaLegenda::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
    // After a paste or a duplicate the position is the first part's corner again.
    if (TypZmeny != tTypZmeny::chVlozil || Casti.empty()) return;
    // The offset is copied first, because the loop sets the first part's own place to 0. What the
    // table's position gains each part loses, so nothing moves on the sheet: parts at 210 and 420
    // become 0 and 210 while X grows by 210.
    const double px = Casti[0].PoziceX, py = Casti[0].PoziceY;
    X += px;
    Y += py;
    for (tVlozenaLegendaCast& c : Casti) {
        c.PoziceX -= px;
        c.PoziceY -= py;
    }
}

// Widens the base class's box to hold the set frames of all parts. The frames are not turned, so
// two opposite corners of each are enough.
void tVlozenaLegenda::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    const double W = Sirka();
    for (const tVlozenaLegendaCast& c : Casti) {
        const double x0 = X + c.PoziceX, y0 = Y + c.PoziceY;
        for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x0 + W, y0 - c.Vyska}}) {
            Obalka.x1 = std::min(Obalka.x1, x);
            Obalka.x2 = std::max(Obalka.x2, x);
            Obalka.y1 = std::min(Obalka.y1, y);
            Obalka.y2 = std::max(Obalka.y2, y);
        }
    }
}

void tVlozenaLegenda::AktualizovatSeznamRostlin() {
    tPrvekPudorysu::AktualizovatSeznamRostlin();
    // The next layout then builds the legend again even if the project's operation number is
    // unchanged.
    Leg.reset();
}
