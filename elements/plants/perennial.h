#pragma once
// A perennial or flower clump of the plan: one perennial of the databank at
// a point, drawn as a circle (or a library symbol) of the clump's diameter
// with its number label across the centre, with its own leaf and flower
// colours, an evergreen flag and an optional fixed diameter. Also the short
// text of flowering months ("III.-V., VIII.") that plant lists use.
#include <QString>
#include <array>

#include "elements/plants/plant_point_base.h"

inline constexpr uint16_t kKodKvetina = 43;

/// Runs of consecutive flagged months as Roman numerals ("III.-V., VIII.").
QString MonthRangesText(const std::array<bool, 12>& months, const QString& rangeSeparator,
                        const QString& listSeparator);
/// The spring growth factor of a perennial in a month (1 outside spring).
double PerennialSpringGrowth(const tDrevina* d, int month, bool evergreen);

/// A perennial clump at the origin: a sphere of the leaf colour scaled by
/// (sx, sx, sy) with flowers of the flower colour on its top (model -z) in
/// the record's flowering months.
class tVdf2Kresba;
/// A perennial's vector drawing standing at the GL origin facing the viewer
/// at plan point (x, y), aSirka wide and aVyska high (m), in flower or in leaf;
/// false when the drawing has nothing to draw (the caller draws the clump).
bool DrawPerennialDrawingGL(tPlatno& Kde, const tVdf2Kresba& aKresba, double x, double y, double aSirka, double aVyska,
                            bool aKvete, TAlphaColor aListy, TAlphaColor aKvety);
void DrawPerennialGL(tPlatno& Kde, int aMesic, double sx, double sy, TAlphaColor aListy, TAlphaColor aKvety, bool aOsvetlene,
                     const tDrevina* d, bool aZima);

class tKvetina : public tBodovaRostlina {
public:
    explicit tKvetina(tProjektZaklad* pr = nullptr);
    tKvetina(tProjektZaklad* pr, tKeCteni k) : tBodovaRostlina(pr, k) {}

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Its clump in 3D (perennial_3d.cpp).
    void Zobraz_GL(tPlatno& Kde) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    TAlphaColor DejHlavniBarvuKveteniBgra(tProjektZaklad*) override { return BarvaKvetuBgra; }
    /// Adds the plant to the flowering overview.
    void ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) override;
    void PripravBBox2D() override { PripravBBoxOkoli(30); }
    bool BBox2DBezPripravy(tBoundingBox& aRamec) const override { return BBoxOkoli(30, aRamec); }

    /// The clump's diameter in metres: the own one, else from the record's
    /// planting density and heights.
    double DejPrumerRostliny(const tDrevina* d) const;

    TAlphaColor BarvaKvetuBgra = 0;
    TAlphaColor BarvaListuBgra = 0;
    bool Stalezeleny = false;
    /// The largest diameter the dialog takes (m).
    static constexpr double kNejvetsiPrumer = 5;
    double PrumerRostliny = 0;
};
