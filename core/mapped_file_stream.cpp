#include "core/mapped_file_stream.h"

#include <QDir>
#include <QFile>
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
        ::madvise(m, size_t(st.st_size), MADV_SEQUENTIAL | MADV_WILLNEED);
        fMapa = m;
        fMem = static_cast<const char*>(m);
    }
    ::close(fd);  // the mapping keeps the file
    fMemSize = st.st_size;
    fMemPos = 0;
}

tMappedFileStream::~tMappedFileStream() {
    if (fMapa) ::munmap(fMapa, size_t(fMemSize));
}

int64_t tMappedFileStream::ReadSome(void* buffer, int64_t n) {
    n = std::clamp<int64_t>(n, 0, fMemSize - fMemPos);
    if (n > 0) std::memcpy(buffer, fMem + fMemPos, size_t(n));
    fMemPos += n;
    return n;
}

void tMappedFileStream::Write(const void*, int64_t) {
    throw tStreamError(QString::fromUtf8("Do souboru otevřeného ke čtení nelze zapisovat."));
}

void tMappedFileStream::SetPosition(int64_t position) { fMemPos = std::clamp<int64_t>(position, 0, fMemSize); }

std::unique_ptr<tStream> OpenFileInMemory(const QString& fileName) {
    try {
        return std::make_unique<tMappedFileStream>(fileName);
    } catch (const tStreamError&) {
    }
    tFileStream f(fileName, tFileStream::tMode::Read);
    QByteArray vse = f.ReadBytes(f.Size());
    return std::make_unique<tMemoryStream>(std::move(vse));
}
