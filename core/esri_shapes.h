#pragma once
// The shapes of an ESRI shapefile: point, polyline, polygon, polyline with
// heights and multipoint with heights, each with the attribute values an
// export gives it. A shape reads and writes the content of its record.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/esri_display.h"

class tPlatno;

/// A point of a two-dimensional shape.
struct tEsriBodXY {
    double x = 0, y = 0;
};
/// A vertex with height and measure.
struct tEsriBodXYZM {
    double x = 0, y = 0, z = 0, m = 0;
};

/// Reads little-endian values from a record's content; every read checks
/// the bytes left.
class tEsriCteni {
public:
    tEsriCteni(const char* aData, qsizetype aDelka) : fData(aData), fDelka(aDelka) {}
    qsizetype Zbyva() const { return fDelka - fPozice; }
    bool Int32(int32_t& v);
    bool Double(double& v);

private:
    const char* fData;
    qsizetype fDelka;
    qsizetype fPozice = 0;
};

/// Base of the shapes.
class tEsriObject {
public:
    explicit tEsriObject(int32_t aPoradiVSouboru) : fPoradiVSouboru(aPoradiVSouboru) {}
    virtual ~tEsriObject() = default;
    virtual int32_t ShapeType() const { return 0; }
    /// Reads the record's content; false when it is cut short or its counts
    /// do not fit the record.
    virtual bool Get(tEsriCteni&) { return true; }
    /// Appends the record's content.
    virtual void Put(QByteArray&) const {}
    /// The shape's X and Y ranges; false for a shape without any.
    virtual bool DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const { return false; }

    // ---- placement, lines and drawing ----

    /// A point symbol of the kind at (x, y) in plan units, half size h.
    virtual void ZobrazSymbolBodu(tPlatno& Kde, uint8_t aDruh, double x, double y, double h) const;
    /// Draws in the plan with p.Matrix; pen and colour are the caller's.
    virtual void Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const {}
    /// Draws in 3D with p.Matrix; the colour is the caller's.
    virtual void Zobraz_GL(tPlatno& Kde, const tEsriZobrazeni& p) const {}
    /// The squared distance of the plan point from the placed shape.
    virtual double HowFar(double ax, double ay, const tEsriMatice& m) const { return 1e20; }
    virtual int32_t DejPocetCar() const { return 0; }
    virtual int32_t DejPocetBodu(int32_t aCara) const { return 0; }
    /// The file point p of line k, (0, 0) outside.
    virtual tEsriBodXY DejBodCary(int32_t aCara, int32_t aPoradi) const { return {}; }
    virtual int32_t DejTypCary(int32_t aCara) const { return 0x7800; }
    virtual bool ProImportPoskytujeBody() const { return false; }
    virtual bool ProImportPoskytujeUsecky() const { return false; }
    /// Hands the height-bearing points, placed by m, to the collector.
    virtual void PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriMatice& m) const {}

    /// Sets an attribute for the export (a later value replaces an earlier one).
    void PridejPolozkuTabulkyProExport(const QString& aNazev, const QVariant& aHodnota);
    const QMap<QString, QVariant>* PolozkyTabulkyProExport() const { return fPolozkyTabulkyProExport.get(); }

    /// The 0-based ordinal of the record in the ".shp", skipped records counted.
    int32_t fPoradiVSouboru;

private:
    std::unique_ptr<QMap<QString, QVariant>> fPolozkyTabulkyProExport;
};

class tEsriPoint : public tEsriObject {
public:
    using tEsriObject::tEsriObject;
    int32_t ShapeType() const override { return 1; }
    bool Get(tEsriCteni& r) override;
    void Put(QByteArray& b) const override;
    bool DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const override;
    void Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const override;
    void Zobraz_GL(tPlatno& Kde, const tEsriZobrazeni& p) const override;
    double HowFar(double ax, double ay, const tEsriMatice& m) const override;
    int32_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int32_t aCara) const override { return aCara == 0 ? 1 : 0; }
    tEsriBodXY DejBodCary(int32_t aCara, int32_t aPoradi) const override;
    double CoordX = 0, CoordY = 0;
};

class tEsriPolygon : public tEsriObject {
public:
    using tEsriObject::tEsriObject;
    int32_t ShapeType() const override { return 5; }
    bool Get(tEsriCteni& r) override;
    void Put(QByteArray& b) const override;
    bool DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const override;
    void Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const override;
    void Zobraz_GL(tPlatno& Kde, const tEsriZobrazeni& p) const override;
    double HowFar(double ax, double ay, const tEsriMatice& m) const override;
    int32_t DejPocetCar() const override;
    int32_t DejPocetBodu(int32_t aCara) const override;
    tEsriBodXY DejBodCary(int32_t aCara, int32_t aPoradi) const override;
    int32_t DejTypCary(int32_t) const override { return 0x7008; }
    /// Appends one part; fewer than 2 points add nothing.
    void PridejBody(const std::vector<tEsriBodXY>& aBody);
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    int32_t NumParts = 0, NumPoints = 0;
    std::vector<int32_t> PartsStart;
    std::vector<tEsriBodXY> Points;
};

class tEsriPolyline : public tEsriPolygon {
public:
    using tEsriPolygon::tEsriPolygon;
    int32_t ShapeType() const override { return 3; }
};

class tEsriPolylineZ : public tEsriObject {
public:
    using tEsriObject::tEsriObject;
    int32_t ShapeType() const override { return 13; }
    bool Get(tEsriCteni& r) override;
    void Put(QByteArray& b) const override;
    bool DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const override;
    void Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const override;
    double HowFar(double ax, double ay, const tEsriMatice& m) const override;
    int32_t DejPocetCar() const override;
    int32_t DejPocetBodu(int32_t aCara) const override;
    tEsriBodXY DejBodCary(int32_t aCara, int32_t aPoradi) const override;
    int32_t DejTypCary(int32_t) const override { return 0x7008; }
    bool ProImportPoskytujeBody() const override { return true; }
    bool ProImportPoskytujeUsecky() const override { return true; }
    /// Every vertex with its height, each part as one line.
    void PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriMatice& m) const override;
    void PridejBody(const std::vector<tEsriBodXYZM>& aBody);
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0, ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
    int32_t NumParts = 0, NumPoints = 0;
    std::vector<int32_t> PartsStart;
    std::vector<tEsriBodXYZM> Points;
};

class tEsriMultiPointZ : public tEsriObject {
public:
    using tEsriObject::tEsriObject;
    int32_t ShapeType() const override { return 18; }
    bool Get(tEsriCteni& r) override;
    void Put(QByteArray& b) const override;
    bool DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const override;
    void Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const override;
    double HowFar(double ax, double ay, const tEsriMatice& m) const override;
    int32_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int32_t aCara) const override { return aCara == 0 ? NumPoints : 0; }
    tEsriBodXY DejBodCary(int32_t aCara, int32_t aPoradi) const override;
    bool ProImportPoskytujeBody() const override { return true; }
    /// Every vertex with its height (surveyed points without lines).
    void PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriMatice& m) const override;
    /// Appends the vertices (at least one).
    void PridejBody(const std::vector<tEsriBodXYZM>& aBody);
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0, ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
    int32_t NumPoints = 0;
    std::vector<tEsriBodXYZM> Points;
};

/// A new shape of a record type, or none for a type that is not read.
std::unique_ptr<tEsriObject> VytvorTvarEsri(int32_t aTyp, int32_t aPoradi);
