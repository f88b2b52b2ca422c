#include "document/element_list_second_reader.h"

#include <condition_variable>
#include <functional>
#include <mutex>

#include "core/background_threads.h"
#include "core/file_version.h"
#include "document/element_kind_interface.h"
#include "document/element_list.h"
#include "document/element_memory.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "document/polyline_element.h"

namespace {

std::atomic<bool> sPovoleno{true};
std::atomic<int64_t> sOdBajtu{tDruhyCtenarSeznamu::kOdBajtu};
std::atomic<bool> sCekat{false};

/// The threads started for second readers so far.
std::atomic<int64_t> sZalozenychVlaken{0};

/// The thread the second readers run on, one read after another, kept for
/// the whole process. A thread made for each read took the memory of its
/// elements' parts from whichever of the heap's arenas was free when it
/// began, in the first reads of a process one that no thread had used yet,
/// each page of it waiting for the system at its first touch: the second
/// and the third opening of a large plan were about as slow as the first.
/// The kept thread takes that memory where the elements of the reads
/// before it were freed. A read while another one's second reader runs
/// makes a thread of its own, as before.
class tStaleVlakno {
public:
    static tStaleVlakno& Jedine() {
        // made once and never destroyed: the thread waits in it till the process ends
        static tStaleVlakno* v = new tStaleVlakno;
        return *v;
    }

    /// aPrace started on the thread: its number for Pockej; 0 (nothing
    /// started) while the thread runs another one's or when it cannot be made.
    uint64_t Spust(std::function<void()> aPrace) {
        std::unique_lock<std::mutex> l(fZamek);
        if (fSpusteno != fSkonceno) return 0;
        if (!fZalozeno) {
            try {
                std::thread([this] { Smycka(); }).detach();
                sZalozenychVlaken.fetch_add(1, std::memory_order_relaxed);
            } catch (const std::exception&) {
                return 0;
            }
            fZalozeno = true;
        }
        fPrace = std::move(aPrace);
        const uint64_t cislo = ++fSpusteno;
        l.unlock();
        fZmena.notify_all();
        return cislo;
    }

    /// Waits till the work of that number has ended (not for the works
    /// started after it).
    void Pockej(uint64_t aCislo) {
        std::unique_lock<std::mutex> l(fZamek);
        fZmena.wait(l, [this, aCislo] { return fSkonceno >= aCislo; });
    }

private:
    void Smycka() {
        std::unique_lock<std::mutex> l(fZamek);
        for (;;) {
            fZmena.wait(l, [this] { return bool(fPrace); });
            std::function<void()> p = std::exchange(fPrace, nullptr);
            l.unlock();
            p();
            p = nullptr;
            l.lock();
            ++fSkonceno;  // the works run one after another, in the order of their numbers
            fZmena.notify_all();
        }
    }

    std::mutex fZamek;
    std::condition_variable fZmena;
    std::function<void()> fPrace;
    bool fZalozeno = false;
    /// The works started and ended so far (one runs while they differ).
    uint64_t fSpusteno = 0, fSkonceno = 0;
};

}  // namespace

std::atomic<int32_t> tDruhyCtenarSeznamu::sPosledneVzato{0};
int64_t tDruhyCtenarSeznamu::ZalozenychVlaken() { return sZalozenychVlaken.load(std::memory_order_relaxed); }

tLomenice* tLomeniceKodu::Lomenice(uint16_t aKod, tObjektQv& aPrvek) {
    tSlot& o = fSloty[aKod % fSloty.size()];
    if (o.kod != aKod) o = {aKod, PrvekMaRozhrani<tLomenice>(aPrvek)};
    return o.ano ? static_cast<tLomenice*>(&aPrvek) : nullptr;
}

void tDruhyCtenarSeznamu::Povol(bool aAno, int64_t aOdBajtu, bool aCekat) {
    sPovoleno = aAno;
    sOdBajtu = aOdBajtu > 0 ? aOdBajtu : kOdBajtu;
    sCekat = aCekat;
}

tDruhyCtenarSeznamu::tDruhyCtenarSeznamu(const tStream& aStream, tProjektZaklad* aProjekt, tPrvky* aSeznam,
                                         int32_t aPocet, bool aOpravitSmery)
    : fProjekt(aProjekt), fSeznam(aSeznam), fPocet(aPocet), fOpravitSmery(aOpravitSmery), fVerze(LoadedFileVersion()) {
    sPosledneVzato.store(0, std::memory_order_relaxed);
    const int64_t zbyva = aStream.BytesLeft();
    if (!sPovoleno.load() || zbyva < sOdBajtu.load() || aPocet < 2 * kZaznamuKeZjisteni || !DvaProcesory()) return;
    fProud = aStream.DruhyCtenar();
    if (!fProud) return;
    const int64_t od = aStream.Position() + zbyva / 100 * kPrvniDilu;
    try {
        fKusy.resize((size_t(aPocet) + kZaznamuVKusu - 1) / kZaznamuVKusu);
        fNaStalem = tStaleVlakno::Jedine().Spust([this, od] { Cti(*fProud, od); });
        if (!fNaStalem) {
            fVlakno = std::thread([this, od] { Cti(*fProud, od); });
            sZalozenychVlaken.fetch_add(1, std::memory_order_relaxed);
        }
    } catch (const std::exception&) {
        return;  // (no memory or no thread: the reading reads alone)
    }
    fPrah = od;
}

tDruhyCtenarSeznamu::~tDruhyCtenarSeznamu() {
    Zastav();
    const int32_t n = int32_t(fStav.load(std::memory_order_acquire) >> 1);
    for (int32_t i = fVzato; i < n; ++i) Uvolni(Zaznam(size_t(i)));
}

void tDruhyCtenarSeznamu::Uvolni(tZaznam& z) {
    if (!z.prvek) return;
    z.prvek->SetRodic(nullptr);  // (in no list)
    delete std::exchange(z.prvek, nullptr);
}

void tDruhyCtenarSeznamu::Zastav() {
    if (!Bezi()) return;
    fKonec.store(true, std::memory_order_relaxed);
    if (fNaStalem) {
        tStaleVlakno::Jedine().Pockej(fNaStalem);
        fNaStalem = 0;
    } else {
        fVlakno.join();
    }
}

void tDruhyCtenarSeznamu::Cti(tStream& s, int64_t aOd) {
    // The reading's settings on this thread too: the version the records
    // are read by, its slots in runs.
    LoadedFileVersionOfThread = fVerze;
    const tBehySlotu behy;
    int64_t zacatek = -1;
    try {
        zacatek = Najdi(s, aOd);
    } catch (...) {
        // (a window that could not be read: the reading reads on alone)
    }
    fStav.store(uint32_t(fPrecteno) << 1, std::memory_order_release);
    fZacatek.store(zacatek < 0 ? -2 : zacatek, std::memory_order_release);
    fZacatek.notify_all();
    if (zacatek >= 0) {
        while (fPrecteno < fPocet && !fKonec.load(std::memory_order_relaxed) &&
               fPrecteno < fNejvic.load(std::memory_order_relaxed) && CtiZaznam(s)) {
            fStav.store(uint32_t(fPrecteno) << 1, std::memory_order_release);
            // the reading is woken now and then only: it takes what there is
            if ((fPrecteno & 15) == 0) fStav.notify_one();
        }
    }
    fStav.store((uint32_t(fPrecteno) << 1) | 1, std::memory_order_release);
    fStav.notify_all();
}

int64_t tDruhyCtenarSeznamu::Najdi(tStream& s, int64_t aOd) {
    // Tried on a copy of the bytes there: a record read from a place that
    // is no record's start may take anything for a count, and the reading
    // of a copy ends with the copy, not somewhere far into the file.
    s.SetPosition(aOd);
    const QByteArray kopie = s.ReadBytes(std::min(kHledatBajtu, s.BytesLeft()));
    tMemoryStream m(kopie);
    const auto* b = reinterpret_cast<const uint8_t*>(kopie.constData());
    int zkousek = 0;
    for (int64_t p = 0; p + 2 <= int64_t(kopie.size()) && !fKonec.load(std::memory_order_relaxed); ++p) {
        const uint16_t kod = uint16_t(b[p] | (b[p + 1] << 8));
        if (kod == 0 || !ElementReadsOnAnyThread(kod)) continue;
        if (++zkousek > kNejvicZkousek) break;
        m.SetPosition(p);
        int k = 0;
        while (k < kZaznamuKeZjisteni && ZkusZaznam(m)) ++k;
        if (k < kZaznamuKeZjisteni) continue;
        // a start: its records read again, from the file
        s.SetPosition(aOd + p);
        while (fPrecteno < kZaznamuKeZjisteni && fPrecteno < fPocet && CtiZaznam(s)) {
        }
        if (fPrecteno == kZaznamuKeZjisteni) return aOd + p;
        for (int32_t i = 0; i < fPrecteno; ++i) Uvolni(Zaznam(size_t(i)));
        fPrecteno = 0;
        return -1;
    }
    return -1;
}

bool tDruhyCtenarSeznamu::ZkusZaznam(tStream& s) {
    try {
        if (s.BytesLeft() < 2) return false;
        const uint16_t kod = s.ReadUInt16();
        if (kod == 0) return true;
        if (!ElementReadsOnAnyThread(kod) || !IsElementTypeRegistered(kod)) return false;
        CreateElementForRead(kod, fProjekt)->Get(s);
        return true;
    } catch (...) {
        return false;
    }
}

bool tDruhyCtenarSeznamu::CtiZaznam(tStream& s) {
    try {
        if (s.BytesLeft() < 2) return false;
        const int64_t pred = s.Position();
        const uint16_t kod = s.ReadUInt16();
        std::unique_ptr<tObjektQv> prvek;
        int32_t id = 0;
        if (kod != 0) {
            if (!ElementReadsOnAnyThread(kod) || !IsElementTypeRegistered(kod)) {
                s.SetPosition(pred);
                return false;
            }
            prvek = CreateElementForRead(kod, fProjekt);
            prvek->Get(s);
            if (fOpravitSmery)
                if (tLomenice* l = fLomenice.Lomenice(kod, *prvek)) l->OpravSmerPoPrecteni();
            // what the list does for most of its elements, done here, where
            // the element is in the cache
            const int32_t cislo = prvek->IdPrvku();
            if (cislo > 0 && cislo < kPrvniDocasneId && prvek->WhoAmI(nullptr, nullptr) != kKodPripojenaMapa) {
                prvek->SetRodic(fSeznam);
                id = cislo;
            }
        }
        const size_t i = size_t(fPrecteno);
        auto& kus = fKusy[i / kZaznamuVKusu];
        if (!kus) kus = std::make_unique<tZaznam[]>(kZaznamuVKusu);
        kus[i % kZaznamuVKusu] = {prvek.release(), s.Position(), id, kod};
        ++fPrecteno;
        return true;
    } catch (...) {
        // what the reading meets here, it reads itself (and so fails where it fails)
        return false;
    }
}

bool tDruhyCtenarSeznamu::Zkontroluj(int64_t aPozice) {
    int64_t z = fZacatek.load(std::memory_order_acquire);
    if (z == -1 && sCekat.load(std::memory_order_relaxed)) {
        fZacatek.wait(-1, std::memory_order_acquire);
        z = fZacatek.load(std::memory_order_acquire);
    }
    if (z == -1) {
        fPrah = aPozice + 1;  // still looking: asked again after the next entry
        return false;
    }
    if (z == aPozice) return true;
    if (z > aPozice) {
        fPrah = z;
        return false;
    }
    // passed without a record ending there (or no start found)
    fPrah = kNikde;
    Zastav();
    return false;
}

int32_t tDruhyCtenarSeznamu::Cekej(int32_t aMa) {
    for (;;) {
        const uint32_t stav = fStav.load(std::memory_order_acquire);
        const int32_t n = int32_t(stav >> 1);
        if (n > aMa || (stav & 1)) return n;
        fStav.wait(stav, std::memory_order_acquire);
    }
}

