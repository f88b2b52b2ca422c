#pragma once
// The drawing elements of a vector symbol: circles, polylines and smooth
// curves in symbol units (the unit circle is the plant's crown), each with
// its own optional line and hatching colour. Besides drawing they answer
// the symbol editor: hit distances, adding and dragging points, merging a
// vertex dropped onto its neighbour, and snapping.
//
// Point numbers count from 1; 0 means no point, and -1 as the point to
// leave out of snapping leaves out none.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"
#include "core/matrix_d3.h"

class tStream;
class tPlatno;
class tSrafovaniVPudoryseObj;

/// The kind of an element, one byte in files. ElemOblouk has no class and no record.
enum class tTypElementu : uint8_t { ElemNic = 0, ElemKruznice = 1, ElemCara = 2, ElemKrivka = 3, ElemOblouk = 4 };

/// The far point of an element without snap points: it never wins.
inline constexpr double kDalekyBod = 1e20;

/// Base of the elements.
class tElementObecny {
public:
    virtual ~tElementObecny() = default;
    tElementObecny(const tElementObecny&) = delete;
    tElementObecny& operator=(const tElementObecny&) = delete;

    tTypElementu TypElementu() const { return fTypElementu; }

    TAlphaColor CaraBarva = 0;       ///< own line colour, 0 = the colour the plant drawing gives
    uint8_t Srafovat = 0;            ///< 1: the area is hatched with the plant's hatching
    TAlphaColor SrafovaniBarva = 0;  ///< own hatching colour, 0 = the hatching's

    /// The record: kind, hatching flag and colour, line colour, then the data.
    virtual void Put(tStream& s) const;
    /// Reads the record of a file of version code Verze (older files lack
    /// the hatching fields up to 6178 and the line colour before 6253).
    virtual void Get(tStream& s, uint16_t Verze);
    /// The name shown in the editor's lists.
    virtual QString DejNazevElementu() const = 0;
    /// Draws the element through the matrix from symbol to plan units; with
    /// AktBod 0 or more (editing) also its handles.
    virtual void Zobraz(tPlatno& Kde, const tMatrixD3& Matice, bool NLQ, tSrafovaniVPudoryseObj* Srafovani,
                        int32_t AktBod) = 0;
    /// A handle at a plan point: for typ 0 a circle of the target's marker size.
    virtual void ZobrazBod(tPlatno& Kde, double xx, double yy, uint8_t typ);
    /// Starts a new element at the point; bod is the point dragged next.
    virtual void InitData(double xx, double yy, int32_t& bod) = 0;
    /// A click within squared distance lim picks a point (bod), else see the kinds.
    virtual void Kliknul(double xx, double yy, double lim, int32_t& bod) = 0;
    /// Drags point bod to (xx, yy).
    virtual void Tahne(double xx, double yy, int32_t& bod) = 0;
    /// The drag of point Bod has ended; Lim is the squared merge distance.
    virtual void DokoncilTazeni(int32_t Bod, double Lim) = 0;
    /// Squared distance of the point from the element (only from its points
    /// when JenOdBodu); Bod is the nearest point.
    virtual double DejVzdalenostSqr(double xx, double yy, bool JenOdBodu, int32_t& Bod) const = 0;
    virtual bool JeDegenerovany() const = 0;
    /// Replaces the point by the element's nearest snap point, leaving out
    /// point aVynechatBod; the base gives the far point.
    virtual void PrichytBod(double& BodX, double& BodY, int32_t aVynechatBod) const;
    virtual bool JeUzavreny() const { return false; }

protected:
    explicit tElementObecny(tTypElementu aTyp) : fTypElementu(aTyp) {}
    /// Draws the handles of the symbol points through the matrix.
    void ZobrazBody(tPlatno& Kde, const tMatrixD3& Matice, const std::vector<tVectorD2>& aBody);

private:
    tTypElementu fTypElementu;
};

/// A circle: point 1 the centre, point 2 on the circumference.
class tElementKruznice final : public tElementObecny {
public:
    struct tDataKruznice {
        double xx = 0, yy = 0, r = 0.1;
    };
    tElementKruznice() : tElementObecny(tTypElementu::ElemKruznice) {}
    tDataKruznice Data;

    void Put(tStream& s) const override;
    void Get(tStream& s, uint16_t Verze) override;
    QString DejNazevElementu() const override;
    void Zobraz(tPlatno& Kde, const tMatrixD3& Matice, bool NLQ, tSrafovaniVPudoryseObj* Srafovani,
                int32_t AktBod) override;
    void InitData(double xx, double yy, int32_t& bod) override;
    void Kliknul(double xx, double yy, double lim, int32_t& bod) override;
    void Tahne(double xx, double yy, int32_t& bod) override;
    void DokoncilTazeni(int32_t, double) override {}
    double DejVzdalenostSqr(double xx, double yy, bool JenOdBodu, int32_t& Bod) const override;
    bool JeDegenerovany() const override;
    void PrichytBod(double& BodX, double& BodY, int32_t aVynechatBod) const override;
    bool JeUzavreny() const override { return true; }
};

/// A chain of vertices: point k is vertex k. Base of the polyline and the curve.
class tElementCara0 : public tElementObecny {
public:
    std::vector<tVectorD2> Body;

    int32_t PocetBodu() const { return int32_t(Body.size()); }

    void Put(tStream& s) const override;
    void Get(tStream& s, uint16_t Verze) override;
    void InitData(double xx, double yy, int32_t& bod) override;
    /// Away from every vertex a click adds a vertex at the nearer end of the chain.
    void Kliknul(double xx, double yy, double lim, int32_t& bod) override;
    void Tahne(double xx, double yy, int32_t& bod) override;
    /// A vertex dropped nearer than the limit to a neighbour merges with it.
    void DokoncilTazeni(int32_t Bod, double Lim) override;
    double DejVzdalenostSqr(double xx, double yy, bool JenOdBodu, int32_t& Bod) const override;
    bool JeDegenerovany() const override;
    /// At least 3 vertices, the first and the last within 1e-4.
    bool JeUzavreny() const override;

    /// Removes vertex Poradi (1-based); other values do nothing.
    void OdstranBod(int32_t Poradi);
    /// Appends vertices at (0, 0).
    void PridejBody(int32_t PocetNovych);
    /// Inserts vertices at (0, 0) before the 0-based position PredBod (0..PocetBodu).
    void VlozBody(int32_t PredBod, int32_t PocetNovych);
    void PripravPrazdneBody() { Body.clear(); }

protected:
    using tElementObecny::tElementObecny;
    /// The vertices through the matrix.
    std::vector<tVectorD2> TransformovaneBody(const tMatrixD3& Matice) const;
};

/// A polyline through its vertices ("Čára").
class tElementCara final : public tElementCara0 {
public:
    tElementCara() : tElementCara0(tTypElementu::ElemCara) {}
    QString DejNazevElementu() const override;
    void Zobraz(tPlatno& Kde, const tMatrixD3& Matice, bool NLQ, tSrafovaniVPudoryseObj* Srafovani,
                int32_t AktBod) override;
    /// The nearest point of a segment, or a vertex unless the segment point
    /// is more than three times nearer.
    void PrichytBod(double& BodX, double& BodY, int32_t aVynechatBod) const override;
};

/// A smooth curve through the midpoints of its control polygon ("Křivka").
class tElementKrivka final : public tElementCara0 {
public:
    tElementKrivka() : tElementCara0(tTypElementu::ElemKrivka) {}
    QString DejNazevElementu() const override;
    void Zobraz(tPlatno& Kde, const tMatrixD3& Matice, bool NLQ, tSrafovaniVPudoryseObj* Srafovani,
                int32_t AktBod) override;
    /// The nearer of the first and the last vertex.
    void PrichytBod(double& BodX, double& BodY, int32_t aVynechatBod) const override;
    /// The flattened curve in plan units; empty below 2 vertices.
    std::vector<tVectorD2> Zplostit(const tPlatno& Kde, const tMatrixD3& Matice) const;
};

/// The ordered elements of a vector symbol, owned; later ones are drawn over earlier ones.
class tElementy : public std::vector<std::unique_ptr<tElementObecny>> {
public:
    /// Int32 count, then per element its kind byte and record.
    void Put(tStream& s) const;
    /// Empties the list, then reads a list of a file of version code Verze.
    void Get(tStream& s, uint16_t Verze);
    /// A copy of another list through the stored record (nullptr: empty).
    void Assign(const tElementy* aZdroj);
    /// Snaps the point to the nearest snap point of any element, leaving out
    /// point KromeBoduElementu of element KromeElementu; false (point
    /// unchanged) without a candidate.
    bool PrichytBod(double& BodX, double& BodY, const tElementObecny* KromeElementu,
                    int32_t KromeBoduElementu) const;
};

/// A new element of a stored kind; nullptr for kinds without a class.
std::unique_ptr<tElementObecny> VytvorElement(tTypElementu aTyp);
