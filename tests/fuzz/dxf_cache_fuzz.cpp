// Drawing caches ("DIS"): read, then measured, drawn, written and cached again.
#include "../dxf/dxf_fuzz_inputs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    DxfFuzzCache(data, size);
    return 0;
}
