#pragma once
// How a shapefile lies in the plan: the placement transform of its file
// coordinates (the file coordinates of the plan origin and a clockwise
// rotation), the display parameters of one drawing, and the collectors that
// the shapes hand their height-bearing points to (the terrain import).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

/// A 4 x 4 transform in the row-vector convention: (x, y, z, 1) times the
/// matrix, the translation in the last row.
struct tEsriMatice {
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// T(dx, dy, dz).
    static tEsriMatice Posun(double dx, double dy, double dz);
    /// R(θ): first row (cos θ, sin θ), second (−sin θ, cos θ).
    static tEsriMatice Otoceni(double aTheta);
    tEsriMatice operator*(const tEsriMatice& b) const;

    void Transformuj(double x, double y, double& ax, double& ay) const {
        ax = x * m[0][0] + y * m[1][0] + m[3][0];
        ay = x * m[0][1] + y * m[1][1] + m[3][1];
    }
    void Transformuj(double x, double y, double z, double& ax, double& ay, double& az) const {
        ax = x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0];
        ay = x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1];
        az = x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2];
    }
};

/// The placement of file coordinates: T(−PosunX, −PosunY, −PosunZ), then,
/// for a rotation other than 0, R(Rotace · −π/180).
tEsriMatice EsriUmisteni(double aPosunX, double aPosunY, double aPosunZ, double aRotace);

/// The display parameters of one drawing or query.
struct tEsriZobrazeni {
    double PosunX = 0, PosunY = 0, PosunZ = 0;  ///< file coordinates of the plan origin, metres
    double Rotace = 0;                          ///< degrees, positive clockwise
    uint8_t SymbolBodu = 2;                     ///< point symbol kind 0..5
    int32_t SymbolBodu2DVelikostPx = 7;         ///< in screen pixels
    double SymbolBodu3DVelikostM = 1.0;         ///< in metres
    tEsriMatice Matrix;                         ///< set from the container's placement before use
};

/// One provided point.
struct tEsriPoskytnutyBod {
    double X = 0, Y = 0, Z = 0;
    void Clear() { X = Y = Z = 0; }
};

/// Takes the points a shapefile provides, after the placement.
class tEsriPoskytnuteBodyZaklad {
public:
    virtual ~tEsriPoskytnuteBodyZaklad() = default;
    /// The kept point i, none for a collector that keeps none.
    virtual const tEsriPoskytnutyBod* Item(int32_t) const { return nullptr; }
    virtual void Clear() = 0;
    virtual uint32_t Count() const = 0;
    /// Takes over the point (the caller's pointer is left empty).
    virtual void PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) = 0;
    /// A line of joined points starts: the points that follow, up to its
    /// end, are the vertices of one line in order.
    virtual void ZacniCaru() {}
    virtual void UkonciCaru() {}
    void PridejBodXYZ(double aX, double aY, double aZ);
};

/// Keeps only the counts and the ranges of the points.
class tEsriPoskytnuteBodyJenInfo final : public tEsriPoskytnuteBodyZaklad {
public:
    void Clear() override;
    uint32_t Count() const override { return fPocetBodu; }
    void PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) override;
    uint32_t GetPocetBoduSVyskou() const { return fPocetBodu - fPocetBoduBezVysky; }

    uint32_t fPocetBodu = 0, fPocetBoduBezVysky = 0;
    double MinX = 0, MinY = 0, MinZ = 0, MaxX = 0, MaxY = 0, MaxZ = 0;
};

/// Keeps every point, and the lines as runs of point indices.
class tEsriPoskytnuteBody final : public tEsriPoskytnuteBodyZaklad {
public:
    const tEsriPoskytnutyBod* Item(int32_t i) const override { return &fBody[size_t(i)]; }
    void Clear() override;
    uint32_t Count() const override { return uint32_t(fBody.size()); }
    void PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) override;
    void ZacniCaru() override;
    void UkonciCaru() override { fCaraOtevrena = false; }

    std::vector<tEsriPoskytnutyBod> fBody;
    /// Each line as the range [first, end) of its points; other points belong to no line.
    std::vector<std::pair<uint32_t, uint32_t>> fCary;

private:
    bool fCaraOtevrena = false;
};
