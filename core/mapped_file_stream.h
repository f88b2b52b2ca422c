#pragma once
// Reading a whole file from memory: the file mapped into the address space
// (or, where it cannot be mapped, read whole into a buffer), so that the
// readers take the memory stream's inline path and never ask the file
// system how many bytes are left.
#include <QString>
#include <memory>

#include "core/stream.h"

/// A read-only stream over a file mapped into memory.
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
    int64_t Position() const override { return fMemPos; }
    void SetPosition(int64_t position) override;
    int64_t Size() const override { return fMemSize; }

private:
    void* fMapa = nullptr;
};

/// The whole file as a stream over memory: mapped, or read whole when the
/// file cannot be mapped (a pipe, a file system without mappings). Throws
/// tStreamError when the file cannot be opened or read.
std::unique_ptr<tStream> OpenFileInMemory(const QString& fileName);
