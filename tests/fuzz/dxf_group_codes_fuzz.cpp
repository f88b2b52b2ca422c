// DXF drawings, ASCII and binary, as the program reads them: loaded,
// measured, drawn, written and cached.
#include "../dxf/dxf_fuzz_inputs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    DxfFuzzGroupCodes(data, size);
    return 0;
}
