// The picture content a project keeps: raster bytes decoded by the image
// readers and Windows enhanced metafiles converted to a raster picture.
#include "elements/annotation/picture_element.h"
#include "elements/annotation/picture_holder.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    RunReader([&] {
        tObrazekVProjektu p;
        p.VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoMetafile, bajty);
        bool opravil = false, odstranil = false;
        p.Oprav(opravil, odstranil);
        tVlozenyObrazek o;
        o.NastavRawData(tTypVlozenehoObrazku::tvoRastr, bajty);
        int32_t w = 0, h = 0;
        o.DejPuvodniRozmery(w, h);
    });
    return 0;
}
