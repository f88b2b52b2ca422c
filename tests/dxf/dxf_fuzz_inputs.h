#pragma once
// What the DXF fuzz targets do with their bytes: read them as a DXF file
// (ASCII or binary) or as a drawing cache, then measure, draw, write and
// cache what was read. Shared by the fuzz targets and the replay test.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/stream.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_document.h"

/// A canvas that takes every call and draws nothing.
class tDxfFuzzCanvas : public tUniCanvas {
public:
    using tUniCanvas::tUniCanvas;
    void Line(double, double, double, double) override {}
    void Ellipse(double, double, double, double) override {}
    void Arc(double, double, double, double, double, double) override {}
    void PolyLine(const tVectorD2*, int32_t) override {}
    void Polygon(const tVectorD2*, int32_t) override {}
    void PolygonWithHoles(const std::vector<const tVectorD2*>&, const std::vector<int32_t>&) override {}
    void Point(double, double) override {}
    void Point5(double, double) override {}
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams&) override { return nullptr; }
    void DrawTextLayout(tUniCanvasTextLayout&, TColor, double) override {}
};

/// Everything the program does with a drawing once it is read.
inline void DxfFuzzUse(tDxf& d) {
    tDxfLimitsWithSum l;
    d.GetLimitsWithSum(l);
    tPlatno k;
    tDxfFuzzCanvas cv(&k);
    k.UniCanvas = &cv;
    k.fKX = 10;
    k.fKY = -10;
    k.LimX1 = k.LimY1 = -1000;
    k.LimX2 = k.LimY2 = 1000;
    bool prerusil = false;
    d.Zobraz(k, 0, 0, 0, nullptr, prerusil);
    d.SaveToBytes(tDxfVersion::Dxf2000);
    tMemoryStream m;
    tSingleDxfInternalWriter w(m, &d);
    d.InternalWrite(w);
    tMemoryStream z(m.Data());
    tDxf zpet;
    tSingleDxfInternalReader r(z, &zpet);
    zpet.InternalRead(r);
}

/// Bytes as a DXF file.
inline void DxfFuzzGroupCodes(const uint8_t* data, size_t size) {
    tDxf d;
    try {
        d.LoadFromMemory(reinterpret_cast<const char*>(data), int64_t(size));
    } catch (const std::exception&) {
        // what was read before the error stays in the drawing
    }
    try {
        DxfFuzzUse(d);
    } catch (const std::exception&) {
    }
}

/// Bytes as a drawing cache.
inline void DxfFuzzCache(const uint8_t* data, size_t size) {
    tDxf d;
    try {
        tMemoryStream m(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        tSingleDxfInternalReader r(m, &d);
        d.InternalRead(r);
    } catch (const std::exception&) {
    }
    try {
        DxfFuzzUse(d);
    } catch (const std::exception&) {
    }
}
