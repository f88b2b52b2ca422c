#pragma once
// How an element fills its area with its hatching: whether it hatches now
// (a hatching kind, a target that allows it, and for a selected element the
// program settings), and the fill itself at the settings' opacity share for
// a selected element. The built, annotation and plant elements all draw
// their hatching through these.
#include <cstdint>
#include <vector>

#include "core/shared_types.h"

class tPlatno;
class tObjektQv;
class tSrafovaniVPudoryseObj;

/// How selected elements show their hatching. The program installs its
/// configuration (read at each use, so the settings dialog and the colour
/// schemes take effect at once); a bare model hatches selected elements at
/// full opacity.
class iSrafyVybranychPrvku {
public:
    virtual ~iSrafyVybranychPrvku() = default;
    /// Selected elements draw their hatching too ...
    virtual bool SrafyVybranychPrvkuZobrazit() const { return true; }
    /// ... at this share of the opacity.
    virtual float SrafyVybranychPrvkuKryti() const { return 1.0f; }
};
/// The installed settings (or the default).
const iSrafyVybranychPrvku& SrafyVybranychPrvku();
/// Installs the settings (not owned); nullptr puts the default back.
void InstalujSrafyVybranychPrvku(const iSrafyVybranychPrvku* aSluzba);

/// Whether an element draws its hatching now: a hatching kind, a target that
/// allows hatching, and the element unselected or selected hatching shown.
bool SmiSrafovat(const tSrafovaniVPudoryseObj& aSrafovani, const tPlatno& Kde, bool aVybrany);

/// Fills the polygon of an element with its hatching (no backing colour of
/// its own), a selected element at the opacity share of the settings; the
/// opacity comes back afterwards. Nothing without a canvas or for fewer than
/// 3 points.
void VyplnSrafovanim(const tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const tVectorD2* aBody, int32_t aPocet,
                     tObjektQv* aVlastnik, bool aVybrany);
void VyplnSrafovanim(const tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const std::vector<tVectorD2>& aBody,
                     tObjektQv* aVlastnik, bool aVybrany);
