#include "elements/built/built_services.h"

#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "elements/plants/ground_3d.h"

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

void ObrysDoBufferu3D(const std::vector<tVectorD2>& aObrys, tmglDynAxyz_D& aBuffer) {
    for (const tVectorD2& b : aObrys) aBuffer.LineToXZ(b.X, b.Y);
}

bool KresliSePovrch3D(const tPlatno& Kde, double aVyska) {
    if (aVyska <= 0) return Kde.Co.Contains(tZobrazitCast::zcPovrch);
    return Kde.Co.Contains(tZobrazitCast::zc3D) || Kde.Co.Contains(tZobrazitCast::zcStin);
}

namespace {
class tTexturyVypnout {
public:
    tTexturyVypnout() = default;
    ~tTexturyVypnout() { EnableTexturing(false); }
    tTexturyVypnout(const tTexturyVypnout&) = delete;
    tTexturyVypnout& operator=(const tTexturyVypnout&) = delete;
};
}  // namespace

void KresliPlochuZeme3D(tPlatno& Kde, const tMaterial* aMaterial, tmglDynAxyz_D& aBuffer, double aVyska, double dx,
                        double dy) {
    tTexturyVypnout konec;
    if (aMaterial && !Kde.Dratene3D_obrysy) {
        aMaterial->mglPriprav(Kde);
        TexGenGround(dx, dy, 1, 0);
    }
    if (aBuffer.PocetBodu() < 3) return;
    if (aVyska > 0 || Kde.AktTeren) {
        DrawGroundAreaGL(Kde, aBuffer, std::max(aVyska, 0.0));
        return;
    }
    DrawTessPolygon(Kde, aBuffer, TVector3f{0, 1, 0}, nullptr, 0, false, nullptr, nullptr, nullptr);
}
