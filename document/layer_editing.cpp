/*
 * Deletes a layer as one undo step and keeps the layer numbers stored in the elements in line with
 * the list. Elements refer to their layer by index, so the layer is emptied first, then removed,
 * and then the higher numbers move down. Undo opens the gap again before anything returns to it.
 * The undo and redo functions hold the project by reference and look up the moved elements by id.
 */
#include "document/layer_editing.h"

#include <memory>

#include "document/element_list.h"
#include "document/layers.h"
#include "document/project.h"
#include "document/undo_step.h"

namespace {

void Precisluj(tPrvky& aPrvky, int aOd, int aPosun) {
    for (tObjektQv* p : aPrvky)
        if (p->Vrstva >= aOd) p->NahradVrstvu(p->Vrstva, p->Vrstva + aPosun);
}

}  // namespace

void PrecislujVrstvyOd(tProjekt& P, int aOd, int aPosun) {
    for (tPrvky* s : std::initializer_list<tPrvky*>{&P.VsechnyPrvky, &P.Rozvrzeni, &P.Teren})
        Precisluj(*s, aOd, aPosun);
}

bool OdstranVrstvu(tProjekt& P, int aVrstva, bool aNahradit, int aNahraditCim) {
    // The first layer cannot go, so 0 is a valid target below for elements that have to move when
    // no replacement is given.
    if (aVrstva <= 0 || aVrstva >= P.Vrstvy.Count()) return false;
    if (aNahradit && (aNahraditCim < 0 || aNahraditCim >= P.Vrstvy.Count() || aNahraditCim == aVrstva)) return false;
    tUndoKrok krok(P, nullptr);
    tVyber vrstvy(&P, nullptr, nullptr);
    for (tObjektQv* p : P.VsechnyPrvky)
        if (p->Vrstva == aVrstva) vrstvy.Add(p, false);
    krok.Zaloha(vrstvy);
    // Elements of the layer in the lists the plan's step does not hold are
    // moved (or go to the first layer); the step remembers which they were.
    std::vector<std::pair<tPrvky*, int32_t>> jinde;
    // A number from before the deletion: when layer 2 goes and cil is 4, the elements move to 4
    // and the renumbering then takes them to 3.
    const int cil = aNahradit ? aNahraditCim : 0;
    for (tPrvky* s : std::initializer_list<tPrvky*>{&P.Rozvrzeni, &P.Teren})
        for (tObjektQv* p : *s)
            if (p->Vrstva == aVrstva) jinde.emplace_back(s, p->IdPrvku());

    if (aNahradit) {
        P.VsechnyPrvky.NahradVrstvu(aVrstva, aNahraditCim);
    } else {
        P.Delete(nullptr, &vrstvy);
    }
    for (auto [s, id] : jinde)
        if (tObjektQv* p = s->NajdiPrvek(id)) p->NahradVrstvu(aVrstva, cil);

    auto vrstva = std::make_shared<tVrstvaObj>();
    vrstva->Assign(P.Vrstvy[aVrstva]);
    // The working layer as it was at the start. With layer 2 deleted, 2 becomes -1, 5 becomes 4
    // and 1 stays.
    const int16_t pracovni = P.fPracovniVrstva;
    auto odstran = [&P, aVrstva, pracovni] {
        P.Vrstvy.Delete(aVrstva);
        PrecislujVrstvyOd(P, aVrstva + 1, -1);
        if (pracovni == aVrstva)
            P.fPracovniVrstva = -1;
        else if (pracovni > aVrstva)
            P.fPracovniVrstva = int16_t(pracovni - 1);
    };
    odstran();
    krok.PridejDalsi(
        [&P, aVrstva, vrstva, pracovni, jinde] {
            // Before the elements come back in their own numbers.
            PrecislujVrstvyOd(P, aVrstva, 1);
            auto zpet = std::make_unique<tVrstvaObj>();
            zpet->Assign(vrstva.get());
            P.Vrstvy.Vloz(aVrstva, std::move(zpet));
            for (auto [s, id] : jinde)
                if (tObjektQv* p = s->NajdiPrvek(id)) p->Vrstva = int16_t(aVrstva);
            P.fPracovniVrstva = pracovni;
        },
        [odstran, &P, aVrstva, jinde, cil] {
            for (auto [s, id] : jinde)
                if (tObjektQv* p = s->NajdiPrvek(id)) p->NahradVrstvu(aVrstva, cil);
            odstran();
        });
    krok.Potvrd();
    P.SetZmeneno(true);
    return true;
}
