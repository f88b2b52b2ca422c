#pragma once
// Snapping of a point the user places or drags in a view. The sources are
// the drawing grid (with Alt), the points of the window's other elements,
// the grip points of the selection and the guide lines with their
// intersections. The distance sources share one contract: the caller passes
// the point as placed, the best point so far and its squared distance, and
// a source replaces them only by a strictly nearer candidate.
#include <cstdint>

class tPohled;
enum class tPrichytavaniCil : uint8_t;

class tSluzbaPrichytavani {
public:
    explicit tSluzbaPrichytavani(tPohled& aOkno) : fOkno(aOkno) {}

    /// Snaps the point in place to the grid nodes (every grid-factor-th of
    /// the window); false when grid snapping is off or the step is 0.0001 or less.
    bool KRastru(double& x, double& y) const;
    /// Intersections of the window's guide lines win over the lines themselves.
    void KVodicimCaram(double aBodX, double aBodY, double& aNoveX, double& aNoveY, double& aMinVzdalenostSqr) const;
    /// Grip points of the selected elements (the settings for moving).
    void Uchopeni(double aPuvodniX, double aPuvodniY, double& aNoveX, double& aNoveY, double& aMinVzdalenostSqr,
                  tPrichytavaniCil& aCil) const;
    /// Points of the window's visible elements that are not selected.
    void KPrvkum(double aPuvodniX, double aPuvodniY, double& aNoveX, double& aNoveY, double& aMinVzdalenostSqr,
                 tPrichytavaniCil& aCil) const;

    /// The point under a dragging mouse, in priority order: the grid with Alt
    /// (and grid snapping on); else the window's elements within the snapping
    /// distance, and only when they catch nothing the guide lines. True when
    /// the grid took it.
    bool PriTazeni(double& x, double& y, bool aAlt) const;
    /// A new vertex or terrain point: elements, then guide lines sharing one
    /// limit (the nearer wins), unless the grid took it already.
    void NovyBod(double& x, double& y) const;

private:
    tPohled& fOkno;
};
