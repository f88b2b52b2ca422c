#pragma once
// The second half of a large list read on a thread of its own. A list's
// records carry no lengths: where one ends is known only by reading it. The
// second reader starts a little past the middle of the bytes left, finds where a record
// begins there (a few records one after the other, each of a kind it may
// read and read whole) and reads on from there while the list's own reading
// reads the first half. When the reading ends a record exactly where the
// second reader began, that was a record's start of the list itself, and
// what the second reader read from there is what the reading would have
// read: the reading takes those elements in their order and goes on where
// the second reader stopped (a kind it may not read, a record it could not
// read, as many as the list has left). A reading that passes that place
// without ending a record on it (the second reader began inside a record)
// stops the second reader and leaves its elements unused.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "core/stream.h"

class tLomenice;
class tObjektQv;
class tProjektZaklad;
class tPrvky;

/// Whether the elements of a type code are polylines, remembered for the
/// codes of one read (a code makes elements of one kind): a few slots by
/// the code instead of the kind's type information for each element.
class tLomeniceKodu {
public:
    /// The element as a polyline, nil when its kind is none.
    tLomenice* Lomenice(uint16_t aKod, tObjektQv& aPrvek);

private:
    struct tSlot {
        uint16_t kod = 0;
        bool ano = false;
    };
    std::array<tSlot, 64> fSloty{};
};

class tDruhyCtenarSeznamu {
public:
    /// Starts the second reader for a list whose aPocet entries begin at
    /// the stream's position, where the stream has a second reader, at least
    /// kOdBajtu are left and the program may use two processors; aOpravitSmery:
    /// the closed outlines of the polylines it reads are turned to their sense
    /// (tLomenice::OpravSmerPoPrecteni) as the reading turns its own.
    /// An element of an ordinary id (above 0, below kPrvniDocasneId) is read
    /// with its owner aSeznam already set.
    tDruhyCtenarSeznamu(const tStream& aStream, tProjektZaklad* aProjekt, tPrvky* aSeznam, int32_t aPocet,
                        bool aOpravitSmery);
    /// Stops the second reader; the elements not taken are freed.
    ~tDruhyCtenarSeznamu();
    tDruhyCtenarSeznamu(const tDruhyCtenarSeznamu&) = delete;
    tDruhyCtenarSeznamu& operator=(const tDruhyCtenarSeznamu&) = delete;

    /// Whether a second reader runs.
    bool Bezi() const { return fNaStalem != 0 || fVlakno.joinable(); }

    /// Asked by the reading after each entry, at its stream's position:
    /// true when the second reader began right there (its elements are to be
    /// taken now); false to read on (also when the second reader is given up).
    bool JeTamZacatek(int64_t aPozice) {
        if (aPozice < fPrah) return false;
        return Zkontroluj(aPozice);
    }

    /// What the second reader read from where the reading stands (after
    /// JeTamZacatek said so), at most aZbyva entries: aPrijmi(element, code,
    /// id) for each in order, id 0 unless the element has an ordinary id and
    /// its owner set (an entry of code 0 has no element and is passed over),
    /// taken as the second reader reads them. Returns the entries
    /// taken; aKonec: the position after the last one, where the reading
    /// goes on. An exception from aPrijmi leaves the rest untaken.
    template <class F>
    int32_t Prevezmi(int32_t aZbyva, int64_t& aKonec, F&& aPrijmi);

    /// Below this many bytes left, a list is read by one thread.
    static constexpr int64_t kOdBajtu = int64_t(4) << 20;
    /// The records one after the other that tell a record's start.
    static constexpr int kZaznamuKeZjisteni = 4;
    /// The share of the bytes left (in percent) the reading reads itself:
    /// a little more than half, as the second reader begins later and
    /// shares its processor with the workers of the read.
    static constexpr int64_t kPrvniDilu = 55;
    /// The bytes past the middle where a start is looked for, at most.
    static constexpr int64_t kHledatBajtu = int64_t(256) << 10;
    /// The places tried there at most (each a code of a kind to read here):
    /// bytes made to look like records give up the search, not take the
    /// reader's time.
    static constexpr int kNejvicZkousek = 256;

    /// How many entries the last second reader of this process gave to
    /// its reading (for the tests: whether it took part).
    static int32_t PosledneVzato() { return sPosledneVzato.load(std::memory_order_relaxed); }
    /// How many threads the second readers of this process were started on
    /// (for the tests: reads one after another share the one kept for them).
    static int64_t ZalozenychVlaken();
    /// Switches the second reader on or off (on by default; for the tests);
    /// aOdBajtu replaces kOdBajtu when positive; aCekat: a reading that gets
    /// to the middle before the second reader has found its start waits for
    /// it (so that what the tests see does not hang on the threads' speed).
    static void Povol(bool aAno, int64_t aOdBajtu = 0, bool aCekat = false);

private:
    struct tZaznam {
        tObjektQv* prvek = nullptr;
        int64_t konec = 0;  ///< the position after the record
        int32_t id = 0;     ///< its ordinary id with its owner set, else 0
        uint16_t kod = 0;
    };
    static constexpr size_t kZaznamuVKusu = 4096;
    static constexpr int64_t kNikde = std::numeric_limits<int64_t>::max();

    /// The reader's work, from aOd on.
    void Cti(tStream& s, int64_t aOd);
    /// The start found from aOd on, the stream's position (its first records
    /// read into the entries, the stream after them), or -1.
    int64_t Najdi(tStream& s, int64_t aOd);
    /// Whether a record of a kind to read here reads whole at the stream's
    /// position (the element read goes again).
    bool ZkusZaznam(tStream& s);
    /// One record read at the stream's position into the next entry; false
    /// (nothing added) when its kind is not one to read here or it fails.
    bool CtiZaznam(tStream& s);
    bool Zkontroluj(int64_t aPozice);
    /// Waits till more than aMa entries are published or the reader stopped;
    /// the entries published.
    int32_t Cekej(int32_t aMa);
    tZaznam& Zaznam(size_t i) { return fKusy[i / kZaznamuVKusu][i % kZaznamuVKusu]; }
    void Zastav();
    /// The record's element freed.
    static void Uvolni(tZaznam& z);

    // Each thread's fields on cache lines of their own (the object lives
    // on the reading's stack): a line both write would pass between their
    // processors at every record.
    /// Set before the reader starts.
    alignas(64) tProjektZaklad* fProjekt;
    tPrvky* fSeznam;
    const int32_t fPocet;
    const bool fOpravitSmery;
    const uint16_t fVerze;  ///< the reading's file version, the reader's too
    /// The entries in pieces that never move, so that the reading takes
    /// those published while more are added.
    std::vector<std::unique_ptr<tZaznam[]>> fKusy;
    /// The stream the reader reads.
    std::unique_ptr<tStream> fProud;
    /// The number of its work on the thread kept for the second readers, 0
    /// when it runs on a thread of its own or none.
    uint64_t fNaStalem = 0;
    std::thread fVlakno;
    /// The reader's.
    alignas(64) int32_t fPrecteno = 0;
    tLomeniceKodu fLomenice;
    /// The entries published, twice, plus 1 once the reader stopped.
    alignas(64) std::atomic<uint32_t> fStav{0};
    /// Where the second reader began: -1 while it looks, -2 when it found no start.
    alignas(64) std::atomic<int64_t> fZacatek{-1};
    /// The entries the reading takes at most: the reader stops there.
    std::atomic<int32_t> fNejvic{std::numeric_limits<int32_t>::max()};
    std::atomic<bool> fKonec{false};
    /// The reading's.
    alignas(64) int64_t fPrah = kNikde;  ///< below it nothing is asked
    int32_t fVzato = 0;

    static std::atomic<int32_t> sPosledneVzato;
};

template <class F>
int32_t tDruhyCtenarSeznamu::Prevezmi(int32_t aZbyva, int64_t& aKonec, F&& aPrijmi) {
    aKonec = fZacatek.load(std::memory_order_relaxed);
    fNejvic.store(aZbyva, std::memory_order_relaxed);
    fPrah = kNikde;
    while (fVzato < aZbyva) {
        const int32_t n = std::min(Cekej(fVzato), aZbyva);
        if (n <= fVzato) break;
        for (; fVzato < n;) {
            tZaznam& z = Zaznam(size_t(fVzato));
            aKonec = z.konec;
            ++fVzato;
            if (z.kod == 0) continue;
            aPrijmi(std::unique_ptr<tObjektQv>(std::exchange(z.prvek, nullptr)), z.kod, z.id);
        }
    }
    Zastav();
    sPosledneVzato.store(fVzato, std::memory_order_relaxed);
    return fVzato;
}
