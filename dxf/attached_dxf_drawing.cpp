#include "dxf/attached_dxf_drawing.h"

#include <exception>

#include "canvas/drawing_target.h"
#include "document/attached_dxf_list.h"
#include "dxf/dxf_document.h"
#include "platform/errors.h"

void RegisterAttachedDxf() {
    tDxfList::Tovarna() = [] { return std::unique_ptr<tDxfZaznam>(std::make_unique<tDxf>()); };
}

void ZobrazPripojeneDxf(tPlatno& Kde, tDxfList& Dxf, bool Popredi, tPreruseniKresleni* Preruseni, bool& Prerusil) {
    if (!Dxf.PovolitZobrazeni) return;
    for (int i = 0; i < Dxf.Count() && !Prerusil; ++i) {
        auto* d = dynamic_cast<tDxf*>(Dxf.GetItem(i));
        if (!d || d->pZobrazeni.ZobrazitVPoprediVe2D != Popredi || d->ErrorLoading()) continue;
        try {
            d->Zobraz(Kde, 0, 0, 0, Preruseni, Prerusil);
        } catch (const std::exception& e) {
            Kde.ChybyPriVykreslovani.PoznamenejChybu(ExceptionMessage(e));
        }
    }
}
