// A ".prj" file opened, then every element drawn once on a painter target
// and on the hit-test canvas: the readers take values that only the
// drawing meets.
#include "document/project.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    if (auto p = OpenFuzzProject(data, size)) RunReader([&] { DrawEveryElement(*p); });
    return 0;
}
