#pragma once
// The texture catalogue: the one program-wide list of every texture a
// material can show, indexed from 0 with empty slots. Built-in textures
// (manufacturer products among them) sit at fixed indices that projects and
// "Materialy.dat" store; the user's own textures and those a project embeds
// take the first free slot from 512 up. A texture knows the real size in
// metres of its picture, so that it repeats at the right scale; its pictures
// are loaded when first needed, as a small preview (choosers, 2D fills) and
// as a full image (OpenGL). Previews of large pictures are cached in the
// data folder's "Textury-c", so that a chooser fills quickly next time.
//
// The pictures are the program's bitmaps (canvas/image_files.h) with red and
// blue exchanged: their bytes run red, green, blue (and alpha), as OpenGL
// takes them; rows top down.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"

class QPainter;
class tPlatno;
class tProjekt;
class tDefiniceVlastnichTextur;
class tKodovaniDat1;

/// Where a texture lives.
enum : int8_t {
    kUmisteniVestavena = 0,  ///< built into the program (manufacturer products included)
    kUmisteniVlastni = 1,    ///< the user's own texture list
    kUmisteniProjekt = 2     ///< a user texture embedded in a project
};

/// The identity of a texture: each texture owns one, caches keep copies.
class tTexturaId {
public:
    tTexturaId() = default;
    tTexturaId(const tTexturaId& aJina) = default;
    tTexturaId& operator=(const tTexturaId& aJina) = default;

    int8_t Umisteni() const { return fUmisteni; }
    void SetUmisteni(int8_t a) { fUmisteni = a; }
    /// The catalogue index; meaningful for built-in textures.
    int32_t InterniTexturaId() const { return fInterniTexturaId; }
    void SetInterniTexturaId(int32_t a) { fInterniTexturaId = a; }
    /// The uid of a user texture (the SHA-1 digest of its picture file).
    const QByteArray& ExterniTexturaUid() const { return fExterniTexturaUid; }
    void SetExterniTexturaUid(const QByteArray& a) { fExterniTexturaUid = a; }
    /// The project that embeds the texture (not owned).
    const tProjekt* Projekt() const { return fProjekt; }
    void SetProjekt(const tProjekt* a) { fProjekt = a; }

    void Assign(const tTexturaId& aZdroj) { *this = aZdroj; }
    /// Total order: location; then the index (built-in) or the uid byte by
    /// byte and the project's identity. 0 means the same texture.
    int Compare(const tTexturaId& aJina) const;
    bool operator==(const tTexturaId& aJina) const { return Compare(aJina) == 0; }

private:
    int8_t fUmisteni = kUmisteniVestavena;
    int32_t fInterniTexturaId = 0;
    QByteArray fExterniTexturaUid;
    const tProjekt* fProjekt = nullptr;
};

/// What the textures read of the program's settings and folders; the start
/// fills it and the settings dialog again. Main thread only.
struct tNastaveniTextur {
    /// The textures folder, with its delimiter.
    QString SlozkaTextur;
    /// The data folder, with its delimiter: the preview cache "Textury-c" lies there.
    QString SlozkaDat;
    /// Full images are at most 64 << TexturyMaxSize pixels in area side.
    uint8_t TexturyMaxSize = 4;
    /// Slots of the OpenGL texture cache (2..1000 are used).
    int32_t OpenGL_TextureCacheCount = 50;
    /// Mipmapped textures in 3D.
    bool OpenGL_Mipmap = true;
    /// Hardware mipmaps of non-power-of-two images: 1 never, 0 as the
    /// drawing target says, anything else always.
    uint8_t OpenGL_HwPripravaNpotMipmap = 0;
};
tNastaveniTextur& NastaveniTextur();

/// The transform of texture container files, made with the program's key.
const tKodovaniDat1& TransformaceTextur();

class tTextura {
public:
    /// A built-in texture at catalogue index aInterniTexturaId; a file name
    /// without a folder lies in the textures folder.
    tTextura(int32_t aInterniTexturaId, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
             double aSirkaM, double aVyskaM);
    /// One of the user's own textures; a name without a folder lies in the
    /// user texture folder.
    tTextura(const QByteArray& aExterniTexturaUid, const QString& aSoubor, const QString& aKategorie,
             const QString& aNazev, double aSirkaM, double aVyskaM);
    /// A user texture embedded in aProjekt; its picture comes from the
    /// project's definitions (NastavDefiniceProjektu).
    tTextura(const QByteArray& aExterniTexturaUid, const tProjekt* aProjekt, const QString& aSoubor,
             const QString& aKategorie, const QString& aNazev, double aSirkaM, double aVyskaM);
    virtual ~tTextura();
    tTextura(const tTextura&) = delete;
    tTextura& operator=(const tTextura&) = delete;

    const tTexturaId& ID() const { return fID; }
    const QString& Kategorie() const { return fKategorie; }
    const QString& Nazev() const { return fNazev; }
    /// Full path of the picture file.
    const QString& Soubor() const { return fSoubor; }
    const QString& Url() const { return fUrl; }
    void SetUrl(const QString& a) { fUrl = a; }
    /// Manufacturer key ("KALDOR") of a manufacturer's product.
    const QString& Vyrobce() const { return fVyrobce; }
    void SetVyrobce(const QString& a) { fVyrobce = a; }

    /// The project definitions a location-2 texture takes its picture from
    /// (not owned; the list outlives the texture).
    void NastavDefiniceProjektu(const tDefiniceVlastnichTextur* aDefinice) { fDefiniceProjektu = aDefinice; }

    /// Pixel size of the source picture; 0 when not known.
    int32_t OrigSirkaPx() const { return fOrigSirkaPx; }
    int32_t OrigVyskaPx() const { return fOrigVyskaPx; }
    /// The registered real size of the whole source picture in metres.
    double OrigSirkaM() const { return fOrigSirkaM; }
    double OrigVyskaM() const { return fOrigVyskaM; }
    /// Pixel size of the picture last loaded.
    int32_t SirkaPx() const { return fSirkaPx; }
    int32_t VyskaPx() const { return fVyskaPx; }
    /// Real size of the loaded full image (less than registered when it was
    /// cut to fewer repeats).
    double SirkaM() const { return fSirkaM; }
    double VyskaM() const { return fVyskaM; }
    uint32_t ImgDelitelnostX() const { return fImgDelitelnostX; }
    uint32_t ImgDelitelnostY() const { return fImgDelitelnostY; }
    uint32_t NahledDelitelnostX() const { return fNahledDelitelnostX; }
    uint32_t NahledDelitelnostY() const { return fNahledDelitelnostY; }
    bool ChybaPriNacitani() const { return fChyba; }

    /// The six repeat values: whole repeats of the picture across and down,
    /// the fewest a reduced picture keeps, the smallest pixel size of one.
    void NastavDelitelnost(int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                           int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX, int32_t aMinVelikostDilkuPxY);

    /// Loads the preview (aNahled) or the full image; a failure is kept.
    void Nacti(bool aNahled);
    /// The full image, loaded on first use; nullptr after a failure.
    const QImage* ImageBmp();
    /// The preview for drawing, loaded on first use; nullptr when none.
    const QImage* Nahled();
    /// True when the full image (loaded on demand) has transparency.
    bool TexturaJePruhledna();
    /// The average colour of the picture (red in the low byte), grey 0x808080
    /// without one.
    TColor NahradniBarva();
    void UvolniImg();
    void UvolniNahled();
    /// True for a user texture (location 1 or 2) with that uid.
    bool JeStejnaExterniTextura(const QByteArray& aExterniTexturaUid) const;

    /// Tiles the rectangle with the preview from its top-left corner, shifted
    /// in hue (degrees), saturation and value (percent); nothing without one.
    void FillRect(QPainter& Canvas, const QRect& Rect, int HShift, int SShift, int VShift);
    /// Binds the full image for an OpenGL surface through the program-wide
    /// cache and sets the texture scale from Koef (gl_texture_cache.cpp).
    void mglNahraj(tPlatno& Kde, int16_t aHShift, int16_t aSShift, int16_t aVShift, double Koef);

    /// The preview file of size T ("Textury-c/T-<SHA-1>.webp"); empty without a path.
    QString DejSouborNahledu(int32_t T) const;

private:
    void Inicializuj(const QString& aSoubor, const QString& aKategorie, const QString& aNazev, double aSirkaM,
                     double aVyskaM);
    /// Cuts the image to fewer repeats; aDx, aDy in and out.
    void OrizniOpakovani(QImage& aImg, int32_t T, uint32_t& aDx, uint32_t& aDy) const;
    void NactiZdroj(bool aNahled, int32_t T);

    tTexturaId fID;
    std::unique_ptr<QImage> fImg;
    std::unique_ptr<QImage> fImgNahled;
    int32_t fOrigSirkaPx = 0, fOrigVyskaPx = 0;
    double fOrigSirkaM = 0, fOrigVyskaM = 0;
    int32_t fOrigDelitelnostX = 1, fOrigDelitelnostY = 1;
    int32_t fMinDelitelnostX = 1, fMinDelitelnostY = 1;
    int32_t fMinVelikostDilkuPxX = 64, fMinVelikostDilkuPxY = 64;
    bool fImgJakoNahled = false;
    TColor fNahradniBarva = 0x808080;
    bool fNahradniBarvaSpocitana = false;
    bool fChyba = false;
    QString fKategorie, fNazev, fSoubor, fUrl, fVyrobce;
    int32_t fSirkaPx = 0, fVyskaPx = 0;
    double fSirkaM = 0, fVyskaM = 0;
    uint32_t fImgDelitelnostX = 1, fImgDelitelnostY = 1;
    uint32_t fNahledDelitelnostX = 1, fNahledDelitelnostY = 1;
    const tDefiniceVlastnichTextur* fDefiniceProjektu = nullptr;
};

/// The catalogue: owns its textures.
class tTextury {
public:
    static constexpr int32_t kPrvniVlastni = 512;

    tTextury();
    ~tTextury();
    tTextury(const tTextury&) = delete;
    tTextury& operator=(const tTextury&) = delete;

    /// Slots, empty ones included.
    int32_t Count() const { return int32_t(fSeznam.size()); }
    /// The texture at the index; nullptr for an empty slot or outside the list.
    tTextura* Dej(int32_t Index) const;

    /// The general registration: aSlozka (may be empty) is a folder of the
    /// textures folder; a width of 0 or less comes from " B=<cm>" in the
    /// file name, else 0.4 m; a height below 0 is the width. A texture
    /// already at the index is freed.
    void PridejTexturu(int32_t Index, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                       const QString& aSlozka, double aSirkaM, double aVyskaM);
    void Pridej3(int32_t Index, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                 double aSirkaM, double aVyskaM);
    /// A leaf sheet scanned at 600 dpi, folder and category "List", square.
    void PridejList600dpi(int32_t Index, const QString& aSoubor, int32_t aVyskaPixels);
    /// Bark from the folder "Kura", category "Kůra", 0.25 m by 1.0 m.
    void PridejKuru(int32_t Index, const QString& aSoubor);
    /// A user texture: the first empty slot from 512 up, else appended.
    /// Returns its index.
    int32_t PridejVlastni(std::unique_ptr<tTextura> aTextura);
    void NastavDelitelnost(int32_t Index, int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                           int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX, int32_t aMinVelikostDilkuPxY);

    /// The first user texture (from 512 up, location 1 or 2) with that uid.
    tTextura* DejExtTexturu(const QByteArray& aExterniTexturaUid) const;
    /// Frees every texture of the user's list (location 1).
    void OdstranVsechnyVlastni();
    /// Frees every texture that aProjekt embeds (location 2).
    void OdstranVsechnyVlastniZProjektu(const tProjekt* aProjekt);

    /// Drops every full image (the quality setting changed).
    void UvolniImg();
    /// Drops every preview.
    void UvolniNahledy();
    int32_t VelikostNahleduPx() const { return fVelikostNahleduPx; }
    /// Clamped to 48..240; a change drops every preview.
    void SetVelikostNahleduPx(int32_t aVelikost);
    /// The next larger / smaller of 48, 64, 96, 128, 176, 240.
    void ZvetsiVelikostNahledu();
    void ZmensiVelikostNahledu();
    void Clear();

private:
    /// Step 8 of a registration: a failure frees the texture and goes to the
    /// exception boundary.
    void Uloz(int32_t Index, std::unique_ptr<tTextura> aTextura);

    std::vector<std::unique_ptr<tTextura>> fSeznam;
    /// The slots from kPrvniVlastni up to this one are all taken.
    int32_t fVolnaOd = kPrvniVlastni;
    int32_t fVelikostNahleduPx = 96;
};

/// The program-wide catalogue; nullptr only while the program ends.
tTextury& Textury();
/// True while the program-wide catalogue exists (a texture loading a preview
/// reads its size from it).
bool ExistujeKatalogTextur();

/// The replacement colour of one of the program's bitmaps (blue first, as
/// read): the average of its pixels (of those with alpha above 128),
/// rounded halves to even; 0x808080 for none.
TColor SpocitejNahradniBarvu(const QImage* aImg);

/// The information file beside a preview: "TDI" 0x1A, 628, 0, zero fill,
/// the source's pixel width and height.
void ZapisInformaceNahledu(const QString& aSoubor, int32_t aSirkaPx, int32_t aVyskaPx);
/// A wrong signature leaves the sizes alone; any error sets them to 0.
void CtiInformaceNahledu(const QString& aSoubor, int32_t& aSirkaPx, int32_t& aVyskaPx);
