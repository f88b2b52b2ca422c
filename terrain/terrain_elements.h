#pragma once
// The three kinds of element a terrain model is made of, held in the
// terrain's own element list: terrain points with a plan position and a
// height, edges that join two points, and triangles over three points that
// are joined pairwise by edges. They refer to one another by element ids
// and keep resolved references beside the ids.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/shared_types.h"
#include "document/element_root.h"

class tTeren;
class tBodTerenu;
class tUseckaTerenu;
class tTrojuhelnikTerenu;

inline constexpr uint16_t kKodTeren = 897;
inline constexpr uint16_t kKodUseckaTerenu = 905;

/// A triangle's three vertices (x, y, z).
using tTriBodyTrojuhelnikaD = std::array<tBod3, 3>;
/// A single-precision 3D vector.
using tVektorF = std::array<float, 3>;

/// The common base: layer 0, never locked, inserted only in a terrain window.
class tPrvekTerenu : public tObjektQv {
public:
    explicit tPrvekTerenu(tProjektZaklad* pr);
    void Get(tStream& s) override;
    bool JeVlozeniPovoleno(tTypOkna aTypOkna) const override;
    bool JeViditelny(tProjektZaklad* Projekt, const tViditelnostVrstev* ViditelnostVrstev) override { return true; }
    bool JeZamceny(tProjektZaklad* projekt) override { return false; }
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    /// The terrain whose list holds the element; nullptr when none.
    tTeren* DejTeren() const;
};

class tBodTerenu final : public tPrvekTerenu {
public:
    explicit tBodTerenu(tProjektZaklad* pr = nullptr) : tPrvekTerenu(pr) {}
    ~tBodTerenu() override;

    double GetX() const override { return X; }
    double GetY() const override { return Y; }
    void SetX(double v) override { X = v; }
    void SetY(double v) override { Y = v; }
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Inicializace(tProjektZaklad* pr) override;
    void Assign(const tObjektQv* source) override;
    bool JeViditelny(tProjektZaklad* Projekt, const tViditelnostVrstev* ViditelnostVrstev) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void Move(double KamX, double KamY) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Loading() override { SeradHrany(); }
    void Oprav(bool& Opravil, bool& Odstranil) override;

    /// Sorts the edge list clockwise around the point (descending direction angle).
    void SeradHrany();
    void PridejUseckuDoSeznamu(int32_t aId, bool aSeradit);
    /// The edge of the list whose other end is the point aIdBodu; -1 when none.
    int32_t DEJIDUSECKY(int32_t aIdBodu) const;
    int32_t DEJINDEXUSECKY(int32_t aIdUsecky) const;
    /// The id after the position (cyclic): the next edge clockwise.
    int32_t DEJIDUSECKYVLEVO(int32_t aPozice) const;
    /// Smallest angle (radians, at most pi/2) between the direction to the
    /// point and the direction of each edge except the ignored one.
    double DejUhelNejblizsiUsecky(double px, double py, int32_t aIgnorovat, int32_t& aIdUsecky) const;

    /// The ids of the edges that end at the point, clockwise.
    std::vector<int32_t> SeznamHran;
    int32_t CisloBodu = 0;
    double X = 0, Y = 0, Z = 0;
    bool Pomocny = false;
    QString Poznamka;
    bool JeOdstranovan = false;
    /// The triangles that have the point as a vertex, in the order they
    /// resolved their points (kept by the triangles; not stored).
    std::vector<tTrojuhelnikTerenu*> Trojuhelniky;
};

/// The references of a triangle to its up to three edges.
class tUseckyTrojuhelnika {
public:
    void Clear() { fItems = {}; }
    int PridejUsecku(tUseckaTerenu* u);
    void OdstranUsecku(tUseckaTerenu* u);
    int IndexUsecky(const tUseckaTerenu* u) const;
    tUseckaTerenu* GetItem(int i) const { return i >= 0 && i < 3 ? fItems[size_t(i)] : nullptr; }
    void SetItem(int i, tUseckaTerenu* u) {
        if (i >= 0 && i < 3) fItems[size_t(i)] = u;
    }
    int Count() const;
    int DejIndexUseckyProBody(int32_t p, int32_t q) const;
    tUseckaTerenu* DejUseckuProBody(int32_t p, int32_t q) const;
    int DejIndexDruheUseckyZBodu(int32_t p, int32_t q) const;
    tUseckaTerenu* DejDruhouUseckuZBodu(int32_t p, int32_t q) const;
    bool Vyhladit() const;

private:
    std::array<tUseckaTerenu*, 3> fItems{};
};

class tUseckaTerenu final : public tPrvekTerenu {
public:
    explicit tUseckaTerenu(tProjektZaklad* pr = nullptr) : tPrvekTerenu(pr) {}
    ~tUseckaTerenu() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    bool OchranaProtiKopirovani() const override { return true; }
    void Inicializace(tProjektZaklad* pr) override;
    void Assign(const tObjektQv* source) override;
    bool JeViditelny(tProjektZaklad* Projekt, const tViditelnostVrstev* ViditelnostVrstev) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void Move(double KamX, double KamY) override {}
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Loading() override { DohledejBody(); }
    void PripravObalku() override;
    void Oprav(bool& Opravil, bool& Odstranil) override;
    /// The wall along an outer edge down to the terrain's lowest height.
    void Zobraz_GL(tPlatno& Kde) override;

    void DohledejBody();
    bool JsemToJa(int32_t p, int32_t q) const { return (b1 == p && b2 == q) || (b1 == q && b2 == p); }
    bool ObsahujeBod(int32_t p) const { return b1 == p || b2 == p; }
    int32_t DejDruhyBod(int32_t p) const { return p == b1 ? b2 : p == b2 ? b1 : -1; }
    tBodTerenu* DejDruhyBodp(int32_t p) const { return p == b1 ? Bod2 : p == b2 ? Bod1 : nullptr; }
    double Delka2() const;
    bool ProtinaSeS(double x1, double y1, double x2, double y2) const;
    bool ProtinaSeSJinou() const;
    /// Recounts the adjacent triangles and sets the neighbour bits.
    void SpocitejSousedy();
    tTrojuhelnikTerenu* DejDruhySousedniTrojuhelnik(const tTrojuhelnikTerenu* t) const;
    /// Closes the triangles on both sides of the edge; true when one was made.
    bool DoplnTrojuhelniky();

    // (the small fields before the pointers fill the padding: a network's
    // edges, the most numerous of its elements, take 128 bytes each)
    int32_t b1 = 0, b2 = 0;
    bool Vyhladit = false;
    uint8_t Sousedi = 0;
    tBodTerenu* Bod1 = nullptr;
    tBodTerenu* Bod2 = nullptr;
    std::array<tTrojuhelnikTerenu*, 2> SousedniTrojuhelniky{};
};

class tTrojuhelnikTerenu final : public tPrvekTerenu {
public:
    explicit tTrojuhelnikTerenu(tProjektZaklad* pr = nullptr) : tPrvekTerenu(pr) {}
    ~tTrojuhelnikTerenu() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    bool OchranaProtiKopirovani() const override { return true; }
    void Inicializace(tProjektZaklad* pr) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override { return 1e20; }
    void Move(double KamX, double KamY) override {}
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Loading() override { DohledejBody(); }
    void PripravObalku() override;
    void Oprav(bool& Opravil, bool& Odstranil) override;

    void MakeNew(int32_t p0, int32_t p1, int32_t p2);
    /// The same for points already found in the triangle's list.
    void MakeNew(tBodTerenu* p0, tBodTerenu* p1, tBodTerenu* p2);
    /// Resolves the point references and registers the triangle with its points.
    void DohledejBody();
    bool JsemToJa2(int32_t p, int32_t q) const { return ObsahujeVrchol(p) && ObsahujeVrchol(q); }
    bool JsemToJa3(int32_t p, int32_t q, int32_t r) const { return JsemToJa2(p, q) && ObsahujeVrchol(r); }
    bool ObsahujeVrchol(int32_t p) const { return Body[0] == p || Body[1] == p || Body[2] == p; }
    bool BodJeUvnitr(double x, double y) const;
    bool JePrazdny() const;
    void OpravOrientaci();
    void PripravRovniciRoviny();
    void VynulujRovniciRoviny() { Rovina.Clear(); }
    bool RovinaPripravena() const;
    double ZjistiVysku(double x, double y, bool& Chyba);
    bool ZasahujeDoObdelnika(double x1, double y1, double x2, double y2) const;
    void VyplnTriBodyTrojuhelnika(tTriBodyTrojuhelnikaD& aBody) const;
    const tVektorF& Normala();
    void VymazCache();
    double DejRovinnyUhelUBodu(int32_t p) const;
    tUseckyTrojuhelnika& UseckyTrojuhelnika() { return fUseckyTrojuhelnika; }

    std::array<int32_t, 3> Body{};
    std::array<tBodTerenu*, 3> Bodyp{};
    tRovinaD Rovina;
    tTriBodyTrojuhelnikaD BodyCache{};

private:
    void OdregistrujZBodu();

    tUseckyTrojuhelnika fUseckyTrojuhelnika;
    tVektorF fNormala{};
    bool fNormalaPripravena = false;
};

/// The element as a terrain point, edge or triangle; nullptr when it is of
/// another kind or none. Each of the three classes is the only one of its
/// type code, which is asked instead of a cast: a cast compares class names,
/// and a terrain's repairs after reading ask it millions of times.
inline tBodTerenu* JakoBodTerenu(tObjektQv* p) {
    return p && p->WhoAmI(nullptr, nullptr) == kKodBodTerenu ? static_cast<tBodTerenu*>(p) : nullptr;
}
inline tUseckaTerenu* JakoUseckuTerenu(tObjektQv* p) {
    return p && p->WhoAmI(nullptr, nullptr) == kKodUseckaTerenu ? static_cast<tUseckaTerenu*>(p) : nullptr;
}
inline tTrojuhelnikTerenu* JakoTrojuhelnikTerenu(tObjektQv* p) {
    return p && p->WhoAmI(nullptr, nullptr) == kKodTrojuhelnikTerenu ? static_cast<tTrojuhelnikTerenu*>(p) : nullptr;
}

/// The crossing test of two segments as the terrain uses it: strictly inside
/// both (parameters in [1e-6, 0.999999]) and not parallel.
bool UseckyTerenuSeProtinaji(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                             double by2);
