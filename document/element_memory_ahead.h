#pragma once
// Blocks for the elements of a large read, made ready beside it. The first
// touch of each new page of a block waits for the system to clear it: for a
// plan of a million elements, a good part of the opening. While the reading
// thread reads, a worker maps blocks, many at a time in huge pages, touches
// their pages and leaves them among the kept empty blocks, where the reading's
// new blocks are taken from (tPametPrvku), a few blocks ahead of what the
// reading has taken once the empty blocks kept from before (a closed
// project's) run short. While it is that far ahead, it makes present the pages
// of the heap's free top, where the elements' parts (points, texts) and the
// list's arrays come from during the read. What the reading leaves goes back
// to the system when it ends. Meanwhile the thread that made it (the
// reading one) takes its slots a run at a time (tPametPrvku).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

class tBlokyPredem {
public:
    /// Starts the worker on blocks for about aBajtu bytes of elements
    /// (nothing below kOdBajtu or with the blocks switched off). Made and
    /// destroyed on the reading thread, which takes its slots in runs till then.
    explicit tBlokyPredem(int64_t aBajtu);
    /// Stops the worker; the blocks made ready and not taken go back but
    /// the kept empty ones.
    ~tBlokyPredem();
    tBlokyPredem(const tBlokyPredem&) = delete;
    tBlokyPredem& operator=(const tBlokyPredem&) = delete;

    /// A read smaller than this finds its pages soon enough.
    static constexpr int64_t kOdBajtu = int64_t(16) << 20;
    /// More is not made ready ahead (what the reading needs beyond it, it
    /// asks for itself).
    static constexpr int64_t kNejvicBajtu = int64_t(1) << 30;
    /// The blocks at most for a byte of the records: elements take more
    /// room in memory than in the file (about 1.1 times in a mixed plan).
    static constexpr int64_t kBlokuNaBajt = 2;
    /// Blocks ready and not taken yet (kept from before or made), at most:
    /// the worker makes a block only while fewer are left.
    static constexpr size_t kNejvicPredem = 4;
    /// Blocks the worker maps at once (their pages it asks for a block at a
    /// time, as the reading takes them): each mapping waits for the address
    /// space and makes the reading's page faults wait.
    static constexpr size_t kBlokuNaMapovani = 16;
    /// The heap's free top made present: a byte for so many bytes of the
    /// records. The list's arrays, its id index and the texts of a mixed
    /// plan take about a ninth (the points come from the blocks): a quarter
    /// made as many pages present again for nothing, a fresh process's first
    /// opening of a million elements clearing some 35 MB more than it used.
    static constexpr int64_t kBajtuNaBajtHaldy = 8;

private:
    std::atomic<bool> fKonec{false};
    std::thread fVlakno;
    size_t fBloku = 0;
    /// Whether this read's thread took its slots in runs (not a read within one).
    bool fBehy = false;
};
