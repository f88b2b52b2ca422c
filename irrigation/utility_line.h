#pragma once
// A utility line (water main, sewer, gas, electricity, telecommunication,
// district heating, drainage), existing or planned, underground or overhead:
// a polyline drawn with a pattern that tells its kind, with a protective
// zone on each side in which plants must not stand. The zone widths per
// kind are project settings; a line may have its own width.
#include <optional>

#include "document/irrigation_interfaces.h"
#include "document/polyline_element.h"

inline constexpr uint16_t kKodIngSite = 17;

class tIngSite : public tLomenice, public IOchrannePasmo {
public:
    explicit tIngSite(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    /// The pattern scale from version code 6072 on.
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    /// Marks the deletion and has the project check its plants again.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    /// What it draws, and a zone of its own width around it: the plants'
    /// check asks the list's index for the lines near a plant.
    void PripravBBox2D() override;
    /// The kind from the old file's element subtype, the overhead flag from version 210.
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    /// The zone width in metres: the project's standard for the kind, or the own width.
    double OchrannePasmo(const tProjektZaklad* aProjekt) const;
    bool PorusujeOchrannePasmo(tProjektZaklad* aProjekt, double x, double y) const override;
    bool PorusujeOchrannePasmo(tProjektZaklad* aProjekt, const std::vector<tBod>& aCara) const override;
    /// The element category of a network kind (its line style).
    static int16_t Typ2Kategorie(int aTyp);
    /// The name of a network kind as the dialog shows it ("" for others).
    static QString NazevTypu(int aTyp);

    bool ProbihaSmazani = false;  ///< set while the element is being deleted; not stored
    uint8_t Typ = 1;
    bool Nadzemni = false;
    bool StdOchrPasmo = true;
    double OchrPasmo = 1.0;
    double MeritkoCar = 1.0;

private:
    /// The stored vertices of line 0 in plan coordinates, in a buffer of the
    /// thread's that the next call fills again (the plants' check asks every
    /// line near each plant).
    const std::vector<tBod>& BodyVPudorysu() const;
    /// Where the line was (as the index measures it) when the plants were
    /// last checked after its change; nothing when the plants may hold
    /// faults of a place it does not know (no check since, or none yet).
    std::optional<tBoundingBox> fRamecKontroly;
};
