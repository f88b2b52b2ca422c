#pragma once
// Arrays of a triangulation run in huge pages. The growth reads its points,
// edges, triangles and grid at random all over the plan, a step here and the
// next one anywhere: in small pages nearly every such read would also miss
// the processor's cache of address translations.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace triangulation_detail {

/// From this size on an array is mapped on its own, in huge pages; a smaller
/// one comes from the heap.
constexpr size_t kVelkeStrankyOd = size_t(1) << 20;

/// At least aBajtu bytes mapped from a huge page's boundary, advised into
/// huge pages (cleared, as mapped memory is); nullptr when the system gives
/// none. UvolniVelkeStranky with the same size unmaps them.
void* MapujVelkeStranky(size_t aBajtu);
void UvolniVelkeStranky(void* aOd, size_t aBajtu);

/// The allocator of such arrays: what it gives from kVelkeStrankyOd bytes on
/// is mapped by MapujVelkeStranky.
template <class T>
struct tAlokatorVelkychStranek {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    tAlokatorVelkychStranek() = default;
    template <class U>
    tAlokatorVelkychStranek(const tAlokatorVelkychStranek<U>&) {}

    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        const size_t b = n * sizeof(T);
        if (b < kVelkeStrankyOd) return static_cast<T*>(::operator new(b));
        if (void* p = MapujVelkeStranky(b)) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, size_t n) {
        const size_t b = n * sizeof(T);
        if (b < kVelkeStrankyOd)
            ::operator delete(p);
        else
            UvolniVelkeStranky(p, b);
    }
    template <class U>
    bool operator==(const tAlokatorVelkychStranek<U>&) const {
        return true;
    }
};

/// A vector whose storage of some size is in huge pages.
template <class T>
using tVelkyVektor = std::vector<T, tAlokatorVelkychStranek<T>>;

}  // namespace triangulation_detail
