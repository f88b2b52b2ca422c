#pragma once
// Raster plant drawings: a painted woody plant kept as five grey-scale
// parts with alpha (foliage behind, trunk and branches, foliage in front,
// flowers, fruits), one square each, stacked from the top of a PNG picture.
// Each part is tinted with one of the plant's colours and the parts are laid
// over each other into one picture, which the 3D views stretch onto a
// billboard following the plant's crown outline and the record editor and
// the drawing picker warp into a preview.
//
// Files of drawing n (textures folder): "Vdn<size>/nNN.png" per load size
// (256, 512, 1024, 2048) and "Vdn/nNN.dat", the 71-byte parameter record.
// The program only reads them; one program-wide cache knows the registered
// numbers and loads a drawing on first use.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"

class QImage;
class tPlatno;
class tStream;
class tTarvelBitmap;
struct tTvar;
struct tDrevina;

/// The parameter record of a drawing (fractions of the picture).
class tNovaKresbaParametry {
public:
    static constexpr int kPocetSlotuPasu = 11;
    static constexpr int kVelikostSouboru = 71;

    tNovaKresbaParametry() { Clear(); }
    void Clear();
    /// The 71-byte record; Get clears first and keeps the defaults of what
    /// the stream does not reach. Values that are not positive where the
    /// drawing divides by them (band widths, crown radius) and values that
    /// are not numbers take their defaults.
    void Put(tStream& s) const;
    void Get(tStream& s);
    /// The whole file through memory; NactiZeSouboru throws when the file
    /// cannot be read.
    void NactiZeSouboru(const QString& aSoubor);
    void ZapisDoSouboru(const QString& aSoubor) const;
    /// The bands between the 11 widths.
    static int PocetPasu() { return kPocetSlotuPasu - 1; }

    float KmenX, KmenY, KorunaVrsek, KorunaSpodek, Polomer;
    std::array<float, kPocetSlotuPasu> PasyKoruny;
    bool ObsahujeKmen;
};

struct tNovaKresbaPixel {
    uint8_t Gray = 0;
    uint8_t Alpha = 0;
};
using tNovaKresbaObrazovaData = std::vector<tNovaKresbaPixel>;

/// The stored run of one picture row.
struct tNovaKresbaObrazovyRadek {
    int32_t OdkazNaData = 0;
    uint16_t PrvniPixel = 0;
    uint16_t PocetPixelu = 0;
};
/// Indexed by picture row counted from the bottom.
using tNovaKresbaObrazoveRadky = std::vector<tNovaKresbaObrazovyRadek>;

using tNovaKresbaPovoleneSlozky = std::array<bool, 5>;
/// Windows colours (red in the lowest byte), by part.
using tNovaKresbaBarvySlozek = std::array<TColor, 5>;

/// A loaded picture: of each row only the run between its first and last
/// covered pixel, shade and alpha.
class tNovaKresba {
public:
    static constexpr int kPocetSlozek = 5;

    /// Loads a PNG file (aPozadovanyRozmer is not used); throws on a file
    /// that cannot be read or decoded, or with fewer than five parts.
    void Nacti(const QString& aVstupniSoubor, int aPozadovanyRozmer = 0);
    /// The same from a decoded picture.
    void NactiZObrazku(const QImage& aObrazek);
    void Clear();

    /// A new W x W raster with the enabled parts composed (transparent
    /// black where none covers).
    tTarvelBitmap PripravBitmapuZeSlozek2(const tNovaKresbaPovoleneSlozky& aPovolene,
                                          const tNovaKresbaBarvySlozek& aBarvy) const;
    /// Warps a composed picture into aNahledBmp for a crown outline and a
    /// plant width and height (m); target pixels no source pixel reaches
    /// keep their value.
    static void PripravNahledProTvar2(const tTarvelBitmap& aKresbaBmp, const tNovaKresbaParametry& aParametry,
                                      const tTvar& aTvar, float aSirkaRostlinyM, float aVyskaRostlinyM,
                                      tTarvelBitmap& aNahledBmp);

    int32_t Sirka() const { return fSirka; }
    int32_t Vyska() const { return fVyska; }
    int32_t VyskaSlozky() const { return fVyskaSlozky; }
    int32_t PocetSlozek() const { return fPocetSlozek; }

    tNovaKresbaObrazoveRadky ObrazoveRadky;
    tNovaKresbaObrazovaData ObrazovaData;

private:
    /// First picture row (from the bottom) of part k; throws the range error.
    int32_t PrvniRadekSlozky(int k) const;
    void NormalizujOdstiny(std::initializer_list<int> aSlozky);

    int32_t fSirka = 0, fVyska = 0, fVyskaSlozky = 0, fPocetSlozek = 0;
};

/// "Kresba neobsahuje požadovanou složku č. %d"
QString ChybejiciSlozkaZprava(int aSlozka);

/// One registered drawing, loaded on first use.
class tNovaKresbaCache {
public:
    tNovaKresbaCache(int32_t aIdKresby, QString aSouborKresba, QString aSouborParametry, int32_t aVelikost);

    void Clear();
    /// Loads when neither loaded nor failed; a failure is remembered, silently.
    void NactiKresbu();
    void SetNacistVelikost(int32_t aVelikost);
    int32_t NacistVelikost() const { return fNacistVelikost; }

    /// The texture key of the composed picture.
    QString SestavHash(const tNovaKresbaPovoleneSlozky& aPovolene, const tNovaKresbaBarvySlozek& aBarvy) const;
    /// Binds the GL texture of the composed picture; false when the drawing
    /// cannot be loaded.
    bool GlNahrajTexturu(tPlatno& Kde, const tNovaKresbaPovoleneSlozky& aPovolene,
                         const tNovaKresbaBarvySlozek& aBarvy);
    /// Draws the plant at the GL origin facing +z (x right, y up); false when
    /// the caller has to draw the plant another way.
    bool GlZobrazDrevinu(tPlatno* Kde, const tTvar& aTvarKoruny, float aVyskaM, float aSirkaM, uint8_t aBarvaOlisteni,
                         uint8_t aBarvaKvetu, uint8_t aBarvaPlodu, uint8_t aBarvaKury, bool aSmiKvetyAPlody);

    bool Ok() const { return fOk; }
    bool Chyba() const { return fChyba; }
    const tNovaKresba* Kresba() const { return fKresba.get(); }
    const tNovaKresbaParametry* KresbaParametry() const { return fKresbaParametry.get(); }
    int32_t IdKresby() const { return fIdKresby; }
    const QString& SouborKresba() const { return fNacistSouborKresba; }
    const QString& SouborParametry() const { return fNacistSouborParametry; }

private:
    int32_t fIdKresby;
    bool fOk = false, fChyba = false;
    std::unique_ptr<tNovaKresba> fKresba;
    std::unique_ptr<tNovaKresbaParametry> fKresbaParametry;
    QString fNacistSouborKresba, fNacistSouborParametry;
    int32_t fNacistVelikost;
};

/// The registered drawings, sorted by number.
class tNoveKresbyCache {
public:
    void NastavZakladniSlozku(const QString& aZakladniSlozka);
    const QString& ZakladniSlozka() const { return fZakladniSlozka; }
    void DefinujKresbu(int32_t aIdKresby);
    int32_t NajdiKresbu(int32_t aIdKresby) const;
    tNovaKresbaCache* DejKresbu(int32_t aIdKresby, bool aVratitJenSpravneNactene);
    static QString SlozkaDleVelikosti(int32_t aVelikost);
    void OdstranNacteneKresby();
    /// Forgets every registered drawing.
    void OdstranVse() { fSeznam.clear(); }

    tNovaKresbaCache* Items(int i) const { return fSeznam[size_t(i)].get(); }
    int Count() const { return int(fSeznam.size()); }
    int32_t NacitatVelikost() const { return fNacitatVelikost; }
    /// 256, 512, 1024 and 2048 only; other values are ignored.
    void SetNacitatVelikost(int32_t aVelikost);

private:
    QString fZakladniSlozka;
    std::vector<std::unique_ptr<tNovaKresbaCache>> fSeznam;
    int32_t fNacitatVelikost = 1024;
};

tNoveKresbyCache& NoveKresbyCache();

/// The drawings the program registers at start.
const std::vector<int32_t>& RegistrovaneNoveKresby();
/// Sets the folder and the size and registers the program's drawings.
void PripravNoveKresby(const QString& aSlozkaTextur, int32_t aVelikost);

/// The part colours and flags of a plant record for a preview: foliage of
/// May, bark, the first flowering and the first fruiting month from January
/// on (flags 3 and 4 on only when such a month exists and the argument is).
void BarvyNahleduKresby(const tDrevina& d, bool aListy, bool aKura, bool aKvety, bool aPlody,
                        tNovaKresbaPovoleneSlozky& aPovolene, tNovaKresbaBarvySlozek& aBarvy);

/// The preview of a record's drawing in a square raster of side aStrana on
/// an opaque background; nullptr when the record has no loadable drawing
/// (perennials, number 0, a drawing that fails). aIdKresby below 0 takes the
/// record's own drawing number.
std::unique_ptr<tTarvelBitmap> NahledKresbyRostliny(const tDrevina& d, int32_t aIdKresby, int aStrana, bool aListy,
                                                    bool aKura, bool aKvety, bool aPlody, TColor aPozadi);
