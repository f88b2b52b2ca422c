#pragma once
// The memory of the elements. A plan of a million elements took each of them
// from the heap on its own: the heap's searches through its free lists, its
// merging of what the project closed before had freed, and a wait for the
// system at each first touch of a page were most of the opening. Elements of
// one size (rounded up to 16 bytes) now come from blocks of 2 MiB of their
// own, one after the other; a class's second block and later ones are asked
// for in huge pages, so a large plan waits for the system once per 2 MiB
// instead of once per 4 KiB. An element is freed on its own as before (undo,
// redo, delete, the clipboard's copies): its slot is reused by the next
// element of its size, and a block whose elements are all freed goes back
// (a few are kept for the next project, their pages ready).
//
// Every tObjektQv is taken and given back here (its class's operator new and
// delete). Objects above kNejvetsiPrvek bytes, and all of them while the
// blocks are switched off, come from the heap; the blocks know their own
// addresses, so whatever was taken where is given back there.
#include <cstddef>
#include <cstdint>
#include <new>

class tPametPrvku {
public:
    /// Memory for an object of aVelikost bytes (16-byte aligned); throws
    /// std::bad_alloc as operator new does.
    static void* Vezmi(size_t aVelikost);
    /// Gives back what Vezmi gave for the same size (nil: nothing).
    static void Vrat(void* aKus, size_t aVelikost) noexcept;

    /// Larger objects come from the heap.
    static constexpr size_t kNejvetsiPrvek = 4096;
    /// The size of a block, one huge page.
    static constexpr size_t kBlok = size_t(1) << 21;
    /// Empty blocks kept for the next elements (their pages stay ready).
    static constexpr int kPonechatPrazdnych = 16;
    /// Empty blocks kept beyond those with their pages left to the system,
    /// which takes them only when it needs memory (a closed project's
    /// blocks): the next project takes them without a page fault, where a
    /// block given back and asked for again waits for each page to be
    /// cleared, on some machines several times as long as reading it.
    static constexpr int kPonechatUvolnenych = sizeof(void*) == 8 ? 512 : 32;

    struct tStav {
        int64_t Bloku = 0;         ///< blocks held, the kept empty ones too
        int64_t Prazdnych = 0;     ///< of them the kept empty ones
        int64_t Uvolnenych = 0;    ///< empty ones kept besides, their pages left to the system
        int64_t BajtuBloku = 0;    ///< their bytes
        int64_t Prvku = 0;         ///< objects in them now
        int64_t BajtuPrvku = 0;    ///< the bytes of those objects' slots
    };
    static tStav Stav();

    /// Whether new objects come from the blocks. On by default; off by
    /// default under AddressSanitizer, which then watches each element as a
    /// heap block of its own (the tests of the blocks switch them on).
    static void Povol(bool aAno);
    static bool Povoleno();
    /// Whether aKus lies in one of the blocks.
    static bool ZBloku(const void* aKus);
};

/// While it lives, the thread that made it takes its slots a run at a time
/// as a large read's own thread does (tBlokyPredem): for a second thread of
/// the same read. Nothing where the thread has its runs already. Made and
/// destroyed on that thread.
class tBehySlotu {
public:
    tBehySlotu();
    ~tBehySlotu();
    tBehySlotu(const tBehySlotu&) = delete;
    tBehySlotu& operator=(const tBehySlotu&) = delete;

private:
    bool fBehy = false;
};

/// An allocator over the same memory, for the small arrays an element owns
/// (a polyline's vertices): a plan read makes one per line, and a slot of
/// its size is taken without the heap's search.
template <class T>
struct tAlokatorPrvku {
    using value_type = T;
    tAlokatorPrvku() = default;
    template <class U>
    tAlokatorPrvku(const tAlokatorPrvku<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n > size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(tPametPrvku::Vezmi(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { tPametPrvku::Vrat(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const tAlokatorPrvku<U>&) const noexcept {
        return true;
    }
};

