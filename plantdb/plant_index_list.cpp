/*
 * Keeps the databank's index list in name order and searches it by the text a user types. Serad
 * sorts record indexes once by Latin and once by national name, and SestavSeznam points fUseKey
 * either at one of these whole orders or at fAktKey, a thinned copy obeying the permissions and
 * the filter. Changes that upset the order only set fSeradit; the sort follows when the list is
 * next needed. NajdiHledanyText picks a search by the shape of the text, and the searches return
 * positions in the current list, not record indexes, or -1.
 */
#include "plantdb/plant_index_list.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

#include "plantdb/plant_databank.h"

namespace {

bool IsQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`') || c == QChar(0x00B4);
}

int Sign(int v) { return (v > 0) - (v < 0); }

/// Collation order of two texts; texts the collation finds equal but that
/// differ still get an order, so that a mismatch never reads as a match.
int Order(const QCollator& collator, const QString& a, const QString& b) {
    // CompareNameWords has already found the two words unequal when it calls this, so a 0 from the
    // collator would be taken for a match there.
    const int c = Sign(collator.compare(a, b));
    return c != 0 ? c : Sign(QString::compare(a, b));
}

}  // namespace

QString LatinNameSortKey(const QString& name) {
    QString key = name;
    // Starts at 1, so an apostrophe opening the name stays. "Acer x freemanii 'Jeffersred'"
    // becomes "Acer freemanii " followed by Jeffersred between two characters 31.
    for (qsizetype i = 1; i < key.size(); ++i)
        if (key[i] == QLatin1Char('\'')) key[i] = QChar(31);
    key.replace(QStringLiteral(" x "), QStringLiteral(" "));
    return key;
}

// Any language other than Slovak gets the Czech rules. With numeric mode off, digits compare as
// text, so "10" comes before "2".
QCollator PlantCollator(tQuvJazyk jazyk) {
    QCollator c(jazyk == quvSlovenstina ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                                        : QLocale(QLocale::Czech, QLocale::Czechia));
    c.setCaseSensitivity(Qt::CaseSensitive);
    c.setNumericMode(false);
    c.setIgnorePunctuation(false);
    return c;
}

QString CollationText(const QString& sortKey) {
    QString t = sortKey;
    t.replace(QChar(31), QChar(10));
    return t;
}

int CompareNameWords(const QCollator& collator, const QString& query, const QString& name) {
    // The added space ends the last word too, so the indexOf calls below always find one while
    // text remains.
    QString q = query + QLatin1Char(' ');
    QString n = name + QLatin1Char(' ');
    auto trimLeft = [](QString& s) {
        qsizetype i = 0;
        while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
        s.remove(0, i);
    };
    for (;;) {
        trimLeft(q);
        trimLeft(n);
        // Must be tested before the name: a query used up is a match even if the name ends with
        // it. An empty query therefore matches every name.
        if (q.isEmpty()) return 0;
        // The name ran out first, so the query counts as later and a search moves on.
        if (n.isEmpty()) return 1;
        const qsizetype qs = q.indexOf(QLatin1Char(' '));
        const QString w = q.left(qs).toUpper();
        // Only as much of the name as the query word is long gets compared, which lets "ac ru"
        // match "Acer rubrum". If the name's word is shorter, the cut takes in its space and
        // cannot equal w.
        const QString v = n.left(w.size()).toUpper();
        if (w != v) return Order(collator, w, v);
        q.remove(0, qs + 1);
        // Drops the name's whole word, not just the compared beginning, so both texts go on at the
        // next word.
        n.remove(0, n.indexOf(QLatin1Char(' ')) + 1);
    }
}

QString NormalizeSearchText(const QString& text, bool sortedByNational) {
    // The worked rule: only the first character and a character right after
    // a quote keep (or get) their capital; every later word is lower case.
    QString out;
    out.reserve(text.size() + 4);
    // Starting as if after a space swallows leading spaces. One trailing space survives, and
    // NajdiHledanyText takes it as a sign to search by words.
    bool afterSpace = true;
    bool afterQuote = false;
    for (QChar c : text) {
        if (c == QLatin1Char(' ')) {
            if (!afterSpace) out += c;
            afterSpace = true;
            afterQuote = false;
            continue;
        }
        if (IsQuote(c)) {
            // Separates a quote typed straight after a word: acer RUBRUM"Red becomes "Acer rubrum
            // 'Red" in Latin order. A quote at the very start gets no space, so the text still
            // begins with the apostrophe that selects the cultivar search.
            if (!afterSpace && !out.isEmpty()) out += QLatin1Char(' ');
            out += QLatin1Char('\'');
            afterSpace = false;
            afterQuote = true;
            continue;
        }
        if (out.isEmpty())
            out += sortedByNational ? c : c.toUpper();
        else
            out += afterQuote ? c : c.toLower();
        afterSpace = false;
        afterQuote = false;
    }
    return out;
}

// ---- the bank's index list

void tDreviny::NastavRazeni() {
    fCollator = PlantCollator(AktJazyk());
    // Serad reuses a key whenever the names are unchanged, so without this the old language's keys
    // would survive.
    fKliceJmen.clear();  // keys of another collation
    fSeradit = true;
}

void tDreviny::Serad() {
    const int n = PocetPolozekCelkem();
    // The arrays may be longer than the bank; only the first n positions are sorted and
    // meaningful.
    const size_t size = static_cast<size_t>(std::max(kMaxPocet + 1, n));
    fLatKey.resize(size);
    std::iota(fLatKey.begin(), fLatKey.end(), int16_t(0));
    fCesKey = fLatKey;
    fAktKey = fLatKey;
    fUseKey = &fLatKey;

    // Collation keys once per record and kept until its names change;
    // comparing them is a byte comparison.
    fKliceJmen.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        tKliceJmen& k = fKliceJmen[static_cast<size_t>(i)];
        const tDrevina& d = *fList[i];
        // Comparing the stored names also covers a record that moved to another index: its key is
        // rebuilt unless the names there are the same, and then the old key is still right.
        if (k.KlicLat && k.Lat == d.Lat_Win1250 && k.Ces == d.Ces_Win1250) continue;
        const QString l = LatinNameSortKey(DrevinaLatinName(d));
        k.KlicLat = fCollator.sortKey(CollationText(l));
        // The Latin key text follows the national name after a tab, so plants sharing a national
        // name are ordered by their Latin one.
        k.KlicCes =
            fCollator.sortKey(CollationText(LatinNameSortKey(DrevinaNationalName(d)) + QLatin1Char('\t') + l));
        k.Lat = d.Lat_Win1250;
        k.Ces = d.Ces_Win1250;
    }
    auto by = [this](bool ces) {
        return [this, ces](int16_t a, int16_t b) {
            const tKliceJmen &ka = fKliceJmen[size_t(a)], &kb = fKliceJmen[size_t(b)];
            const int c = ces ? ka.KlicCes->compare(*kb.KlicCes) : ka.KlicLat->compare(*kb.KlicLat);
            // Equal keys fall back to the record index, because std::sort does not keep the order
            // of equal elements.
            return c != 0 ? c < 0 : a < b;
        };
    };
    std::sort(fLatKey.begin(), fLatKey.begin() + n, by(false));
    std::sort(fCesKey.begin(), fCesKey.begin() + n, by(true));
    fRejstrikNazvu.reset();
    // Has to be cleared before SestavSeznam, which calls Serad while it is set; the two would
    // otherwise call each other without end.
    fSeradit = false;
    // The sorted arrays replace the list; rebuild it so that the switches and
    // the filter keep applying to what the searches see.
    SestavSeznam();
}

void tDreviny::SestavSeznam() {
    if (fSeradit) {  // the arrays are out of date (or not built yet)
        Serad();
        return;
    }
    const int n = PocetPolozekCelkem();
    const tRazeniDrevin& zdroj = fRaditCes ? fCesKey : fLatKey;
    fUseKey = &zdroj;
    UseKeyPocet = n;
    // Nothing is left out, so the full order serves directly and no copy is made.
    if (!FiltrZapnuty() && VsechnySmi()) return;
    // Keeps the full length; only the first UseKeyPocet entries belong to the list, the rest are
    // filler zeros.
    fAktKey.assign(zdroj.size(), 0);
    UseKeyPocet = 0;
    const bool vsechny = VsechnySmi();
    for (int k = 0; k < n; ++k) {
        const int b = zdroj[k];
        const tDrevina& d = *fList[b];
        const uint8_t typ = d.TypPolozky;
        if (!vsechny) {
            if (!SmiDreviny && typ <= 9) continue;
            if (!SmiTrvalky && typ == tDrevina::kTrvalka) continue;
            // The top bit of Zadal is ignored: 0x8000 counts as not own, 0x8001 as own.
            const bool vlastni = (d.Zadal & 0x7FFF) != 0;
            if (!SmiVlastni && vlastni) continue;
            if (!SmiPuvodni && !vlastni) continue;
        }
        const bool kryje = (Filtr.AktivniDr && typ < 10) || (Filtr.AktivniTr && typ == tDrevina::kTrvalka);
        if (kryje && !Vyfiltrovana(b)) continue;
        // Records are taken in the order of zdroj, so the thinned list is already sorted.
        fAktKey[UseKeyPocet++] = static_cast<int16_t>(b);
    }
    fUseKey = &fAktKey;
}

void tDreviny::SetRaditCes(bool value) {
    fRaditCes = value;
    if (fSeradit)
        Serad();
    else
        SestavSeznam();
}

int tDreviny::PocetPolozekAkt() {
    // With nothing left out the count needs no sorting, so a caller that also reads positions must
    // make sure of the order itself.
    if (!FiltrZapnuty() && VsechnySmi()) return PocetPolozekCelkem();
    ZajistiSerazeni();
    return UseKeyPocet;
}

const tRazeniDrevin& tDreviny::UseKey() {
    ZajistiSerazeni();
    return *fUseKey;
}

// The whole bank in Latin order, whatever the filter and permissions leave in the list.
const tRazeniDrevin& tDreviny::LatKey() {
    ZajistiSerazeni();
    return fLatKey;
}

const tRazeniDrevin& tDreviny::CesKey() {
    ZajistiSerazeni();
    return fCesKey;
}

// Does not check that the list is up to date; the searches do so beforehand. The result is the
// caller's buffer, overwritten by the next call.
const QString& tDreviny::JmenoNaPozici(int pozice, bool podleCeskeho, QString& buffer) const {
    const tDrevina& d = *fList[(*fUseKey)[pozice]];
    buffer = podleCeskeho ? DrevinaNationalName(d) : DrevinaLatinName(d);
    return buffer;
}

int tDreviny::NajdiPrvni(const QString& text, bool podleCeskeho) {
    const int n = PocetPolozekAkt();
    if (n <= 0) return -1;
    ZajistiSerazeni();
    const QString q = text.toUpper();
    QString jmeno;
    auto zacina = [&](int pos) { return JmenoNaPozici(pos, podleCeskeho, jmeno).toUpper().left(q.size()) == q; };
    if (podleCeskeho != fRaditCes) {
        // The list is not in the order of this name: look through it.
        for (int i = 0; i < n; ++i)
            if (zacina(i)) return i;
        return -1;
    }
    // Finds the first name not before q. For PI among Abies, Acer, Betula, Picea, Pinus: mid 2 is
    // before it, so lo becomes 3; mid 3, Picea, is not, so hi becomes 2 and the loop ends with lo
    // at 3.
    int lo = 0, hi = n - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fCollator.compare(q, JmenoNaPozici(mid, podleCeskeho, jmeno).toUpper()) > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // All names lie before q. The last one is tested so that the access stays inside the list.
    if (lo >= n) lo = n - 1;
    return zacina(lo) ? lo : -1;
}

int tDreviny::CompareNameWords(const QString& query, const QString& name) const {
    // The :: reaches the free function, which the member of the same name hides.
    return ::CompareNameWords(fCollator, query, name);
}

int tDreviny::NajdiObecny(const QString& text, bool podleCeskeho) {
    if (text.isEmpty()) return -1;
    const int a = NajdiPrvni(text.left(1), podleCeskeho);
    if (a < 0) return -1;
    const int n = PocetPolozekAkt();
    const bool serazeno = podleCeskeho == fRaditCes;
    const QString prvni = text.left(1).toUpper();
    QString jmeno;
    int i = a;
    // Holds the comparison result and then serves as the signal to go on: the loop continues only
    // while it is positive.
    int c;
    do {
        JmenoNaPozici(i, podleCeskeho, jmeno);
        if (!podleCeskeho) jmeno.replace(QStringLiteral(" x "), QStringLiteral(" "));
        c = CompareNameWords(text, jmeno);
        if (c == 0) return i;
        ++i;
        // In name order the words can only match within the block of names
        // with the text's first letter; otherwise the whole list is searched.
        if (!serazeno || fCollator.compare(prvni, jmeno.left(1).toUpper()) >= 0) c = 1;
    } while (c > 0 && i < n);
    return -1;
}

int tDreviny::NajdiKultivar(const QString& text, int start, bool dolu, bool preskocitStart,
                            const tRazeniDrevin& pole) {
    // pole need not be the current list, so the walk is bounded by the shorter of the two lengths.
    const int n = std::min<int>(PocetPolozekAkt(), static_cast<int>(pole.size()));
    const int krok = dolu ? 1 : -1;
    if (preskocitStart) start += krok;
    for (int i = start; i >= 0 && i < n; i += krok) {
        const int b = pole[i];
        if (!ExistujeDrevina(b)) continue;
        const QString lat = DrevinaLatinName(*fList[b]);
        // The comparison starts at the first apostrophe, so "'Red" finds "Acer rubrum 'Red
        // Sunset'". A name without one is compared from its beginning.
        const qsizetype c = lat.indexOf(QLatin1Char('\''));
        if (CompareNameWords(text, c < 0 ? lat : lat.mid(c)) == 0) return i;
    }
    return -1;
}

// Turns a record index into its list position by walking the list; -1 also means the plant is in
// the bank but left out of the list.
int tDreviny::NajdiRostlinu(int index) {
    const int n = PocetPolozekAkt();
    const tRazeniDrevin& key = UseKey();
    for (int i = 0; i < n; ++i)
        if (key[i] == index) return i;
    return -1;
}

int NajdiHledanyText(tDreviny& aBanka, const QString& aText) {
    if (aText.isEmpty()) return -1;
    const bool narodni = aBanka.RaditCes();
    const qsizetype apostrof = aText.indexOf(QLatin1Char('\''));
    const bool mezera = aText.contains(QLatin1Char(' '));
    // Examples of the choice: "Acer ru" goes by words, "'Red" by cultivar through the whole list,
    // "Acer rubrum 'Red" by species and then cultivar, and "Ace" by the beginning of the name.
    if (mezera && apostrof < 0) return aBanka.NajdiObecny(aText, narodni);
    if (apostrof == 0) return aBanka.NajdiKultivar(aText, 0, true, false, aBanka.UseKey());
    if (mezera) {
        // genus and species first, then the cultivar from there on
        const int druh = aBanka.NajdiObecny(aText.left(apostrof).trimmed(), narodni);
        // The walk starts at the first plant of the species and runs to the end of the list if
        // need be. Cultivars are matched on Latin names even when the list is in national order.
        return druh < 0 ? -1 : aBanka.NajdiKultivar(aText.mid(apostrof, 255), druh, true, false, aBanka.UseKey());
    }
    return aBanka.NajdiPrvni(aText, narodni);
}
