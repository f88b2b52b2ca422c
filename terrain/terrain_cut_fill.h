#pragma once
// Cut and fill of a terrain against the project's base terrain: the plan is
// cut into convex pieces (wedges) over which both surfaces are planes, each
// wedge split where the two heights are equal, and the volume between the
// surfaces summed where the terrain lies below the base (cut) and above it
// (fill). A quadtree over the compared terrain's triangles finds the pairs
// of triangles that overlap.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

class tTeren;
class tTrojuhelnikTerenu;
class tProjekt;
class tPlatno;

/// One wedge: a convex plan polygon with the base and the new height at
/// every vertex.
class tTerenVykopyKlin {
public:
    struct tBodKlinu {
        double x = 0, y = 0;
    };
    struct tVyskyKlinu {
        double vychozi = 0, nova = 0;
    };

    tTrojuhelnikTerenu* TrojVychozi = nullptr;
    tTrojuhelnikTerenu* TrojNovy = nullptr;
    int32_t PocetBodu = 0;
    std::vector<tBodKlinu> Body;
    std::vector<tVyskyKlinu> Vysky;

    void NastavBody(int32_t aPocetBodu, const tBodKlinu* aBodyp, const tVyskyKlinu* aVyskyp);
    void SmazBody();
    /// Some vertex above the base by more than 1e-8 and some below it.
    bool ProtnutNulovouCarou() const;
    /// Keeps the part above the base; the rest, when it has three vertices, goes to aNovyKlin.
    void OddelJednuCast(std::unique_ptr<tTerenVykopyKlin>& aNovyKlin);
    /// Drops vertices within 1e-6 in x and y of the vertex kept before them.
    void VypustShodne();
    bool Degenerovany() const { return PocetBodu < 3; }
    void DejObjemy(double& Vychozi, double& Novy, double& Zmena) const;
    /// In plan: phase 0 fills the fan triangles by height change, phase 1
    /// draws the lines of equal change of the terrain Ter.
    void ZOBRAZ(tPlatno& Kde, const tTeren& Ter, int Faze) const;
    /// In 3D: the fan at the new heights with the cut/fill texture coordinates.
    void ZOBRAZ_GL(tPlatno& Kde) const;
};

/// A plan-rectangle quadtree of triangles. A leaf holds up to fMaxPocet
/// triangles and is split when full, except at the depth limit, where it
/// simply grows (many triangles around one vertex would otherwise split it
/// without end).
class tTerenQuadTree {
public:
    static constexpr int kMaxHloubka = 24;

    void Init(double aMinX, double aMinY, double aMaxX, double aMaxY, int aHloubka = 0);
    void PridejTrojuhelnik(tTrojuhelnikTerenu* Troj);
    /// Appends the triangles of every leaf the triangle's envelope meets, each once.
    void DejKolidujiciTrojuhelniky(const tTrojuhelnikTerenu* Troj, std::vector<tTrojuhelnikTerenu*>& Seznam) const;
    /// The deepest level in the tree (for tests).
    int Hloubka() const;

    int32_t fMaxPocet = 10;
    double fMinX = 0, fMinY = 0, fMaxX = 0, fMaxY = 0;
    std::unique_ptr<tTerenQuadTree> LevyHorni, LevyDolni, PravyHorni, PravyDolni;

private:
    /// Up to this many candidates the list itself is searched for each new one.
    static constexpr size_t kHledatVSeznamu = 32;
    void SberKolidujicich(const tTrojuhelnikTerenu* Troj, std::vector<tTrojuhelnikTerenu*>& Seznam,
                          std::unordered_set<const tTrojuhelnikTerenu*>& aVidene) const;
    bool ObalkaMimo(const tTrojuhelnikTerenu* t) const;
    int fHloubka = 0;
    std::vector<tTrojuhelnikTerenu*> fTrojuhelniky;
};

/// The comparison of one terrain with the base terrain, recomputed lazily.
class tTerenVykopy {
public:
    explicit tTerenVykopy(tTeren* aTeren) : fTeren(aTeren) {}

    /// Brings the comparison up to date with the project's operation counter and base terrain.
    void Priprav(tProjekt* aProjekt);
    void Spocitej();

    /// The two short texts of the information panel: the volumes, or that
    /// there is nothing to compare with.
    void TextyInformaci(QString& aText1, QString& aText2) const;

    const std::vector<std::unique_ptr<tTerenVykopyKlin>>& Kliny() const { return fKliny; }

    tTeren* fTeren = nullptr;
    tProjekt* fProjekt = nullptr;
    bool fChyba = true;
    bool fPripraveno = false;
    double fZmenaMin = -0.01, fZmenaMax = 0.01;
    double fVysledky_Odkop = 0, fVysledky_Nasyp = 0;
    int16_t VychoziTeren = 0;
    int32_t Op = 0;

private:
    void PridejKlin(std::unique_ptr<tTerenVykopyKlin> k);
    std::vector<std::unique_ptr<tTerenVykopyKlin>> fKliny;
};
