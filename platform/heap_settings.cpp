#include "platform/heap_settings.h"

#include <malloc.h>

namespace {
/// Freed memory at the top of the heap kept for reuse.
constexpr int kPonechatBajtu = 128 * 1024 * 1024;
/// Blocks up to this size come from the heap (the most the heap allows),
/// so a project file read whole reuses freed memory too.
constexpr int kZHaldyAzBajtu = 32 * 1024 * 1024;
}  // namespace

void NastavHalduProgramu() {
    mallopt(M_TRIM_THRESHOLD, kPonechatBajtu);
    // What the top keeps when it is trimmed: without it the heap hands back
    // everything but a few pages as soon as its free top passes the
    // threshold, so closing a project larger than that kept nothing.
    mallopt(M_TOP_PAD, kPonechatBajtu);
    mallopt(M_MMAP_THRESHOLD, kZHaldyAzBajtu);
}
