#include "core/mapped_file_stream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/stream_errors.h"

namespace {

[[noreturn]] void NelzeOtevrit(const QString& fileName) {
    throw tStreamError(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(QDir::toNativeSeparators(fileName)));
}

}  // namespace

tMappedFileStream::tMappedFileStream(const QString& fileName) {
    const QByteArray cesta = QFile::encodeName(fileName);
    const int fd = ::open(cesta.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) NelzeOtevrit(fileName);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        NelzeOtevrit(fileName);
    }
    if (st.st_size > 0) {
        void* m = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (m == MAP_FAILED) {
            ::close(fd);
            NelzeOtevrit(fileName);
        }
        ::madvise(m, size_t(st.st_size), MADV_SEQUENTIAL);
        fMapa = m;
    }
    ::close(fd);  // the mapping keeps the file
    fVelikost = st.st_size;
    Ukaz(0);
}

namespace {

constexpr int64_t kOkno = int64_t(32) << 20;

}  // namespace

void tMappedFileStream::Ukaz(int64_t position) {
    position = std::clamp<int64_t>(position, 0, fVelikost);
    const int64_t stranka = std::max<int64_t>(::sysconf(_SC_PAGESIZE), 1);
    const int64_t okno = position / stranka * stranka;
    // Reading on: the pages before the new window go back to the system.
    if (fMapa && okno > fVraceno && okno >= fOkno) {
        ::madvise(static_cast<char*>(fMapa) + fVraceno, size_t(okno - fVraceno), MADV_DONTNEED);
        fVraceno = okno;
    }
    fOkno = okno;
    fMem = fMapa ? static_cast<const char*>(fMapa) + okno : nullptr;
    fMemSize = std::min(kOkno, fVelikost - okno);
    fMemPos = position - okno;
}

tMappedFileStream::~tMappedFileStream() {
    if (fMapa) ::munmap(fMapa, size_t(fVelikost));
}

int64_t tMappedFileStream::ReadSome(void* buffer, int64_t n) {
    const int64_t pozice = Position();
    n = std::clamp<int64_t>(n, 0, fVelikost - pozice);
    if (n > 0) std::memcpy(buffer, static_cast<const char*>(fMapa) + pozice, size_t(n));
    Ukaz(pozice + n);
    return n;
}

void tMappedFileStream::Write(const void*, int64_t) {
    throw tStreamError(QString::fromUtf8("Do souboru otevřeného ke čtení nelze zapisovat."));
}

void tMappedFileStream::SetPosition(int64_t position) { Ukaz(position); }

std::unique_ptr<tStream> OpenFileInMemory(const QString& fileName, int64_t aNejvetsi) {
    if (QFileInfo(fileName).size() <= aNejvetsi) {
        try {
            return std::make_unique<tMappedFileStream>(fileName);
        } catch (const tStreamError&) {
        }
    }
    auto f = std::make_unique<tFileStream>(fileName, tFileStream::tMode::Read);
    if (f->Size() > aNejvetsi) return f;
    QByteArray vse = f->ReadBytes(f->Size());
    return std::make_unique<tMemoryStream>(std::move(vse));
}
