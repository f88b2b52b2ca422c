/*
 * Judges plant records against the databank filter and keeps the verdicts for a whole pass as
 * bits. A record whose kind has its switch off passes untested. Otherwise Perennial or Woody goes
 * through the criteria with tTest's elementary comparisons and leaves at the first failure, and
 * the name words are looked at last. ZapniFiltr depends on its order: it stores the filter, lets
 * Prefiltruj judge the records by it, then rebuilds the index list. PrepniFiltry changes the
 * switches and permissions but leaves the criteria as they are.
 */
#include "plantdb/plant_filter.h"

#include <QStringList>
#include <utility>

#include "core/palette.h"
#include "plantdb/plant_databank.h"

namespace {

// The elementary tests; f is the filter's value, r the record's, 0 means
// "nothing asked" in f and "not stated" in r.
class tTest {
public:
    explicit tTest(const tDrevinaFiltr& f) : fNejiste(f.Nejiste), fTolerance(f.ToleranceBarev) {}

    // With f = 3, a record holding 3 passes, 2 fails, and 0 passes only when fNejiste is set. Min,
    // Max and B treat an unstated value the same way.
    bool E(int f, int r) const { return f == 0 || (r == 0 ? fNejiste : r == f); }
    bool Min(int f, int r) const { return f == 0 || (r == 0 ? fNejiste : r >= f); }
    bool Max(int f, int r) const { return f == 0 || (r == 0 ? fNejiste : r <= f); }
    // One shared bit is enough: f = 6 accepts r = 2, since 6 & 2 is not 0, and refuses r = 1.
    bool B(int f, int r) const { return f == 0 || (f & r) != 0 || (r == 0 && fNejiste); }
    static bool F(bool f, bool r) { return !f || r; }
    /// Code r against a mask of `bits` kinds; a code beyond the mask passes.
    static bool K(int f, int r, int bits) { return f == 0 || r < 0 || r >= bits || (f & (1 << r)) != 0; }
    // Compares squared RGB distance with three times t squared. At tolerance 0, t is 40 and the
    // limit 4800: a difference of 40 in all three channels just passes, while 70 in a single
    // channel gives 4900 and fails. At -40 t is 0 and only equal colours pass; below that t
    // squared would grow again, so the tolerance must not go lower. fNejiste plays no part here.
    bool C(uint8_t f, uint8_t r) const {
        if (f == 0) return true;
        const TColor a = Paleta[f], b = Paleta[r];
        const int dr = RedOf(a) - RedOf(b), dg = GreenOf(a) - GreenOf(b), db = BlueOf(a) - BlueOf(b);
        const int t = fTolerance + 40;
        return dr * dr + dg * dg + db * db <= 3 * t * t;
    }
    /// The record's range [od, do] must hold the filter's single value.
    bool Range(int f, int od, int to) const { return Max(f, od) && Min(f, to); }

private:
    bool fNejiste;
    int fTolerance;
};

/// The upper-cased words of a name filter, split once for a whole pass.
QStringList FilterWords(const QString& filter) {
    // A filter of nothing but spaces gives an empty list, and an empty list asks nothing of the
    // name.
    return filter.toUpper().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The words may stand in any order and anywhere inside the name: RUB and ACE both occur in "Acer
// rubrum", so it passes.
bool Words(const QStringList& words, const QString& name) {
    const QString n = name.toUpper();
    for (const QString& w : words)
        if (!n.contains(w)) return false;
    return true;
}

bool Perennial(const tDrevina& d, const tDrevinaFiltr& filtr, const tTest& t) {
    const tCharaktTrvalkyFiltr& f = filtr.TrvCha;
    const tCharaktTrvalky& r = d.TrvCha;
    // Both height bounds of the record are tested, so its whole range must lie within the one
    // asked for: a filter of 30 to 80 accepts 40 to 70 but refuses 20 to 60, because 20 is below
    // 30. The pieces per metre work alike.
    if (!tTest::K(f.Typ, r.Typ, 6) || !t.E(f.Stalezel, r.Stalezel) || !t.Min(f.VyskaOd, r.VyskaOd) ||
        !t.Max(f.VyskaDo, r.VyskaDo) || !t.Min(f.KsMOd, r.KsMOd) || !t.Max(f.KsMDo, r.KsMDo) ||
        !t.C(f.BarvaOlisteni, r.BarvaOlisteni))
        return false;
    bool kvety = false;
    // One fitting flower colour among the record's is enough, whereas the months and habitat
    // groups below must all be present when asked for.
    for (uint8_t c : r.KvetyBarvy) kvety = kvety || t.C(f.BarvaKvetu, c);
    if (!kvety) return false;
    for (int m = 0; m < 12; ++m)
        if (!tTest::F(f.KvetyMesice[m], r.KvetyMesice[m])) return false;
    for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i)
        if (!tTest::F(filtr.TrvStan.Okruh[i], d.TrvStan.Okruh[i])) return false;
    return true;
}

bool Woody(const tDrevina& d, const tDrevinaFiltr& filtr, const tTest& t) {
    const tCharaktFiltr& f = filtr.Cha;
    const tCharakt& r = d.Cha;
    // Written out instead of using B because fNejiste does not count here: a record with Sortiment
    // 0 fails as soon as the filter asks for any bit.
    if (!(f.Sortiment == 0 || (f.Sortiment & r.Sortiment) != 0)) return false;
    if (!t.E(f.Puvod2, r.Puvod2) || !tTest::K(f.Typ, r.Typ, 3) || !t.E(f.Stalezel, r.Stalezel) ||
        !tTest::K(f.Vzrust, r.Vzrust, 3))
        return false;
    // A woody record states one size and one age, so the same value is held against both ends of
    // the asked range.
    if (!t.Min(f.VyskaOd, r.Vyska) || !t.Max(f.VyskaDo, r.Vyska) || !t.Min(f.SirkaOd, r.Sirka) ||
        !t.Max(f.SirkaDo, r.Sirka) || !t.Min(f.VekOd, r.Vek) || !t.Max(f.VekDo, r.Vek))
        return false;
    // Pairs of references, so the month tables are not copied for every record tested.
    const std::pair<const tMesice&, const tMesice&> mesice[] = {
        {f.kListy, r.kListy}, {f.kKvety, r.kKvety}, {f.kPlody, r.kPlody}};
    // Colours are compared month by month: a flower colour asked for in one month is not satisfied
    // by the same colour in another, and months left at 0 ask nothing.
    for (const auto& [fm, rm] : mesice)
        for (int m = 0; m < 12; ++m)
            if (!t.C(fm[m], rm[m])) return false;
    if (!t.C(f.Kura, r.Kura)) return false;
    if (!t.Min(f.aListy, r.aListy) || !t.Min(f.aKvety, r.aKvety) || !t.Min(f.aPlody, r.aPlody) ||
        !t.E(f.KvetyVune, r.KvetyVune) || !t.Max(f.KvetyOd, r.KvetyOd))
        return false;

    const tNarokyFiltr& fn = filtr.Nar;
    const tNaroky& rn = d.Nar;
    // Range wants the asked value between the record's bounds: 300 fits a record of 200 to 500,
    // since 200 <= 300 and 500 >= 300. A bound of 0 counts as not stated and is decided by
    // fNejiste alone.
    if (!t.Range(fn.Nadm, rn.NadmOd, rn.NadmDo) || !t.Range(fn.RocniT, rn.RocniTOd, rn.RocniTDo) ||
        !t.Max(fn.MinT, rn.MinT) || !t.Range(fn.RocniS, rn.RocniSOd, rn.RocniSDo) ||
        !t.Range(fn.VegSt, rn.VegStOd, rn.VegStDo) || !t.B(fn.Svetlo, rn.Svetlo) ||
        !t.E(fn.ZimniPrikr, rn.ZimniPrikr) || !t.E(fn.Rez, rn.Rez) || !t.B(fn.Puda, rn.Puda) ||
        !t.B(fn.Stanoviste, rn.Stanoviste) || !t.B(fn.Ziviny, rn.Ziviny) || !t.E(fn.HodneCa, rn.HodneCa) ||
        !t.Range(fn.Ph, rn.PhOd, rn.PhDo))
        return false;

    // Filter and record share one type here, so the direction lies only in the call: Max makes the
    // filter's value the highest accepted, Min the lowest, E the only one.
    const tVlastnosti& fv = filtr.Vla;
    const tVlastnosti& rv = d.Vla;
    if (!t.Max(fv.OdEmise, rv.OdEmise) || !t.Min(fv.OdZasoleni, rv.OdZasoleni) || !t.Min(fv.OdChAS, rv.OdChAS) ||
        !t.Max(fv.Okus, rv.Okus) || !t.Min(fv.OdVyvraty, rv.OdVyvraty) || !t.E(fv.KorSystem, rv.KorSystem) ||
        !t.E(fv.Odnozovani, rv.Odnozovani) || !t.Min(fv.RegSchopnost, rv.RegSchopnost) ||
        !t.Min(fv.SnasRezu, rv.SnasRezu) || !t.Min(fv.Presaz, rv.Presaz) || !t.Max(fv.Krehkost, rv.Krehkost) ||
        !t.E(fv.Lecivy, rv.Lecivy) || !t.Max(fv.Alergeny, rv.Alergeny) || !t.Max(fv.Jedovatost, rv.Jedovatost) ||
        !t.Max(fv.AtraktJed, rv.AtraktJed) || !t.E(fv.Trnitost, rv.Trnitost))
        return false;

    for (int i = 0; i < tPouziti::kPocet; ++i)
        if (!t.E(filtr.Pou.Dej(i), d.Pou.Dej(i))) return false;
    return true;
}

}  // namespace

bool DrevinaFiltrNastaven(const tDrevinaFiltr& f) {
    // Each group is compared with a default-constructed one, so a criterion added to
    // tCharaktFiltr, tNarokyFiltr or tCharaktTrvalkyFiltr is counted without a change here. A new
    // group in tDrevinaFiltr has to be added by hand.
    return !f.Lat.isEmpty() || !f.Ces.isEmpty() || !(f.Cha == tCharaktFiltr()) || !(f.Nar == tNarokyFiltr()) ||
           !(f.Vla == tVlastnosti()) || !(f.Pou == tPouziti()) || !(f.TrvCha == tCharaktTrvalkyFiltr()) ||
           !(f.TrvStan == tStanovisteTrvalky());
}

namespace {

/// The filter's test with its name words split beforehand; the names, the
/// dearest part, are tested last.
bool Splnuje(const tDrevina& d, const tDrevinaFiltr& f, const QStringList& lat, const QStringList& ces) {
    if (d.JeTrvalka() ? !f.AktivniTr : !f.AktivniDr) return true;
    const tTest t(f);
    if (!(d.JeTrvalka() ? Perennial(d, f, t) : Woody(d, f, t))) return false;
    if (!lat.isEmpty() && !Words(lat, DrevinaLatinName(d))) return false;
    return ces.isEmpty() || Words(ces, DrevinaNationalName(d));
}

}  // namespace

bool DrevinaSplnujeFiltr(const tDrevina& d, const tDrevinaFiltr& f) {
    return Splnuje(d, f, FilterWords(f.Lat), FilterWords(f.Ces));
}

// ---- the bank's filter

bool tDreviny::SplnujeFiltr(int index) const {
    // Tests the one record afresh and neither reads nor changes the bits in Filtrovane.
    tDrevina d;
    RStrom(index, d);
    return DrevinaSplnujeFiltr(d, Filtr);
}

// Sets one bit per record, by record index and not by list position, so sorting the list does not
// disturb it. Record 13 is bit 5 of byte 1. Records past the bitmap's capacity get no bit.
void tDreviny::Prefiltruj() {
    Filtrovane.fill(0);
    const int n = std::min(PocetPolozekCelkem(), kVelikostFiltrovanych * 8);
    const QStringList lat = FilterWords(Filtr.Lat), ces = FilterWords(Filtr.Ces);
    for (int i = 0; i < n; ++i)
        if (Splnuje(*fList[i], Filtr, lat, ces)) Filtrovane[i / 8] |= uint8_t(1u << (i % 8));
}

void tDreviny::ZapniFiltr(const tDrevinaFiltr& filtr) {
    Filtr = filtr;
    Prefiltruj();
    SestavSeznam();
}

bool tDreviny::FiltrNastaven(const tDrevinaFiltr* filtr) const { return DrevinaFiltrNastaven(filtr ? *filtr : Filtr); }

void tDreviny::PrepniFiltry(bool zapnoutFiltrDrevin, bool zapnoutFiltrTrvalek, bool aSmiDreviny, bool aSmiTrvalky,
                            bool aSmiVlastni, bool aSmiPuvodni) {
    // A filter that asks nothing is switched off for both kinds, so SestavSeznam then consults
    // Vyfiltrovana for no record.
    if ((!zapnoutFiltrDrevin && !zapnoutFiltrTrvalek) || !FiltrNastaven()) {
        zapnoutFiltrDrevin = false;
        zapnoutFiltrTrvalek = false;
    }
    Filtr.AktivniDr = zapnoutFiltrDrevin;
    Filtr.AktivniTr = zapnoutFiltrTrvalek;
    SmiDreviny = aSmiDreviny;
    SmiTrvalky = aSmiTrvalky;
    SmiVlastni = aSmiVlastni;
    SmiPuvodni = aSmiPuvodni;
    SestavSeznam();
}
