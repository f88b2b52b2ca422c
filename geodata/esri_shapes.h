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
    double CoordX = 0, CoordY = 0;
};

class tEsriPolygon : public tEsriObject {
public:
    using tEsriObject::tEsriObject;
    int32_t ShapeType() const override { return 5; }
    bool Get(tEsriCteni& r) override;
    void Put(QByteArray& b) const override;
    bool DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const override;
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
    /// Appends the vertices (at least one).
    void PridejBody(const std::vector<tEsriBodXYZM>& aBody);
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0, ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
    int32_t NumPoints = 0;
    std::vector<tEsriBodXYZM> Points;
};

/// A new shape of a record type, or none for a type that is not read.
std::unique_ptr<tEsriObject> VytvorTvarEsri(int32_t aTyp, int32_t aPoradi);
