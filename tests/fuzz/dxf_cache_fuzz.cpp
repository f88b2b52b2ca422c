// Drawing caches ("DIS"): read, then measured, drawn, written and cached again.
#include "../dxf/dxf_fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DxfFuzzCache(data, size);
    return 0;
}
