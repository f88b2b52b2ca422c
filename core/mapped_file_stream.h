#pragma once
// Reading a file from memory a window at a time: the readers take the
// memory stream's inline path and never ask the file system how many bytes
// are left, and a file of any size holds at most three windows of memory
// (the one read, the next one mapped ahead and the one before on its way
// back) and as much address space, which a 32-bit build has little of.
#include <QString>
#include <cstdint>
#include <memory>

#include "core/stream.h"

/// A read-only stream over a regular file seen through one window of it at
/// a time: the window is mapped into memory or, where the file cannot be
/// mapped, read into a buffer the stream keeps. Moving past the window shows
/// the next one; the one before goes back to the system (a move back reads
/// it again). A mapped file of more than two windows has a worker of its
/// own that maps the next window while the one before it is read, and
/// gives back the windows read past: the mapping of a window and its return
/// cost about as much as reading it.
class tMappedFileStream final : public tStream {
public:
    /// Bytes of the file a window holds: a multiple of any page size.
    static constexpr int64_t kOkno = int64_t(4) << 20;

    /// Opens the file and shows its first window, mapped unless aMapovat is
    /// false or the file cannot be mapped (then read). A window holds aOkno
    /// bytes, made a whole number of pages. Throws tStreamError with the
    /// file name when the file cannot be opened, is not a regular file, or
    /// cannot be read.
    explicit tMappedFileStream(const QString& fileName, bool aMapovat = true, int64_t aOkno = kOkno);
    ~tMappedFileStream() override;
    tMappedFileStream(const tMappedFileStream&) = delete;
    tMappedFileStream& operator=(const tMappedFileStream&) = delete;

    int64_t ReadSome(void* buffer, int64_t n) override;
    void Write(const void*, int64_t) override;
    int64_t Position() const override { return fOkno + fMemPos; }
    void SetPosition(int64_t position) override;
    int64_t Size() const override { return fVelikost; }
    /// The same file through a descriptor of its own, its windows shown as
    /// this stream's are (mapped or read) and its size this one's; its
    /// first window is shown by its first read or move (on the thread that
    /// reads it).
    std::unique_ptr<tStream> DruhyCtenar() const override;
    /// Whether the windows are mapped (false: read into the buffer).
    bool Mapuje() const { return fMapuje; }

private:
    /// Over the open file aFd (taken over) of aVelikost bytes.
    tMappedFileStream(const QString& fileName, int aFd, int64_t aVelikost, bool aMapovat, int64_t aOkno);
    /// The worker, and the first window when aUkazat.
    void Zacni(bool aMapovat, bool aUkazat);
    /// Shows the window that holds the position (its page onwards).
    void Ukaz(int64_t position);
    /// The window at aOkno (aDelka bytes) mapped, or nil.
    void* Mapuj(int64_t aOkno, int64_t aDelka) const;
    void Zavri();

    struct tDalsiOkno;
    std::unique_ptr<tDalsiOkno> fDalsi;  ///< the worker, when there is one

    QString fJmeno;
    int fFd = -1;
    bool fMapuje = false;
    void* fMapa = nullptr;       ///< the mapped window
    size_t fDelkaMapy = 0;
    std::unique_ptr<char[]> fBuffer;  ///< the window read, when not mapped
    int64_t fDelkaOkna = kOkno;
    int64_t fStranka = 4096;
    int64_t fVelikost = 0;
    int64_t fOkno = 0;  ///< file offset of the window's first byte
};

/// The file as a stream over memory: a regular file through the windows of
/// tMappedFileStream, whatever its size; anything else (a pipe, a device) as
/// a file read through the file system. Throws tStreamError when the file
/// cannot be opened.
std::unique_ptr<tStream> OpenFileInMemory(const QString& fileName);
