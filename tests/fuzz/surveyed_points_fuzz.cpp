// A surveyor's point list (".PBD"; its companion ".PSP" is the same bytes)
// and the connections of a ".DMH" file.
#include "fuzz_support.h"
#include "geodata/surveyed_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("body.PBD"), data, size);
    WriteFuzzFile(QStringLiteral("body.PSP"), data, size);
    RunReader([&] {
        std::vector<tJtskBodObj> body;
        std::vector<tJtskSpojniceObj> spojnice;
        int32_t chybnych = 0;
        QString chyba;
        if (NactiSouborBodu(soubor, tSloupceJtsk{}, body, spojnice, chybnych, chyba) && !body.empty())
            OdhadniJtsk(RozsahBodu(body));
        const QString text = DekodujTextSouboru(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        NactiSpojniceDmh(text, spojnice);
        NactiBodyJtsk(text, tSloupceJtsk{2, 1, 3, 0, 5}, body, chybnych);
    });
    return 0;
}
