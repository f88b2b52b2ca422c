/*
 * Finds the point that a placed or dragged point snaps to. NabidniCilePrichyceni calls its
 * callback with narrowed settings, and an element asked with such settings tests its own points
 * and segments. The best result travels through the reference arguments: an element overwrites the
 * position, the squared distance and the kind of target only when it has something nearer. The
 * squared distance passed in at the start therefore acts as the catch radius.
 */
#include "document/snapping.h"

#include "core/plane_geometry.h"
#include "core/stream.h"
#include "document/element_root.h"

tPrichytavani::tPrichytavani(bool aProPresun)
    : fPrichytavatBodyVlozeni(!aProPresun), fPrichytavatCaru(!aProPresun) {}

void tPrichytavani::Assign(const tPrichytavani* Source) {
    if (!Source) return;
    *this = *Source;
}

void tPrichytavani::Put(tStream& s) const {
    s.WriteBool(fPrichytavatVrcholy);
    s.WriteBool(fPrichytavatOblouky);
    s.WriteBool(fPrichytavatBodyVlozeni);
    s.WriteBool(fPrichytavatCaru);
}

void tPrichytavani::Get(tStream& s) {
    s.RequireBytes(4);
    fPrichytavatVrcholy = s.ReadBool();
    fPrichytavatOblouky = s.ReadBool();
    fPrichytavatBodyVlozeni = s.ReadBool();
    fPrichytavatCaru = s.ReadBool();
}

// aCil must be the very variable that the callback's search writes to. It is a reference so that
// the test after the first round sees what that round caught; a copy would still hold the old
// value.
void NabidniCilePrichyceni(const tPrichytavani& aNastaveni, const tPrichytavaniCil& aCil,
                           const std::function<void(const tPrichytavani&)>& aNabidni) {
    tPrichytavani body(aNastaveni);
    body.SetPrichytavatCaru(false);
    aNabidni(body);
    if (aCil != tPrichytavaniCil::pcNic || !aNastaveni.PrichytavatCaru()) return;
    tPrichytavani cary(aNastaveni);
    cary.SetPrichytavatVrcholy(false);
    cary.SetPrichytavatOblouky(false);
    cary.SetPrichytavatBodyVlozeni(false);
    aNabidni(cary);
}

void tObjektQv::PrichytKPrvku_BodVlozeni(double PuvodniX, double PuvodniY, double& NoveX, double& NoveY,
                                         double& MinVzdalenostSqr, tPrichytavaniCil& Cil) const {
    const double x = GetX(), y = GetY();
    const double d = (x - PuvodniX) * (x - PuvodniX) + (y - PuvodniY) * (y - PuvodniY);
    // The comparison is strict, so at equal distance the earlier target stays. With a bound of 25,
    // an insertion point 3 and 4 away (9 + 16 = 25) is not taken.
    if (MinVzdalenostSqr > d) {
        MinVzdalenostSqr = d;
        NoveX = x;
        NoveY = y;
        Cil = tPrichytavaniCil::pcBodVlozeni;
    }
}

void tObjektQv::PrichytKPrvku(const tPrichytavani* aPrichytavani, double PuvodniX, double PuvodniY,
                              double& NoveX, double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) {
    if (!aPrichytavani) return;
    const int param = Param();
    // Tested before the vertex conditions below, so an element without editable vertices can still
    // offer its insertion point.
    if (aPrichytavani->PrichytavatBodyVlozeni() && (param & tParam::BodVlozeni))
        PrichytKPrvku_BodVlozeni(PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
    const bool vrcholy = aPrichytavani->PrichytavatVrcholy(), oblouky = aPrichytavani->PrichytavatOblouky(),
               cary = aPrichytavani->PrichytavatCaru();
    if (!(param & tParam::EditovatelneVrcholy) || !(vrcholy || oblouky || cary)) return;
    // No vertex or line point can be nearer than the bound: nothing to take.
    if (HowFarNejmene(PuvodniX, PuvodniY) >= MinVzdalenostSqr) return;

    // The placed point in element coordinates; squared distances are the same there.
    double lx = PuvodniX - GetX(), ly = PuvodniY - GetY();
    // Turning back by the element's angle must follow the shift to its origin; the other order
    // would turn the point about the wrong centre.
    RotatePoint(lx, ly, -GetU());

    // Cil cannot serve for this, as it may already name a target found earlier. Without a separate
    // flag, kx and ky could replace that target's position while still zero.
    bool vzal = false;
    double kx = 0, ky = 0;
    for (int16_t c = 0; c < DejPocetCar(); ++c) {
        const int32_t n = DejPocetBodu(c);
        if (vrcholy || oblouky) {
            for (int32_t i = 0; i < n; ++i) {
                const tVrchol v = DejBodCary(c, i).v;
                if (!((v.zp == 0 && vrcholy) || (v.zp == 1 && oblouky))) continue;
                const double d = (v.xx - lx) * (v.xx - lx) + (v.yy - ly) * (v.yy - ly);
                if (d < MinVzdalenostSqr) {
                    MinVzdalenostSqr = d;
                    kx = v.xx;
                    ky = v.yy;
                    Cil = v.zp == 1 ? tPrichytavaniCil::pcOblouk : tPrichytavaniCil::pcVrchol;
                    vzal = true;
                }
            }
        }
        if (cary) {
            const bool uzavrena = DejTypCary(c) & tTypCaryBit::Uzavrena;
            // A closed line also has the segment from its last point to its first: with four
            // points, i = 0 joins 3 and 0. An open line starts with 0 and 1.
            for (int32_t i = uzavrena ? 0 : 1; i < n; ++i) {
                const tVrchol a = DejBodCary(c, i > 0 ? i - 1 : n - 1).v;
                const tVrchol b = DejBodCary(c, i).v;
                // Only a segment with plain vertices at both ends is straight enough to measure
                // to.
                if (a.zp != 0 || b.zp != 0) continue;
                double qx, qy, d;
                NearestPointOnSegment(lx, ly, a.xx, a.yy, b.xx, b.yy, qx, qy, d);
                // A segment must be clearly nearer than the best so far. With a bound of 9, a
                // squared distance of 5 is taken (7.5), but 6 is not (9). The bound then becomes d
                // itself, without the factor.
                if (MinVzdalenostSqr > 1.5 * d) {
                    MinVzdalenostSqr = d;
                    kx = qx;
                    ky = qy;
                    Cil = tPrichytavaniCil::pcCara;
                    vzal = true;
                }
            }
        }
    }
    if (vzal) {
        // Only the final best point is turned back into drawing coordinates, once after all lines.
        const tBod b = DejAbsSouradnice(kx, ky);
        NoveX = b.xx;
        NoveY = b.yy;
    }
}
