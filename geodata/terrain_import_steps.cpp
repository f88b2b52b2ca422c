#include "geodata/terrain_import_steps.h"

std::vector<tObjektQv*> NovePrvky(const tTeren& aTeren, const std::unordered_set<const tObjektQv*>& aPred) {
    std::vector<tObjektQv*> r;
    for (tObjektQv* p : aTeren.Prvky)
        if (!aPred.count(p)) r.push_back(p);
    return r;
}

void OdeberNove(tProjekt& aProjekt, tTeren& aTeren, const std::unordered_set<const tObjektQv*>& aPred) {
    std::vector<tObjektQv*> nove = NovePrvky(aTeren, aPred);
    for (auto it = nove.rbegin(); it != nove.rend(); ++it) {
        aTeren.Prvky.Remove(*it);
        while (aProjekt.Vyber.Remove(*it) >= 0) {
        }
        delete *it;
    }
    aTeren.ZneplatniSerazeni();
}

std::unordered_set<const tObjektQv*> Snimek(const tTeren& aTeren) {
    std::unordered_set<const tObjektQv*> r;
    for (const tObjektQv* p : aTeren.Prvky) r.insert(p);
    return r;
}

void DokonciImport(tProjekt& aProjekt, tTeren& aTeren, tUndoKrok& aKrok,
                   const std::unordered_set<const tObjektQv*>& aPred) {
    aKrok.Potvrd(NovePrvky(aTeren, aPred));
    aProjekt.SetZmeneno(true);
    aProjekt.EndOp();
    aTeren.ZneplatniSerazeni();
    aTeren.ZjistiMeze();
    aProjekt.PrekresliVsechny();
}
