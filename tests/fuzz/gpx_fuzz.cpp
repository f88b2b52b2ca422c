// GPX waypoints for the terrain's points.
#include "fuzz_support.h"
#include "geodata/surveyed_points.h"

// Parses the bytes as waypoints and, only when NactiGpx reports success, converts the points for
// import with the flag off and on; the format probe's answer is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    RunReader([&] {
        std::vector<tGpxBod> body;
        int32_t chybnych = 0;
        QString chyba;
        JeSouborGpx(bajty);
        if (NactiGpx(bajty, body, chybnych, chyba)) {
            GpxBodyKImportu(body, false);
            GpxBodyKImportu(body, true);
        }
    });
    return 0;
}
