#pragma once
// The canvas back-end of the DXF export: instead of drawing, every canvas
// operation appends DXF entities to a drawing in memory (lines LINE, dots
// POINT, ellipses CIRCLE or ELLIPSE, arcs ELLIPSE, polylines POLYLINE,
// filled polygons a solid HATCH, triangles 3DFACE, texts one TEXT per line),
// each on the DXF layer of the canvas's current layer index. The output can
// be turned and shifted (a georeferenced position) and can pass through the
// drawing target's own transform (print layouts).
#include <memory>

#include "canvas/painter_canvas.h"
#include "canvas/uni_canvas.h"
#include "dxf/dxf_transforms.h"

class tDxf;
class tDxfEntity;

/// A text laid out for the DXF canvas: the lines come from the painter's text
/// engine, the text is written as TEXT entities.
class tUniCanvasTextLayout_DXF : public tUniCanvasTextLayout {
public:
    tUniCanvasTextLayout_DXF(tPlatno* aPlatno, const tUniTextLayoutParams& p);
    tUniCanvasTextMetrics Metrics() override { return fRozvrzeni.Metrics(); }
    const QTextLayout& TextLayout() const { return fRozvrzeni.TextLayout(); }
    /// The anchor the metrics were laid out at (the layout may have moved since).
    double MetrikyY1() const { return fRozvrzeni.MetrikyY1(); }

    QString Text, FontName;
    double FontHeight = 0;
    bool Bold = false, Italic = false, Underline = false;
    int AlignX = 0, AlignY = 0;
    double LineSpacing = 1;

private:
    tUniCanvasTextLayout_Painter fRozvrzeni;
};

class tDxfCanvas : public tUniCanvas {
public:
    /// The document is not owned; no adjustment is in force.
    tDxfCanvas(tDxf* aDxf, tPlatno* aPlatno);

    double PosunX() const { return fPosunX; }
    double PosunY() const { return fPosunY; }
    double PosunZ() const { return fPosunZ; }
    void SetPosunX(double v);
    void SetPosunY(double v);
    void SetPosunZ(double v);
    double OtoceniRad() const { return fOtoceniRad; }
    void SetOtoceniRad(double v);
    double OtoceniStupne() const { return fOtoceniRad * 57.29577951308232; }
    bool UpravyPlatno() const { return fUpravyPlatno; }
    void SetUpravyPlatno(bool v);
    bool Upravy() const { return fUpravy; }
    bool BarvaDleHladiny() const { return fBarvaDleHladiny; }
    void SetBarvaDleHladiny(bool v) { fBarvaDleHladiny = v; }

    /// The target's transform (when asked), then the own rotation and shift.
    void UpravSouradnice(double OldX, double OldY, double& NewX, double& NewY) const;
    void UpravSouradnice(double& x, double& y) const { UpravSouradnice(x, y, x, y); }

    /// 3D output of the terrain export; z as given.
    void Line3D(double x1, double y1, double z1, double x2, double y2, double z2);
    void Point3D(double x1, double y1, double z1);
    void Triangle3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                    double z3);

    void Line(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Arc(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
             double EndAngle) override;
    void PolyLine(const tVectorD2* Body, int32_t PocetBodu) override;
    void Polygon(const tVectorD2* Body, int32_t PocetBodu) override;
    void PolygonWithHoles(const std::vector<const tVectorD2*>&, const std::vector<int32_t>&) override {}
    void Point(double x1, double y1) override;
    void Point5(double x1, double y1) override { Point(x1, y1); }
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override;
    void DrawTextLayout(tUniCanvasTextLayout& aTextLayout, TColor Barva, double aXScale) override;

private:
    /// Layer, colours and opacity of a new entity; the caller appends it.
    void Hlavicka(tDxfEntity& e, TColor aBarva) const;
    void Pridej(std::unique_ptr<tDxfEntity> e);
    /// An ellipse or its arc in drawing coordinates: the centre, the axis
    /// drawn first, the other axis's length over the first's and the arc's
    /// parameters; a flat one (no width) goes as the line it covers.
    void PridejElipsu(const tDxfVector& aStred, tDxfVector aOsa, double aPomer, double aOd, double aDo,
                      TColor aBarva);
    void ObnovPriznaky();

    tDxf* fDxf;
    double fOtoceniRad = 0, fOtoceniSin = 0, fOtoceniCos = 1;
    double fPosunX = 0, fPosunY = 0, fPosunZ = 0;
    bool fUpravyPlatno = false, fUpravyVlastni = false, fUpravy = false;
    bool fBarvaDleHladiny = false;
};
