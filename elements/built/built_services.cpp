#include "elements/built/built_services.h"

#include "canvas/uni_canvas.h"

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

