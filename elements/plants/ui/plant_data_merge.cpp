/*
 * Reduces a selection to two plant records, the first plant as it is and a combination of them
 * all, so that dialogs can compare the two field by field; elements without plant data are
 * skipped.
 */
#include "elements/plants/ui/plant_data_merge.h"

#include "document/element_list.h"
#include "document/element_root.h"
#include "elements/plants/plant_element_support.h"
#include "plantdb/plant_data.h"

tRostlinneCasti* RostlinneCasti(tObjektQv* aPrvek) { return dynamic_cast<tRostlinneCasti*>(aPrvek); }

tSloucenaRostlina::tSloucenaRostlina(const tPrvky& aVyber)
    : fPrvni(std::make_unique<tRostlinaObj>()), fKombinovana(std::make_unique<tRostlinaObj>()) {
    for (tObjektQv* p : aVyber) {
        const tRostlinneCasti* c = RostlinneCasti(p);
        if (!c) continue;
        // The first plant fills both records, so with a single plant they agree.
        if (fPocet++ == 0) {
            fPrvni->Assign(c->r.get());
            fKombinovana->Assign(c->r.get());
        } else {
            fKombinovana->Kombinuj(*fPrvni, *c->r);
        }
    }
}

tSloucenaRostlina::~tSloucenaRostlina() = default;
