// The triangulation's arrays in huge pages: a large one starts at a huge
// page's boundary in a mapping asked for in huge pages, keeps what it holds
// as it grows, and goes back whole; a small one comes from the heap. Memory
// the system cannot give is an error the caller can catch, not a crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <numeric>

#include "support/huge_pages.h"
#include "terrain/huge_page_arrays.h"

using namespace triangulation_detail;

namespace {

constexpr uintptr_t kVelkaStranka = uintptr_t(2) << 20;

}  // namespace

TEST(HugePageArrays, ALargeArrayLiesInHugePagesFromABoundaryAndKeepsItsValuesAsItGrows) {
    tVelkyVektor<int64_t> v;
    v.reserve(kVelkeStrankyOd / sizeof(int64_t) * 3);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(v.data()) % kVelkaStranka, 0u);
    if (VelkeStrankyJsou()) {
        EXPECT_TRUE(VeVelkychStrankach(v.data()));
    }
    // past the room reserved: the values move to a new mapping of their own
    const size_t n = v.capacity() + 1000;
    for (size_t i = 0; i < n; ++i) v.push_back(int64_t(i) * 7);
    EXPECT_GT(v.capacity(), n - 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(v.data()) % kVelkaStranka, 0u);
    for (size_t i = 0; i < n; i += 4099) ASSERT_EQ(v[i], int64_t(i) * 7);
    EXPECT_EQ(v.back(), int64_t(n - 1) * 7);
    // a copy (from the heap's allocator too) holds the same
    const tVelkyVektor<int64_t> kopie = v;
    EXPECT_EQ(kopie, v);
}

TEST(HugePageArrays, ASmallArrayComesFromTheHeap) {
    tVelkyVektor<int32_t> v(1000);
    std::iota(v.begin(), v.end(), 0);
    EXPECT_FALSE(VeVelkychStrankach(v.data()));
    EXPECT_EQ(v[999], 999);
}

TEST(HugePageArrays, MemoryTheSystemCannotGiveIsAnError) {
    tAlokatorVelkychStranek<double> a;
    // more bytes than a size can count, and than it can count rounded up to huge pages
    EXPECT_THROW(a.allocate(SIZE_MAX / 4), std::bad_alloc);
    EXPECT_THROW(a.allocate(SIZE_MAX / sizeof(double)), std::bad_alloc);
    // more than an address space of 64 bits holds (in 32 bits the largest
    // array a vector can count may well be mapped)
    if constexpr (sizeof(void*) == 8) {
        EXPECT_THROW(a.allocate(size_t(1) << 57), std::bad_alloc);
        tVelkyVektor<double> v;
        EXPECT_THROW(v.reserve(v.max_size() / 2), std::bad_alloc);
    }
}
