/*
 * Keeps the delivery forms and price lists in memory, loads and saves them as binary files, and
 * finds the item that prices a plant. The delivery-form file and each price list start with the
 * same 10-byte header, whose version decides how the rest is read. Adding an entry or changing a
 * list's items sets Ulozit, and the functions at the end save only what is flagged. A file that
 * exists but cannot be read sets fPoskozeny instead. Changed items also drop the list's look-up
 * index, which the next look-up rebuilds. The folder must be set before loading or saving.
 */
#include "pricelists/price_lists.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>
#include <tuple>

#include "core/atomic_save.h"
#include "core/file_utils.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/error_causes.h"
#include "platform/errors.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_index_list.h"
#include "plantdb/plant_record.h"

namespace {

constexpr char kPodpisSpecifikaci[4] = {'S', 'P', 'C', 0x1A};
constexpr char kPodpisCeniku[4] = {'C', 'E', 'N', 0x1A};
// Written with a zero sub-version, so CtiHlavicku returns the code 6280. That is above both 4872
// and kVerzeUnicode, and what Put writes is read back through the newest branches; a lower number
// here would make Get misread it.
constexpr uint16_t kVerze = 628;
/// Version codes below this store 8-bit strings.
constexpr int kVerzeUnicode = 4900;

QString U(const char* s) { return QString::fromUtf8(s); }

/// Reads the 10-byte header; false when the signature is not the one asked.
bool CtiHlavicku(tStream& s, const char (&aPodpis)[4], uint16_t& aVerze, int16_t& aPocet, uint16_t& aKod) {
    char podpis[4];
    s.Read(podpis, 4);
    if (!std::equal(podpis, podpis + 4, aPodpis)) return false;
    aVerze = s.ReadUInt16();
    aPocet = s.ReadInt16();
    const uint8_t sub = s.ReadByte();
    // The tenth header byte has no use but must be consumed; PisHlavicku writes it and the
    // sub-version together as one zero word.
    s.ReadByte();
    aKod = uint16_t(aVerze * 10 + sub);
    return true;
}

void PisHlavicku(tStream& s, const char (&aPodpis)[4], int16_t aPocet) {
    s.Write(aPodpis, 4);
    s.WriteUInt16(kVerze);
    s.WriteInt16(aPocet);
    s.WriteUInt16(0);
}

QString CtiText(tStream& s, uint16_t aKod) { return ReadStringFromStream(s, aKod < kVerzeUnicode); }

/// The file's bytes; a missing file gives nullopt-like empty with aExistuje false.
QByteArray CtiSoubor(const QString& aSoubor, bool& aExistuje) {
    // Set before the open, so a caller that catches the error still knows the file is there.
    // tSpecifikaceList::Nacti needs this to tell a locked file from a missing one.
    aExistuje = QFileInfo::exists(aSoubor);
    if (!aExistuje) return {};
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(U("Soubor %1 nelze otevřít: %2").arg(QDir::toNativeSeparators(aSoubor), PricinaChybySouboru(f)));
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        RaiseError(U("Soubor %1 nelze přečíst: %2").arg(QDir::toNativeSeparators(aSoubor), PricinaChybySouboru(f)));
    return b;
}

}  // namespace

// ---------------------------------------------------------------- items

void tPolozkaCeniku::Put(tStream& s) const {
    // The fields add up to kVelikost: 8 bytes for plant, form and range, 4 for the price, 2 for
    // the weight, 2 for the stakes and 2 for the pit make 18. Get must keep the same order.
    s.WriteInt16(Rost);
    s.WriteInt16(Spec);
    s.WriteInt16(vOd);
    s.WriteInt16(vDo);
    s.WriteInt32(Cena);
    s.WriteInt16(Hmotnost);
    s.WriteByte(PocetKulu);
    s.WriteByte(DelkaKulu);
    s.WriteInt16(Jama);
}

void tPolozkaCeniku::Get(tStream& s) {
    Rost = s.ReadInt16();
    Spec = s.ReadInt16();
    vOd = s.ReadInt16();
    vDo = s.ReadInt16();
    // The item dialog keeps the lower height first; a range stored the other
    // way round held no height, and its plants went unpriced in a budget.
    if (vOd > vDo) std::swap(vOd, vDo);
    Cena = s.ReadInt32();
    Hmotnost = s.ReadInt16();
    // A foreign or damaged file's stake count would count a budget's
    // stakes by the hundred per plant; a length beyond the names is none,
    // as the item dialog shows it, and stakes of no length are no stakes.
    PocetKulu = std::min(s.ReadByte(), kNejvicKulu);
    DelkaKulu = s.ReadByte();
    if (DelkaKulu >= DelkyKulu().size()) DelkaKulu = 0;
    if (PocetKulu == 0 || DelkaKulu == 0) PocetKulu = DelkaKulu = 0;
    Jama = s.ReadInt16();
}

const tKuly& DelkyKulu(bool aSlovensky) {
    static const tKuly cs{U("žádný"),  U("1,5 m"), U("1,8 m"), U("2,0 m"),
                          U("2,2 m"),  U("2,5 m"), U("3,0 m"), U("delší")};
    static const tKuly sk{U("žiadny"), U("1,5 m"), U("1,8 m"), U("2,0 m"),
                          U("2,2 m"),  U("2,5 m"), U("3,0 m"), U("dlhší")};
    return aSlovensky ? sk : cs;
}

QString DelkaKuluText(int aDelka, bool aSlovensky) {
    return aDelka >= 0 && aDelka < 8 ? DelkyKulu(aSlovensky)[size_t(aDelka)] : QStringLiteral("-");
}

// ---------------------------------------------------------------- delivery forms

void tSpecifikaceObj::Get(tStream& s, uint16_t aVerze) {
    // Codes up to 4872 have fixed fields: 9 bytes, 2 skipped, 36 bytes and the waste, 49 in all.
    // Codes 4873 to 4899 already have texts of variable length, but still 8-bit ones.
    if (aVerze > 4872) {
        Zkratka = CtiText(s, aVerze);
        Nazev = CtiText(s, aVerze);
    } else {
        Zkratka = ReadShortStringFromStream(s, 8);
        SkipInStream(s, 2);
        Nazev = ReadShortStringFromStream(s, 35);
    }
    // 0 to 100 %, also from a foreign or damaged file: a waste below -100 %
    // would make the budget's quantities negative
    Ztratne = std::clamp<int16_t>(s.ReadInt16(), 0, kNejvetsiZtratne);
}

void tSpecifikaceObj::Put(tStream& s) const {
    WriteStringToStream(s, Zkratka);
    WriteStringToStream(s, Nazev);
    s.WriteInt16(Ztratne);
}

tSpecifikaceList::tSpecifikaceList() { PridejVychozi(); }

// Appends to fList directly: Pridej would set Ulozit, and the built-in entry alone would then
// count as a change to be saved.
void tSpecifikaceList::PridejVychozi() {
    tSpecifikaceObj bez;
    bez.Zkratka = QStringLiteral("BS");
    bez.Nazev = QStringLiteral("(Bez specifikace)");
    fList.push_back(std::make_unique<tSpecifikaceObj>(bez));
}

bool tSpecifikaceList::Pridej(const tSpecifikaceObj& aSpec) {
    if (Count() >= kMaxPocet) return false;
    fList.push_back(std::make_unique<tSpecifikaceObj>(aSpec));
    Ulozit = true;
    return true;
}

QString tSpecifikaceList::ZkratkaNeboOtaznik(int aSpec) const {
    return aSpec >= 0 && aSpec < Count() ? Dej(aSpec).Zkratka : QStringLiteral("?");
}

void tSpecifikaceList::Clear() {
    fList.clear();
    Ulozit = false;
}

void tSpecifikaceList::NactiZBajtu(const QByteArray& aData) {
    tMemoryStream s(aData);
    uint16_t verze = 0, kod = 0;
    int16_t n = 0;
    if (!CtiHlavicku(s, kPodpisSpecifikaci, verze, n, kod))
        RaiseError(U("Soubor není seznamem specifikací rostlin."));
    // Files older than version 300 store one less than the count: a stored 4 means 5 entries.
    const int pocet = verze >= 300 ? int(n) : int(n) + 1;
    // every entry takes at least 10 bytes (49 in the oldest form)
    const int64_t nejmene = kod > 4872 ? 10 : 49;
    // Tested before the loop, so a wild count fails before anything is allocated. With 100 bytes
    // left in the newer form, 10 entries pass and 11 are refused.
    if (pocet < 0 || pocet * nejmene > s.Size() - s.Position())
        RaiseError(U("Seznam specifikací rostlin je poškozený (počet položek %1).").arg(pocet));
    // Entries are collected aside and moved in at the end, so a throw halfway leaves fList as it
    // was.
    std::vector<std::unique_ptr<tSpecifikaceObj>> nove;
    for (int i = 0; i < pocet; ++i) {
        auto o = std::make_unique<tSpecifikaceObj>();
        o->Get(s, kod);
        nove.push_back(std::move(o));
    }
    fList = std::move(nove);
}

void tSpecifikaceList::Nacti(const QString& aSoubor) {
    Clear();
    fPoskozeny = false;
    bool existuje = false;
    try {
        const QByteArray b = CtiSoubor(aSoubor, existuje);
        if (existuje) {
            NactiZBajtu(b);
            Ulozit = false;
            // A readable file without entries falls through too and is handled like an unreadable
            // one, so entry 0 exists after Nacti whatever the file held.
            if (Count() > 0) return;
        }
    } catch (const std::exception&) {
        // kept below
    }
    fList.clear();
    PridejVychozi();
    // A missing file is written at the end; one that is there but cannot be
    // read stays as it is until the user changes the list.
    fPoskozeny = existuje;
    Ulozit = !existuje;
}

QByteArray tSpecifikaceList::Bajty() const {
    // Pridej stops at the limit, but an old file can exceed it: a stored 32767 means 32768
    // entries, which would go into the 16-bit count as -32768.
    if (Count() > kMaxPocet)
        RaiseError(U("Seznam specifikací rostlin má více než %1 položek, nelze jej uložit.").arg(kMaxPocet));
    tMemoryStream s;
    PisHlavicku(s, kPodpisSpecifikaci, int16_t(Count()));
    for (const auto& o : fList) o->Put(s);
    return s.Data();
}

void tSpecifikaceList::Uloz(const QString& aSoubor) {
    SaveFileAtomically(aSoubor, Bajty(), tZaloha::Ponechat);
    // Reached only when the save succeeded; after a throw Ulozit stays as it was, so a pending
    // change is still pending.
    Ulozit = false;
    fPoskozeny = false;
}

// ---------------------------------------------------------------- price lists

void tCenik::Zmeneno() {
    // The index holds positions in fPolozky and cannot outlive a change of the items. Rodic may be
    // null, as for a list that tCeniky::Pridej has not taken over yet.
    fRejstrik.reset();
    if (Rodic) Rodic->Ulozit = true;
}

void tCenik::Put(tStream& s) const {
    // The header's count word stays 0 and Get ignores it; the number of items follows later as 32
    // bits.
    PisHlavicku(s, kPodpisCeniku, 0);
    WriteStringToStream(s, Jmeno);
    WriteStringToStream(s, Zkratka);
    s.WriteInt16(PorizNaklady);
    s.WriteInt64(MinOdber);
    s.WriteInt32(int32_t(fPolozky.size()));
    for (const tPolozkaCeniku& p : fPolozky) p.Put(s);
}

void tCenik::Get(tStream& s) {
    uint16_t verze = 0, kod = 0;
    int16_t nula = 0;
    if (!CtiHlavicku(s, kPodpisCeniku, verze, nula, kod)) RaiseError(U("Záznam není ceníkem rostlin."));
    if (verze <= 300) return;
    Jmeno = CtiText(s, kod);
    Zkratka = CtiText(s, kod);
    // costs below -100 % would make the prices negative
    PorizNaklady = std::clamp(s.ReadInt16(), kNejmensiNaklady, kNejvetsiNaklady);
    MinOdber = std::clamp<int64_t>(s.ReadInt64(), 0, kNejvetsiMinOdber);
    const int32_t k = s.ReadCount(tPolozkaCeniku::kVelikost);
    for (int32_t i = 0; i < k; ++i) {
        tPolozkaCeniku p;
        p.Get(s);
        Pridej(p);
    }
}

void tCenik::Pridej(const tPolozkaCeniku& aPolozka) {
    fPolozky.push_back(aPolozka);
    Zmeneno();
}

void tCenik::Odstran(int i) {
    if (i < 0 || i >= Count()) return;
    fPolozky.erase(fPolozky.begin() + i);
    Zmeneno();
}

void tCenik::Nahrad(int i, const tPolozkaCeniku& aPolozka) {
    // i must lie within 0 to Count() - 1; only Odstran ignores a position outside the list.
    fPolozky[size_t(i)] = aPolozka;
    Zmeneno();
}

void tCenik::Clear() {
    fPolozky.clear();
    Zmeneno();
}

namespace {

// Plant in the upper half, form in the lower: plant 3 with form 2 gives 3 * 65536 + 2 = 196610.
// The casts through uint16_t keep a negative form from spreading its sign bits over the plant.
uint32_t KlicSkupiny(int16_t aRost, int16_t aSpec) { return uint32_t(uint16_t(aRost)) << 16 | uint16_t(aSpec); }

}  // namespace

// The index is reused until Zmeneno or Serad drops it, so the returned reference must not be held
// across a change of the list.
const tCenik::tRejstrik& tCenik::Rejstrik() const {
    if (fRejstrik) return *fRejstrik;
    auto r = std::make_unique<tRejstrik>();
    // The position closes the key, so items with the same plant, form and range stay in list
    // order; Najdi relies on that to return the first.
    const auto klic = [this](int32_t i) {
        const tPolozkaCeniku& p = fPolozky[size_t(i)];
        return std::tuple(KlicSkupiny(p.Rost, p.Spec), p.vOd, p.vDo, i);
    };
    r->PodleKlice.resize(fPolozky.size());
    std::iota(r->PodleKlice.begin(), r->PodleKlice.end(), 0);
    std::sort(r->PodleKlice.begin(), r->PodleKlice.end(), [&](int32_t a, int32_t b) { return klic(a) < klic(b); });

    // Each group's items come in the order of their ranges' starts: a sweep
    // along the heights keeps the items whose range has begun, the last of
    // them on top, and drops those whose range has ended when they come up.
    std::vector<int32_t> hranice;
    // Pairs compare by position first, so the front of the heap is the open item that stands last
    // in the list, the one Vyhledej has to return.
    std::vector<std::pair<int32_t, int32_t>> otevrene;  // (position, range's end + 1), a heap by position
    for (size_t a = 0; a < r->PodleKlice.size();) {
        const uint32_t k = std::get<0>(klic(r->PodleKlice[a]));
        size_t b = a;
        tRejstrik::tSkupina g;
        g.Klic = k;
        g.Od = int32_t(r->Useky.size());
        hranice.clear();
        for (; b < r->PodleKlice.size() && std::get<0>(klic(r->PodleKlice[b])) == k; ++b) {
            const tPolozkaCeniku& p = fPolozky[size_t(r->PodleKlice[b])];
            // Taken before the test for an empty range, because a look-up that ignores the height
            // accepts such an item too.
            g.Posledni = std::max(g.Posledni, r->PodleKlice[b]);
            if (p.vOd > p.vDo) continue;  // holds no height
            hranice.push_back(p.vOd);
            // Widened before adding: a range ending at 32767 would not fit 16 bits.
            hranice.push_back(int32_t(p.vDo) + 1);
        }
        std::sort(hranice.begin(), hranice.end());
        hranice.erase(std::unique(hranice.begin(), hranice.end()), hranice.end());
        otevrene.clear();
        size_t j = a;
        // For example, item 0 for 20 to 60 cm and item 1 for 40 to 50 cm give the bounds 20, 40,
        // 51 and 61, and the pieces 20: item 0, 40: item 1, 51: item 0, 61: none.
        for (const int32_t v : hranice) {
            for (; j < b && fPolozky[size_t(r->PodleKlice[j])].vOd <= v; ++j) {
                const tPolozkaCeniku& p = fPolozky[size_t(r->PodleKlice[j])];
                if (p.vOd > p.vDo) continue;
                otevrene.emplace_back(r->PodleKlice[j], int32_t(p.vDo) + 1);
                std::push_heap(otevrene.begin(), otevrene.end());
            }
            // An ended item below the front may stay in the heap: it cannot be the answer while a
            // later item covers the height, and it goes once it reaches the front.
            while (!otevrene.empty() && otevrene.front().second <= v) {
                std::pop_heap(otevrene.begin(), otevrene.end());
                otevrene.pop_back();
            }
            const int32_t nalez = otevrene.empty() ? -1 : otevrene.front().first;
            // A piece is added only where the answer changes. A group's first piece is stored
            // regardless, since the last one in Useky then belongs to the group before.
            if (int32_t(r->Useky.size()) == g.Od || r->Useky.back().Polozka != nalez) r->Useky.push_back({v, nalez});
        }
        g.Do = int32_t(r->Useky.size());
        r->Skupiny.push_back(g);
        a = b;
    }
    fRejstrik = std::move(r);
    return *fRejstrik;
}

int tCenik::Najdi(int16_t aRost, int16_t aSpec, int16_t avOd, int16_t avDo) const {
    const tRejstrik& r = Rejstrik();
    // The search stops at the first item not below this key, which may be a different item or the
    // end; hence the two tests after it.
    const auto hledany = std::tuple(KlicSkupiny(aRost, aSpec), avOd, avDo);
    // equal keys are in list order: the first of them is the first in the list
    const auto it = std::lower_bound(r.PodleKlice.begin(), r.PodleKlice.end(), hledany, [&](int32_t i, const auto& h) {
        const tPolozkaCeniku& p = fPolozky[size_t(i)];
        return std::tuple(KlicSkupiny(p.Rost, p.Spec), p.vOd, p.vDo) < h;
    });
    if (it == r.PodleKlice.end()) return -1;
    const tPolozkaCeniku& p = fPolozky[size_t(*it)];
    return p.Rost == aRost && p.Spec == aSpec && p.vOd == avOd && p.vDo == avDo ? *it : -1;
}

int tCenik::Vyhledej(int16_t aRost, int16_t aSpec, int16_t aVyska, bool aIgnorovatVysku,
                     tPolozkaCeniku& aPolozka) const {
    const tRejstrik& r = Rejstrik();
    const uint32_t k = KlicSkupiny(aRost, aSpec);
    const auto g = std::lower_bound(r.Skupiny.begin(), r.Skupiny.end(), k,
                                    [](const tRejstrik::tSkupina& s, uint32_t h) { return s.Klic < h; });
    if (g == r.Skupiny.end() || g->Klic != k) return -1;
    int nalez = g->Posledni;
    if (!aIgnorovatVysku) {
        const auto od = r.Useky.begin() + g->Od, po = r.Useky.begin() + g->Do;
        // Finds the first piece that starts above the height and steps one back. With pieces from
        // 20, 40, 51 and 61, height 45 stops at 51 and takes the piece from 40; height 10 lies
        // before them all and gives -1.
        const auto u =
            std::upper_bound(od, po, int32_t(aVyska), [](int32_t v, const tRejstrik::tUsek& x) { return v < x.Vyska; });
        nalez = u == od ? -1 : std::prev(u)->Polozka;
    }
    if (nalez >= 0) aPolozka = fPolozky[size_t(nalez)];
    return nalez;
}

void tCenik::Serad(const tDreviny* aBanka) {
    // rank of every databank index in the Latin-name order
    std::vector<int16_t> poradi(tDreviny::kMaxPocet + 1);
    std::iota(poradi.begin(), poradi.end(), int16_t(0));
    if (aBanka) {
        const int n = std::min(aBanka->PocetPolozekCelkem(), tDreviny::kMaxPocet + 1);
        std::vector<QString> klice(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            if (const tDrevina* d = aBanka->RStrom_P(i)) klice[size_t(i)] = CollationText(LatinNameSortKey(DrevinaLatinName(*d)));
        std::vector<int16_t> lat(static_cast<size_t>(n));
        std::iota(lat.begin(), lat.end(), int16_t(0));
        const QCollator c = PlantCollator(aBanka->AktJazyk());
        std::stable_sort(lat.begin(), lat.end(),
                         [&](int16_t a, int16_t b) { return c.compare(klice[size_t(a)], klice[size_t(b)]) < 0; });
        // Turns the sorted indexes into ranks: lat = {2, 0, 1} gives plant 2 rank 0, plant 0 rank
        // 1 and plant 1 rank 2.
        for (int j = 0; j < n; ++j) poradi[size_t(lat[size_t(j)])] = int16_t(j);
    }
    auto rank = [&](int16_t r) { return r >= 0 && r <= tDreviny::kMaxPocet ? int(poradi[size_t(r)]) : int(r); };
    const tSpecifikaceList& spec = SeznamSpecifikaci();
    auto zkratka = [&](int16_t s) { return s >= 0 && s < spec.Count() ? spec.Dej(s).Zkratka : QString(); };
    std::sort(fPolozky.begin(), fPolozky.end(), [&](const tPolozkaCeniku& a, const tPolozkaCeniku& b) {
        if (rank(a.Rost) != rank(b.Rost)) return rank(a.Rost) < rank(b.Rost);
        if (a.vOd != b.vOd) return a.vOd < b.vOd;
        if (a.vDo != b.vDo) return a.vDo < b.vDo;
        return zkratka(a.Spec) < zkratka(b.Spec);
    });
    // Dropped directly and not through Zmeneno, so sorting alone does not mark the collection for
    // saving.
    fRejstrik.reset();  // the positions moved
}

// ---------------------------------------------------------------- the collection

void tCeniky::Pridej(std::unique_ptr<tCenik> aCenik) {
    if (!aCenik) return;
    // From here on changes to the list reach this collection's Ulozit. Its position matters as
    // well: a plant stores it plus one as its price list number.
    aCenik->Rodic = this;
    fCeniky.push_back(std::move(aCenik));
    Ulozit = true;
}

void tCeniky::Clear() { fCeniky.clear(); }

void tCeniky::NactiCeniky(const QString& aSoubor) {
    fPoskozeny = false;
    bool existuje = false;
    QByteArray b;
    try {
        b = CtiSoubor(aSoubor, existuje);
    } catch (const tQuvError&) {
        fPoskozeny = true;
        Ulozit = false;
        throw;
    }
    if (!existuje) {
        Ulozit = true;
        return;
    }
    tMemoryStream s(b);
    int nacteno = 0;
    try {
        const int32_t m = s.ReadInt32();
        // every record takes at least its 10-byte header
        if (m < 0 || int64_t(m) * 10 > s.Size() - s.Position())
            RaiseError(U("Počet ceníků (%1) neodpovídá délce souboru.").arg(m));
        for (int32_t i = 0; i < m; ++i) {
            auto c = std::make_unique<tCenik>();
            c->Get(s);
            Pridej(std::move(c));
            ++nacteno;
        }
    } catch (const std::exception& e) {
        fPoskozeny = true;
        Ulozit = false;
        RaiseError(U("Soubor ceníků %1 je poškozený, načteno bylo jen prvních %2 ceníků (%3). "
                     "Soubor nebude přepsán, dokud ceníky nezměníte; původní obsah pak zůstane v souboru %4.")
                       .arg(QDir::toNativeSeparators(aSoubor))
                       .arg(nacteno)
                       .arg(ExceptionMessage(e), QDir::toNativeSeparators(BackupFileName(aSoubor, true))));
    }
    // Pridej set the flag for each list it took over; loading is no change, so the flag is taken
    // back.
    Ulozit = false;
}

QByteArray tCeniky::Bajty() const {
    tMemoryStream s;
    s.WriteInt32(int32_t(fCeniky.size()));
    for (const auto& c : fCeniky) c->Put(s);
    return s.Data();
}

void tCeniky::UlozCeniky(const QString& aSoubor) {
    // Made before any file is touched, so a failure here leaves both the old file and its backup
    // alone.
    const QByteArray b = Bajty();
    // the file being replaced, a damaged one too, becomes the tilde backup
    BackupFile(aSoubor, false, true);
    SaveFileAtomically(aSoubor, b, tZaloha::Bez);
    Ulozit = false;
    fPoskozeny = false;
}

void tCeniky::NactiCenikyOld(const QString& aSlozka) {
    // Each of these files is a single record without the leading count of Ceniky.dat. Pridej sets
    // Ulozit, so the lists found here go into the new layout with the next save.
    const QDir d(aSlozka);
    for (const QString& jmeno : d.entryList({QStringLiteral("Cenik*.dat")}, QDir::Files)) {
        try {
            bool existuje = false;
            tMemoryStream s(CtiSoubor(d.filePath(jmeno), existuje));
            auto c = std::make_unique<tCenik>();
            c->Get(s);
            Pridej(std::move(c));
        } catch (const std::exception&) {
            // an unreadable file is skipped
        }
    }
}

tSpecifikaceList& SeznamSpecifikaci() {
    static tSpecifikaceList s;
    return s;
}

tCeniky& Ceniky() {
    static tCeniky c;
    return c;
}

namespace {
QString gSlozkaCeniku;
}

void NastavSlozkuCeniku(const QString& aSlozka) { gSlozkaCeniku = aSlozka; }
const QString& SlozkaCeniku() { return gSlozkaCeniku; }

void NactiCenikyASpecifikace() {
    if (gSlozkaCeniku.isEmpty()) return;
    // The delivery forms go first: Nacti deals with its own failures, while NactiCeniky may throw
    // and would keep them from being read.
    SeznamSpecifikaci().Nacti(gSlozkaCeniku + QString::fromLatin1(tSpecifikaceList::kSoubor));
    Ceniky().NactiCeniky(gSlozkaCeniku + QString::fromLatin1(tCeniky::kSoubor));
}

void UlozCenikyPokudZmeneno() {
    if (!gSlozkaCeniku.isEmpty() && Ceniky().Ulozit) Ceniky().UlozCeniky(gSlozkaCeniku + QString::fromLatin1(tCeniky::kSoubor));
}

void UlozSpecifikacePokudZmeneno() {
    if (!gSlozkaCeniku.isEmpty() && SeznamSpecifikaci().Ulozit)
        SeznamSpecifikaci().Uloz(gSlozkaCeniku + QString::fromLatin1(tSpecifikaceList::kSoubor));
}

void UlozZmeneneCenikyASpecifikace() {
    // If this throws, the price lists are not tried in this call, but their Ulozit stays set.
    UlozSpecifikacePokudZmeneno();
    UlozCenikyPokudZmeneno();
}
