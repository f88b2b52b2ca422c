#pragma once
// A row planting: plants of one kind along a line of the plan - an avenue
// of trees (one symbol per plant), a free-growing or a clipped hedge (a
// band of the plant's width with a leafy or needled outline) or climbers
// along a fence (a narrow band patterned on one side) - with its plant
// count, the marks of single plants and its number label.
#include "elements/plants/planting_polyline_base.h"

inline constexpr uint16_t kKodRadovaVysadba = 19;

class tRadovaVysadba : public tVysadbaLomenice {
public:
    explicit tRadovaVysadba(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// The axis and what reaches off it (the band, its pattern and end
    /// caps, the built-in symbols), the label bounded; none for an avenue
    /// of library symbols, whose reach only their drawing tells.
    bool HrubyBBox2D(tBoundingBox& aRamec) override;
    /// Its plants in 3D (planting_3d.cpp).
    void Zobraz_GL(tPlatno& Kde) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) override;
    /// A point per plant position along the row, each with the plant's attributes.
    void ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) override;

    /// The plant positions along the axis drawn at (x, y, angle): the first
    /// vertex, then one spacing (a chord across corners) after another.
    /// Walked once and kept while the axis, the spacing and the place stay.
    void PoziceRostlin(tPlatno* Kde, double x, double y, double angle, bool fine,
                       const std::function<void(double, double)>& rostlina) const;
    /// How many times the positions and the band were walked (tests).
    int PocetPruchoduPozic() const { return fPozice ? fPozice->PocetVypoctu() : 0; }
    int PocetPruchoduPasu() const { return fPas ? fPas->PocetVypoctu() : 0; }
    /// The count of a row of the length: length / spacing + 1; 1 for a bad spacing.
    static int32_t PocetProDelku(double aDelka, int16_t aSpon);

    /// The most plants a row lays out (a centimetre's spacing over 200 m,
    /// a metre's over 20 km); a row of more shows none.
    static constexpr double kNejviceRostlinVRade = 2e4;
    /// The most pattern pieces of 0.5 m a band's side is drawn with (10 km).
    static constexpr double kNejviceKusuVzoru = 2e4;
    /// Spacing (cm) and kind (an avenue) of a new row.
    static constexpr int16_t kVychoziSpon = 100;
    static constexpr uint8_t kVychoziTyp = 1;
    int16_t Spon = kVychoziSpon;
    uint8_t Typ = kVychoziTyp;
    int16_t OmezSirka = 0;
    bool JednoduchyObrys = false;
    tKresleniRostlin Kreslit = tKresleniRostlin::kr_DleNastaveni;

protected:
    tVrchol PocatekKoty() const override;

private:
    /// The band width w of the plant at its age: the crown width, a clipped
    /// hedge's at most its limit (the climbers' band of 0.08 m aside).
    double SirkaPasu(const tDrevina& d) const;
    void KresliPas(tPlatno& Kde, double ax, double ay, double uhel, double w, bool nlq, const tDrevina& d);
    /// The band's outline as KresliPas lays it into the buffer.
    void ObrysPasu(tPlatno& Kde, double ax, double ay, double uhel, double w, bool nlq, bool jednoduse,
                   const tDrevina& d, std::vector<tVectorD2>& buf) const;

    /// The positions and the band outline of the last drawings.
    mutable std::unique_ptr<tPametBoduCary> fPozice, fPas;
};
