/*
 * Reads and writes the binary records of shapefile shapes and keeps counts and ranges in step as
 * points are added. VytvorTvarEsri makes an empty object for a type number, Get fills it through a
 * tEsriCteni cursor, and Put appends the fields in the same order to a byte array. Get stops with
 * false at the first value that is missing or out of range and may leave the object half filled,
 * so use the object only after true. Put writes the stored counts and ranges as they are, which is
 * why the PridejBody methods renew them.
 */
#include "core/esri_shapes.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
void PisInt32(QByteArray& b, int32_t v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void PisDouble(QByteArray& b, double v) {
    char c[8];
    qToLittleEndian(v, c);
    b.append(c, 8);
}

/// Reads a box of four doubles.
bool CtiRamecek(tEsriCteni& r, double& x0, double& y0, double& x1, double& y1) {
    return r.Double(x0) && r.Double(y0) && r.Double(x1) && r.Double(y1);
}

/// A count read from a record, checked against the bytes it needs: a record
/// cannot make us allocate more than the file holds.
bool CtiPocet(tEsriCteni& r, int32_t& aPocet, qsizetype aBajtuNaKus, qsizetype aRezerva = 0) {
    // aRezerva holds back bytes that other fields after the count need. With 20 bytes left, 4 per
    // piece and 4 reserved, at most (20 - 4) / 4 = 4 pieces pass.
    if (!r.Int32(aPocet) || aPocet < 0) return false;
    return qsizetype(aPocet) <= (r.Zbyva() - aRezerva) / aBajtuNaKus;
}

/// The part starts of a record. A part that starts before the end of the
/// parts before it begins where they end (the first part begins at 0,
/// whatever its start says): each point belongs to one part at most. Part
/// starts that go back would let a few bytes of starts repeat a shape's
/// points in every part, and 250,000 parts going back and forth over 60,000
/// points (2 MB) took 54 s to hit-test once.
bool CtiCasti(tEsriCteni& r, int32_t aCasti, int32_t aBodu, std::vector<int32_t>& aZacatky) {
    // The count must have passed CtiPocet first, since it sets the size of this allocation.
    aZacatky.resize(aCasti);
    int32_t konecPredchozich = 0;
    for (size_t k = 0; k < aZacatky.size(); ++k) {
        int32_t& z = aZacatky[k];
        // A start equal to the number of points is allowed and stands for a part without points.
        if (!r.Int32(z) || z < 0 || z > aBodu) return false;
        // The first start stays as read and does not raise the running maximum. Starts 5, 3, 8, 6
        // therefore become 5, 3, 8, 8.
        if (k == 0) continue;
        z = std::max(z, konecPredchozich);
        konecPredchozich = z;
    }
    return true;
}

/// The Z (and, when the record holds them, the M) values of a Z shape.
bool CtiZM(tEsriCteni& r, std::vector<tEsriBodXYZM>& aBody, double& zMin, double& zMax, double& mMin, double& mMax) {
    if (!r.Double(zMin) || !r.Double(zMax)) return false;
    for (auto& b : aBody)
        if (!r.Double(b.z)) return false;
    mMin = mMax = 0;
    // The measures take 16 bytes for their range and 8 for each point, so 3 points need 40. A
    // shorter rest is not an error: the shape is accepted with the M range at 0.
    if (r.Zbyva() < 16 + qsizetype(aBody.size()) * 8) return true;  // no measures
    if (!r.Double(mMin) || !r.Double(mMax)) return false;
    for (auto& b : aBody)
        if (!r.Double(b.m)) return false;
    return true;
}

/// The points of a Z shape as CtiZM reads them back: x and y of each, then
/// the Z range and values, then the M range and values.
void PisBodyXYZM(QByteArray& b, const std::vector<tEsriBodXYZM>& aBody, double zMin, double zMax, double mMin,
                 double mMax) {
    // The order matters: all x, y pairs come first, then the whole Z block, then the whole M
    // block, not four values per point.
    for (const auto& p : aBody) {
        PisDouble(b, p.x);
        PisDouble(b, p.y);
    }
    PisDouble(b, zMin);
    PisDouble(b, zMax);
    for (const auto& p : aBody) PisDouble(b, p.z);
    PisDouble(b, mMin);
    PisDouble(b, mMax);
    for (const auto& p : aBody) PisDouble(b, p.m);
}

template <class B>
void Rozsah(const std::vector<B>& aBody, double& x0, double& y0, double& x1, double& y1) {
    x0 = y0 = x1 = y1 = 0;
    if (aBody.empty()) return;
    // Starting from the first point keeps the origin out of the box; with 0 as the start, points
    // at 100 to 200 would give 0 to 200.
    x0 = x1 = aBody[0].x;
    y0 = y1 = aBody[0].y;
    for (const B& b : aBody) {
        x0 = std::min(x0, b.x), x1 = std::max(x1, b.x);
        y0 = std::min(y0, b.y), y1 = std::max(y1, b.y);
    }
}

void RozsahZM(const std::vector<tEsriBodXYZM>& aBody, double& z0, double& z1, double& m0, double& m1) {
    z0 = z1 = m0 = m1 = 0;
    if (aBody.empty()) return;
    z0 = z1 = aBody[0].z;
    m0 = m1 = aBody[0].m;
    for (const auto& b : aBody) {
        z0 = std::min(z0, b.z), z1 = std::max(z1, b.z);
        m0 = std::min(m0, b.m), m1 = std::max(m1, b.m);
    }
}
}  // namespace

bool tEsriCteni::Int32(int32_t& v) {
    // A failed read leaves both the value and the position unchanged.
    if (Zbyva() < 4) return false;
    v = qFromLittleEndian<int32_t>(fData + fPozice);
    fPozice += 4;
    return true;
}

bool tEsriCteni::Double(double& v) {
    if (Zbyva() < 8) return false;
    v = qFromLittleEndian<double>(fData + fPozice);
    fPozice += 8;
    return true;
}

void tEsriObject::PridejPolozkuTabulkyProExport(const QString& aNazev, const QVariant& aHodnota) {
    // The map is created with the first item. A name added again replaces its earlier value.
    if (!fPolozkyTabulkyProExport) fPolozkyTabulkyProExport = std::make_unique<QMap<QString, QVariant>>();
    fPolozkyTabulkyProExport->insert(aNazev, aHodnota);
}

bool tEsriPoint::Get(tEsriCteni& r) {
    // The type is read only to step over it; it is not compared with ShapeType().
    int32_t typ;
    return r.Int32(typ) && r.Double(CoordX) && r.Double(CoordY);
}

void tEsriPoint::Put(QByteArray& b) const {
    PisInt32(b, ShapeType());
    PisDouble(b, CoordX);
    PisDouble(b, CoordY);
}

bool tEsriPoint::DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const {
    aMinX = aMaxX = CoordX;
    aMinY = aMaxY = CoordY;
    return true;
}

bool tEsriPolygon::Get(tEsriCteni& r) {
    int32_t typ;
    if (!r.Int32(typ) || !CtiRamecek(r, XMin, YMin, XMax, YMax)) return false;
    // The 4 reserved bytes are those of NumPoints, which follows the part count.
    if (!CtiPocet(r, NumParts, 4, 4) || !r.Int32(NumPoints) || NumPoints < 0) return false;
    // The part starts come before the points, so their bytes are taken off first: with 2 parts and
    // 40 bytes left, (40 - 8) / 16 allows 2 points.
    if (qsizetype(NumPoints) > (r.Zbyva() - 4 * qsizetype(NumParts)) / 16) return false;
    if (!CtiCasti(r, NumParts, NumPoints, PartsStart)) return false;
    Points.resize(NumPoints);
    for (auto& b : Points)
        if (!r.Double(b.x) || !r.Double(b.y)) return false;
    return true;
}

void tEsriPolygon::Put(QByteArray& b) const {
    // The 44 bytes are the type (4), the box (32) and the two counts (8).
    b.reserve(b.size() + 44 + 4 * PartsStart.size() + 16 * Points.size());
    PisInt32(b, ShapeType());
    for (double v : {XMin, YMin, XMax, YMax}) PisDouble(b, v);
    PisInt32(b, NumParts);
    PisInt32(b, NumPoints);
    for (int32_t z : PartsStart) PisInt32(b, z);
    for (const auto& p : Points) {
        PisDouble(b, p.x);
        PisDouble(b, p.y);
    }
}

bool tEsriPolygon::DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const {
    // Gives the stored box, which after Get is the one from the record, not one computed from the
    // points.
    aMinX = XMin, aMaxX = XMax, aMinY = YMin, aMaxY = YMax;
    return true;
}

void tEsriPolygon::PridejBody(const std::vector<tEsriBodXY>& aBody) {
    if (aBody.size() < 2) return;
    // NumPoints still holds the old count here, which is the index of the first new point. Adding
    // 3 points to 5 stores the start 5 and then sets NumPoints to 8, so this line must precede the
    // update.
    PartsStart.push_back(NumPoints);
    Points.insert(Points.end(), aBody.begin(), aBody.end());
    NumParts = int32_t(PartsStart.size());
    NumPoints = int32_t(Points.size());
    // Runs over all points, so the box covers the earlier parts too and replaces one read from a
    // record.
    Rozsah(Points, XMin, YMin, XMax, YMax);
}

bool tEsriPolylineZ::Get(tEsriCteni& r) {
    int32_t typ;
    if (!r.Int32(typ) || !CtiRamecek(r, XMin, YMin, XMax, YMax)) return false;
    if (!CtiPocet(r, NumParts, 4, 4) || !r.Int32(NumPoints) || NumPoints < 0) return false;
    // Each point needs 16 bytes for x and y and 8 for z, and the Z range another 16. Measures are
    // left out of the check because CtiZM treats them as optional.
    if (qsizetype(NumPoints) > (r.Zbyva() - 4 * qsizetype(NumParts) - 16) / 24) return false;
    if (!CtiCasti(r, NumParts, NumPoints, PartsStart)) return false;
    Points.assign(NumPoints, {});
    for (auto& b : Points)
        if (!r.Double(b.x) || !r.Double(b.y)) return false;
    return CtiZM(r, Points, ZMin, ZMax, MMin, MMax);
}

void tEsriPolylineZ::Put(QByteArray& b) const {
    PisInt32(b, ShapeType());
    for (double v : {XMin, YMin, XMax, YMax}) PisDouble(b, v);
    PisInt32(b, NumParts);
    PisInt32(b, NumPoints);
    for (int32_t z : PartsStart) PisInt32(b, z);
    // The M block is written even when the record read had none, so such a shape grows when it is
    // written back.
    PisBodyXYZM(b, Points, ZMin, ZMax, MMin, MMax);
}

bool tEsriPolylineZ::DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const {
    aMinX = XMin, aMaxX = XMax, aMinY = YMin, aMaxY = YMax;
    return true;
}

void tEsriPolylineZ::PridejBody(const std::vector<tEsriBodXYZM>& aBody) {
    if (aBody.size() < 2) return;
    PartsStart.push_back(NumPoints);
    Points.insert(Points.end(), aBody.begin(), aBody.end());
    NumParts = int32_t(PartsStart.size());
    NumPoints = int32_t(Points.size());
    Rozsah(Points, XMin, YMin, XMax, YMax);
    RozsahZM(Points, ZMin, ZMax, MMin, MMax);
}

bool tEsriMultiPointZ::Get(tEsriCteni& r) {
    int32_t typ;
    if (!r.Int32(typ) || !CtiRamecek(r, XMin, YMin, XMax, YMax)) return false;
    // There are no parts here, so only the Z range is taken off before dividing by the 24 bytes of
    // a point.
    if (!r.Int32(NumPoints) || NumPoints < 0 || qsizetype(NumPoints) > (r.Zbyva() - 16) / 24) return false;
    Points.assign(NumPoints, {});
    for (auto& b : Points)
        if (!r.Double(b.x) || !r.Double(b.y)) return false;
    return CtiZM(r, Points, ZMin, ZMax, MMin, MMax);
}

void tEsriMultiPointZ::Put(QByteArray& b) const {
    PisInt32(b, ShapeType());
    for (double v : {XMin, YMin, XMax, YMax}) PisDouble(b, v);
    PisInt32(b, NumPoints);
    PisBodyXYZM(b, Points, ZMin, ZMax, MMin, MMax);
}

bool tEsriMultiPointZ::DejExtremy(double& aMinX, double& aMaxX, double& aMinY, double& aMaxY) const {
    aMinX = XMin, aMaxX = XMax, aMinY = YMin, aMaxY = YMax;
    return true;
}

void tEsriMultiPointZ::PridejBody(const std::vector<tEsriBodXYZM>& aBody) {
    // One point is enough here, while the line shapes ignore fewer than two.
    if (aBody.empty()) return;
    Points.insert(Points.end(), aBody.begin(), aBody.end());
    NumPoints = int32_t(Points.size());
    Rozsah(Points, XMin, YMin, XMax, YMax);
    RozsahZM(Points, ZMin, ZMax, MMin, MMax);
}

// Type numbers without a class here give nullptr, so the caller has to test the result before
// calling Get.
std::unique_ptr<tEsriObject> VytvorTvarEsri(int32_t aTyp, int32_t aPoradi) {
    switch (aTyp) {
        case 1: return std::make_unique<tEsriPoint>(aPoradi);
        case 3: return std::make_unique<tEsriPolyline>(aPoradi);
        case 5: return std::make_unique<tEsriPolygon>(aPoradi);
        case 13: return std::make_unique<tEsriPolylineZ>(aPoradi);
        case 18: return std::make_unique<tEsriMultiPointZ>(aPoradi);
        default: return nullptr;
    }
}
