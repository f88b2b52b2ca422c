#pragma once
// What the elements ask of the project they belong to: its layers, the
// working layer, the category line styles, the active vertex, the drawing
// settings (markers, growth, quality), the plant numbering and numbers, the
// value-set colours, the small plant bank, the GPS position and the output
// conversion of coordinates. The project document derives from this class;
// tests use small fakes. Everything has a neutral default so that a project
// without layers behaves like one plain layer 0.
#include <span>

#include "canvas/drawing_target.h"
#include "core/bounding_boxes.h"
#include "document/line_style.h"

class tObjektQv;
class tOkno;
class tMaterial;
class tVykres;
class tCislovaniRostlin;
class tCislaRostlin;
class tSadHodnotyObj;
class tDrevinyMale;
class tOznaceniZavlah;
class tPrvky;

class tProjektZaklad {
public:
    virtual ~tProjektZaklad() = default;

    /// The working layer: new elements go there, and it is always shown.
    virtual int PracovniVrstva() const { return 0; }
    /// Number of layers (the project always has at least layer 0).
    virtual int PocetVrstev() const { return 1; }
    /// The layer's own visibility and lock.
    virtual bool VrstvaViditelna(int aVrstva) const { return true; }
    virtual bool VrstvaZamcena(int aVrstva) const { return false; }
    /// The layer's default line style; nullptr when the layer does not exist.
    virtual const tCaraBgra* CaraVrstvy(int aVrstva) const { return nullptr; }
    /// The category line style (categories 0-100); nullptr when none.
    virtual const tCaraBgra* CaraKategorie(int aKategorie) const { return nullptr; }

    /// Drawing setting: show segment lengths next to the active vertex.
    virtual bool DelkyPriNavrhu() const { return false; }

    /// The drawing's GPS position (latitude, longitude in degrees); false when none.
    virtual bool DejGpsPozici(double& aSirka, double& aDelka) const { return false; }
    /// Converts a plan point to the three numbers of the view's coordinate
    /// system for output (local, S-JTSK, GPS).
    virtual void PrevedSouradniceProVystup(tOkno* aOkno, double x, double y, double& v1, double& v2,
                                           double& v3) const {
        v1 = x;
        v2 = y;
        v3 = 0;
    }
    /// Asks every window of the project to redraw from the given picture part.
    virtual void VyvolejPrekresleniVsech(tCastiObrazu aOd) {}
    /// The material of the last new path the user confirmed, which new paths,
    /// junctions and paved areas start with; nullptr when the project keeps none.
    virtual const tMaterial* DejCestaMaterial() const { return nullptr; }
    /// The materials of the last garden wall and plinth fence the user
    /// confirmed, which new ones start with; nullptr when the project keeps
    /// none (the elements' own colours then).
    enum class tVychoziMaterial : uint8_t {
        ZidkaZidky,
        ZidkaVrsku,
        PodezdenyZdi,
        PodezdenyVrsekZdi,
        PodezdenySloupku,
        PodezdenyVrsekSloupku
    };
    virtual const tMaterial* VychoziMaterial(tVychoziMaterial aKtery) const { return nullptr; }
    /// The project's active terrain; nullptr when it has none.
    virtual tObjektQv* AktivniTerenProjektu() const { return nullptr; }
    /// The height (above the sea with aNadmorska) and the slope of the
    /// project's terrain at a plan point; 0 without a terrain.
    virtual double ZjistiVyskuProjektu(double x, double y, bool aNadmorska) { return 0; }
    virtual double ZjistiSklonProjektu(double x, double y, int32_t& aLastTroj) { return 0; }

    /// The project's records the plant elements read, each nullptr when the
    /// project keeps none (then elements draw and count with their own
    /// defaults): the drawing settings (growth in time, felled plants,
    /// drawing quality, standard symbols, rounding of counts), the plant
    /// numbering settings, the plan's plant numbers, the value-set colours
    /// and the project's own small plant bank.
    virtual const tVykres* VykresProjektu() const { return nullptr; }
    virtual const tCislovaniRostlin* CislovaniProjektu() const { return nullptr; }
    virtual const tCislaRostlin* CislaProjektu() const { return nullptr; }
    virtual const tSadHodnotyObj* SadHodnotyProjektu() const { return nullptr; }
    virtual const tDrevinyMale* DrevinyMaleProjektu() const { return nullptr; }
    /// The irrigation labelling settings (label parts, font, section colours).
    virtual const tOznaceniZavlah* OznaceniZavlahProjektu() const { return nullptr; }
    /// The list of all plan elements (utility lines, the irrigation network);
    /// nullptr when the project keeps none.
    virtual tPrvky* VsechnyPrvkyProjektu() { return nullptr; }
    /// Checks every element again (the protective zones after a utility line changed).
    virtual void ZkontrolujPrvkyProjektu() {}
    /// Checks again the elements whose check reaches into one of the
    /// rectangles (where a utility line was before its change and is after
    /// it, as the index measures it): no other element's fault can change.
    virtual void ZkontrolujPrvkyUPasem(std::span<const tBoundingBox> aRamce) { ZkontrolujPrvkyProjektu(); }

    /// The project's active vertex: at most one vertex of a project is active.
    tObjektQv* BodPrvek = nullptr;
    int16_t BodCara = 0;
    int32_t BodBod = 0;
};

/// The drawing settings of a project, nullptr without a project or when it keeps none.
inline const tVykres* NastaveniVykresu(const tProjektZaklad* aProjekt) {
    return aProjekt ? aProjekt->VykresProjektu() : nullptr;
}

/// What the element core asks of the plan view above it: the project a view
/// window shows. The plan view installs it at start-up; in a bare model no
/// window has a project, and the elements do what they do without one.
/// Positions and their conversions come from the position service
/// (iPolohyPrikazu, document/project_command_services.h), the dashes of line
/// types from the line-type catalogue (canvas/line_types.h).
class iSluzbyPrvku {
public:
    virtual ~iSluzbyPrvku() = default;
    /// The project of a view window; nullptr when none.
    virtual tProjektZaklad* ProjektOkna(tOkno* aOkno) const { return nullptr; }
};

/// The installed service (or the default).
const iSluzbyPrvku& SluzbyPrvku();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujSluzbyPrvku(const iSluzbyPrvku* aSluzba);
