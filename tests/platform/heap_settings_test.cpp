// The program's heap keeps freed memory for reuse: after a project larger
// than what the heap keeps is closed, the next one opened finds that much
// of its memory ready instead of taking every page from the system again.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/heap_settings.h"

namespace {

long MensichVypadku() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_minflt;
}

std::vector<std::unique_ptr<char[]>> Bloky(size_t aBajtu) {
    std::vector<std::unique_ptr<char[]>> v;
    v.reserve(aBajtu / 1000);
    for (size_t i = 0; i < aBajtu / 1000; ++i) {
        v.emplace_back(new char[1000]);
        std::memset(v.back().get(), 1, 1000);
    }
    return v;
}

}  // namespace

TEST(HeapSettings, AFreedTopLargerThanWhatTheHeapKeepsLeavesThatMuchForReuse) {
    NastavHalduProgramu();
    const void* pred = sbrk(0);
    auto velky = Bloky(size_t(192) << 20);  // a project of about 192 MB
    if (sbrk(0) == pred) GTEST_SKIP() << "the heap grows elsewhere (a sanitizer's allocator)";
    velky.clear();
    velky.shrink_to_fit();
    // the next 64 MB come from the pages kept
    const long vypadky = MensichVypadku();
    const auto dalsi = Bloky(size_t(64) << 20);
    EXPECT_LT(MensichVypadku() - vypadky, 1600);  // 16,000 pages taken from the system anew
}
