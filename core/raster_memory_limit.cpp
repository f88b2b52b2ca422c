/*
 * Estimates what a raster would take and compares it with a limit taken from the system's memory
 * or from an override held in a static optional. The limit is worked out anew on each check, so
 * the answer follows the memory available at that moment.
 */
#include "core/raster_memory_limit.h"

#include <QFile>
#include <QLocale>
#include <limits>
#include <unistd.h>

namespace {

std::optional<int64_t>& Prepsano() {
    static std::optional<int64_t> limit;
    return limit;
}

/// "MemAvailable" of the kernel's memory report in bytes, or 0.
int64_t DostupnaPamet() {
    // Opening or parsing may fail; the function then falls through to the physical memory size.
    QFile f(QStringLiteral("/proc/meminfo"));
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> radky = f.readAll().split('\n');
        for (const QByteArray& r : radky) {
            if (!r.startsWith("MemAvailable:")) continue;
            bool ok = false;
            // mid(13) drops the label with its colon. "MemAvailable:   2048 kB" yields 2048,
            // returned as 2097152 bytes.
            const int64_t kb = r.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
            if (ok && kb > 0) return kb * 1024;
        }
    }
    const long stranky = sysconf(_SC_PHYS_PAGES), velikost = sysconf(_SC_PAGESIZE);
    if (stranky > 0 && velikost > 0) return int64_t(stranky) * int64_t(velikost);
    return 0;
}

// Decimal megabytes: 4000000 bytes read as 4.0, with the decimal sign of the default locale.
QString MB(int64_t aBajtu) { return QLocale().toString(double(aBajtu) / 1e6, 'f', 1); }

}  // namespace

int64_t PametRastru(int64_t aSirkaPx, int64_t aVyskaPx, int aBajtuNaPixel) {
    if (aSirkaPx <= 0 || aVyskaPx <= 0 || aBajtuNaPixel <= 0) return 0;
    const int64_t nejvic = std::numeric_limits<int64_t>::max();
    // Dividing the maximum tests for overflow before the multiplication, since signed overflow is
    // undefined. The capped result then exceeds any ordinary limit.
    if (aSirkaPx > nejvic / aVyskaPx) return nejvic;
    const int64_t pixely = aSirkaPx * aVyskaPx;
    if (pixely > nejvic / aBajtuNaPixel) return nejvic;
    return pixely * aBajtuNaPixel;
}

int64_t NejvetsiPametRastru() {
    // An override counts as it stands, without halving or the 32-bit cap.
    if (Prepsano()) return *Prepsano();
    int64_t limit = DostupnaPamet() / 2;
    if constexpr (sizeof(void*) < 8) limit = std::min<int64_t>(limit, int64_t(512) * 1024 * 1024);
    return limit;
}

bool OverPametRastru(int64_t aSirkaPx, int64_t aVyskaPx, int aBajtuNaPixel, QString& aChyba) {
    aChyba.clear();
    const int64_t potreba = PametRastru(aSirkaPx, aVyskaPx, aBajtuNaPixel);
    const int64_t limit = NejvetsiPametRastru();
    if (potreba <= limit) return true;
    aChyba = QString::fromUtf8("Obrázek o rozměru %1 x %2 px by potřeboval %3 MB paměti, k dispozici je ale jen "
                               "%4 MB. Zvolte menší rozlišení.")
                 .arg(aSirkaPx)
                 .arg(aVyskaPx)
                 .arg(MB(potreba), MB(limit));
    return false;
}

// Saves the previous override, possibly none, so nested objects unwind correctly when destroyed in
// reverse order.
tOmezeniPametiRastru::tOmezeniPametiRastru(int64_t aBajtu) : fPredchozi(Prepsano()) { Prepsano() = aBajtu; }
tOmezeniPametiRastru::~tOmezeniPametiRastru() { Prepsano() = fPredchozi; }
