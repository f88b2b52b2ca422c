#pragma once
// The base of every element placed in the plan or on a print layout: plants,
// structures, paths, texts, dimensions, views, pictures, frames. It adds a
// position, an angle, the element's own line style, two heights and a
// coverage, and the defaults for storing, copying, moving, rotating,
// aligning and drawing the vertex markers of such an element.
#include "document/element_root.h"

class tPrvekPudorysu : public tObjektQv {
public:
    /// Line style by category, coverage 1.
    explicit tPrvekPudorysu(tProjektZaklad* pr = nullptr);
    /// Made to read its record into (tObjektQv(tKeCteni)), with the same defaults.
    explicit tPrvekPudorysu(tKeCteni k);

    double GetX() const override { return X; }
    double GetY() const override { return Y; }
    double GetU() const override { return Uhel; }
    void SetX(double aHodnota) override { X = aHodnota; }
    void SetY(double aHodnota) override { Y = aHodnota; }
    /// Stores the angle unless it is fixed (Param bit 4); no normalisation.
    void SetU(double aUhel) override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// Only in the plan and in print layouts.
    bool JeVlozeniPovoleno(tTypOkna aTypOkna) const override;
    void Assign(const tObjektQv* source) override;
    /// Draws the vertex markers (Param bit 1) with anti-aliasing off.
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void DejCaru(tCaraBgra& aCaraBgra) const override { aCaraBgra = CaraBgra; }
    void Move(double KamX, double KamY) override {
        X = KamX;
        Y = KamY;
    }
    /// Turns the position about the centre and, unless fixed, the angle (kept in 0..2pi).
    void XXRotate(double RotSx, double RotSy, double RotUhel, bool Absolutne) override;
    /// Aligns the element's envelope inside a target rectangle of a print layout.
    void ZarovnejPrvekVRozvrzeni(bool aZarovnatVlevo, bool aZarovnatVodorovneNaStred, bool aZarovnatVpravo,
                                 bool aZarovnatNahoru, bool aZarovnatSvisleNaStred, bool aZarovnatDolu,
                                 double aOkrajVodorovne, double aOkrajSvisle, double CilX1, double CilY1,
                                 double CilX2, double CilY2) override;
    /// The plan element part of the oldest project format.
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    /// Draws the closed outline of a line (the last vertex, then all) without curves.
    void NakresliStdCaru(tPlatno& Kde, int16_t cara, double ax, double ay, double au);

    // (the coverage first: it fills the four bytes after the root's id)
    float Kryti = 1.0f;         ///< coverage (opacity) 0-1
    double X = 0, Y = 0;
    double Uhel = 0;            ///< radians, counter-clockwise, normally in [0, 2pi)
    tCaraBgra CaraBgra;
    double Base = 0;            ///< relative height for 3D placement
    double NadTerenem = 0;      ///< height above the terrain; 0 puts it on the terrain

private:
    /// The line style by category (of a new element).
    void NastavCaruKategorie();
};
