// A PDF underlay: the document opened, its pages measured and the first
// page drawn small, as the PDF import does before it keeps a page.
#include "fuzz_support.h"
#include "geodata/pdf_page_render.h"
#include "platform/pdf_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("podklad.pdf"), data, size);
    RunReader([&] {
        QString chyba;
        const auto pdf = tPdfDokument::Otevri(soubor, chyba);
        if (!pdf) return;
        const int n = pdf->PocetStranek();
        for (int i = 0; i < std::min(n, 4); ++i) {
            double w = 0, h = 0;
            if (!pdf->VelikostStranky(i, w, h)) continue;
            int64_t wPx = 0, hPx = 0;
            RozmerStrankyPx(w, h, 10, wPx, hPx);
        }
        if (n > 0) pdf->VykresliStranku(0, 24, 24, false);
    });
    return 0;
}
