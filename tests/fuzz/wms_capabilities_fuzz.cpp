// A WMS server's answer to the capabilities request, as an attached WMS
// underlay reads it: the document, its layer tree, the layers switched on,
// the names sent and the coordinate systems asked of them.
#include "fuzz_support.h"
#include "geodata/wms_capabilities.h"
#include "support/fake_wms_downloads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    tFakeStahovaniWms sit;
    // the request is asked of the address with "?" added
    const QString server = QStringLiteral("http://mapy.example/wms");
    const QString dotaz = server + QLatin1Char('?');
    sit.fOdpovediServeru[dotaz] = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    RunReader([&] {
        tWmsPodklad p;
        p.SetServer(server);
        p.SetZapnuteVrstvy(QStringLiteral("*"));
        InicializujWms(p);
        tWmsVrstvy* v = VrstvyWms(p);
        if (!v) return;
        int n = 0;
        v->ProVsechny([&](const tWmsVrstva& l) { n += l.PocetPodrizenychVrstev(); });
        (void)v->DejNazvyZapnutychVrstev();
        (void)v->ZapnuteVrstvyPodporujiEpsg5514();
        v->ZapniVrstvy(QStringLiteral("a,b"));
        (void)v->ZapnuteVrstvyPodporujiEpsg4326();
        (void)NahledOdpovedi(sit.fOdpovediServeru[dotaz]);
    });
    return 0;
}
