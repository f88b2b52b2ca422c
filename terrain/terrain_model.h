#pragma once
// A terrain model of a project: an element that owns its own list of terrain
// points, edges and triangles, the triangles sorted for height queries with
// a grid over them, the wanted and actual height range, the settings of
// contours, grid and labels, its colours and display switches, and the
// options of point entry that the terrain window uses.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "canvas/text_layouts_gradients.h"
#include "core/colour_conversions.h"
#include "document/element_list.h"
#include "terrain/terrain_elements.h"

class tHromadnaZmenaTerenu;
class tTerenVykopy;
class tPreruseniKresleni;
class tmglDynAxyz_D;

/// One colour stop of the height colour ramp: position 0..254 and RGB value.
struct tBarvaTerenu {
    uint8_t ind = 0;
    uint32_t Barva = 0;
};
using tBarvyTerenu = std::array<tBarvaTerenu, 8>;
/// The default stops: green, orange, brown.
tBarvyTerenu VychoziBarvyTerenu();
/// The number of used stops: two at least, then while the index is not 0.
int PocetBarevTerenu(const tBarvyTerenu& b);

/// The display switches of the plan or the 3D drawing.
struct tTerenZobrazit {
    bool ZobrazitPrvkyVykresu = false;
    bool ZobrazitBody = false;
    bool ZobrazitUsecky = false;
    bool ZobrazitPricky = false;
    bool ZobrazitPrechody = false;
    bool ZobrazitVrstevnice = false;
    bool ZobrazitMrizku = false;
    bool ZobrazitVykopy = false;
    bool ZobrazitCislaBodu = false;
    bool ZobrazitVyskuBodu = false;
    bool ZobrazitPoznamkuBodu = false;
};

/// The terrain's triangles sorted by their envelopes (y1, then x1), with an
/// index by id. Refers to the triangles, owns none.
class tTrojuhelnikySerazene {
public:
    std::vector<tTrojuhelnikTerenu*> Polozky;
    void VytvorIndex();
    tTrojuhelnikTerenu* NajdiID(int32_t id) const;
    /// Takes a triangle that is being destroyed out of the list and the index.
    void Odeber(tTrojuhelnikTerenu* t);
    void Clear();

private:
    std::unordered_map<int32_t, tTrojuhelnikTerenu*> fIndexId;
    /// The place of each triangle in Polozky, made at the first removal.
    std::unordered_map<const tTrojuhelnikTerenu*, size_t> fPozice;
    bool fPoziceHotove = false;
};

/// The grid over the sorted triangle list: each cell lists, in descending
/// sorted position, the triangles whose envelope meets it, so that a lookup
/// tests only the triangles of one cell and still answers the triangle the
/// downward scan of the sorted list would answer.
class tMrizkaTrojuhelniku {
public:
    void Vytvor(const std::vector<tTrojuhelnikTerenu*>& aSerazene, const tObalka& aCelkova);
    void Clear();
    bool Prazdna() const { return fBunky.empty(); }
    /// The last triangle in sorted order whose envelope and area hold the point; nullptr when none.
    tTrojuhelnikTerenu* Najdi(double x, double y) const;
    /// The triangle of the id when it is still in the list and holds the point; nullptr otherwise.
    tTrojuhelnikTerenu* NajdiUTrojuhelniku(int32_t aId, double x, double y) const;
    /// Whether every triangle's id is in the table NajdiUTrojuhelniku uses.
    bool MaTabulkuId() const { return !fPozicePodleId.empty(); }
    /// As Najdi and NajdiUTrojuhelniku, giving the sorted position (-1 when none).
    int32_t NajdiPozici(double x, double y) const;
    int32_t PoziceUTrojuhelniku(int32_t aId, double x, double y) const;
    tTrojuhelnikTerenu* Trojuhelnik(int32_t aPozice) const { return (*fSerazene)[size_t(aPozice)]; }
    /// The id the triangle at the position had at sorting (the id tables are of that time too).
    int32_t IdNa(int32_t aPozice) const { return fRychle[size_t(aPozice)].id; }
    /// The height in the plane the triangle at the position had at sorting,
    /// as tTrojuhelnikTerenu::ZjistiVysku gives it; false when it has none.
    bool Vyska(int32_t aPozice, double x, double y, double& z) const;

private:
    /// A triangle's corners and envelope as they were at sorting, side by
    /// side in memory, so that a lookup does not visit the elements.
    /// The three side lines in the form the point-in-triangle test builds
    /// them, so that the test gives the same answer without rebuilding them.
    struct tRychlyTroj {
        std::array<double, 9> primky{};  ///< aa, bb, cc of the sides 0-1, 1-2, 2-0
        double ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
        std::array<double, 4> rovina{};  ///< aa, bb, cc, dd of the triangle's plane
        int32_t id = 0;
        bool platny = false;
        bool Obsahuje(double x, double y) const;
    };
    /// An entry of a cell: the triangle's envelope widened to floats (so
    /// that a point outside it is outside the envelope) and its position.
    struct tVBunce {
        float x1, y1, x2, y2;
        int32_t pozice;
    };
    std::vector<tRychlyTroj> fRychle;     ///< by sorted position
    std::vector<int32_t> fPozicePodleId;  ///< sorted position by id, -1 where none

    int fNx = 0, fNy = 0;
    double fX0 = 0, fY0 = 0, fKrok = 1;
    std::vector<int32_t> fZacatky;  ///< fNx * fNy + 1 offsets into fBunky
    std::vector<tVBunce> fBunky;    ///< descending sorted positions per cell
    const std::vector<tTrojuhelnikTerenu*>* fSerazene = nullptr;
};

class tTeren : public tObjektQv {
public:
    explicit tTeren(tProjektZaklad* pr = nullptr);
    ~tTeren() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override {}
    double HowFar(double ax, double ay) override { return 1e20; }
    void Move(double KamX, double KamY) override {}
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    /// The whole terrain in 3D: cut and fill when shown, then every element;
    /// false when the user's input through aPreruseni stopped it.
    bool Zobraz_GL(tPlatno& Kde, tPreruseniKresleni* aPreruseni);
    /// Lays the area of the outline Co (GL points), less its holes, over the
    /// triangles it meets, each piece in the triangle's plane raised by PosunY.
    void PridejPlochuNaTeren_GL(tPlatno& Kde, const tmglDynAxyz_D& Co, double PosunY,
                                const std::vector<const tmglDynAxyz_D*>& Otvory = {});
    /// The same for plan points with heights (x, y, z).
    void PridejPlochuNaTeren_GL_2(tPlatno& Kde, const tBod3* Co, int32_t PocetBodu, double PosunY,
                                  const std::vector<const tmglDynAxyz_D*>& Otvory = {});
    /// Repeated repair passes over the terrain's elements.
    void Oprav(bool& Opravil, bool& Odstranit) override;

    /// After reading or copying: every element initialised, repaired, the
    /// neighbours recounted and the triangles sorted.
    void PoNacteni();
    /// Every triangle forgets its edges and normal, then every edge recounts its triangles.
    void SpocitejSousedy();

    // heights, slopes, limits
    void SeradTrojuhelniky();
    /// Rebuilds the sorted list when an edit made it stale.
    void ZajistiSerazeni();
    tTrojuhelnikTerenu* VeKteremTrojuhelnikuLezi(double x, double y, bool aSerazene);
    tTrojuhelnikTerenu* ZjistiTrojuhelnik(double x, double y, int32_t* LastTroj, bool aSerazene, bool& Chyba);
    double ZjistiVysku(double x, double y, int32_t* LastTroj, bool aSerazene, bool& Chyba);
    double ZjistiSklon(double x, double y, int32_t* LastTroj, bool aSerazene, bool& Chyba);
    bool ZjistiMeze();
    void ZjistiMezePodleBodu(double& aMin, double& aMax) const;
    double DejNulovyBod() const;
    /// Marks the sorted list stale (triangles made, removed or moved).
    void ZneplatniSerazeni() { fSerazeniPlatne = false; }
    /// Forgets every triangle's plane (points moved or heights changed).
    void VynulujRoviny();

    // colours by height and by height change
    /// Expands the ramp into the optional 255-entry table, the 256-texel
    /// texture and the optional gradients.
    void PripravPaletuTerenu(const tBarvyTerenu& Barvy, uint32_t* Kam, std::array<uint32_t, 256>& aTextura,
                             tGradient* TerenGradientVysek, tGradient* TerenGradientVykopu) const;
    void PripravPaletuVykopu();
    uint8_t Vyska2Barva(double z) const;
    float Vyska2Textura(double z) const;
    void VykopNastavMinMaxZ(double aVykopMinZ, double aVykopMaxZ);
    uint8_t Vykop2Barva(double d) const;
    float Vykop2Textura(double d) const;
    uint32_t Vykop2BarvaCary(double d) const;

    // editing
    int32_t NajdiBod(double x, double y, tBodTerenu*& aBod, double& aVzdalenost2) const;
    bool MuzeUsecku(const tBodTerenu* p, const tBodTerenu* q) const;
    tBodTerenu* Bod(int32_t aId) const;
    void PosunCelyTeren0(double dx, double dy);
    void OtocCelyTeren0(double aStredX, double aStredY, double aUhel);
    void ZmenaVelikostiCelyTeren0(double aKoeficient);
    /// Adds dz to the height of the given points (all when empty); true when any changed.
    bool ZmenVysky(const std::vector<tBodTerenu*>& aBody, double dz);

    /// Whether some edge other than aKromě crosses the segment.
    bool NejakaUseckaProtina(double x1, double y1, double x2, double y2, const tUseckaTerenu* aKrome) const;
    /// Whether no valid point other than the three lies inside or on the triangle.
    bool TrojuhelnikJePrazdny(const tBodTerenu* p, const tBodTerenu* q, const tBodTerenu* r) const;
    /// A new triangle at the end of the list with a new id; aVrcholy gives
    /// it its vertices once the list is its owner.
    void NovyTrojuhelnik(const std::function<void(tTrojuhelnikTerenu&)>& aVrcholy);
    /// Tells the network of points just added to the list, without edges,
    /// all at once: the same as the insertion notice of each in turn (the
    /// triangles they lie in removed, the faces left empty closed), with one
    /// walk of the terrain instead of one for each point. The imports call it.
    void PoVlozeniBodu(const std::vector<tBodTerenu*>& aBody);
    /// The look-ups of the change of many elements the list is in; nullptr
    /// when none goes on.
    tHromadnaZmenaTerenu* HromadnaZmena();

    // fields in declaration order
    double fVykopMinZ = -0.1;
    double fVykopMaxZ = 0.1;
    QString Nazev;
    double ChceMinZ = -1.0, ChceMaxZ = 1.0;
    double MinZ = -1.0, MaxZ = 1.0;
    double LastZ = 0.0;
    double KrokVrstevnic = 0.5;
    int32_t ZvyrazneniVrstevnicPo = 10;
    uint8_t TloustkaVrstevnicZakladni = 3;
    uint8_t TloustkaVrstevnicZvyraznena = 6;
    double KrokMrizky = 1.0;
    tBarvyTerenu BarvyListy;
    tPrvkyOptimalizovane Prvky;
    tTrojuhelnikySerazene TrojuhelnikySerazene;
    tZadavaniTerenu Zadavani = tZadavaniTerenu::ztNic;
    bool PtatNaVysku = true;
    bool AutoPropojit = false;
    bool AutoPropojitVyhladit = false;
    int32_t MinulyBod = 0;
    bool PrvkyPrevadetBarvy = true;
    TAlphaColor PrvkyBarvaNejtmavsiBgra;
    TAlphaColor PrvkyBarvaNejsvetlejsiBgra;
    tTerenZobrazit Zobrazit2D;
    tTerenZobrazit Zobrazit3D;
    TAlphaColor BarvaVrstevniceBgra;
    TAlphaColor BarvaVrstevniceZvyraznenaBgra;
    TAlphaColor BarvaMrizkaBgra;
    TAlphaColor BarvaUsecky3DBgra;
    TAlphaColor BarvaDulUsecky3DBgra;
    TAlphaColor BarvaOdkopBgra;
    TAlphaColor BarvaNasypBgra;
    TAlphaColor BarvaTerenBezeZmenyBgra;
    double KrokCarVykopu = 0.05;
    QString VyskyPismo;
    double VyskyVelikost = 1.0;
    bool VyskyTucne = false, VyskyKurziva = false, VyskyPodtrzene = false, VyskySkrtnute = false,
         VyskyVsechnaVelka = false;
    QString PoznamkyPismo;
    double PoznamkyVelikost = 0.7;
    bool PoznamkyTucne = false, PoznamkyKurziva = false, PoznamkyPodtrzene = false, PoznamkySkrtnute = false,
         PoznamkyVsechnaVelka = false;
    std::array<uint32_t, 256> TexturaTerenu{};
    std::array<uint32_t, 256> PaletaVykopu{};
    std::array<uint32_t, 256> TexturaVykopu{};
    tGradient GradientVysek;
    tGradient GradientVykopu;
    tObalka CelkovaObalkaTrojuhelniku;
    double StaryNulovyBod = -1.0;

    /// The view whose input may stop the next 3D drawing (cleared by it).
    tPreruseniKresleni* HandlePreruseni = nullptr;

    /// The comparison with the project's base terrain (cut and fill).
    std::unique_ptr<tTerenVykopy> Vykopy;

private:
    /// The sorted position of the triangle holding the point through the
    /// grid, the hint first (-1 when none); false when the grid cannot answer.
    bool PoziceVMrizce(double x, double y, int32_t* LastTroj, int32_t& aPozice) const;

    tMrizkaTrojuhelniku fMrizka;
    std::unique_ptr<tHromadnaZmenaTerenu> fHromadnaZmena;
    bool fSerazeniPlatne = false;
    bool fNulovyBodPredan = false;
};

/// The version-gated readers of the display switches.
void CtiZobrazitTerenu(tStream& s, tTerenZobrazit& z, uint16_t V);
void ZapisZobrazitTerenu(tStream& s, const tTerenZobrazit& z);
