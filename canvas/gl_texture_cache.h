#pragma once
// The OpenGL texture cache of 3D frames: a fixed number of texture names
// (the setting, 2..1000), each holding one uploaded image under its key; an
// image already uploaded is only bound again (a hit), a new one overwrites
// the least recently used name (a load). The cache is filled afresh at the
// start of every 3D frame (GenTextures) and emptied when the frame is done
// (DeleteTextures), inside the frame's context. Tree-model snapshots and
// raster plant drawings have places of their own, keyed by a hash.
//
// The edited-texture cache keeps the hue/saturation/brightness-shifted
// copies of texture images within a byte limit, across frames.
//
// Binding a catalogue texture sets the shared texture state of the 3D side
// (scale and aspect, texture_generation.h) that the coordinate generation
// reads.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/texture_catalogue.h"

class tPlatno;
class tTarvelBitmap;

/// The key of one uploaded image: a catalogue texture with its shifts and
/// size, or a hatch built from two colours; both with the colour transform
/// of the drawing target the pixels were prepared with.
class tMipMapId {
public:
    /// A catalogue texture (Typ 1).
    tMipMapId(const tTexturaId& aIdTextury, int16_t aBias, int16_t aScale, int16_t aHShift, int16_t aVShift,
              int16_t aSShift, int16_t aSirka, int16_t aVyska);
    /// A hatch (Typ 0): foreground and background (0 = none) and the style.
    static tMipMapId CreateBgra(int16_t aBias, int16_t aScale, uint32_t aBarva1Bgra, uint32_t aBarva2Bgra,
                                uint8_t aSrafy);
    tMipMapId(const tMipMapId&) = default;
    tMipMapId& operator=(const tMipMapId&) = default;
    void Assign(const tMipMapId& a) { *this = a; }

    /// By Typ, Bias, Scale; then the texture, its shifts and size, or the
    /// hatch colours and style.
    int Compare(const tMipMapId& aJiny) const;
    bool operator==(const tMipMapId& a) const { return Compare(a) == 0; }

    std::optional<tTexturaId> IdTextury;
    int16_t Bias = 0, Scale = 256;
    int16_t Typ = 1;
    int16_t HShift = 0, VShift = 0, SShift = 0;
    int16_t Sirka = 0, Vyska = 0;
    uint32_t Barva1Bgra = 0, Barva2Bgra = 0;
    uint8_t Srafy = 0;

private:
    tMipMapId() = default;
};

/// One texture name of the cache and the key of what it holds.
class tMglTexturaCache {
public:
    explicit tMglTexturaCache(uint32_t aName) : fName(aName) {}
    uint32_t Name() const { return fName; }
    const tMipMapId* MmId() const { return fmmId.get(); }
    void SetMmId(const tMipMapId& aId) { fmmId = std::make_unique<tMipMapId>(aId); }

private:
    std::unique_ptr<tMipMapId> fmmId;
    uint32_t fName;
};

/// The OpenGL format and, where a conversion was needed, the converted
/// pixels of an image being uploaded (rows bottom up, padded to 4 bytes).
struct tPripravenaData {
    uint32_t Format = 0;      ///< GL_RGB, GL_RGBA, GL_LUMINANCE, GL_LUMINANCE_ALPHA
    int Komponent = 0;        ///< bytes per pixel of Data
    int Sirka = 0, Vyska = 0;
    QByteArray Data;          ///< empty for no image
};
/// Prepares the pixels of a 24- or 32-bit image (the catalogue's byte
/// order, red first) for the upload in the target's colour mode: grey
/// turns them into luminance; with the pixel-transfer work-around and a
/// colour transform that is not the identity the transform is applied here.
tPripravenaData PripravPixely(const tPlatno* Kde, const QImage* aObrazek);

class tMglTexturyCache {
public:
    explicit tMglTexturyCache(uint32_t aTarget);
    ~tMglTexturyCache();
    tMglTexturyCache(const tMglTexturyCache&) = delete;
    tMglTexturyCache& operator=(const tMglTexturyCache&) = delete;

    uint32_t Target() const { return fTarget; }

    /// The start of a 3D frame: empties the cache and makes the slots and
    /// places anew (the setting clamped to 2..1000), counters at 0.
    void GenTextures();
    /// The end of a frame: deletes every texture name.
    void DeleteTextures();
    bool TexturaPripravena(const tMipMapId& aID) const;
    /// Binds the image of the key, uploading OrigBitmap on a miss (the
    /// catalogue's byte order); nothing is bound on a miss without one.
    void PouzijTexturu(tPlatno& Kde, const tMipMapId& aID, const QImage* OrigBitmap);
    /// A tree-model snapshot (32-bit, the program's byte order) by its hash.
    void PouzijTexturu_ModelStromuSnimky(tPlatno& Kde, const QByteArray& aHash, const QImage& aObrazek);
    bool JeTexturaPripravena_NovaKresbaDrevin(const QString& aHash, int32_t& NalezenyIndex) const;
    /// A raster plant drawing by its hash; aNalezenyIndex is a place the
    /// caller remembered (-1 for none).
    void PouzijTexturu_NovaKresbaDrevin2(tPlatno& Kde, const QString& aHash, const tTarvelBitmap& aObrazek,
                                         int32_t aNalezenyIndex);

    int32_t Stat_PocetNahrati() const { return fPocetNahrati; }
    int32_t Stat_PocetZasahu() const { return fPocetZasahu; }
    double Stat_Uspesnost() const;

    int32_t PocetSlotu() const { return int32_t(fSloty.size()); }
    /// The slots in key order (empty ones last) and by use (least recent first).
    const tMglTexturaCache* Slot(int32_t i) const { return fSloty[size_t(i)].get(); }
    const tMglTexturaCache* VyuzitiSlot(int32_t i) const { return fVyuziti[size_t(i)]; }

private:
    /// The slot holding the key, -1 when none (binary search).
    int32_t NajdiSlot(const tMipMapId& aID) const;
    void SetridSloty();
    void PresunNaKonec(tMglTexturaCache* aSlot);
    /// The least recently used place of a place array (the lowest on equal times).
    static size_t NejstarsiMisto(const std::vector<double>& aVyuziti);
    void NahrajObraz32(tPlatno& Kde, uint32_t aName, const QImage& aObrazek);

    uint32_t fTarget;
    std::vector<std::unique_ptr<tMglTexturaCache>> fSloty;
    std::vector<tMglTexturaCache*> fVyuziti;
    int32_t fPocetNahrati = 0;
    int32_t fPocetZasahu = 0;
    std::vector<int32_t> fModelStromuSnimek_Names;
    std::vector<QByteArray> fModelStromuSnimek_Hashes;
    std::vector<double> fModelStromuSnimek_Vyuziti;
    std::vector<int32_t> fNovaKresbaDrevin_Names;
    std::vector<QString> fNovaKresbaDrevin_Hashes;
    std::vector<double> fNovaKresbaDrevin_Vyuziti;
};

/// The program-wide cache for the 2D texture target.
tMglTexturyCache& MglTexturyCache();
/// Puts a cache of its own in place of the program-wide one (an off-screen
/// rendering with a context of its own); nullptr puts the program's back.
/// Returns the one replaced (nullptr for the program's).
tMglTexturyCache* NastavMglTexturyCache(tMglTexturyCache* aCache);

/// One shifted copy of a texture image.
class tUpravenaTextura {
public:
    tUpravenaTextura(const tTexturaId& aId, int16_t aHShift, int16_t aSShift, int16_t aVShift, QImage aBmp);
    tTexturaId IdTextury;
    int16_t HShift, SShift, VShift;
    const QImage& Bmp() const { return fChangedBmp; }
    int32_t Size() const { return fSize; }

private:
    QImage fChangedBmp;
    int32_t fSize;
};

/// The edited-texture cache, most recently used last.
class tUpraveneTextury {
public:
    /// The image shifted by the three values: aBmp itself when all are 0,
    /// else a copy the cache keeps (valid until the next call).
    const QImage* GetTextureBmp(const tTexturaId& aIdTextury, const QImage* aBmp, int16_t aHShift, int16_t aSShift,
                                int16_t aVShift);
    void SetMaxSize(int32_t aMaxSize);
    int32_t MaxSize() const { return fMaxSize; }
    int32_t AktSize() const { return fAktSize; }
    int32_t Count() const { return int32_t(fSeznam.size()); }
    void ClearAll();

private:
    void Uvolni();
    std::vector<std::unique_ptr<tUpravenaTextura>> fSeznam;
    int32_t fMaxSize = 8000000;
    int32_t fAktSize = 0;
};

tUpraveneTextury& UpraveneTextury();
