#include "document/outline_direction_worker.h"

#include <pthread.h>
#include <sched.h>

#include <system_error>
#include <utility>

#include "core/background_threads.h"
#include "document/polyline_element.h"

namespace {

/// An element turned; one whose turn fails (no memory) keeps its mark
/// unset, and the initialisation after the read turns it.
void Otoc(tLomenice* aPrvek) noexcept {
    try {
        aPrvek->OpravSmerPoPrecteni();
    } catch (...) {
    }
}

void Otoc(const std::vector<tLomenice*>& aDavka) noexcept {
    for (tLomenice* p : aDavka) Otoc(p);
}

}  // namespace

tSmeryObrysuVedleCteni::tSmeryObrysuVedleCteni(bool aVelke) {
    // (on one processor the worker would only take the reading's turns)
    if (!aVelke || !DvaProcesory()) return;
    try {
        fDavka.reserve(kDavka);
        fVlakno = std::thread([this] { Pracuj(); });
        // only a processor that nothing else wants: the reading keeps its
        // own, and the workers that make the memory and the file ready
        // ahead of it (which it would wait for) go first; what the worker
        // has not got to, the reading turns at its end
#ifdef SCHED_IDLE
        sched_param p{};
        p.sched_priority = 0;
        pthread_setschedparam(fVlakno.native_handle(), SCHED_IDLE, &p);
#else
        PustPrednost(fVlakno);
#endif
    } catch (const std::system_error&) {
        // no thread: each is turned as it is given
    } catch (const std::bad_alloc&) {
    }
}

tSmeryObrysuVedleCteni::~tSmeryObrysuVedleCteni() { Dokonci(); }

void tSmeryObrysuVedleCteni::Pridej(tLomenice* aPrvek) {
    // a starved worker: turned now, while its lines are still in the cache
    if (!SWorkerem() || fVeFronte.load(std::memory_order_relaxed) >= kPozadu) {
        aPrvek->OpravSmerPoPrecteni();
        return;
    }
    fDavka.push_back(aPrvek);
    if (fDavka.size() < kDavka) return;
    std::vector<tLomenice*> dalsi;
    dalsi.reserve(kDavka);
    bool vzbudit = false;
    {
        std::lock_guard<std::mutex> l(fZamek);
        fFronta.push_back(std::exchange(fDavka, std::move(dalsi)));
        fVeFronte.store(fFronta.size(), std::memory_order_relaxed);
        vzbudit = fCeka;
    }
    if (vzbudit) fZmena.notify_one();
}

void tSmeryObrysuVedleCteni::Pracuj() {
    std::unique_lock<std::mutex> l(fZamek);
    for (;;) {
        if (fFronta.empty()) {
            if (fKonec) return;
            fCeka = true;
            fZmena.wait(l, [this] { return fKonec || !fFronta.empty(); });
            fCeka = false;
            continue;
        }
        fRozpracovana = std::move(fFronta.front());
        fFronta.pop_front();
        fVeFronte.store(fFronta.size(), std::memory_order_relaxed);
        fDalsi.store(0, std::memory_order_relaxed);
        l.unlock();
        OtocRozpracovanou();
        l.lock();
    }
}

void tSmeryObrysuVedleCteni::OtocRozpracovanou() noexcept {
    // each index goes to one of the two; what the worker has turned the
    // join hands over
    for (size_t i = fDalsi.fetch_add(1, std::memory_order_relaxed); i < fRozpracovana.size();
         i = fDalsi.fetch_add(1, std::memory_order_relaxed))
        Otoc(fRozpracovana[i]);
}

void tSmeryObrysuVedleCteni::Dokonci() noexcept {
    if (!SWorkerem()) return;
    std::deque<std::vector<tLomenice*>> zbytek;
    {
        std::lock_guard<std::mutex> l(fZamek);
        zbytek.swap(fFronta);
        fKonec = true;
    }
    fZmena.notify_all();
#ifdef SCHED_IDLE
    // The reading waits for it from here on: an ordinary thread again, so
    // that the element it is turning does not wait for a processor nothing
    // else wants.
    sched_param p{};
    p.sched_priority = 0;
    pthread_setschedparam(fVlakno.native_handle(), SCHED_OTHER, &p);
#endif
    // What the worker has not begun, here: its batch in hand stays as it is
    // from here on (it takes no other once the end is set), and the join
    // waits only for the element it is turning.
    OtocRozpracovanou();
    for (const auto& d : zbytek) Otoc(d);
    Otoc(fDavka);
    fDavka.clear();
    fVlakno.join();
}
