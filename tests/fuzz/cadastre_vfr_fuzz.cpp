// A cadastral exchange file (VFR): read as a stream of XML into its
// municipalities and parcels.
#include <QBuffer>

#include "fuzz_support.h"
#include "geodata/cadastre_vfr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    RunReader([&] {
        QBuffer b(&bajty);
        b.open(QIODevice::ReadOnly);
        tObsahVfr obsah;
        QString chyba;
        NactiVfr(b, obsah, chyba);
    });
    return 0;
}
