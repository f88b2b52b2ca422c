#pragma once
// The map tiles of WMS underlays: the visible area cut into a grid of tiles
// anchored at the project origin (the same tiles come back when a view is
// panned at the same zoom), one GetMap request per tile and underlay, all of
// them queued for the download workers before the first is waited for, and
// every tile drawn from the memory or the disk cache with the underlay's
// brightness and opacity. A tile asked in a projected system (UTM, S-JTSK)
// is the axis-parallel box around the tile turned by the grid convergence;
// it is drawn turned back, centred on the tile and clipped to it.
#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class tPlatno;
class tWmsPodklad;
class tWmsPodklady;

/// The coordinate systems of the requests.
enum tWmsKodSouradnic : int { kWmsZadny = 1, kWms4326 = 2, kWms32633 = 3, kWms102067 = 4, kWms5514 = 5 };

/// One tile of one drawing: its column and row counter from 0 and its extent in metres.
struct tWmsDlazdice {
    int32_t c = 0, r = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// The tiles of an area (top-left corner x, y; width and height in metres)
/// for tiles of TW x TH metres, bottom row first, left to right.
std::vector<tWmsDlazdice> DlazdiceWms(double x, double y, double aSirka, double aVyska, double TW, double TH);

/// One request and where its picture goes in the plan.
struct tWmsPozadavekMapy {
    QString Server;     ///< the trimmed address
    QString Pozadavek;  ///< the query that follows it
    tWmsPodklad* Podklad = nullptr;
    /// The picture's centre, size and turn in plan metres and radians.
    double StredX = 0, StredY = 0, Sirka = 0, Vyska = 0, Uhel = 0;
    tWmsDlazdice Dlazdice;
};

/// The system an underlay's switched-on layers all support, in the order
/// 4326, 5514, 102067, 32633; kWmsZadny when none.
int KodSouradnicWms(tWmsPodklad& aPodklad);
/// The image format to ask for ("image/png", "image/jpeg"); empty: none offered.
QString FormatWms(const tWmsPodklad& aPodklad);
/// The server address may be asked: http or https only.
bool AdresaWmsPovolena(const QString& aServer);
/// The number text of a bounding box (at most 15 significant digits, ".").
QString CisloWms(double aHodnota);
/// The GetMap request of one tile; false when there is none to send (no
/// layers, no format, an address that is not http or https, no system, a
/// failed conversion). aPozadi is the BGR background colour.
bool SestavPozadavekWms(tWmsPodklad& aPodklad, int aKod, const tWmsDlazdice& aDlazdice, int32_t tw, int32_t th,
                        double aSirkaGps, double aDelkaGps, uint32_t aPozadi, tWmsPozadavekMapy& aVysledek);

/// The brightness table of a change in percent (-100..100).
std::vector<uint8_t> TabulkaJasuWms(int32_t aJas);
/// The largest side of a tile's picture that is decoded (pixels).
inline constexpr int kNejvetsiStranaDlazdiceWms = 4096;
/// Decodes a tile: PNG, JPEG, BMP or WEBP told by the first bytes; a null
/// image for anything else, for a picture that does not decode and for one
/// with a side above kNejvetsiStranaDlazdiceWms.
QImage DekodujDlazdiciWms(const QByteArray& aData);

/// Draws the WMS underlays of a pixel rectangle (left, top, width, height
/// counted with both edge pixels) whose top-left corner is project point
/// (x, y) and which spans aSirka x aVyska metres; aFaktor is 1 on screen.
void KresliWmsPodklady(tPlatno& Kde, tWmsPodklady& Podklady, int32_t Left, int32_t Top, int32_t SirkaPx,
                       int32_t VyskaPx, double x, double y, double aSirka, double aVyska, bool SmiPrerusit,
                       bool& Prerusil, double aFaktor);
