#pragma once
// The shapefile underlay of the plan: an element that refers to a ".shp"
// file on disk and shows its shapes under the plan in one colour with point
// symbols, and in the 3D views when asked. The project stores the file name,
// the note, the placement (the file coordinates of the plan origin and a
// clockwise rotation), colours, symbols and the text coding of the table;
// the shapes are read from the file on first use and never stored.
#include <QString>
#include <memory>

#include "document/plan_element.h"
#include "core/esri_shp.h"

inline constexpr uint16_t kKodVlozenyPodkladShp = 55;
/// The largest turn of an underlay a project keeps (degrees).
inline constexpr double kNejvetsiOtoceniPodkladu = 1e6;
/// The largest point symbols of an underlay: pixels in the plan, metres in 3D.
inline constexpr int32_t kNejvetsiSymbolBodu2DPx = 1000;
inline constexpr double kNejvetsiSymbolBodu3DM = 1000;

class tVlozenyPodkladShp : public tPrvekPudorysu {
public:
    explicit tVlozenyPodkladShp(tProjektZaklad* pr = nullptr);
    ~tVlozenyPodkladShp() override;

    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno& Kde) override;
    double HowFar(double ax, double ay) override;
    /// The distance from the placed header ranges: a search far from the
    /// underlay never walks its shapes.
    double HowFarNejmene(double ax, double ay) override;
    int16_t DejPocetCar() const override;
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    int32_t DejTypCary(int16_t Cara) const override;
    void PripravObalku() override;
    void PripravBBox2D() override;
    void PrichytKPrvku(const tPrichytavani* aPrichytavani, double PuvodniX, double PuvodniY, double& NoveX,
                       double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) override;
    int Param() const override { return 21; }
    /// The underlay is not dragged and its points are not edited.
    void Move(double, double) override {}
    void ZmenBodCary(int16_t, int32_t, Qt::KeyboardModifiers, const tVrchol&) override {}

    /// Reads the file unless it is loaded or failed; sets the table's coding.
    /// The loaded container, none when the file is missing or broken.
    tEsriShp* ZajistiNacteniPodkladu() const;
    /// Drops the loaded container and the failure mark.
    void OdstranNactenyPodklad();
    /// The display parameters of the element's placement and symbols.
    std::unique_ptr<tEsriZobrazeni> PripravEsriZobrazeni() const;
    /// The loaded container, without loading.
    tEsriShp* EsriShp() const { return fEsriShp.get(); }

    QString Soubor;
    QString PoznamkaKPodkladu;
    bool Zobrazit2D = true;
    bool Zobrazit3D = false;
    double PosunX = 0, PosunY = 0, PosunZ = 0;
    double Rotace = 0;  ///< degrees, positive clockwise
    TAlphaColor Barva2DBgra = 0;
    TAlphaColor Barva3DBgra = 0;
    uint8_t SymbolBodu = 2;
    int32_t SymbolBodu2DVelikostPx = 7;
    double SymbolBodu3DVelikostM = 1.0;
    uint8_t KodovaniZnakuVDbf = 0;

private:
    bool Zobrazovat(const tPlatno& Kde, bool aZobrazit) const;

    // The file is read lazily by the const queries of the element contract.
    mutable std::unique_ptr<tEsriShp> fEsriShp;
    mutable bool ChybaPriNacitaniPodkladu = false;
};
