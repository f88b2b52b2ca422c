#pragma once
// Small element classes for the tests of the element core, registered under
// test type codes, and a fake project with a few layers.
#include <vector>

#include "document/element_list.h"
#include "document/element_types.h"
#include "document/polyline_element.h"
#include "document/project_base.h"

/// Type codes of the test classes (outside the table of real codes).
inline constexpr uint16_t kKodTestBod = 60001;
inline constexpr uint16_t kKodTestLomenice = 60002;
inline constexpr uint16_t kKodTestChraneny = 60003;
inline constexpr uint16_t kKodTestMapa = 902;

/// A point-like plan element (a bench, a plant): position and angle only.
class tTestBod : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad*) const override { return kKodTestBod; }
    int Param() const override { return fParam; }
    int fParam = tParam::BodVlozeni;
};

/// A polyline plan element (a path outline).
class tTestLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad*) const override { return kKodTestLomenice; }
};

/// Derived data that copies leave out (like a terrain triangle).
class tTestChraneny : public tTestBod {
public:
    using tTestBod::tTestBod;
    bool OchranaProtiKopirovani() const override { return true; }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad*) const override { return kKodTestChraneny; }
};

/// An attached map (kept at the start of lists).
class tTestMapa : public tTestBod {
public:
    using tTestBod::tTestBod;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad*) const override { return kKodTestMapa; }
};

/// Registers the test classes for the lifetime of the object.
class tTestElementTypes {
public:
    tTestElementTypes();
    ~tTestElementTypes();
};

/// A project with a few layers for the visibility, lock and style rules.
class tFakeProjekt : public tProjektZaklad {
public:
    int PracovniVrstva() const override { return fPracovni; }
    int PocetVrstev() const override { return int(fViditelne.size()); }
    bool VrstvaViditelna(int v) const override { return fViditelne.at(size_t(v)); }
    bool VrstvaZamcena(int v) const override { return fZamcene.at(size_t(v)); }
    bool DelkyPriNavrhu() const override { return fDelky; }
    void VyvolejPrekresleniVsech(tCastiObrazu) override { ++fPrekresleni; }

    int fPracovni = 0;
    std::vector<bool> fViditelne{true, true, true};
    std::vector<bool> fZamcene{false, false, false};
    bool fDelky = false;
    int fPrekresleni = 0;
};

/// A list that frees its elements when the test ends.
class tVlastnenePrvky : public tPrvky {
public:
    using tPrvky::tPrvky;
    ~tVlastnenePrvky() override { FreeObjectsAndClear(); }
};
class tVlastnenePrvkyOptimalizovane : public tPrvkyOptimalizovane {
public:
    using tPrvkyOptimalizovane::tPrvkyOptimalizovane;
    ~tVlastnenePrvkyOptimalizovane() override { FreeObjectsAndClear(); }
};
