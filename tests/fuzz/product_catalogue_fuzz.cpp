// A product file of the manufacturers' catalogue ("Velmaro01.dat" in the
// manufacturer folder of the textures folder), its products' drawings asked
// for, and the same bytes as the record of a catalogue element.
#include "core/stream.h"
#include "dxf/dxf_catalogue.h"
#include "dxf/dxf_document.h"
#include "fuzz_support.h"
#include "geodata/catalogue_dxf_element.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Velmaro/Velmaro01.dat"), data, size);
    RunReader([&] {
        tDxfHotoveObjekty k;
        k.PridejVyrobce(QStringLiteral("Velmaro"), FuzzFolder() + QStringLiteral("/Velmaro"),
                        std::make_unique<tDxfInterniPolozkyWebVyrobce_Velmaro>());
        k.NactiSoubor(soubor, QStringLiteral("Velmaro"));
        for (int i = 0; i < k.Count() && i < 16; ++i) {
            tDxfLimitsWithSum l;
            k.DejDxfPro2D(k.GetItem(i), true, l);
            k.DejDxfPro3D(k.GetItem(i));
            k.DejSouborSNahledem(QStringLiteral("Velmaro"), k.GetItem(i)->IdVyrobku);
            k.GetItem(i)->SplnujeFiltr(k.GetItem(i)->Nazev);
        }
    });
    RunReader([&] {
        tMemoryStream s;
        s.Write(data, int64_t(size));
        s.SetPosition(0);
        tVlozenyPrvekDxf_Velmaro e;
        e.Get(s);
        e.PripravBBox2D();
    });
    return 0;
}
