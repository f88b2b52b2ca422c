#pragma once
// Which kinds of snapping target are on while the user places or drags a
// point: insertion points, vertices, curve points and straight segments.
// Each element answers through tObjektQv::PrichytKPrvku whether it offers a
// target nearer than the best found so far.
#include <cstdint>
#include <functional>

class tStream;

/// What a snap caught.
enum class tPrichytavaniCil : uint8_t {
    pcNic,         ///< nothing
    pcBodVlozeni,  ///< an insertion point
    pcVrchol,      ///< a vertex
    pcOblouk,      ///< a curve point
    pcCara         ///< a point on a segment
};

class tPrichytavani {
public:
    /// Vertices and curve points on; insertion points and segments on, or off
    /// for the settings used while moving elements.
    explicit tPrichytavani(bool aProPresun = false);

    void Assign(const tPrichytavani* Source);
    /// Four bytes in field order, no version gates.
    void Put(tStream& s) const;
    void Get(tStream& s);

    bool PrichytavatVrcholy() const { return fPrichytavatVrcholy; }
    void SetPrichytavatVrcholy(bool v) { fPrichytavatVrcholy = v; }
    bool PrichytavatOblouky() const { return fPrichytavatOblouky; }
    void SetPrichytavatOblouky(bool v) { fPrichytavatOblouky = v; }
    bool PrichytavatBodyVlozeni() const { return fPrichytavatBodyVlozeni; }
    void SetPrichytavatBodyVlozeni(bool v) { fPrichytavatBodyVlozeni = v; }
    bool PrichytavatCaru() const { return fPrichytavatCaru; }
    void SetPrichytavatCaru(bool v) { fPrichytavatCaru = v; }

private:
    bool fPrichytavatVrcholy = true;
    bool fPrichytavatOblouky = true;
    bool fPrichytavatBodyVlozeni = true;
    bool fPrichytavatCaru = true;
};

/// Offers the snapping targets in two rounds through aNabidni: insertion points, vertices and curve
/// points first; points on segments only when none of those lies within the catch radius (aCil is
/// still pcNic after the first round). A corner within reach is thus caught whichever of its two
/// sides lies nearer to the pointer.
void NabidniCilePrichyceni(const tPrichytavani& aNastaveni, const tPrichytavaniCil& aCil,
                           const std::function<void(const tPrichytavani&)>& aNabidni);
