#include "net/cache/cache_cleanup_thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <mutex>

#include "platform/error_causes.h"
#include "platform/errors.h"

namespace {

/// One step below normal: the thread's own nice value raised by 5 (Linux
/// keeps a nice value per thread). False when the system refused.
bool SnizPriorituVlakna() {
    const auto tid = id_t(syscall(SYS_gettid));
    errno = 0;
    const int ted = getpriority(PRIO_PROCESS, tid);
    if (ted == -1 && errno != 0) return false;
    return setpriority(PRIO_PROCESS, tid, std::min(ted + 5, 19)) == 0;
}

}  // namespace

tUklidCacheVlakno::~tUklidCacheVlakno() { StopAndWait(); }

void tUklidCacheVlakno::Spust(std::function<void()> aPoKonci) {
    std::promise<int> priorita;
    std::future<int> vysledek = priorita.get_future();
    try {
        // the thread owns the promise: the caller may be gone from Spust as soon as it is set
        fVlakno = std::thread([this, priorita = std::move(priorita), aPoKonci = std::move(aPoKonci)]() mutable {
            const int chyba = SnizPriorituVlakna() ? 0 : (errno ? errno : EPERM);
            if (chyba) fUkoncit.store(true);
            priorita.set_value(chyba);
            Beh(std::move(aPoKonci));
        });
    } catch (const std::system_error& e) {
        RaiseError(QStringLiteral("Nepodařilo se spustit úklid dočasných souborů (%1).")
                       .arg(PricinaSystemoveChyby(e.code().value())));
    }
    if (const int chyba = vysledek.get())
        RaiseError(QStringLiteral("Nepodařilo se snížit prioritu úklidu dočasných souborů (%1).")
                       .arg(PricinaSystemoveChyby(chyba)));
}

void tUklidCacheVlakno::Beh(std::function<void()> aPoKonci) {
    bool hotovo = false;
    try {
        if (!Terminated()) {
            Execute();
            hotovo = !Terminated();
        }
    } catch (...) {
        // a clean-up never reaches the user; it just does not count as done
    }
    {
        std::unique_lock lock(fZamek);
        fVseHotovo = hotovo;
        fUkonceno = true;
    }
    if (aPoKonci) {
        try {
            aPoKonci();
        } catch (...) {
        }
    }
}

void tUklidCacheVlakno::Pockej() {
    if (fVlakno.joinable() && fVlakno.get_id() != std::this_thread::get_id()) fVlakno.join();
}

bool tUklidCacheVlakno::Ukonceno() const {
    std::shared_lock lock(fZamek);
    return fUkonceno;
}

bool tUklidCacheVlakno::VseHotovo() const {
    std::shared_lock lock(fZamek);
    return fVseHotovo;
}
