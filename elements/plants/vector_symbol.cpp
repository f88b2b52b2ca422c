/*
 * Stores, loads and draws a plant symbol made of a list of vector elements. Drawing lets the base
 * class go first, then builds one matrix from symbol units to the canvas and hands it to the
 * elements in list order. The pen and the hatching object are shared by them, so their colours are
 * put back after each element, also when drawing throws.
 */
#include "elements/plants/vector_symbol.h"

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "document/area_hatching.h"
#include "elements/plants/symbol_centre_mark.h"

void tNormalniZnacka::Put(tStream& s) const {
    tZnacka::Put(s);
    Elementy.Put(s);
}

void tNormalniZnacka::Get(tStream& s, uint16_t Verze) {
    tZnacka::Get(s, Verze);
    Elementy.Get(s, Verze);
}

void tNormalniZnacka::Zobraz(tPlatno& kde, double sx, double sy, double koef, bool NLQ, bool Listnac,
                             tSrafovaniVPudoryseObj* Srafovani, bool PouzitVlastniBarvy, double UhelRad) {
    if (!kde.UniCanvas || CtverecJeMimoLimity(kde, sx, sy, koef)) return;
    tZnacka::Zobraz(kde, sx, sy, koef, NLQ, Listnac, Srafovani, PouzitVlastniBarvy, UhelRad);
    tUniCanvas& c = *kde.UniCanvas;
    const TAlphaColor pero = c.XXPen.GetColorBgra();
    const TAlphaColor srafyBarva = Srafovani ? Srafovani->BarvaBgra : 0;
    const bool srafyVlastni = Srafovani && Srafovani->VlastniBarva;

    // The matrix stands left of the point, so a point is scaled first, then turned, then moved:
    // with koef 50 and no turning, (1, 0) lands at (sx + 50, sy).
    tMatrixD3 M = tMatrixD3::CreateTranslation(sx, sy);
    if (UhelRad != 0) M = M * tMatrixD3::CreateRotation(UhelRad);
    M = M * tMatrixD3::CreateScaling(koef, koef);

    auto Obnov = [&] {
        c.XXPen.SetColorBgra(pero);
        if (Srafovani) {
            Srafovani->BarvaBgra = srafyBarva;
            Srafovani->VlastniBarva = srafyVlastni;
        }
    };
    for (const auto& e : Elementy) {
        if (!e) continue;
        // Colour 0 means that the element has none of its own.
        if (PouzitVlastniBarvy && e->CaraBarva != 0) c.XXPen.SetColorBgra(e->CaraBarva);
        if (Srafovani && e->Srafovat && e->SrafovaniBarva != 0) {
            Srafovani->BarvaBgra = e->SrafovaniBarva;
            Srafovani->VlastniBarva = true;
        }
        try {
            e->Zobraz(kde, M, NLQ, Srafovani, -1);
        } catch (...) {
            Obnov();
            throw;
        }
        Obnov();
    }
}
