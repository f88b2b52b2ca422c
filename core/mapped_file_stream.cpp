#include "core/mapped_file_stream.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/background_threads.h"
#include "core/stream_errors.h"
#include "platform/error_causes.h"

// The 64-bit file calls (mmap64, pread64, fstat64) keep offsets of files
// over 2 GiB right in a 32-bit build as well.

namespace {

[[noreturn]] void NelzeOtevrit(const QString& fileName) {
    throw tStreamError(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(QDir::toNativeSeparators(fileName)));
}

[[noreturn]] void ChybaCteni(const QString& fileName) {
    throw tStreamError(QStringLiteral("Chyba čtení souboru \"%1\": %2")
                           .arg(QDir::toNativeSeparators(fileName), PricinaSystemoveChyby(errno)));
}

}  // namespace

/// The worker that maps the window after the one shown (its pages made
/// present) and gives back the windows read past. The reading thread asks
/// for a window and takes it when it gets there; a window asked for and not
/// taken (the reading moved elsewhere) goes back as well. The worker gives
/// way to the reading (PustPrednost): a window it has not begun when the
/// reading gets there, the reading maps itself, and one it is on is waited
/// for a while only.
struct tMappedFileStream::tDalsiOkno {
    std::mutex zamek;
    std::condition_variable zmena;
    int64_t chci = -1;  ///< the file offset of the window asked for (-1: none)
    int64_t chciDelka = 0;
    bool hotovo = false;    ///< the window asked for is mapped (or could not be)
    bool bere = false;      ///< the worker is mapping the window asked for
    void* mapa = nullptr;   ///< it, nil when it could not be
    std::vector<std::pair<void*, size_t>> vratit;
    bool konec = false;
    std::thread vlakno;

    /// How long the reading waits for a window the worker is on: a window
    /// takes well under a millisecond to map when the worker has a processor.
    static constexpr std::chrono::milliseconds kCekat{2};

    void Pracuj(const tMappedFileStream& aProud) {
        std::unique_lock<std::mutex> l(zamek);
        for (;;) {
            zmena.wait(l, [this] { return konec || !vratit.empty() || (chci >= 0 && !hotovo); });
            if (chci >= 0 && !hotovo && !konec) {
                const int64_t okno = chci, delka = chciDelka;
                bere = true;
                l.unlock();
                void* m = aProud.Mapuj(okno, delka);
                l.lock();
                if (chci == okno && chciDelka == delka && !hotovo && bere) {
                    mapa = m;
                    hotovo = true;
                    zmena.notify_all();
                } else if (m) {
                    vratit.emplace_back(m, size_t(delka));
                }
                continue;
            }
            if (!vratit.empty()) {
                const auto pryc = std::exchange(vratit, {});
                l.unlock();
                for (const auto& [m, n] : pryc) ::munmap(m, n);
                l.lock();
                continue;
            }
            break;  // asked to end, nothing left to give back
        }
        if (mapa) ::munmap(mapa, size_t(chciDelka));
        mapa = nullptr;
    }
};

tMappedFileStream::tMappedFileStream(const QString& fileName, bool aMapovat, int64_t aOkno) : fJmeno(fileName) {
    fStranka = std::max<int64_t>(::sysconf(_SC_PAGESIZE), 1);
    fDelkaOkna = std::max<int64_t>((aOkno + fStranka - 1) / fStranka, 1) * fStranka;
    const QByteArray cesta = QFile::encodeName(fileName);
    fFd = ::open(cesta.constData(), O_RDONLY | O_CLOEXEC | O_LARGEFILE);
    if (fFd < 0) NelzeOtevrit(fileName);
    struct stat64 st {};
    if (::fstat64(fFd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Zavri();
        NelzeOtevrit(fileName);
    }
    fVelikost = st.st_size;
    Zacni(aMapovat, true);
}

tMappedFileStream::tMappedFileStream(const QString& fileName, int aFd, int64_t aVelikost, bool aMapovat,
                                     int64_t aOkno)
    : fJmeno(fileName), fFd(aFd), fDelkaOkna(aOkno), fVelikost(aVelikost) {
    fStranka = std::max<int64_t>(::sysconf(_SC_PAGESIZE), 1);
    Zacni(aMapovat, false);
}

void tMappedFileStream::Zacni(bool aMapovat, bool aUkazat) {
    fMapuje = aMapovat;
    if (fMapuje && fVelikost > 2 * fDelkaOkna) {
        auto dalsi = std::make_unique<tDalsiOkno>();
        try {
            dalsi->vlakno = std::thread([this, d = dalsi.get()] { d->Pracuj(*this); });
            PustPrednost(dalsi->vlakno);
            fDalsi = std::move(dalsi);
        } catch (const std::system_error&) {
            // no thread: the reading maps each window itself
        }
    }
    if (!aUkazat) return;  // (the first read shows its window)
    try {
        Ukaz(0);
    } catch (...) {
        Zavri();
        throw;
    }
}

std::unique_ptr<tStream> tMappedFileStream::DruhyCtenar() const {
    // the same open file: a name may meanwhile lead to another one
    const int fd = ::fcntl(fFd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    try {
        return std::unique_ptr<tStream>(new tMappedFileStream(fJmeno, fd, fVelikost, fMapuje, fDelkaOkna));
    } catch (...) {
        ::close(fd);
        return nullptr;
    }
}

void tMappedFileStream::Zavri() {
    if (fDalsi) {
        {
            std::lock_guard<std::mutex> l(fDalsi->zamek);
            fDalsi->konec = true;
        }
        fDalsi->zmena.notify_all();
        fDalsi->vlakno.join();
        fDalsi.reset();
    }
    if (fMapa) ::munmap(fMapa, fDelkaMapy);
    fMapa = nullptr;
    if (fFd >= 0) ::close(fFd);
    fFd = -1;
}

tMappedFileStream::~tMappedFileStream() { Zavri(); }

void tMappedFileStream::Ukaz(int64_t position) {
    position = std::clamp<int64_t>(position, 0, fVelikost);
    const int64_t konecOkna = fOkno + fMemSize;
    // The window shown holds the position (or ends where the file does).
    if (fMem && position >= fOkno && (position < konecOkna || position == fVelikost)) {
        fMemPos = position - fOkno;
        return;
    }
    // The window before goes back to the system as the next one is shown.
    if (fMapa) {
        if (fDalsi) {
            std::lock_guard<std::mutex> l(fDalsi->zamek);
            fDalsi->vratit.emplace_back(fMapa, fDelkaMapy);
            fDalsi->zmena.notify_all();
        } else {
            ::munmap(fMapa, fDelkaMapy);
        }
    }
    fMapa = nullptr;
    fMem = nullptr;
    fMemSize = 0;
    const int64_t okno = position / fStranka * fStranka;
    const int64_t delka = std::min(fDelkaOkna, fVelikost - okno);
    fOkno = position;
    fMemPos = 0;
    if (position == fVelikost) return;  // at the end: no window
    if (fMapuje) {
        void* m = nullptr;
        if (fDalsi) {
            // the worker's window when it is this one (waiting a while for
            // it if it is on its way); any other goes back
            std::unique_lock<std::mutex> l(fDalsi->zamek);
            if (fDalsi->chci == okno && fDalsi->chciDelka == delka) {
                if (fDalsi->bere) fDalsi->zmena.wait_for(l, tDalsiOkno::kCekat, [this] { return fDalsi->hotovo; });
                if (fDalsi->hotovo) m = std::exchange(fDalsi->mapa, nullptr);
            }
            if (fDalsi->mapa) fDalsi->vratit.emplace_back(std::exchange(fDalsi->mapa, nullptr), size_t(fDalsi->chciDelka));
            fDalsi->chci = -1;
            fDalsi->hotovo = false;
            fDalsi->bere = false;
            fDalsi->zmena.notify_all();
        }
        if (!m) m = Mapuj(okno, delka);
        if (m) {
            fMapa = m;
            fDelkaMapy = size_t(delka);
            fMem = static_cast<const char*>(m);
            if (fDalsi && okno + delka < fVelikost) {
                std::lock_guard<std::mutex> l(fDalsi->zamek);
                fDalsi->chci = okno + delka;
                fDalsi->chciDelka = std::min(fDelkaOkna, fVelikost - fDalsi->chci);
                fDalsi->zmena.notify_all();
            }
        } else {
            fMapuje = false;  // a file system that maps no files: the windows are read
        }
    }
    if (!fMapuje) {
        if (!fBuffer) fBuffer = std::make_unique<char[]>(size_t(fDelkaOkna));
        int64_t precteno = 0;
        while (precteno < delka) {
            const ssize_t r = ::pread64(fFd, fBuffer.get() + precteno, size_t(delka - precteno), okno + precteno);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) ChybaCteni(fJmeno);
            if (r == 0) throw tStreamError(ReadBeyondEndMessage());  // the file became shorter
            precteno += r;
        }
        fMem = fBuffer.get();
    }
    fOkno = okno;
    fMemSize = delka;
    fMemPos = position - okno;
}

void* tMappedFileStream::Mapuj(int64_t aOkno, int64_t aDelka) const {
    void* m = ::mmap64(nullptr, size_t(aDelka), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fFd, aOkno);
    return m == MAP_FAILED ? nullptr : m;
}

int64_t tMappedFileStream::ReadSome(void* buffer, int64_t n) {
    n = std::clamp<int64_t>(n, 0, fVelikost - Position());
    auto* cil = static_cast<char*>(buffer);
    int64_t zbyva = n;
    while (zbyva > 0) {
        if (fMemPos >= fMemSize) Ukaz(Position());
        const int64_t kus = std::min(zbyva, fMemSize - fMemPos);
        std::memcpy(cil, fMem + fMemPos, size_t(kus));
        fMemPos += kus;
        cil += kus;
        zbyva -= kus;
    }
    return n;
}

void tMappedFileStream::Write(const void*, int64_t) {
    throw tStreamError(QString::fromUtf8("Do souboru otevřeného ke čtení nelze zapisovat."));
}

void tMappedFileStream::SetPosition(int64_t position) { Ukaz(position); }

std::unique_ptr<tStream> OpenFileInMemory(const QString& fileName) {
    try {
        return std::make_unique<tMappedFileStream>(fileName);
    } catch (const tStreamError&) {
    }
    // No regular file: the file stream reads it, or says why it cannot.
    return std::make_unique<tFileStream>(fileName, tFileStream::tMode::Read);
}
