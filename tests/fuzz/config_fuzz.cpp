// "Config.dat": the configuration record read and written back.
#include "core/stream.h"
#include "fuzz_support.h"
#include "shell/config.h"

// Parses the bytes into a configuration, runs one calculation on it and serialises it again; a
// std::exception at any step simply ends that input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    RunReader([&] {
        tConfig c;
        tMemoryStream s(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        c.Get(s);
        c.NoveKresbyVelikostPx();
        tMemoryStream zpet;
        c.Put(zpet);
    });
    return 0;
}
