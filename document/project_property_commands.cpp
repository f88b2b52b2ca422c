// Commands that change properties of the selected elements: the property
// dialog of the selection, line style, comment, layer, angle, hatching,
// terrain edges, hatching by flower colour, the move to the GPS position,
// and deleting.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/expression.h"
#include "core/plane_geometry.h"
#include "document/area_hatching.h"
#include "document/element_types.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_settings.h"
#include "document/project_view_window.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

void tProjekt::Delete(iOknoProjektu* okno, tPrvky* v) {
    if (!v) return;
    // The list may be the selection itself: work on a copy, and take the
    // elements out of the lists in one pass each rather than one search per
    // element.
    tVyber mazane(this, nullptr, nullptr);
    for (int i = v->Count() - 1; i >= 0; --i)
        if ((*v)[i]) mazane.Add((*v)[i], false);
    for (tObjektQv* p : mazane) {
        p->Changed(tTypZmeny::chMazani, 0, 0);
        if (BodPrvek == p) BodPrvek = nullptr;
    }
    if (tPrvky* prvky = PrvkyOkna(okno)) prvky->RemoveItemsInList(&mazane);
    Vyber.RemoveItemsInList(&mazane);
    if (v != &Vyber) v->RemoveItemsInList(&mazane);
    mazane.FreeObjectsAndClear();
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    const tSluzbyPrikazu& sl = SluzbyPrikazu();
    if (sl.ObnovStatus) sl.ObnovStatus(this);
    if (sl.UpravMenu) sl.UpravMenu(this);
}

void tProjekt::ZrusPrvky(iOknoProjektu* aOkno, tPrvky* v) {
    if (!v || v->Count() == 0) return;
    Backup(StavOkna(aOkno), v, nullptr, false);
    Delete(aOkno, v);
}
