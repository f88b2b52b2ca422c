// The diagnostics report XML and the schedule "Diagnostika.dat" read from the same bytes.
#include "core/stream.h"
#include "fuzz_support.h"
#include "net/diagnostics/computer_information.h"
#include "net/diagnostics/diagnostics_schedule.h"

// Feeds one byte array to two independent readers, each with its own stream and its own RunReader,
// so an exception thrown by the XML report does not keep the schedule reader from seeing the same
// input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    RunReader([&] {
        tInformaceOPocitaci info;
        tMemoryStream s(bajty);
        info.NactiHodnotyZXml(&s);
        tMemoryStream zpet;
        info.DejHodnotyXml(&zpet);
    });
    RunReader([&] {
        tInformaceOPocitaciNastaveni plan;
        tMemoryStream s(bajty);
        plan.NactiNastaveni(s);
    });
    return 0;
}
