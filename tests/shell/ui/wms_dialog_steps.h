#pragma once
// The user's way to a new WMS underlay: the list window of the project's
// underlays, "Přidat" in it and the underlay dialog that opens.
#include <functional>

#include "geodata/ui/attached_wms_dialog.h"
#include "geodata/ui/attached_wms_window.h"
#include "support/dialog_test_steps.h"

/// Arms the steps for the list window that the command opens next: "Přidat",
/// aVDialogu in the underlay dialog, aPotom in the list window once the
/// dialog has closed, then "Zavřít". aOkno and aDialog tell whether each showed.
inline void PriPridaniPodkladuWms(QObject& aCasovace, std::function<void(ToPripojeneWmsForm&)> aVDialogu,
                                  std::function<void(TPripojeneWmsFrmForm&)> aPotom, bool& aOkno, bool& aDialog) {
    PriModalnimDialogu<TPripojeneWmsFrmForm>(
        aCasovace,
        [&aCasovace, aVDialogu, aPotom, &aDialog](TPripojeneWmsFrmForm& f) {
            PriModalnimDialogu<ToPripojeneWmsForm>(aCasovace, aVDialogu, aDialog);
            f.aPridat->trigger();
            if (aPotom) aPotom(f);
            f.aZavrit->trigger();
        },
        aOkno);
}
