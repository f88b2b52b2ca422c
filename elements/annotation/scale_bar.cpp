/*
 * Stores, edits and draws a graduated bar whose length is kept in element units while its numbers
 * are metres. MeritkovyKoeficient links the two: Zobraz multiplies by it to count and label the
 * divisions and divides by it to place them. Put and Get have to keep the same field order, and
 * Get gates the later fields by file version. Oprav then completes what an older file could not
 * contain.
 */
#include "elements/annotation/scale_bar.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "elements/annotation/annotation_services.h"

namespace {

/// Divisions drawn at most; a bar of more is cut there.
constexpr int32_t kMaxDilku = 100000;
constexpr int32_t kNejviceCisel = 1000;

}  // namespace

tMeritko::tMeritko(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Pismo(NainstalovanePismo(SluzbyAnotaci().PismoMeritko())) {}

void tMeritko::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Sirka);
    WriteStringToStream(s, Pismo);
    s.WriteDouble(VelikostPisma);
    s.WriteByte(Umisteni);
    s.WriteDouble(NejmensiDilek);
    s.WriteBool(DvojitaCara);
    s.WriteBool(VybarvitPrvnich10);
    s.WriteDouble(PouzitMeritko);
}

void tMeritko::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    // A size that is not a number or is beyond any sheet takes the default.
    Sirka = FiniteOr(s.ReadDouble(), kVychoziSirka, kNejvetsiSouradnice);
    Pismo = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    VelikostPisma = FiniteOr(s.ReadDouble(), kVychoziVelikostPisma, 1e6);
    Umisteni = s.ReadByte();
    // Files before 5231 lack this field, so the member keeps the value it had before reading,
    // which is the default in a fresh object.
    if (LoadedFileVersion() >= 5231)
        NejmensiDilek = FiniteOr(s.ReadDouble(), kVychoziNejmensiDilek, kNejvetsiSouradnice);
    if (LoadedFileVersion() >= 5233) {
        DvojitaCara = s.ReadBool();
        VybarvitPrvnich10 = s.ReadBool();
    } else {
        // A new bar starts with both switched on, so files without these fields must switch them
        // off here or they would open doubled and filled.
        DvojitaCara = VybarvitPrvnich10 = false;
    }
    if (LoadedFileVersion() >= 6195) PouzitMeritko = FiniteOr(s.ReadDouble(), 0, 1e9);
}

void tMeritko::Assign(const tObjektQv* source) {
    const auto* m = dynamic_cast<const tMeritko*>(source);
    // The type test comes before the base call, so a source of another kind leaves the whole bar
    // untouched, position included.
    if (!m) return;
    tPrvekPudorysu::Assign(source);
    Sirka = m->Sirka;
    VelikostPisma = m->VelikostPisma;
    Pismo = m->Pismo;
    Umisteni = m->Umisteni;
    NejmensiDilek = m->NejmensiDilek;
    DvojitaCara = m->DvojitaCara;
    VybarvitPrvnich10 = m->VybarvitPrvnich10;
    PouzitMeritko = m->PouzitMeritko;
}

// The point is shifted and turned back by the bar's angle, so that the bar lies on the x axis from
// 0 to Sirka. For a bar at (10, 5) with angle 0 and length 10, the point (15, 8) becomes (5, 3)
// and the result is 9.
double tMeritko::HowFar(double ax, double ay) {
    double px = ax - X, py = ay - Y;
    RotatePoint(px, py, -Uhel);
    const double d = DistancePointToSegment(0, 0, Sirka, 0, px, py, 3);
    return d * d;
}

tBodCary tMeritko::DejBodCary(int16_t, int32_t) const {
    tBodCary b;
    b.kat = 1;
    b.v.xx = Sirka;
    return b;
}

void tMeritko::ZmenBodCary(int16_t Cara, int32_t, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara != 0) return;
    // Only the x part of the dragged point counts, so the direction stays as it is. With divisions
    // of 5, a drag to 12.6 gives 2.52 divisions, rounded to 3, and a length of 15. A drag behind
    // the start ends at one division.
    Sirka += NewV.xx - Sirka;
    if (NejmensiDilek > 0) Sirka = std::nearbyint(Sirka / NejmensiDilek) * NejmensiDilek;
    Sirka = std::max(Sirka, NejmensiDilek);
}

uint16_t tMeritko::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 36;
        info->Info1 = FormatujHodnoty("Šířka %f", {Sirka});
    }
    return kKodMeritko;
}

void tMeritko::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    // The sheet sizes are set before the base call, so the base class already sees the final bar:
    // ten divisions of 10.
    if (TypZmeny == tTypZmeny::chNovy && Rodic() && Rodic()->RozvrzeniTisku()) {
        VelikostPisma = 8;
        NejmensiDilek = 10;
        Sirka = 100;
    }
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tMeritko::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    const tBod b = DejAbsBodCary(0, 0);
    Obalka.ZvetsiOBod(b.xx, b.yy);
}

void tMeritko::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // Three bytes are the 16-bit length and the one-byte place of the numbers, checked together
    // before either is read.
    s.RequireBytes(3);
    Sirka = ii.Souradnice(s.ReadInt16());
    Umisteni = s.ReadByte();
}

void tMeritko::Oprav(bool& Opravil, bool& Odstranil) {
    // Get leaves PouzitMeritko at 0 for such files, and a scale already above 0 is not
    // overwritten. Opravil is only ever raised here, so a repair reported earlier is kept.
    if (LoadedFileVersion() < 6195 && Rodic() && Rodic()->RozvrzeniTisku() && PouzitMeritko <= 0) {
        PouzitMeritko = 1000;
        Opravil = true;
    }
    tPrvekPudorysu::Oprav(Opravil, Odstranil);
}

// The bar's own scale wins, then that of the sheet's largest area, then 100. At scale 500 the
// result is 0.5, so a bar of 100 mm stands for 50 m. The negated comparisons also send a value
// that is not a number to the next choice.
double tMeritko::MeritkovyKoeficient() const {
    tRozvrzeniTisku* rt = Rodic() ? Rodic()->RozvrzeniTisku() : nullptr;
    if (!rt) return 1;
    double m = PouzitMeritko;
    if (!(m > 0.001)) {
        m = SluzbyAnotaci().MeritkoNejvetsiOblasti(rt);
        if (!(m > 0.001)) m = 100;
    }
    return m / 1000;
}

void tMeritko::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const double theta = Uhel + au, sn = std::sin(theta), cs = std::cos(theta);
    auto T = [&](double x, double y) {
        tVectorD2 b;
        LocalToGlobalPoint(ax, ay, x, y, sn, cs, b.X, b.Y);
        return b;
    };
    auto cara = [&](double x1, double y1, double x2, double y2) {
        const tVectorD2 a = T(x1, y1), b = T(x2, y2);
        cv->Line(a.X, a.Y, b.X, b.Y);
    };
    const double k = MeritkovyKoeficient();
    const double L = Sirka * k;
    double d = NejmensiDilek * k;
    // Catches zero, negative and NaN divisions before d is used as a divisor. As d is at least
    // 0.01 here, rounding to four decimals cannot bring it back to zero.
    if (!(d >= 0.01)) d = 1;
    d = std::nearbyint(d * 10000) / 10000;
    UniBarvaBgra(Kde, 36, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    cara(0, 0, Sirka, 0);
    // Half lengths of the marks at tenth, fifth and other divisions. A text size of 8 gives 3, 1.8
    // and, with a double line, 1.35.
    const double t10 = VelikostPisma * 0.375, t5 = t10 * 0.6, t1 = DvojitaCara ? t10 * 0.45 : t10 * 0.3;
    // The second line and the filled strips lie on the side away from the numbers.
    const double s = Umisteni == 0 ? -t1 : t1;
    if (DvojitaCara) cara(0, s, Sirka, s);
    // the tolerance d / 100 lets a bar a hair short still reach its last division;
    // a hostile length cannot make the loop run away
    const double pocet = std::trunc(L / d + d / 100);
    // The range is tested before the cast, because converting an oversized double to int32_t is
    // undefined. NaN fails both tests and gives 0, which leaves just the mark at the start.
    const int32_t n = pocet >= 0 && pocet <= kMaxDilku ? int32_t(pocet) : (pocet > kMaxDilku ? kMaxDilku : 0);
    auto xi = [&](int32_t i) { return i * d / k; };
    for (int32_t i = 0; i <= n; ++i) {
        const double t = i % 10 == 0 ? t10 : (i % 5 == 0 ? t5 : t1);
        const double x = xi(i);
        if (!DvojitaCara)
            cara(x, t, x, -t);
        else if (Umisteni == 1)
            cara(x, t1, x, -t);
        else
            cara(x, t, x, -t1);
        // Fills the strip before each odd mark up to the ninth: 0 to 1, 2 to 3, and so on to 8 to
        // 9. The brush goes back to clear afterwards so that later shapes are not filled.
        if (VybarvitPrvnich10 && i % 2 == 1 && i < 10) {
            const double x0 = xi(i - 1);
            const tVectorD2 pasek[4] = {T(x0, 0), T(x, 0), T(x, s), T(x0, s)};
            cv->Brush.SetStyle(tUniBrush::bsSolid);
            cv->Polygon(pasek, 4);
            cv->Brush.SetStyle(tUniBrush::bsClear);
        }
    }
    const double y = Umisteni == 0 ? 1.2 * t10 : -1.2 * t10 - VelikostPisma;
    // At most kNejviceCisel numbers are laid out (a bar of more divisions
    // is hostile, and laying out text is the costly part of its drawing).
    int32_t cisel = 0;
    auto text = [&](const QString& t, double x, double velikost, int zarovnani) {
        const tVectorD2 a = T(x, y);
        if (++cisel > kNejviceCisel) return 0.0;
        const tUniTextLayoutParams p = TextLayoutAt(a.X, a.Y, velikost, theta, zarovnani, 1, Pismo, t);
        std::unique_ptr<tUniCanvasTextLayout> l = cv->CreateTextLayout(p);
        if (!l) return 0.0;
        cv->DrawTextLayout(*l, cv->XXPen.GetColor(), 1);
        // The metrics are plan positions of the text before its turn: its
        // right edge lies that far from the anchor along the bar.
        const tUniCanvasTextMetrics m = l->Metrics();
        return m.Ready ? m.Left + m.Width - p.x : 0.0;
    };
    // Runs from the far end so that the total length is numbered first and survives the limit.
    // With n = 12 the numbers stand at 12, 10, 5 and 0, and just the one at 5 is smaller. The unit
    // follows the last number, placed by the right edge that text returned.
    for (int32_t i = n; i >= 0 && cisel < kNejviceCisel; --i) {  // nor formatted beyond them
        if (i % 5 != 0 && i != n) continue;
        const double velikost = i % 10 == 0 || i == n ? VelikostPisma : 0.75 * VelikostPisma;
        const double okraj = text(FloatToStr(i * d), xi(i), velikost, 1);
        if (i == n) text(QStringLiteral(" m"), xi(i) + okraj, velikost, 0);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
