#include "document/element_list.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <array>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/background_threads.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "document/element_kind_interface.h"
#include "document/element_list_second_reader.h"
#include "document/element_memory_ahead.h"
#include "document/element_types.h"
#include "document/irrigation_interfaces.h"
#include "document/layers.h"
#include "document/outline_direction_worker.h"
#include "document/polyline_element.h"
#include "document/project_settings.h"
#include "platform/main_thread_dispatcher.h"
#include "platform/user_interaction.h"

tPrvky::tPrvky(tProjektZaklad* aProjekt, tTeren* aTeren, tRozvrzeniTisku* aRozvrzeniTisku)
    : fProjekt(aProjekt), fTeren(aTeren), fRozvrzeniTisku(aRozvrzeniTisku) {}

tPrvky::tPrvky(const tPrvky* aVzor) {
    if (aVzor) {
        fProjekt = aVzor->fProjekt;
        fTeren = aVzor->fTeren;
        fRozvrzeniTisku = aVzor->fRozvrzeniTisku;
    }
}

tPrvky::~tPrvky() = default;

// ---- removals during a change of many elements ----

namespace {

/// What an empty place of the list holds until the list closes it: no
/// element, and not nil either, which a list may hold as an entry.
alignas(16) char gPrazdneMisto;
tObjektQv* const kPrazdneMisto = reinterpret_cast<tObjektQv*>(&gPrazdneMisto);

}  // namespace

/// The places of the list's elements while a change of many elements removes
/// them one by one, and a tree of counts of the places left empty before
/// each place, which gives a removed element's index in the closed list.
struct tPrvky::tOdebirani {
    std::unordered_map<const tObjektQv*, size_t> mista;
    /// An element is in the list twice: the removals search the list.
    bool dvakrat = false;
    /// The counts of empty places by ranges of places (a binary indexed tree).
    std::vector<uint32_t> prazdna;

    size_t PrazdnychPred(size_t aMisto) const {
        size_t n = 0;
        for (size_t i = aMisto; i > 0; i &= i - 1) n += prazdna[i - 1];
        return n;
    }
    /// Counts the place as empty; the tree grows to the list's length when
    /// the place lies beyond it (an element added during the change).
    void Vyprazdni(size_t aMisto, const std::vector<tObjektQv*>& aPolozky) {
        if (aMisto >= prazdna.size()) {
            const size_t n = std::max(aPolozky.size(), 2 * prazdna.size());
            prazdna.assign(n, 0);
            for (size_t i = 0; i < aPolozky.size(); ++i)
                if (aPolozky[i] == kPrazdneMisto) prazdna[i] = 1;
            for (size_t i = 1; i <= n; ++i)
                if (const size_t j = i + (i & (~i + 1)); j <= n) prazdna[j - 1] += prazdna[i - 1];
        }
        for (size_t i = aMisto + 1; i <= prazdna.size(); i += i & (~i + 1)) ++prazdna[i - 1];
    }
};

void tPrvky::UzavriPrazdna() {
    std::erase(fPolozky, kPrazdneMisto);
    fPrazdnych = 0;
    ZapomenMista();
}

void tPrvky::ZapomenMista() { fOdebirani.reset(); }

bool tPrvky::OdeberVHromadne(tObjektQv* aObject, int& aIndex) {
    if (!fOdebirani) {
        Uzavrene();
        auto o = std::make_unique<tOdebirani>();
        o->mista.reserve(fPolozky.size());
        for (size_t i = 0; i < fPolozky.size() && !o->dvakrat; ++i)
            if (fPolozky[i] && !o->mista.emplace(fPolozky[i], i).second) o->dvakrat = true;
        if (o->dvakrat) o->mista = {};
        fOdebirani = std::move(o);
    }
    tOdebirani& o = *fOdebirani;
    if (o.dvakrat) return false;
    const auto it = o.mista.find(aObject);
    if (it == o.mista.end()) {
        aIndex = -1;
        return true;
    }
    const size_t misto = it->second;
    o.mista.erase(it);
    o.Vyprazdni(misto, fPolozky);
    aIndex = int(misto - o.PrazdnychPred(misto));
    fPolozky[misto] = kPrazdneMisto;
    ++fPrazdnych;
    fProstor.Zneplatni();
    return true;
}

void tPrvky::PoHromadneZmene() {
    Uzavrene();
    ZapomenMista();
}

// ---- primitives ----

void tPrvky::Assign(const tPrvky* JinePrvky) {
    Clear();
    if (!JinePrvky) return;
    fProjekt = JinePrvky->fProjekt;
    fTeren = JinePrvky->fTeren;
    fRozvrzeniTisku = JinePrvky->fRozvrzeniTisku;
    tMemoryStream m;
    JinePrvky->Put(m, true);
    m.SetPosition(0);
    Get(m);
}

int tPrvky::Add(tObjektQv* Item, bool PridelitRodice) {
    if (!Item) return -1;
    int index;
    if (Item->WhoAmI(nullptr, nullptr) == kKodPripojenaMapa) {
        Uzavrene();
        Preusporadano();
        auto it = std::find_if(fPolozky.begin(), fPolozky.end(), [](const tObjektQv* p) {
            return !p || p->WhoAmI(nullptr, nullptr) != kKodPripojenaMapa;
        });
        index = int(it - fPolozky.begin());
        fPolozky.insert(it, Item);
        fProstor.Zneplatni();
    } else {
        index = Count();
        fPolozky.push_back(Item);
        // the places the removals look up go on with the element at the end
        if (fOdebirani && !fOdebirani->dvakrat && !fOdebirani->mista.emplace(Item, fPolozky.size() - 1).second) {
            fOdebirani->dvakrat = true;
            fOdebirani->mista = {};
        }
    }
    if (PridelitRodice) Item->SetRodic(this);
    // Keeps DejVolneIdPrvku above every id in the list once it has handed
    // out ids, so that an id it gives never repeats one added later.
    if (fNejvyssiPouziteId > 0 && Item->IdPrvku() < kPrvniDocasneId)
        fNejvyssiPouziteId = std::max(fNejvyssiPouziteId, Item->IdPrvku());
    return index;
}

namespace {

template <class T>
tPrvky::tVolnaPamet VolnaPametVektoru(const std::vector<T>& v) {
    return {v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T)};
}

}  // namespace

std::vector<tPrvky::tVolnaPamet> tPrvky::Rezervuj(size_t aPocet) {
    Uzavrene();
    fPolozky.reserve(aPocet);
    return {VolnaPametVektoru(fPolozky)};
}

void tPrvky::Insert(int Index, tObjektQv* aObject) {
    Uzavrene();
    Preusporadano();
    Index = std::clamp(Index, 0, Count());
    fPolozky.insert(fPolozky.begin() + Index, aObject);
    fProstor.Zneplatni();
}

void tPrvky::Delete(int Index) {
    Uzavrene();
    Preusporadano();
    if (Index < 0 || Index >= Count()) return;
    fPolozky.erase(fPolozky.begin() + Index);
    fProstor.Zneplatni();
}

int tPrvky::Remove(tObjektQv* aObject) {
    if (int i; fHloubkaHromadne > 0 && aObject && OdeberVHromadne(aObject, i)) return i;
    Uzavrene();
    Preusporadano();
    const int i = tPrvky::IndexOf(aObject);
    if (i >= 0) {
        fPolozky.erase(fPolozky.begin() + i);
        fProstor.Zneplatni();
    }
    return i;
}

int tPrvky::IndexOf(const tObjektQv* aObject) const {
    Uzavrene();
    auto it = std::find(fPolozky.begin(), fPolozky.end(), aObject);
    return it == fPolozky.end() ? -1 : int(it - fPolozky.begin());
}

void tPrvky::Clear() {
    Uzavrene();
    Preusporadano();
    fPolozky.clear();
    fProstor.Zneplatni();
}

void tPrvky::Move(int IndexSrc, int IndexDest) {
    Uzavrene();
    Preusporadano();
    if (IndexSrc < 0 || IndexSrc >= Count() || IndexDest < 0 || IndexDest >= Count() || IndexSrc == IndexDest)
        return;
    tObjektQv* p = fPolozky[size_t(IndexSrc)];
    fPolozky.erase(fPolozky.begin() + IndexSrc);
    fPolozky.insert(fPolozky.begin() + IndexDest, p);
    fProstor.Zneplatni();
}

void tPrvky::Exchange(int Index1, int Index2) {
    Uzavrene();
    Preusporadano();
    std::swap(fPolozky.at(size_t(Index1)), fPolozky.at(size_t(Index2)));
    fProstor.Zneplatni();
}

void tPrvky::Sort(const std::function<bool(const tObjektQv*, const tObjektQv*)>& Compare) {
    Uzavrene();
    Preusporadano();
    std::stable_sort(fPolozky.begin(), fPolozky.end(), Compare);
    fProstor.Zneplatni();
}

void tPrvky::RemoveItemsInList(const tPrvky* aList) {
    if (aList) RemoveItemsInList(aList->fPolozky);
}

void tPrvky::RemoveItemsInList(const std::vector<tObjektQv*>& aPrvky) {
    Uzavrene();
    Preusporadano();
    if (aPrvky.empty()) return;
    // Remove of each element given, in one pass: each appearance there takes
    // out one (the first remaining) occurrence here.
    std::unordered_map<const tObjektQv*, int> kolikrat;
    for (const tObjektQv* p : aPrvky) ++kolikrat[p];
    std::vector<tObjektQv*> odebrane;
    size_t k = 0;
    for (tObjektQv* p : fPolozky) {
        auto it = kolikrat.find(p);
        if (it != kolikrat.end() && it->second > 0) {
            --it->second;
            odebrane.push_back(p);
        } else {
            fPolozky[k++] = p;
        }
    }
    fPolozky.resize(k);
    fProstor.Zneplatni();
    OdebranoHromadne(odebrane);
}

void tPrvky::VlozNaPozice(int OdIndexu, const std::vector<int32_t>& aPozice) {
    Uzavrene();
    Preusporadano();
    OdIndexu = std::clamp(OdIndexu, 0, Count());
    const size_t pocet = fPolozky.size() - size_t(OdIndexu);
    std::vector<std::pair<int64_t, tObjektQv*>> presunute;
    presunute.reserve(pocet);
    for (size_t i = 0; i < pocet; ++i) {
        const int32_t kam = i < aPozice.size() ? aPozice[i] : -1;
        presunute.emplace_back(kam < 0 ? INT64_MAX : int64_t(kam), fPolozky[size_t(OdIndexu) + i]);
    }
    std::stable_sort(presunute.begin(), presunute.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<tObjektQv*> vysledek;
    vysledek.reserve(fPolozky.size());
    size_t zbyvajici = 0;
    for (const auto& [kam, p] : presunute) {
        while (int64_t(vysledek.size()) < kam && zbyvajici < size_t(OdIndexu)) vysledek.push_back(fPolozky[zbyvajici++]);
        vysledek.push_back(p);
    }
    while (zbyvajici < size_t(OdIndexu)) vysledek.push_back(fPolozky[zbyvajici++]);
    fPolozky = std::move(vysledek);
    fProstor.Zneplatni();
}

tObjektQv* tPrvky::NajdiPrvek(int32_t aIdPrvku) const {
    Uzavrene();
    for (tObjektQv* p : fPolozky)
        if (p && p->IdPrvku() == aIdPrvku) return p;
    return nullptr;
}

int tPrvky::NajdiPoradiPrvku(int32_t aIdPrvku) const {
    Uzavrene();
    for (size_t i = 0; i < fPolozky.size(); ++i)
        if (fPolozky[i] && fPolozky[i]->IdPrvku() == aIdPrvku) return int(i);
    return -1;
}

void tPrvky::FreeObjectsAndClear() {
    Uzavrene();
    Preusporadano();
    const auto nakonec = qScopeGuard([this] { Clear(); });
    for (tObjektQv*& p : fPolozky) {
        tObjektQv* q = p;
        p = nullptr;
        delete q;
    }
}

// ---- the record ----

void tPrvky::Put(tStream& Stream, bool ZapsatChranene) const {
    Uzavrene();
    int32_t pocet = Count();
    if (!ZapsatChranene)
        for (const tObjektQv* p : fPolozky)
            if (p && p->OchranaProtiKopirovani()) --pocet;
    Stream.WriteInt32(pocet);
    for (const tObjektQv* p : fPolozky) {
        if (!p) {
            Stream.WriteUInt16(0);
            continue;
        }
        if (!ZapsatChranene && p->OchranaProtiKopirovani()) continue;
        Stream.WriteUInt16(p->WhoAmI(nullptr, nullptr));
        p->Put(Stream);
    }
}

namespace {

/// The lists being read on this thread, one inside the other.
thread_local int gUrovenCteni = 0;

}  // namespace

void tPrvky::Get(tStream& Stream, bool aPredInicializaci) {
    if (gUrovenCteni >= kNejviceUrovni)
        throw tStreamError(QStringLiteral("Seznamy prvků jsou vnořeny do více než %1 úrovní.").arg(kNejviceUrovni));
    ++gUrovenCteni;
    const auto uroven = qScopeGuard([] { --gUrovenCteni; });
    Uzavrene();
    Preusporadano();
    // Every entry takes at least its two code bytes.
    const int32_t pocet = Stream.ReadCount(2);
    // Room for the entries at once instead of growing by doubling (which
    // copies the references and leaves up to as much again unused), as many
    // as the bytes left can hold, so that a hostile count reserves no more
    // than the file allows; a list read into again and again still grows by
    // doubling.
    const size_t ocekavano = size_t(std::min<int64_t>(pocet, Stream.BytesLeft() / kNejmensiZaznamPrvku));
    // The elements' blocks for a large read are made ready beside it, for
    // about as many bytes as their records take, and the heap's pages for
    // the list's arrays that follow and the elements' parts.
    const tBlokyPredem bloky(std::min<int64_t>(Stream.BytesLeft(), int64_t(ocekavano) * kNejmensiZaznamPrvku * 32));
    if (fPolozky.size() + ocekavano > fPolozky.capacity())
        fPolozky.reserve(std::max(fPolozky.size() + ocekavano, 2 * fPolozky.capacity()));
    int32_t docasneId = kPrvniDocasneId;
    bool docasna = false;

    tLomeniceKodu lomeniceKodu;

    // The lists whose Add is this file's own append the elements read here
    // with the same bookkeeping, without a call through the list's table
    // for each of them; an attached map and any other list go through Add.
    const std::type_info& druh = typeid(*this);
    tPrvkyOptimalizovane* const sIndexem =
        druh == typeid(tPrvkyOptimalizovane) ? static_cast<tPrvkyOptimalizovane*>(this) : nullptr;
    const bool pripojovat = sIndexem || druh == typeid(tPrvky) || druh == typeid(tVyber);

    // The outlines of a large read are turned beside it (and all of them
    // before the list takes note of its new elements); the others, and any
    // element that goes through Add, at once.
    // The second half of a large read on a thread of its own, where it can.
    tDruhyCtenarSeznamu druhy(Stream, fProjekt, this, aPredInicializaci && pripojovat ? pocet : 0,
                              aPredInicializaci);
    // (with the second reader, no processor is left for the outlines' worker)
    tSmeryObrysuVedleCteni smery(aPredInicializaci && pripojovat && !druhy.Bezi() &&
                                 Stream.BytesLeft() >= tBlokyPredem::kOdBajtu);
    // Runs on every way out, also when the read fails part-way: the elements
    // added so far get proper ids in place of the temporary ones.
    // The ids are final before an id index is built for the new elements.
    // The attached maps read go to the start of the list together, after
    // the maps there, as Add puts each of them (which looked for the place
    // from the start for each map and shifted the list there).
    std::vector<tObjektQv*> mapy;
    auto dokonci = [&] {
        smery.Dokonci();
        if (!mapy.empty()) {
            const auto za = std::find_if(fPolozky.begin(), fPolozky.end(), [](const tObjektQv* p) {
                return !p || p->WhoAmI(nullptr, nullptr) != kKodPripojenaMapa;
            });
            fPolozky.insert(za, mapy.begin(), mapy.end());
            mapy.clear();
            fProstor.Zneplatni();
        }
        if (docasna) {
            int32_t nejvyssi = 0;
            for (const tObjektQv* p : fPolozky)
                if (p && p->IdPrvku() < kPrvniDocasneId) nejvyssi = std::max(nejvyssi, p->IdPrvku());
            for (tObjektQv* p : fPolozky)
                if (p && p->IdPrvku() >= kPrvniDocasneId) p->SetIdPrvku(++nejvyssi);
            if (fNejvyssiPouziteId > 0) fNejvyssiPouziteId = std::max(fNejvyssiPouziteId, nejvyssi);
        }
        UkonciHromadnePridavani();
    };

    // An element read (here, or by the second reader, which turned its
    // outlines already) joins the list.
    const auto prijmi = [&](std::unique_ptr<tObjektQv> prvek, uint16_t kod, bool smerOpraven) {
        // its lines are in the cache now, not on the walks after the opening
        tLomenice* const lomenice =
            aPredInicializaci && !smerOpraven ? lomeniceKodu.Lomenice(kod, *prvek) : nullptr;
        if (lomenice && !smery.SWorkerem()) lomenice->OpravSmerPoPrecteni();
        if (prvek->IdPrvku() <= 0) {
            if (docasneId == std::numeric_limits<int32_t>::max())
                throw tStreamError(QStringLiteral("Příliš mnoho prvků bez čísla."));
            prvek->SetIdPrvku(docasneId++);  // no owner yet: nobody is told
            docasna = true;
        } else if (prvek->IdPrvku() >= kPrvniDocasneId) {
            // A stored id in the temporary range (a damaged file) is
            // renumbered too, so that ids never run up to the top of
            // the range.
            docasna = true;
        }
        tObjektQv* p = prvek.release();
        if (!pripojovat) {
            if (lomenice && smery.SWorkerem()) lomenice->OpravSmerPoPrecteni();
            Add(p, true);
            return;
        }
        const bool mapa = p->WhoAmI(nullptr, nullptr) == kKodPripojenaMapa;
        if (mapa && lomenice && smery.SWorkerem()) lomenice->OpravSmerPoPrecteni();
        (mapa ? mapy : fPolozky).push_back(p);
        p->SetRodic(this);
        if (fNejvyssiPouziteId > 0 && p->IdPrvku() < kPrvniDocasneId)
            fNejvyssiPouziteId = std::max(fNejvyssiPouziteId, p->IdPrvku());
        if (sIndexem) sIndexem->AddToIdIndex(p);
        // last: from here on only the worker touches its lines
        if (!mapa && lomenice && smery.SWorkerem()) smery.Pridej(lomenice);
    };

    ZacniHromadnePridavani(ocekavano);
    try {
        for (int32_t i = 0; i < pocet; ++i) {
            const uint16_t kod = Stream.ReadUInt16();
            if (kod != 0) {
                std::unique_ptr<tObjektQv> prvek = CreateElementForRead(kod, fProjekt);
                prvek->Get(Stream);  // on failure the element is freed here and never added
                prijmi(std::move(prvek), kod, false);
            }
            // where the second reader began: what it read follows
            if (druhy.Bezi() && druhy.JeTamZacatek(Stream.Position())) {
                int64_t dal = 0;
                i += druhy.Prevezmi(pocet - i - 1, dal, [&](std::unique_ptr<tObjektQv> p, uint16_t k, int32_t id) {
                    if (id <= 0) return prijmi(std::move(p), k, true);
                    // owned by the list and its id an ordinary one already:
                    // the element itself is not touched here
                    fPolozky.push_back(p.get());
                    tObjektQv* const q = p.release();
                    if (fNejvyssiPouziteId > 0) fNejvyssiPouziteId = std::max(fNejvyssiPouziteId, id);
                    if (sIndexem) sIndexem->AddToIdIndex(q, id);
                });
                Stream.SetPosition(dal);
            }
        }
    } catch (...) {
        dokonci();
        throw;
    }
    dokonci();
    OpravDuplicitniId();
}

// ---- ids ----

tPrvky::tHromadnaZmena::tHromadnaZmena(tPrvky* aPrvky) : fPrvky(aPrvky) {
    static std::atomic<uint64_t> dalsi{0};
    if (fPrvky && fPrvky->fHloubkaHromadne++ == 0) fPrvky->fHromadnaZmena = ++dalsi;
}

tPrvky::tHromadnaZmena::~tHromadnaZmena() {
    if (fPrvky && --fPrvky->fHloubkaHromadne == 0) fPrvky->PoHromadneZmene();
}

int32_t tPrvky::DejVolneIdPrvku() {
    if (fNejvyssiPouziteId <= 0) {
        Uzavrene();
        int32_t m = 0;
        for (const tObjektQv* p : fPolozky)
            if (p) m = std::max(m, p->IdPrvku());
        fNejvyssiPouziteId = m;
    }
    return ++fNejvyssiPouziteId;
}

void tPrvky::OpravDuplicitniId() {
    Uzavrene();
    std::unordered_set<int32_t> videne;
    videne.reserve(size_t(Count() / 3 * 4 + 10));
    for (int i = Count() - 1; i >= 0; --i) {
        tObjektQv* p = fPolozky[size_t(i)];
        if (!p) continue;
        if (videne.count(p->IdPrvku())) p->SetIdPrvku(DejVolneIdPrvku());
        videne.insert(p->IdPrvku());
    }
}

void tPrvky::PrecislujPodle(const tPrecislovaniId& aMapa) {
    Uzavrene();
    for (tObjektQv* p : fPolozky)
        if (p) p->PrecislujPodle(aMapa);
}

void tPrvky::Precisluj(int OdIndexu, int DoIndexu, int32_t OldN, int32_t NewN) {
    Uzavrene();
    OdIndexu = std::max(OdIndexu, 0);
    DoIndexu = std::min(DoIndexu, Count() - 1);
    for (int i = OdIndexu; i <= DoIndexu; ++i)
        if (fPolozky[size_t(i)]) fPolozky[size_t(i)]->Precisluj(OldN, NewN);
}

// ---- forwarders ----

void tPrvky::DejNazvySekciZavlah(QStringList& aKam) const {
    Uzavrene();
    for (const tObjektQv* p : fPolozky) {
        const auto* s = dynamic_cast<const ISekceZavlah*>(p);
        if (!s) continue;
        QString n;
        s->DejNazevSekce(n);
        if (!aKam.contains(n)) aKam.push_back(n);
    }
}

void tPrvky::DejRostlinyKPrevodu(tPrevodDrevin* PrevodDrevin) {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->DejRostlinyKPrevodu(PrevodDrevin);
}

void tPrvky::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->DejExterniTextury(PouziteExtTextury);
}

void tPrvky::PrevedRostliny(tPrevodDrevin* PrevodDrevin) {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->PrevedRostliny(PrevodDrevin);
}

void tPrvky::NahradVrstvu(int PuvodniVrstva, int NovaVrstva) {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->NahradVrstvu(PuvodniVrstva, NovaVrstva);
}

void tPrvky::PreklopPrvkyVodorovne(double StredX, double StredY) {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->PreklopPrvekVodorovne(StredX, StredY);
}

void tPrvky::PreklopPrvkySvisle(double StredX, double StredY) {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->PreklopPrvekSvisle(StredX, StredY);
}

void tPrvky::ChangedAll(tTypZmeny TypZmeny, double dx, double dy) {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->Changed(TypZmeny, dx, dy);
}

void tPrvky::AktualizovatSeznamRostlin() {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->AktualizovatSeznamRostlin();
}

void tPrvky::DejPouziteVlozeneDxf(QStringList* aKam) {
    Uzavrene();
    for (tObjektQv* p : fPolozky) p->DejPouziteVlozeneDxf(aKam);
}

int tPrvky::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) {
    Uzavrene();
    int n = 0;
    for (tObjektQv* p : fPolozky) n += p->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen);
    return n;
}

double tPrvky::DejCelkovouPlochu() {
    Uzavrene();
    double s = 0;
    for (tObjektQv* p : fPolozky) s += p->SpocitejPlochu();
    return s;
}

void tPrvky::VratitVychoziTvar() {
    Uzavrene();
    for (tObjektQv* p : fPolozky) {
        p->Changed(tTypZmeny::chZacinaMenit, 0, 0);
        p->VratitVychoziTvar();
        p->Changed(tTypZmeny::chPresunBodu, 0, 0);
    }
}

// ---- queries ----

int tPrvky::PocetPrvkuVeVrstve(int CisloVrstvy) const {
    Uzavrene();
    return int(std::count_if(fPolozky.begin(), fPolozky.end(),
                             [&](const tObjektQv* p) { return p->Vrstva == CisloVrstvy; }));
}

void tPrvky::DejPrvkyVeVrstve(int Vrstva, tPrvky* Kam) const {
    Uzavrene();
    if (!Kam) return;
    for (tObjektQv* p : fPolozky)
        if (p->Vrstva == Vrstva) Kam->Add(p, false);
}

void tPrvky::SpocitejPrvkyPodleVrstev(tVrstvyPocetPrvku* aCil) const {
    Uzavrene();
    if (!aCil) return;
    *aCil = tVrstvyPocetPrvku();
    for (const tObjektQv* p : fPolozky)
        if (p) aCil->PridejPrvek(p->Vrstva);
}

void tPrvky::DejSeznamKategoriiPrvku(tSeznamKategoriiPrvku* aCil, tProjektZaklad* aProjekt,
                                     bool aJenViditelne, const tViditelnostVrstev* aViditelnostVrstev,
                                     bool aJenNezamcene) const {
    Uzavrene();
    if (!aCil) return;
    for (tObjektQv* p : fPolozky) {
        if (!p) continue;
        if (aJenViditelne && !p->JeViditelny(aProjekt, aViditelnostVrstev)) continue;
        if (aJenNezamcene && p->JeZamceny(aProjekt)) continue;
        ++(*aCil)[p->WhoAmI(nullptr, nullptr)];
    }
}

void tPrvky::SeradPodleVrstev(const tVrstvySeznam& aVrstvy, bool aPrvniNavrch) {
    Uzavrene();
    Preusporadano();
    tVrstvySeznamSerazeny poradi;
    poradi.PripravSeznam(aVrstvy, aPrvniNavrch);
    // The elements grouped by layer in one pass instead of a scan per layer.
    std::unordered_map<int32_t, std::vector<tObjektQv*>> podleVrstev;
    for (tObjektQv* p : fPolozky) podleVrstev[p ? p->Vrstva : -1].push_back(p);
    std::vector<tObjektQv*> serazene;
    serazene.reserve(fPolozky.size());
    std::unordered_set<int32_t> vzate;
    for (int i = 0; i < poradi.Count(); ++i) {
        const int32_t v = poradi[i].PuvodniCisloVrstvy;
        auto it = podleVrstev.find(v);
        if (it == podleVrstev.end() || !vzate.insert(v).second) continue;
        serazene.insert(serazene.end(), it->second.begin(), it->second.end());
    }
    // Then the elements of layers not in the list, in their present order.
    for (tObjektQv* p : fPolozky)
        if (!vzate.count(p ? p->Vrstva : -1)) serazene.push_back(p);
    fPolozky = std::move(serazene);
    fProstor.Zneplatni();
}

int tPrvky::DejCisloSpolecneVrstvy() const {
    Uzavrene();
    if (fPolozky.empty()) return -1;
    const int v = fPolozky.front()->Vrstva;
    for (const tObjektQv* p : fPolozky)
        if (p->Vrstva != v) return -1;
    return v;
}

void tPrvky::NajdiStredPrvku(double& StredX, double& StredY) const {
    Uzavrene();
    StredX = 0;
    StredY = 0;
    if (fPolozky.empty()) return;
    double x1 = fPolozky.front()->GetX(), x2 = x1, y1 = fPolozky.front()->GetY(), y2 = y1;
    for (const tObjektQv* p : fPolozky) {
        x1 = std::min(x1, p->GetX());
        x2 = std::max(x2, p->GetX());
        y1 = std::min(y1, p->GetY());
        y2 = std::max(y2, p->GetY());
    }
    StredX = (x1 + x2) / 2;
    StredY = (y1 + y2) / 2;
}

tObalka tPrvky::DejObalkuVsech() {
    Uzavrene();
    tObalka o;
    bool prvni = true;
    for (tObjektQv* p : fPolozky) {
        p->PripravObalku();
        if (prvni)
            o = p->Obalka;
        else
            o.ZvetsiOObalku(p->Obalka);
        prvni = false;
    }
    return o;
}

// ---- after loading ----

void tPrvky::OdstranNeplatneRostliny() {
    Uzavrene();
    std::vector<tObjektQv*> neplatne;
    for (tObjektQv* p : fPolozky)
        if (p->DejRostlinu() == -3) neplatne.push_back(p);
    OdstranNeplatneRostliny(neplatne);
}

void tPrvky::OdstranNeplatneRostliny(const std::vector<tObjektQv*>& neplatne) {
    if (neplatne.empty()) return;
    const QString otazka =
        QStringLiteral("Otevíraný výkres obsahuje rostliny, které nejsou ve Vaší databance. Doporučujeme tyto "
                       "rostliny (celkem %1) z projektu odstranit, aby nezpůsobovaly chyby při další práci.")
            .arg(neplatne.size()) +
        QStringLiteral("\r\r") + QStringLiteral("Souhlasíte s odstraněním těchto rostlin z projektu?");
    if (AskYesNoCancel(otazka) != 1) return;
    for (tObjektQv* p : neplatne) {
        Remove(p);
        delete p;
    }
}

void tPrvky::OdeberAUvolni(const std::vector<tObjektQv*>& aPrvky) {
    RemoveItemsInList(aPrvky);
    for (tObjektQv* p : aPrvky) delete p;
}

bool tPrvky::Oprav() {
    Uzavrene();
    // (Removing each element at once and starting the pass again, with the
    // list shifted each time, grew with the square of their number.)
    bool opravil = true, odstranil = false;
    while (opravil) {
        opravil = false;
        std::vector<tObjektQv*> pryc;
        for (int i = 0; i < Count(); ++i) {
            PripravDalsi(i);
            tObjektQv* p = fPolozky[size_t(i)];
            bool odstranit = false;
            p->Oprav(opravil, odstranit);
            if (odstranit) pryc.push_back(p);
        }
        if (!pryc.empty()) {
            OdeberAUvolni(pryc);
            opravil = odstranil = true;
        }
    }
    return odstranil;
}

void tPrvky::PoPulkach(size_t aPocet, const std::function<void(size_t aOd, size_t aPo, bool aDruha)>& aProjdi) {
    if (aPocet < kPrevodNaDvaOd) {
        aProjdi(0, aPocet, false);
        return;
    }
    if (!DvaProcesory()) {
        // the halves one after the other, each with its own tallies, and
        // the second also when the first fails, as beside each other
        std::exception_ptr chybaPrvni;
        try {
            aProjdi(0, aPocet / 2, false);
        } catch (...) {
            chybaPrvni = std::current_exception();
        }
        if (!chybaPrvni) return aProjdi(aPocet / 2, aPocet, true);
        try {
            aProjdi(aPocet / 2, aPocet, true);
        } catch (...) {
        }
        std::rethrow_exception(chybaPrvni);
    }
    // A walk over a large plan waits for each element to come from memory
    // far more than it works on it: two halves at once take about half the
    // time. The second thread reads with the file's version gates and
    // refuses the main thread's services as the calling thread does.
    const size_t pul = aPocet / 2;
    const uint16_t verze = LoadedFileVersion();
    const bool bezHlavniho = tBezHlavnihoVlakna::NaTomtoVlakne();
    std::exception_ptr chyba;
    std::thread vlakno;
    const auto druha = [&] {
        LoadedFileVersionOfThread = verze;
        std::optional<tBezHlavnihoVlakna> bez;
        if (bezHlavniho) bez.emplace();
        aProjdi(pul, aPocet, true);
    };
    try {
        vlakno = std::thread([&] {
            try {
                druha();
            } catch (...) {
                chyba = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        druha();  // no thread: the second half after the first
    }
    {
        const auto pockej = qScopeGuard([&] {
            if (vlakno.joinable()) vlakno.join();
        });
        aProjdi(0, pul, false);
    }
    if (chyba) std::rethrow_exception(chyba);
}

tPrvky::tPoCteni tPrvky::PripravPoCteni(tProjektZaklad* aProjekt, bool (*aVybrat)(const tObjektQv&),
                                        std::optional<tPrevodDrevin*> aPrevod,
                                        const std::function<void(tObjektQv*, bool aDruha)>& aKazdy) {
    Uzavrene();
    // What one half of the walk found.
    struct tPulka {
        std::vector<tObjektQv*> neplatne, vybrane, odstranit;
        bool opravil = false;
    };
    const auto projdi = [this, aProjekt, aVybrat, aPrevod, &aKazdy](size_t aOd, size_t aPo, tPulka& h, bool aDruha) {
        for (size_t i = aOd; i < aPo; ++i) {
            PripravDalsi(int(i));
            tObjektQv* p = fPolozky[i];
            if (aPrevod) {
                p->PrevedRostliny(*aPrevod);
                if (p->DejRostlinu() == -3) h.neplatne.push_back(p);
            }
            p->Inicializace(aProjekt);
            if (aVybrat && aVybrat(*p)) h.vybrane.push_back(p);
            bool ano = false;
            p->Oprav(h.opravil, ano);
            if (ano) h.odstranit.push_back(p);
            if (aKazdy) aKazdy(p, aDruha);
        }
    };
    tPulka prvni, druha;
    PoPulkach(fPolozky.size(),
              [&](size_t aOd, size_t aPo, bool aDruha) { projdi(aOd, aPo, aDruha ? druha : prvni, aDruha); });
    // The two halves make Oprav's first pass.
    prvni.neplatne.insert(prvni.neplatne.end(), druha.neplatne.begin(), druha.neplatne.end());
    prvni.vybrane.insert(prvni.vybrane.end(), druha.vybrane.begin(), druha.vybrane.end());
    prvni.odstranit.insert(prvni.odstranit.end(), druha.odstranit.begin(), druha.odstranit.end());
    prvni.opravil = prvni.opravil || druha.opravil;
    tPoCteni vysledek;
    vysledek.Neplatne = std::move(prvni.neplatne);
    vysledek.Vybrane = std::move(prvni.vybrane);
    vysledek.Opravil = !prvni.odstranit.empty() || prvni.opravil;
    if (!vysledek.Opravil) return vysledek;
    // then Oprav's passes that follow a pass that repaired or removed
    const bool odstranil = !prvni.odstranit.empty();
    OdeberAUvolni(prvni.odstranit);
    vysledek.Odstranil = Oprav() || odstranil;
    if (vysledek.Odstranil) {
        // what was found may have gone: found again among those left
        vysledek.Neplatne.clear();
        vysledek.Vybrane.clear();
        for (tObjektQv* p : fPolozky) {
            if (aPrevod && p->DejRostlinu() == -3) vysledek.Neplatne.push_back(p);
            if (aVybrat && aVybrat(*p)) vysledek.Vybrane.push_back(p);
        }
    }
    return vysledek;
}

// ---- the list with an id index ----

int tPrvkyOptimalizovane::FindIdIndexPosition(int32_t id) const {
    UzavreneVIndexu();
    return PoziceVIndexu(id);
}

int tPrvkyOptimalizovane::PoziceVIndexu(int32_t id) const {
    // Ids are handed out one above the highest, so they are mostly dense:
    // the entry is then found at its id's distance from the first one.
    if (!fSerazenySeznam.empty()) {
        const int64_t odhad = int64_t(id) - int64_t(fSerazenySeznam.front().id);
        if (odhad >= 0 && odhad < int64_t(fSerazenySeznam.size()) && fSerazenySeznam[size_t(odhad)].id == id)
            return int(odhad);
    }
    auto it = std::lower_bound(fSerazenySeznam.begin(), fSerazenySeznam.end(), id,
                               [](const tPolozkaIndexu& p, int32_t i) { return p.id < i; });
    if (it == fSerazenySeznam.end() || it->id != id) return -1;
    return int(it - fSerazenySeznam.begin());
}

void tPrvkyOptimalizovane::AddToIdIndex(tObjektQv* element) {
    if (element) AddToIdIndex(element, element->IdPrvku());
}

void tPrvkyOptimalizovane::AddToIdIndex(tObjektQv* element, int32_t id) {
    if (!element) return;
    if (fHromadne) {
        // the two fields stored in place: an entry made beside and copied
        // over waited for its own two halves at each element of a read
        if (id == 0 || (!fHromadnePridane.empty() && fHromadnePridane.back().id >= id)) fHromadneStoupaji = false;
        tPolozkaIndexu& e = fHromadnePridane.emplace_back();
        e.id = id;
        e.prvek = element;
        return;
    }
    // New elements take ids above every other: they go at the end without a search.
    if (fSerazenySeznam.empty() || fSerazenySeznam.back().id < id) {
        fSerazenySeznam.push_back({id, element});
        return;
    }
    auto it = std::lower_bound(fSerazenySeznam.begin(), fSerazenySeznam.end(), id,
                               [](const tPolozkaIndexu& p, int32_t i) { return p.id < i; });
    if (it != fSerazenySeznam.end() && it->id == id) {
        // an entry a removal left empty during a change of many elements
        if (!it->prvek) {
            it->prvek = element;
            --fPrazdnychVIndexu;
        }
        return;
    }
    fSerazenySeznam.insert(it, {id, element});
}

void tPrvkyOptimalizovane::ZacniHromadnePridavani(size_t aOcekavano) {
    fHromadne = true;
    fHromadneZmenaId = false;
    fHromadneStoupaji = true;
    fHromadnePridane.clear();
    fHromadnePridane.reserve(aOcekavano);
}

void tPrvkyOptimalizovane::UkonciHromadnePridavani() {
    if (!fHromadne) return;
    fHromadne = false;
    UzavreneVIndexu();
    // The same index as adding one by one: for each id the entry already
    // indexed, or else the first element added with it.
    auto mensi = [](const tPolozkaIndexu& a, const tPolozkaIndexu& b) { return a.id < b.id; };
    // Elements already indexed whose id was renumbered meanwhile move to their new id.
    bool precislovane = false;
    for (tPolozkaIndexu& e : fSerazenySeznam)
        if (e.id != e.prvek->IdPrvku()) {
            e.id = e.prvek->IdPrvku();
            precislovane = true;
        }
    if (precislovane) std::stable_sort(fSerazenySeznam.begin(), fSerazenySeznam.end(), mensi);
    // The entries of the bulk become the new ones in place (a copy would
    // add their size to the peak of a large read) and the bulk keeps no
    // memory afterwards. The ids kept at adding serve unless one changed
    // since (or was 0 then, which tells nobody when it changes): reading
    // every element again is what a large read would spend its time on here.
    // A file's ids mostly rise from element to element, as the adding found:
    // sorting and dropping repeated ids are then left out, and so is a pass
    // over the entries (a large read's are far beyond the cache). Otherwise
    // one pass both refreshes the ids and finds whether they rise.
    std::vector<tPolozkaIndexu> nove = std::exchange(fHromadnePridane, {});
    bool stoupaji = fHromadneStoupaji && !fHromadneZmenaId;
    if (!stoupaji) {
        stoupaji = true;
        for (size_t i = 0; i < nove.size(); ++i) {
            tPolozkaIndexu& e = nove[i];
            if (fHromadneZmenaId || e.id == 0) e.id = e.prvek->IdPrvku();
            if (i > 0 && nove[i - 1].id >= e.id) stoupaji = false;
        }
    }
    if (!stoupaji) {
        std::stable_sort(nove.begin(), nove.end(), mensi);
        nove.erase(std::unique(nove.begin(), nove.end(),
                               [](const tPolozkaIndexu& a, const tPolozkaIndexu& b) { return a.id == b.id; }),
                   nove.end());
    }
    if (fSerazenySeznam.empty()) {
        fSerazenySeznam = std::move(nove);
        return;
    }
    std::vector<tPolozkaIndexu> index;
    index.reserve(fSerazenySeznam.size() + nove.size());
    auto a = fSerazenySeznam.begin(), b = nove.begin();
    while (a != fSerazenySeznam.end() || b != nove.end()) {
        if (b == nove.end() || (a != fSerazenySeznam.end() && a->id <= b->id)) {
            if (b != nove.end() && a->id == b->id) ++b;
            index.push_back(*a++);
        } else {
            index.push_back(*b++);
        }
    }
    fSerazenySeznam = std::move(index);
}

void tPrvkyOptimalizovane::OdebranoHromadne(const std::vector<tObjektQv*>& aOdebrane) {
    if (aOdebrane.empty()) return;
    const std::unordered_set<const tObjektQv*> pryc(aOdebrane.begin(), aOdebrane.end());
    std::erase_if(fSerazenySeznam, [&](const tPolozkaIndexu& p) { return !p.prvek || pryc.count(p.prvek) != 0; });
    fPrazdnychVIndexu = 0;
}

void tPrvkyOptimalizovane::OdeberZIndexu(int32_t id, const tObjektQv* element) {
    const int i = PoziceVIndexu(id);
    if (i < 0 || !element || fSerazenySeznam[size_t(i)].prvek != element) return;
    if (HromadnaZmena() != 0) {
        // the entry keeps its id until the change ends: the index stays sorted
        // and its entries mostly at their ids' distance from the first one
        fSerazenySeznam[size_t(i)].prvek = nullptr;
        ++fPrazdnychVIndexu;
    } else {
        fSerazenySeznam.erase(fSerazenySeznam.begin() + i);
    }
}

void tPrvkyOptimalizovane::UzavriIndex() {
    std::erase_if(fSerazenySeznam, [](const tPolozkaIndexu& p) { return !p.prvek; });
    fPrazdnychVIndexu = 0;
}

void tPrvkyOptimalizovane::PoHromadneZmene() {
    tPrvky::PoHromadneZmene();
    UzavreneVIndexu();
}

std::vector<tPrvky::tVolnaPamet> tPrvkyOptimalizovane::Rezervuj(size_t aPocet) {
    std::vector<tVolnaPamet> r = tPrvky::Rezervuj(aPocet);
    // (a bulk's entries go elsewhere first)
    if (!fHromadne) {
        fSerazenySeznam.reserve(aPocet);
        r.push_back(VolnaPametVektoru(fSerazenySeznam));
    }
    return r;
}

int tPrvkyOptimalizovane::Add(tObjektQv* Item, bool PridelitRodice) {
    if (!Item) return -1;
    const int r = tPrvky::Add(Item, PridelitRodice);
    if (r >= 0) AddToIdIndex(Item);
    return r;
}

void tPrvkyOptimalizovane::Insert(int Index, tObjektQv* aObject) {
    tPrvky::Insert(Index, aObject);
    AddToIdIndex(aObject);
}

void tPrvkyOptimalizovane::Delete(int Index) {
    Uzavrene();
    if (Index < 0 || Index >= Count()) return;
    tObjektQv* p = fPolozky[size_t(Index)];
    tPrvky::Delete(Index);
    if (p) OdeberZIndexu(p->IdPrvku(), p);
}

int tPrvkyOptimalizovane::Remove(tObjektQv* aObject) {
    if (!aObject) return -1;
    const int32_t id = aObject->IdPrvku();
    const int r = tPrvky::Remove(aObject);
    OdeberZIndexu(id, aObject);
    return r;
}

int tPrvkyOptimalizovane::IndexOf(const tObjektQv* aObject) const {
    if (!aObject) return -1;
    UzavreneVIndexu();
    const int i = PoziceVIndexu(aObject->IdPrvku());
    return i >= 0 && fSerazenySeznam[size_t(i)].prvek == aObject ? i : -1;
}

void tPrvkyOptimalizovane::Clear() {
    const auto nakonec = qScopeGuard([this] {
        fSerazenySeznam.clear();
        fPrazdnychVIndexu = 0;
    });
    tPrvky::Clear();
}

tObjektQv* tPrvkyOptimalizovane::NajdiPrvek(int32_t aIdPrvku) const {
    // (an entry left empty holds nil)
    const int i = PoziceVIndexu(aIdPrvku);
    return i >= 0 ? fSerazenySeznam[size_t(i)].prvek : nullptr;
}

void tPrvkyOptimalizovane::ZmenilCisloPrvku(int32_t aPuvodniIdPrvku, tObjektQv* aPrvek) {
    if (!aPrvek) return;
    if (fHromadne) {
        fHromadneZmenaId = true;
        return;
    }
    OdeberZIndexu(aPuvodniIdPrvku, aPrvek);
    if (const int i = PoziceVIndexu(aPrvek->IdPrvku()); i < 0 || !fSerazenySeznam[size_t(i)].prvek)
        AddToIdIndex(aPrvek);
}

void tPrvkyOptimalizovane::OpravDuplicitniId() {
    Uzavrene();
    UzavreneVIndexu();
    // The index holds one entry per distinct id of the list's elements: as
    // many entries as elements means no id is shared (the usual case after
    // reading a file, where a lookup per element would dominate the read).
    if (IdIndexCount() == Count() && std::find(fPolozky.begin(), fPolozky.end(), nullptr) == fPolozky.end()) return;
    for (int i = Count() - 1; i >= 0; --i) {
        tObjektQv* p = fPolozky[size_t(i)];
        if (!p) continue;
        const int k = FindIdIndexPosition(p->IdPrvku());
        if (k >= 0 && fSerazenySeznam[size_t(k)].prvek == p) continue;
        if (k >= 0)
            p->SetIdPrvku(DejVolneIdPrvku());  // the setter updates the index
        else
            AddToIdIndex(p);
    }
}
