#include "elements/built/built_services.h"

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "document/area_hatching.h"

tSluzbyStaveb& SluzbyStaveb() {
    static tSluzbyStaveb s;
    return s;
}

tObnovaKryti::tObnovaKryti(tUniCanvas& aCanvas, float aFaktor, bool aPouzit)
    : fCanvas(aCanvas), fPuvodni(0), fPouzito(aPouzit) {
    if (fPouzito) fPuvodni = fCanvas.OpacityMultiply(aFaktor);
}

tObnovaKryti::~tObnovaKryti() {
    if (fPouzito) fCanvas.SetOpacity(fPuvodni);
}

bool SmiSrafovat(const tSrafovaniVPudoryseObj& aSrafovani, const tPlatno& Kde, bool aVybrany) {
    return aSrafovani.Typ != tSrafovaniVPudoryseObj::kZadne && Kde.PovoleneSrafovani >= 0 &&
           (!aVybrany || SluzbyStaveb().SrafyVybranychPrvkuZobrazit);
}

void VyplnSrafovanim(tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const std::vector<tVectorD2>& aBody,
                     tObjektQv* aVlastnik, bool aVybrany) {
    tUniCanvas* cv = Kde.UniCanvas;
    const auto vypln = SluzbyStaveb().VysrafujZadanouOblast;
    if (!cv || !vypln || aBody.size() < 3) return;
    const tObnovaKryti kryti(*cv, SluzbyStaveb().SrafyVybranychPrvkuKryti, aVybrany);
    vypln(aSrafovani, Kde, aBody.data(), int32_t(aBody.size()), aVlastnik);
}

void PridejBodObrysu(std::vector<tVectorD2>& aBuffer, double x, double y) {
    const tVectorD2 p{x, y};
    if (aBuffer.empty() || !(aBuffer.back() == p)) aBuffer.push_back(p);
}

void LineSegmentToOutline(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* b = static_cast<std::vector<tVectorD2>*>(Ctx);
    PridejBodObrysu(*b, x1, y1);
    PridejBodObrysu(*b, x2, y2);
}

void KresliLomenou(tUniCanvas& aCanvas, const tVectorD2* aBody, int32_t aPocet) {
    if (aPocet > 0) aCanvas.PolyLine(aBody, aPocet);
}

