/*
 * Describes a perennial clump in the plan: its stored colours and diameter, its plan drawing, and
 * its texts and colours for lists. The drawing takes its size from DejPrumerRostliny, which
 * prefers the clump's own diameter and otherwise derives one from the plant record. A diameter of
 * 0 therefore means "derive it", and reading a file falls back to that for unusable values. Two
 * free functions turn the record's flowering months into a text and a spring growth factor.
 */
#include "elements/plants/perennial.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "plantdb/flowering_overview.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_hatching.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"
#include "elements/plants/plant_labels.h"
#include "elements/plants/plant_symbols.h"
#include "plantdb/plant_record.h"

QString MonthRangesText(const std::array<bool, 12>& months, const QString& rangeSeparator,
                        const QString& listSeparator) {
    static const char* const kRimske[12] = {"I.",   "II.",   "III.", "IV.", "V.",  "VI.",
                                            "VII.", "VIII.", "IX.",  "X.",  "XI.", "XII."};
    QString s;
    for (int i = 0; i < 12;) {
        if (!months[size_t(i)]) {
            ++i;
            continue;
        }
        // Extends j to the last month of the run. A run does not wrap over the year's end, so
        // flowering from December to January gives two entries, "I." and "XII.".
        int j = i;
        while (j + 1 < 12 && months[size_t(j + 1)]) ++j;
        if (!s.isEmpty()) s += listSeparator;
        s += QLatin1String(kRimske[i]);
        if (j > i) s += rangeSeparator + QLatin1String(kRimske[j]);
        // Jumps past the whole run, so each month is used once.
        i = j + 1;
    }
    return s;
}

double PerennialSpringGrowth(const tDrevina* d, int month, bool evergreen) {
    if (evergreen || month < 1 || month > 12 || !d) return 1;
    const auto& m = d->TrvCha.KvetyMesice;
    // Once a flowering month has come, this month included, the plant counts as fully grown.
    for (int i = 1; i <= month; ++i)
        if (m[size_t(i - 1)]) return 1;
    // Growth rises in a line up to the first flowering month. With flowering from June, April
    // gives (4-2)/(6-2) = 0.5, February gives 0 and January a negative value, which
    // tKvetina::Zobraz_GL treats as nothing to draw. Flowering before April gives 1, which also
    // keeps the divisor from reaching 0.
    for (int j = month + 1; j <= 12; ++j)
        if (m[size_t(j - 1)]) return j >= 4 ? double(month - 2) / (j - 2) : 1;
    return 1;
}

tKvetina::tKvetina(tProjektZaklad* pr) : tBodovaRostlina(pr) {}

void tKvetina::Put(tStream& s) const {
    tBodovaRostlina::Put(s);
    s.WriteUInt32(BarvaKvetuBgra);
    s.WriteUInt32(BarvaListuBgra);
    s.WriteBool(Stalezeleny);
    s.WriteDouble(PrumerRostliny);
    Srafovani->Put(s);
}

void tKvetina::Get(tStream& s) {
    tBodovaRostlina::Get(s);
    // The version decides how the colour bytes are read; the wrong branch would shift every field
    // after them.
    if (LoadedFileVersion() < 5076) {  // older files: palette bytes
        BarvaKvetuBgra = ReadPaletteColorFromStream(s);
        BarvaListuBgra = ReadPaletteColorFromStream(s);
    } else {
        BarvaKvetuBgra = s.ReadUInt32();
        BarvaListuBgra = s.ReadUInt32();
    }
    Stalezeleny = s.ReadBool();
    if (LoadedFileVersion() > 4001) {  // older files: from the record
        // a diameter the dialog does not take (or not a number) is derived from the record too
        const double d = s.ReadDouble();
        // Not-a-number fails both comparisons and so becomes 0 as well.
        PrumerRostliny = d >= 0 && d <= kNejvetsiPrumer ? d : 0;
    }
    if (LoadedFileVersion() > 5096) Srafovani.Get(s);               // older files: no hatching
}

void tKvetina::Assign(const tObjektQv* source) {
    if (!source) return;
    tBodovaRostlina::Assign(source);
    const auto* z = dynamic_cast<const tKvetina*>(source);
    // A source of another type passes on only what the base class copies.
    if (!z) return;
    BarvaKvetuBgra = z->BarvaKvetuBgra;
    BarvaListuBgra = z->BarvaListuBgra;
    Stalezeleny = z->Stalezeleny;
    PrumerRostliny = z->PrumerRostliny;
}

double tKvetina::DejPrumerRostliny(const tDrevina* d) const {
    if (PrumerRostliny > 0) return PrumerRostliny;
    if (!d) return 1;
    const int ks = std::abs(int(d->TrvCha.KsMDo));
    // The side of one plant's share of a square metre, widened by 1.2: 9 plants per m² give 1.2 /
    // 3 = 0.4 m. A density of 0 falls back to 1 m.
    const double b = ks == 0 ? 1 : 1.2 / std::sqrt(double(ks));
    const int m = (d->TrvCha.VyskaOd + d->TrvCha.VyskaDo) / 2;
    // Scales by the plant's height against the record's mean height. With 0.4 m, a record of 20 to
    // 40 and a height of 60, the result is 0.8 m. If either height is missing, the unscaled value
    // stays.
    return m > 0 && r->Vyska > 0 ? b * r->Vyska / m : b;
}

void tKvetina::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas) return;
    // A felled perennial keeps its full circle: the crown flag is not read.
    const auto [p, v, d, koruna] = KresleniRostliny(*this, *r);
    if (!d) return;
    tUniCanvas& c = *Kde.UniCanvas;
    c.XXPen.SetStyle(tRPen::psSolid);
    const int16_t kod = PlantKindCode(p, *d, *r, true);
    PripravPeroRostliny(*this, Kde, p, *r, kod);
    const double D = DejPrumerRostliny(d);
    // A symbol number above 0 replaces the circle and receives the hatching itself; the circle is
    // hatched separately below.
    if (r->Znacka > 0) {
        DrawPlantSymbol(this, r->Znacka, Kde, ax, ay, D, Uhel + au, *d, kod, true, !v || v->NLQ_Pudorys,
                        Srafovani.KKresleni(), !Sel);
    } else {
        if (SmiSrafovat(*Srafovani, Kde, Sel)) {
            tDynAxyF k;
            k.PripravKruznici(ax, ay, D / 2, 128);
            VyplnSrafovanim(*Srafovani, Kde,
                            std::vector<tVectorD2>(k.DoublePoints(), k.DoublePoints() + k.PocetBodu()), this, Sel);
        }
        // Cleared after the hatching so that the circle is only a line and leaves the fill
        // visible.
        c.Brush.SetStyle(tUniBrush::bsClear);
        c.Ellipse(ax - D / 2, ay + D / 2, ax + D / 2, ay - D / 2);
    }
    if (Kde.PovolitCislovaniRostlin && CislujeRostliny(p) && !SkrytaKota())
        DrawPlantLabel(Kde, p, Sel, *r, kod, ax, ay, ax, ay, Uhel + au, D, QString(), true);
    if (Sel && MaVynesenouKotu()) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

uint16_t tKvetina::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        const tProjektZaklad* p = DejProjekt();
        info->Kat = (r->Par & tRostlinaObj::kNovaVysadba) ? 1 : 2;
        // Without a plant record only the category is filled in.
        if (const tDrevina* d = ZaznamRostliny(*this, r->Rost)) {
            QString mesice = MonthRangesText(d->TrvCha.KvetyMesice, QStringLiteral("-"), QStringLiteral(", "));
            if (mesice.isEmpty()) mesice = QStringLiteral("-");
            info->Info1 = DrevinaLatinName(*d) + QStringLiteral(", ") + QStringLiteral("kvete: %1").arg(mesice);
            info->KKat = PlantKindCode(p, *d, *r, true);
            // Appended last, because the assignment above replaces the whole text.
            if (info->KKat == kKodVykaceno) info->Info1 += QStringLiteral(", vykáceno");
        }
    }
    return kKodKvetina;
}

void tKvetina::ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) {
    if (PrehledKveteni && aSmiTrvalky) PrehledKveteni->ZapisDataKvetiny(r->Rost, BarvaKvetuBgra);
}
