#pragma once
// A vector symbol ("Kreslená značka"): a plant symbol the user draws from
// circles, polylines and curves in units of the crown radius, so that it
// scales with the plant.
#include "elements/plants/plan_symbol.h"
#include "elements/plants/vector_symbol_elements.h"

class tNormalniZnacka final : public tZnacka {
public:
    tNormalniZnacka() : tZnacka(tTypZnacky::zn_Normalni) {}

    tElementy Elementy;

    /// The common record, then the element list.
    void Put(tStream& s) const override;
    void Get(tStream& s, uint16_t Verze) override;
    /// The elements in list order, scaled by koef, turned and moved to the
    /// plant; element line colours only with PouzitVlastniBarvy, element
    /// hatching colours always.
    void Zobraz(tPlatno& kde, double sx, double sy, double koef, bool NLQ, bool Listnac,
                tSrafovaniVPudoryseObj* Srafovani, bool PouzitVlastniBarvy, double UhelRad) override;
};
