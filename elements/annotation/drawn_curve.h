#pragma once
// The drawn curve: the free drafting tool, a polyline of straight and curved
// pieces, open or closed, with optional marks at its two ends, an optional
// area hatching and an optional line at a height in 3D views.
#include "document/area_hatching.h"
#include "document/polyline_element.h"
#include "elements/annotation/line_end_marks.h"

inline constexpr uint16_t kKodKresleniKrivka = 58;

class tKresleniKrivka : public tLomenice {
public:
    explicit tKresleniKrivka(tProjektZaklad* pr = nullptr);

    /// One open (or, with Uzavrit, closed) line from (-2, 0) to (2, 0).
    void VratitVychoziTvar() override;
    void Assign(const tObjektQv* source) override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    int Param() const override { return tParam::EditovatelneVrcholy | tParam::PridavatVrcholy; }
    /// After the dialog the closed bit of every line follows Uzavrit.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravBBox2D() override { PripravBBoxZCar2D(true); }
    bool BBox2DBezPripravy(tBoundingBox& aRamec) const override { return BBoxZCar2D(aRamec); }
    tSrafovaniVPudoryseObj* DejSrafovani() override { return &Srafovani; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    /// "Křivka (plocha)" for a hatched curve of more than 2 points, else "Křivka (hranice)".
    QString DejNazevProEsri() const override;
    /// A polygon (hatched, more than 2 points) or a line, with its length, area, colour and layer.
    void ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno& Kde) override;

    bool Uzavrit = false;
    tSipkaKoty ZnackaNaKonciCary1 = tSipkaKoty::skNic;
    tSipkaKoty ZnackaNaKonciCary2 = tSipkaKoty::skNic;
    double ZnackaNaKonciVelikost = 0.5;
    bool ZobrazitVe3D = false;
    TAlphaColor Barva3DBgra = 0xFF000000u;  ///< 0: not drawn in 3D
    tSrafovaniVPudoryseObj Srafovani;
};
