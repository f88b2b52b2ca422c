#pragma once
// A 2D profile swept along a 3D path (tree trunks and branches, plant
// arches): each new path point emits the tube segment between the two
// cross-sections before it, mitred at the joints so that the tube keeps its
// thickness around bends and carrying the profile's rotation along so that
// it does not twist. The measuring variant draws nothing and only reports the
// extent of what it would draw, in object space and in window space.
// OpenGL coordinates throughout (plan (x, y) at height h is (x, h, -y)).
#include <array>
#include <cstdint>

#include "canvas/point_buffers.h"
#include "core/vectors_matrices.h"

class tGeneralizedCylinders3D {
public:
    explicit tGeneralizedCylinders3D(bool aZjednodusenyPocatek);
    virtual ~tGeneralizedCylinders3D() = default;

    /// Restarts the path (the profile and texture width stay).
    virtual void NoveKresleni(bool aZjednodusenyPocatek);
    /// The profile for a cross-section of size 1.
    void PouzijTvar(const tDynAxyFlt& aNovyTvar);
    /// The next path point with its cross-section size.
    void PridejBod(const TVector3f& pozice, float velikost);
    void PridejBod(float x, float y, float z, float velikost) { PridejBod(TVector3f{x, y, z}, velikost); }
    /// The last point plus a change; nothing before two points.
    void PridejBodRelativne(const TVector3f& zmena, float velikost);
    void PridejBodRelativne(float dx, float dy, float dz, float velikost) {
        PridejBodRelativne(TVector3f{dx, dy, dz}, velikost);
    }
    /// Extends the tube to the last real point.
    void PridejPokracovani();
    /// Closes the tube into a ring.
    void Uzavri();
    /// Switches automatic texture coordinates off: the tube emits its own.
    static void PripravVykresleni();
    void SetTexturaSirka(float v);
    /// Whether the tube emits texture coordinates along its length.
    void SetTexturaMapovat(bool v) { fTexturaMapovat = v; }
    float TexturaSirka() const { return fTexturaSirka; }
    /// Segments emitted since the last restart.
    int PocetUseku() const { return fPocetUseku; }

    TVector3f ZadniPruvodic1{}, ZadniPruvodic2{};
    TVector3f PredniPruvodic1{}, PredniPruvodic2{};
    TVector3f SmerovyVektorPredni{}, SmerovyVektorZadni{};
    TVector3f Bod1{}, Bod2{}, Bod3{};
    TVector3f Smer12{}, Smer23{};
    float DelkaUseku12 = 0, DelkaUseku23 = 0;
    float VelikostTvaru1 = 0, VelikostTvaru2 = 0, VelikostTvaru3 = 0;
    std::array<TVector3f, 3> PametBod{};
    std::array<float, 3> PametVelikost{};
    int32_t ZadanoBodu = 0;
    float TexturaVyska1 = 0, TexturaVyska2 = 0;
    /// The texture t-scale of the 3D texture state (1 unless the caller sets it).
    float TexturaTMeritko = 1;

protected:
    /// Emits the segment between the rear (Bod1) and the front (Bod2) cross-section.
    virtual void VykresliUsek();
    /// Vertex of profile point (x, y) in the front or the rear cross-section.
    TVector3f Posun(bool predni, float x, float y) const;

    tDynAxyFlt fTvar;
    bool fZjednodusenyPocatek = false;
    float fTexturaSirka = 3;
    float fTexturaPodelneKoeficient = 0;
    bool fTexturaMapovat = true;
    int fPocetUseku = 0;
};

class tGeneralizedCylinders3DMereni : public tGeneralizedCylinders3D {
public:
    explicit tGeneralizedCylinders3DMereni(bool aZjednodusenyPocatek);

    /// Resets the extents and captures the current OpenGL matrices and viewport.
    void VynulujMereni();
    /// The same with matrices given (column-major, as OpenGL keeps them).
    void VynulujMereni(const std::array<double, 16>& aModel, const std::array<double, 16>& aProj,
                       const std::array<int32_t, 4>& aViewPort);
    void NoveKresleni(bool aZjednodusenyPocatek) override;

    TVector3f fPuvodniMin{}, fPuvodniMax{};
    TVector3f fTransformovaneMin{}, fTransformovaneMax{};
    std::array<double, 16> MereniModelMatrix{}, MereniProjMatrix{};
    std::array<int32_t, 4> MereniViewPort{};

protected:
    void VykresliUsek() override;
};
