#pragma once
// The turn of the read outlines (tLomenice::OpravSmerPoPrecteni) beside the
// reading of a large list: the area's sign of every closed outline is about
// a tenth of the reading thread's work on a plan of paths, beds and groups,
// and it needs nothing but the element's own lines, which the reading does
// not touch again once the element is in its list.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class tLomenice;

/// Takes the polylines of a read in batches to a worker of its own, which
/// turns their outlines; without a worker (a small read, no thread to be
/// had) each is turned at once as it is given. Made, fed and finished on the
/// reading thread; until Dokonci returns, nothing but the worker may touch
/// the lines of an element given.
class tSmeryObrysuVedleCteni {
public:
    /// With a worker when aVelke (a read large enough to pay for one).
    explicit tSmeryObrysuVedleCteni(bool aVelke);
    /// Dokonci.
    ~tSmeryObrysuVedleCteni();
    tSmeryObrysuVedleCteni(const tSmeryObrysuVedleCteni&) = delete;
    tSmeryObrysuVedleCteni& operator=(const tSmeryObrysuVedleCteni&) = delete;

    /// The element's outlines turned now or by the worker: now also while a
    /// batch handed over waits for the worker (it has no processor to be had).
    void Pridej(tLomenice* aPrvek);
    /// Returns when every element given has been turned: the batches the
    /// worker has not taken yet are turned here, and so are the elements of
    /// its batch in hand that it has not begun (a worker that is given no
    /// processor would keep the reading waiting for the whole batch), then
    /// the worker ends.
    void Dokonci() noexcept;
    /// Whether a worker turns them (false: each is turned as it is given).
    bool SWorkerem() const { return fVlakno.joinable(); }

    /// Polylines a batch holds: a wake of the worker per batch, and the
    /// batch's lines still in the shared cache when it gets to them.
    static constexpr size_t kDavka = 1024;
    /// Batches the worker may have waiting before the reading turns the
    /// elements itself, from the cache, rather than leave them for its end.
    static constexpr size_t kPozadu = 1;

private:
    void Pracuj();
    /// Turns the elements of the batch in hand that nobody has claimed,
    /// claiming them one at a time (the worker, and at the end the reading).
    void OtocRozpracovanou() noexcept;

    std::vector<tLomenice*> fDavka;  ///< being filled by the reading
    std::mutex fZamek;
    std::condition_variable fZmena;
    std::deque<std::vector<tLomenice*>> fFronta;  ///< handed over, not taken yet
    std::atomic<size_t> fVeFronte{0};  ///< fFronta's size, read without the lock
    std::vector<tLomenice*> fRozpracovana;  ///< the worker's batch in hand (replaced under the lock)
    std::atomic<size_t> fDalsi{0};          ///< its first element not claimed yet
    bool fCeka = false;   ///< the worker sleeps for a batch
    bool fKonec = false;
    std::thread fVlakno;
};
