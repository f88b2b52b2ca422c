/*
 * Decides whether an element's hatching is drawn and draws it, taking the rules for selected
 * elements from a replaceable service. Callers ask SmiSrafovat first, because the fill here tests
 * just the canvas and the point count.
 */
#include "document/element_hatching.h"

#include "canvas/drawing_target.h"
#include "canvas/opacity_guard.h"
#include "document/area_hatching.h"
#include "platform/installed_services.h"

namespace {
tSluzba<const iSrafyVybranychPrvku, iSrafyVybranychPrvku> gSrafyVybranych("šrafování vybraných prvků");
}  // namespace

const iSrafyVybranychPrvku& SrafyVybranychPrvku() { return gSrafyVybranych(); }
void InstalujSrafyVybranychPrvku(const iSrafyVybranychPrvku* aSluzba) { gSrafyVybranych.Instaluj(aSluzba); }

bool SmiSrafovat(const tSrafovaniVPudoryseObj& aSrafovani, const tPlatno& Kde, bool aVybrany) {
    // A negative PovoleneSrafovani forbids hatching, zero allows it. The service is asked last,
    // and just for a selected element.
    return aSrafovani.Typ != tSrafovaniVPudoryseObj::kZadne && Kde.PovoleneSrafovani >= 0 &&
           (!aVybrany || SrafyVybranychPrvku().SrafyVybranychPrvkuZobrazit());
}

void VyplnSrafovanim(const tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const tVectorD2* aBody, int32_t aPocet,
                     tObjektQv* aVlastnik, bool aVybrany) {
    if (!Kde.UniCanvas || aPocet < 3) return;
    // The guard has to stay a named local: it must outlive the fill, and its end restores the
    // opacity.
    const tObnovaKryti kryti(*Kde.UniCanvas, SrafyVybranychPrvku().SrafyVybranychPrvkuKryti(), aVybrany);
    aSrafovani.VysrafujZadanouOblast(Kde, aPocet, aBody, aVlastnik, 0);
}

void VyplnSrafovanim(const tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const std::vector<tVectorD2>& aBody,
                     tObjektQv* aVlastnik, bool aVybrany) {
    VyplnSrafovanim(aSrafovani, Kde, aBody.data(), int32_t(aBody.size()), aVlastnik, aVybrany);
}
