#pragma once
// The simple 3D form of plants: a tree or shrub as a solid of revolution
// whose outline follows the crown shape of its databank record, with a
// trunk below it, and a perennial as a small sphere; the level of detail
// follows the crown's size on the screen. The plant stands on the origin of
// the current modelview frame, y up, units metres.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/colour_conversions.h"
#include "core/vectors_matrices.h"

class tPlatno;
struct tDrevina;
struct tTvar;

/// The palette's BGRA colour of a code; 0 for codes 0 and 255 (no colour).
TAlphaColor BarvaZPalety(uint8_t aIndex);
/// Dark, mid, base and light shades of a colour (winter whitens the light
/// one, and for black foliage the base one too, raising the share by 10).
void OdstinyBarvy(TAlphaColor aBarva, bool aZima, TAlphaColor& aTmava, TAlphaColor& aStredni, TAlphaColor& aZakladni,
                  TAlphaColor& aSvetla, int32_t& aPodil);
/// The crown's outline from the top on the axis down to its bottom on the
/// axis: (distance from the axis, height, 0).
std::vector<TVector3f> ProfilKoruny(const tTvar& aTvar, float aPolomer, float aVyska, int32_t aDeleni);
/// The crown's size on the screen in pixels with the current matrices.
double PromitnutaVelikostKoruny(double aPolomer, double aVyska);
/// How finely a crown of a screen size (pixels) is drawn: the edge of its
/// speckle texture, the slices around the axis and the profile's subdivisions.
struct tDetailKoruny {
    int Hrana, Dilky, Deleni;
};
tDetailKoruny DetailKoruny(double aVelikost);
/// The crown body of a profile (ProfilKoruny, at least 4 points) with n
/// slices around the axis as triangles, counter-clockwise from outside, each
/// corner with its smooth normal: the caps as fans from the axis, the sides
/// as strips between rings. Goes to the active geometry recorder, else to GL.
void KresliTelesoKoruny(const std::vector<TVector3f>& aProfil, int n);
/// The state speckled crowns are drawn in: their coordinate planes, the
/// coordinates generated, 2D texturing and the holes alpha-tested away.
void ZapniTexturovaniKorun();
/// The shared speckle texture of the crowns: 16384 pixels in RGBA byte order.
const uint32_t* TexturaKoruny();
/// Fills S x S pixels of the shared texture with a random speckle of the four
/// shades, some flower and fruit colour (by their classes 1..3, when shown)
/// and transparent holes (fewer the fuller the crown); the program's
/// generator draws the speckle.
void PripravTexturuKoruny(int32_t S, TAlphaColor aTmava, TAlphaColor aStredni, TAlphaColor aZakladni,
                          TAlphaColor aSvetla, int32_t aPodil, int32_t aPlnost, bool aKvety, uint8_t aTridaKvetu,
                          TAlphaColor aBarvaKvetu, bool aPlody, uint8_t aTridaPlodu, TAlphaColor aBarvaPlodu);
/// The shared texture (S x S) as the current 2D texture with object-linear coordinates.
void NahrajTexturuKoruny(tPlatno& Kde, int32_t S);
/// n 32-bit pixels copied with their first and third byte swapped.
void PrevedBgraNaRgba(const uint32_t* aZdroj, uint32_t* aCil, int32_t n);
/// While one lives (outermost), the crowns and trunks of woody plants wait
/// and are all drawn when it ends: the speckled crowns in one texturing
/// state, then the plain ones, then the trunks, instead of switching for
/// every tree. Crowns and trunks are opaque (the crowns' holes alpha-tested),
/// so with the depth test the picture is the same in any order.
class tOdlozenaTelesa {
public:
    tOdlozenaTelesa();
    ~tOdlozenaTelesa();
    tOdlozenaTelesa(const tOdlozenaTelesa&) = delete;
    tOdlozenaTelesa& operator=(const tOdlozenaTelesa&) = delete;
};
/// While bodies wait: keeps a tree's snapshot billboard for the end of the
/// pass (its picture is opaque where drawn, holes alpha-tested): the quad
/// from (w, -dole) to (-w, nahore) in the current modelview frame, the
/// picture bound through the texture cache by its key. False when nothing
/// waits now (the caller draws it at once).
bool OdlozObrazekStromu(tPlatno& Kde, const QByteArray& aKlic, const QImage& aObrazek, double aSirka, double aDole,
                        double aNahore);
/// How many display lists of crowns, trunks and perennials are kept now
/// (in all contexts); the kept lists are bounded in each context.
size_t PocetUlozenychSeznamuTeles();
/// How many buffers of crown bodies' slice groups are kept now (in all
/// contexts); they are bounded too.
size_t PocetUlozenychBufferuKorun();
/// How many lists and buffers of bodies were made, from the start (a body
/// kept from frame to frame is made once).
size_t PocetUdelanychTeles();
/// The size in pixels of the surface a view draws its whole picture on
/// (0 x 0, the default, for none). While set, the waiting crowns' parts
/// that lie wholly behind what the nearer crowns have drawn are left out
/// (the depth test would turn away all their fragments).
void NastavPovrchZakrytychKorun(int aSirka, int aVyska);
/// How many crown groups were left out so, from the start.
size_t PocetVynechanychSkupinKorun();
/// How many waiting trunks were left out so (hidden behind the nearer bodies), from the start.
size_t PocetVynechanychKmenu();
/// How many corners of shadow outlines were left out as setting no pixel of their own, from the start.
size_t PocetVynechanychRohuStinu();
/// Plants of one kind drawn one after another: the first compiles its
/// drawing and the others replay it.
void ZacniDavku();
void UkonciDavku();
/// A perennial as a sphere of diameter 1 in the month's colour, its flowers
/// speckled in when it flowers then (without a record: always).
void KresliTrvalku3D(tPlatno& Kde, int aMesic, TAlphaColor aBarva, TAlphaColor aBarvaKvetu, bool aTexturovat,
                     const tDrevina* aDrevina, bool aZima);
/// Crown and trunk of a woody plant in the month (1..12).
void KresliKorunu3D(tPlatno& Kde, const tTvar& aTvar, int aMesic, double aPolomer, double aVyska, bool aTexturovat,
                    const tDrevina& aDrevina, bool aZima);
