#pragma once
// Memory for the projects named on the command line, made ready beside the
// start. Reading a large plan takes its elements' memory from the heap page
// by page, and each first touch of a page waits for the system to provide
// it: for a plan of 100,000 elements that is a good part of the reading.
// While the main thread makes the main window and reads the program's data,
// a worker asks the system for those pages at once (MADV_POPULATE_WRITE,
// which leaves what the pages hold as it is, so the main thread may already
// use them), and the reading finds them there.
//
// The heap is grown on the main thread (its own arena, the one the reading
// takes from) by about what the files' elements will take, and given back
// to the heap's free top at once; the heap keeps that much for reuse
// (NastavHalduProgramu, set by main()). A plan read ahead on a worker
// (tCteniPredem) takes its memory from the worker's own heap instead: the
// worker grows that one (tHaldaVlakna) before it reads; its pages are asked
// for by a helper of their own when a processor is free for it, else by the
// main thread before it makes the main window, and by the main thread while
// it waits for the reading.
#include <QStringList>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

class tPametProProjekty {
public:
    /// Grows the heap by aBajtu (at most kNejvic) and starts the worker
    /// that provides its pages; nothing for 0.
    explicit tPametProProjekty(int64_t aBajtu);
    /// The calling thread's own heap instead of the main one (a worker's,
    /// which glibc keeps apart from the main thread's): grown by aBajtu, at
    /// most kNejvicVlakna, which one heap of a thread holds. Without
    /// Pomocnik no worker of its own provides the pages: the caller has
    /// another thread do it (PripravStranky over Od() .. Od() + Pripraveno()).
    struct tHaldaVlakna {
        bool Pomocnik = true;
    };
    tPametProProjekty(int64_t aBajtu, tHaldaVlakna aHalda);
    /// Stops the worker and waits for it.
    ~tPametProProjekty();
    tPametProProjekty(const tPametProProjekty&) = delete;
    tPametProProjekty& operator=(const tPametProProjekty&) = delete;

    /// What the heap was grown by (0 where it could not be), from Od().
    int64_t Pripraveno() const { return fPripraveno; }
    char* Od() const { return fOd; }
    /// Waits for the worker (the tests).
    void Pockej();

    /// More than this is not prepared: the heap hands back what its free top
    /// holds beyond 128 MiB, and a larger plan takes its time anyway.
    static constexpr int64_t kNejvic = int64_t(96) << 20;
    /// A thread's heap is at most 64 MiB, its own records at its start.
    static constexpr int64_t kNejvicVlakna = int64_t(56) << 20;

private:
    /// Keeps [aOd, aOd + aBajtu) and starts the worker on it when aPomocnik.
    void Spust(char* aOd, int64_t aBajtu, bool aPomocnik = true);

    std::atomic<bool> fKonec{false};
    std::thread fVlakno;
    int64_t fPripraveno = 0;
    char* fOd = nullptr;
};

/// Asks the system for the pages of [aOd, aOd + aBajtu) (whole pages
/// inside it) without changing what they hold, in steps until aKonec is set;
/// false when the system does not provide them (a range not mapped, a
/// system without the request).
bool PripravStranky(void* aOd, size_t aBajtu, const std::atomic<bool>& aKonec);

/// The range [first, second) that blocks of aKus bytes, taken one after the
/// other from a heap, span when each lies after the one before with at most
/// kMezeraBloku between them (other threads of the same heap take small
/// blocks meanwhile; their pages made ready do them no harm); {0, 0} when
/// they do not (a missing block, one below the one before, a wider gap).
inline constexpr size_t kMezeraBloku = size_t(1) << 20;
std::pair<uintptr_t, uintptr_t> RozsahBloku(const std::vector<void*>& aKusy, size_t aKus);

/// About what opening the files and their first drawing take from the heap:
/// two and a half times their size (a plan's elements take a little less
/// than twice, its spatial index and first drawing the rest); what is no
/// file counts nothing.
int64_t PametProNacteni(const QStringList& aSoubory);
