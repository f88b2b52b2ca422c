#pragma once
// The common base of the linear ground elements laid along a line: garden
// paths and streams. A path is shaped either by an axis and a width or by
// its two edges drawn separately; each of its ends may run into a path
// junction or into an area (a paved area, a pond), and where it runs into an
// area its outline is carried on up to the area's boundary so that the
// surface has no gap.
#include <array>
#include <memory>
#include <vector>

#include "canvas/material.h"
#include "document/area_hatching.h"
#include "document/element_part.h"
#include "document/element_types.h"
#include "document/polyline_element.h"

class tKrizovatka;
class tPlocha0;
class tStream;
class tPrvky;
class tKomunikace0;

/// Type codes of the elements that paths and streams meet.
inline constexpr uint16_t kKodCesta = 7;
inline constexpr uint16_t kKodJezirko = 9;
inline constexpr uint16_t kKodKrizovatka = 12;
inline constexpr uint16_t kKodPotok = 18;
inline constexpr uint16_t kKodZpevnenaPlocha = 29;

/// A path end joined to a junction or an area, as both keep it and store it
/// (13 bytes): the path's id, its end (0 start, 1 end) and the sort key (the
/// arrival angle at a junction, the boundary position at an area).
struct tPripojeniCesty {
    int32_t Cislo = 0;
    uint8_t Konec = 0;
    double Klic = 0;
    static constexpr int kVelikost = 13;
    friend bool operator==(const tPripojeniCesty&, const tPripojeniCesty&) = default;
};
void WritePripojeniCesty(tStream& s, const tPripojeniCesty& p);
tPripojeniCesty ReadPripojeniCesty(tStream& s);
/// The list of joins: Int32 count, then the records (the count bounded by the bytes left).
void WriteSeznamPripojeni(tStream& s, const std::vector<tPripojeniCesty>& l);
std::vector<tPripojeniCesty> ReadSeznamPripojeni(tStream& s);
/// The join of that path end in the list; end() when none.
std::vector<tPripojeniCesty>::const_iterator NajdiPripojeni(const std::vector<tPripojeniCesty>& l, int32_t cislo,
                                                           uint8_t kon);
/// Inserts before the first join whose key is not smaller (appends when none).
void VlozPripojeniPodleKlice(std::vector<tPripojeniCesty>& l, const tPripojeniCesty& p);
/// Removes the join of that path end; false when there was none.
bool OdeberPripojeni(std::vector<tPripojeniCesty>& l, int32_t cislo, uint8_t kon);
/// Every join of path OldN comes to name path NewN.
void PrecislujPripojeni(std::vector<tPripojeniCesty>& l, const tPrecislovaniId& aMapa);
/// The path element of the list with that id; nullptr when none (or no list).
tKomunikace0* NajdiKomunikaci(const tPrvky* seznam, int32_t cislo);
/// The material new paths, junctions and paved areas start with: the
/// project's remembered path material, else palette colour 6.
void NastavMaterialNoveCesty(tMaterial& m, tProjektZaklad* pr);

/// One edge carried on into an area: (x1, y1) the edge's end, (x2, y2) the
/// boundary point (absolute plan coordinates).
struct tProdlouzeniHrany {
    bool Prodlouzeno = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
/// Entries: 0 start left edge, 1 end left edge, 2 start right edge, 3 end right edge.
using tProdlouzeniKomunikace = std::array<tProdlouzeniHrany, 4>;

class tKomunikace0 : public tLomenice {
public:
    explicit tKomunikace0(tProjektZaklad* pr = nullptr);
    /// For a read: without the default axis, which Get replaces.
    tKomunikace0(tProjektZaklad*, tKeCteni k) : tLomenice(k) { DveStrany = false; }
    ~tKomunikace0() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override;
    void Assign(const tObjektQv* source) override;
    /// Pasting or inserting forgets both joins.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PrecislujPodle(const tPrecislovaniId& aMapa) override;
    /// A two-edge path that lost its second line goes back to axis mode.
    void Oprav(bool& Opravil, bool& Odstranil) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
    /// The user texture of the surface material, for the project file being written.
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    /// The vertex markers of the defining lines; the derived kinds call it when selected.
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    /// Hatches the whole outline with its extensions; the line range is not used.
    void VykresliSrafy(tPlatno& Kde, int16_t CaraMin, int16_t CaraMax, tSrafovaniVPudoryseObj* sr) override;
    /// Area of the whole outline with its extensions into areas.
    double SpocitejPlochu() override;
    bool ZapornaPlocha() override;
    /// The outline runs on into the areas the ends join: known once the
    /// list holds them.
    bool SmerZeZaznamu() const override { return false; }
    /// ProstaDelka: the polyline's length (the axis in axis mode); otherwise the outline's perimeter.
    double SpocitejDelku(bool ProstaDelka) override;

    // added virtual operations
    /// May end kon be joined to the junction?
    virtual bool PripojitKeKrizovatce(uint8_t kon, tKrizovatka* kri);
    /// May end kon be joined to the area?
    virtual bool PripojitKPlose(uint8_t kon, tPlocha0* plo);
    /// Type code of the area kind the hatching runs into; -1 none.
    virtual int32_t Srafy_ProdluzujiciPrvek() const { return -1; }

    /// The end point (x1, y1) of the chosen edge at the end and its next point
    /// inward (x2, y2), absolute. False when the edge has fewer than two vertices.
    bool DejKonecKomunikace(uint8_t kon, bool levy, double& x1, double& y1, double& x2, double& y2) const;
    /// Direction angle (0..2pi) from the middle of the end to the point.
    double DEJUHEL(uint8_t konec, double ToX, double ToY) const;
    /// The extensions into joined areas of the type code.
    void DEJPRODLOUZENI(tProdlouzeniKomunikace& kam, uint16_t JakyPrvek) const;
    /// Shifts, then rotates about the origin, the set entries.
    static void UpravProdlouzeni(tProdlouzeniKomunikace& p, double ZmenaX, double ZmenaY, double Rotace);
    /// Appends the closed outline with its extensions (absolute points).
    /// Kde sets only the curve precision (nullptr: the default).
    void DejCelyObrys(tPlatno* Kde, std::vector<tVectorD2>& aBuffer) const;
    /// Switches between axis mode and two-edge mode, converting the lines.
    void ZMENASTRAN(bool aDveStrany);

    bool DveStrany = false;
    double Sirka = 1;
    int32_t kr[2] = {0, 0};
    bool Neprichytavat[2] = {false, false};
    tCastPrvku<tMaterial> Material;
    tCastPrvku<tSrafovaniVPudoryseObj> Srafovani;

protected:
    /// The outline for the extension record given.
    void PridejObrys(tPlatno* Kde, const tProdlouzeniKomunikace& p, std::vector<tVectorD2>& aBuffer) const;
    /// The line of the chosen edge in two-edge mode.
    const tLomenaCara* HranaDveStrany(uint8_t kon, bool levy) const;
    /// The middle of the two edge ends at the end and the squared end width.
    bool StredKonce(uint8_t kon, double& mx, double& my, double& w2) const;

private:
    void VychoziTvar();
};
