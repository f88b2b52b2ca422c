#pragma once
// Reading a whole file from memory: the file mapped into the address space
// (or, where it cannot be mapped, read whole into a buffer), so that the
// readers take the memory stream's inline path and never ask the file
// system how many bytes are left.
#include <QString>
#include <cstdint>
#include <memory>

#include "core/stream.h"

/// A read-only stream over a file mapped into memory. The readers see one
/// window of it at a time; the pages of the windows read past are given back,
/// so a large file is never resident whole (a move back reads them again).
class tMappedFileStream final : public tStream {
public:
    /// Maps the file; throws tStreamError with the file name when it cannot
    /// be opened or mapped.
    explicit tMappedFileStream(const QString& fileName);
    ~tMappedFileStream() override;
    tMappedFileStream(const tMappedFileStream&) = delete;
    tMappedFileStream& operator=(const tMappedFileStream&) = delete;

    int64_t ReadSome(void* buffer, int64_t n) override;
    void Write(const void*, int64_t) override;
    int64_t Position() const override { return fOkno + fMemPos; }
    void SetPosition(int64_t position) override;
    int64_t Size() const override { return fVelikost; }

private:
    /// Shows the window that holds the position.
    void Ukaz(int64_t position);

    void* fMapa = nullptr;
    int64_t fVelikost = 0;
    int64_t fOkno = 0;     ///< file offset of the window's first byte
    int64_t fVraceno = 0;  ///< the pages before this offset were given back
};

/// The largest file OpenFileInMemory maps or holds whole: any in a 64-bit
/// build; in a 32-bit build 256 MiB, since a larger one would take too much
/// of the process's address space.
inline constexpr int64_t kNejvetsiSouborVPameti = sizeof(void*) >= 8 ? INT64_MAX : int64_t(256) << 20;

/// The whole file as a stream over memory: mapped, or read whole when the
/// file cannot be mapped (a pipe, a file system without mappings). A file
/// larger than aNejvetsi is read as a file instead, a buffer at a time.
/// Throws tStreamError when the file cannot be opened or read.
std::unique_ptr<tStream> OpenFileInMemory(const QString& fileName, int64_t aNejvetsi = kNejvetsiSouborVPameti);
