#pragma once
// The base of the plantings laid out along or inside a line of the plan
// (group planting, row planting, flower bed): the polyline with the plant
// data and hatching, the plant count, the marks of single plants, the
// placed number label as one line more than the polyline has, the grid of
// plant positions over an outline, and the rounding of plant counts.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "document/polyline_element.h"
#include "elements/plants/plant_element_support.h"

/// Points a planting made of its first line for one drawing (its plants'
/// positions, a hedge's band outline), kept for the drawings after it with
/// what they were made of: the line (its kind and vertices) and the values
/// the drawing gave (position, angle, spacing, curve tolerances, width and
/// the like). A drawing that brings the same line and values takes the
/// points kept; one that brings anything else - the element moved, a vertex
/// edited, undone or read from a file, a spacing or a kind from the dialog,
/// another scale - makes them again. Nothing has to tell it of a change.
class tPametBoduCary {
public:
    /// The points for the line and values: those kept when they were made of
    /// the same, else made by aSpocitej (which fills the vector given) and kept.
    const std::vector<tVectorD2>& Dej(const tLomenaCara& aCara, std::initializer_list<double> aHodnoty,
                                      const std::function<void(std::vector<tVectorD2>&)>& aSpocitej);
    /// How many times the points were made (tests).
    int PocetVypoctu() const { return fVypoctu; }

private:
    bool Plati(const tLomenaCara& aCara, std::initializer_list<double> aHodnoty) const;

    bool fPlatne = false;
    int32_t fTypCary = 0;
    tVrcholyCary fVrcholy;
    std::vector<double> fHodnoty;
    std::vector<tVectorD2> fBody;
    int fVypoctu = 0;
};

/// The points of a planting's line kept in aPamet (made when first asked for).
const std::vector<tVectorD2>& BodyCary(std::unique_ptr<tPametBoduCary>& aPamet, const tLomenaCara& aCara,
                                       std::initializer_list<double> aHodnoty,
                                       const std::function<void(std::vector<tVectorD2>&)>& aSpocitej);

/// The tolerance a walk of the line flattens its curves to on the target
/// (as WalkPolyline takes it): its fine or its draft one, 0.0001 without one.
double ToleranceKrivek(const tPlatno* Kde, bool aJemne);

class tVysadbaLomenice : public tLomenice, public tRostlinneCasti {
public:
    explicit tVysadbaLomenice(tProjektZaklad* pr = nullptr) : tLomenice(pr) {}
    /// For a read: Get always reads the lines, and the plant data of a kind
    /// whose records always hold them.
    tVysadbaLomenice(tProjektZaklad*, tKeCteni k) : tLomenice(k), tRostlinneCasti(k) {}

    /// The polyline, then the plant data; the kinds write their own fields
    /// and the hatching after it.
    void Put(tStream& s) const override;
    /// The polyline, then the plant data where the file being read holds it.
    void Get(tStream& s) override;
    /// The polyline; from an element of the same kind also the plant data,
    /// the hatching and the marks of single plants.
    void Assign(const tObjektQv* source) override;

    int16_t DejPocetCar() const override;
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t Cara) const override;
    bool PovolenoOrto(int16_t Cara, int32_t Poradi) const override;
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override;
    int Param() const override { return 35; }
    void DejRostlinyKPrevodu(tPrevodDrevin* p) override { PridejKPrevodu(p); }
    void PrevedRostliny(tPrevodDrevin* p) override { Preved(p); }
    int DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.ProZapis(); }
    bool VyhovujeHledani(const tNajitTextData& aHledani) override;
    QString DejNakupniSpecifikaci() const override { return r->SpeficikaceNakupovanychRostlin; }
    /// The polyline's second pass of the oldest format, then the plant data's.
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override;
    /// The main flowering colour of the plant's record.
    TAlphaColor DejHlavniBarvuKveteniBgra(tProjektZaklad* aProjekt) override;
    /// Adds the plant to the flowering overview as a woody plant.
    void ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) override;
    /// The databank's pictures of the plant.
    void UkazFoto(tProjektZaklad* aProjekt) override;
    /// The protection-zone check of the plant.
    void Zkontroluj(tProjektZaklad* aProjekt, tPrvky* VybranePrvky, bool& PuvodneChyba, bool& Chyba) override;
    int DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) override;
    tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() override {
        return r->DejInventarizaci().FotografieKPrvkuSeznam.get();
    }

    /// Is the line the placed label's line?
    bool JeCaraKoty(int16_t Cara) const { return MaVynesenouKotu() && Cara == tLomenice::DejPocetCar(); }
    /// The rounded 3 m x 3 m closed outline of new groups and beds.
    void NastavVychoziObrys();
    /// The count rounded by the project's rounding settings (0 when it fails).
    int32_t ZaokrouhliPocet(double aPocet) const;
    /// The first line in plan coordinates at (x, y) turned by angle, curves flattened.
    std::vector<tVectorD2> ObrysVPudorysu(tPlatno* Kde, double x, double y, double angle, bool fine) const;

    int32_t PocetRostlin = 0;
    int8_t JednotliveRostliny = 0;

protected:
    /// A file of the version code being read holds the plant data after
    /// the polyline (the oldest flower beds have none).
    virtual bool MaZaznamRostliny(uint16_t aVerze) const { return true; }
    /// Where the placed label's points are measured from (element-local).
    virtual tVrchol PocatekKoty() const { return {}; }
    /// The mulch of the given area; the root's (none) without a mulch thickness.
    void MulcPlochy(double aPlocha, QString& Material, double& Plocha, double& Objem);
    /// The label text suffix: "/" and the count unless quantities are hidden.
    QString TextMnozstvi(const tProjektZaklad* p) const;
    /// Puts the box of the first line's points (curve points too: a curve
    /// walked through them stays inside them), moved off the line by
    /// aOdsazeni as the walker moves them (and where they come from; the
    /// direction of the walk leaves them where they are), turned by angle and
    /// placed at (x, y) as the drawing places them, grown by aOkraj to every
    /// side, onto the target's canvas.
    void PolozBodyObrysu(tPlatno& Kde, double x, double y, double angle, double aOdsazeni, double aOkraj) const;
    /// The grid of plant positions over the first line drawn at (x, y,
    /// angle), one call of rostlina per plant: rows e apart from y (HatchPolygon),
    /// columns g apart aligned to the element's own X (PoziceVRadku). Laid
    /// once into aPamet and kept while the line, the grid and the place stay.
    void RozmistiVMrizce(std::unique_ptr<tPametBoduCary>& aPamet, tPlatno* Kde, double x, double y, double angle,
                         double e, double g, bool troj, const std::function<void(double, double)>& rostlina) const;
};

/// One stretch of a grid row inside an outline: row number k, from x1 to x2 at y.
using tUsekRadku = std::function<void(int k, double x1, double x2, double y)>;
/// The most row spacings the stretches of one grid may hold in all: a grid
/// of more plants (a centimetre's spacing over a field) is more than a
/// drawing can show or hold.
inline constexpr double kNejviceRozestupuMrizky = 1e6;
/// Cuts the outline with the horizontal lines y + k e and reports every
/// stretch inside it; nothing for fewer than 3 points, a spacing that is
/// not positive, more than 1000 lines, or stretches longer than
/// kNejviceRozestupuMrizky spacings in all.
void HatchPolygon(const std::vector<tVectorD2>& outline, double y, double e, const tUsekRadku& usek);
/// The plant positions of one grid row: columns g apart aligned to x0,
/// shifted by half a column on odd rows of a triangular grid.
void PoziceVRadku(int k, double x1, double x2, double y, double x0, double g, bool troj,
                  const std::function<void(double x, double y)>& rostlina);
