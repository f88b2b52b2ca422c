/*
 * Keeps pictures uploaded as OpenGL textures for the length of a frame and shifted copies of them
 * in memory for longer. A catalogue texture goes from mglNahraj through the edited-texture cache,
 * which applies the shifts, to PouzijTexturu, which binds a slot already holding the key or has
 * PripravPixely lay out the pixels for an upload. Snapshots and plant drawings take a shorter way
 * with hashes and time stamps in place of keys, but share the hit and load counters. GenTextures
 * has to come first, with the context current, since until then there are no slots or places to
 * fill.
 */
#include "canvas/gl_texture_cache.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <algorithm>
#include <cstring>

#include "canvas/bitmap_pixels.h"
#include "canvas/drawing_target.h"
#include "canvas/tarvel_bitmap.h"
#include "canvas/texture_generation.h"
#include "core/byte_utils.h"
#include "core/hsv.h"
#include "platform/clock.h"

#ifndef GL_GENERATE_MIPMAP_HINT
#define GL_GENERATE_MIPMAP_HINT 0x8192
#endif

namespace {

template <class T>
int Porovnej(T a, T b) {
    // Comparing rather than subtracting keeps the sign right for the unsigned 32-bit colours,
    // where a difference would wrap.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64. Zero would pass the bit
// test and is excluded first.
bool JeMocninaDvou(int v) { return v > 0 && (v & (v - 1)) == 0; }

/// The major version of the current context's OpenGL, from its version text.
int VerzeOpenGl() {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // atoi stops at the first character that is no digit, so "4.6.0" gives 4; a text that does not
    // begin with a number gives 0.
    return v ? std::atoi(v) : 0;
}

using tGlGenerateMipmap = void (*)(GLenum);
/// The mipmap generation entry point, looked up on first need.
tGlGenerateMipmap GenerovaniMipmap() {
    // Nothing is remembered between calls, so the pointer belongs to the context current now. A
    // null result sends PouzijTexturu to the GLU path.
    QOpenGLContext* k = QOpenGLContext::currentContext();
    if (!k) return nullptr;
    auto f = reinterpret_cast<tGlGenerateMipmap>(k->getProcAddress("glGenerateMipmap"));
    if (!f) f = reinterpret_cast<tGlGenerateMipmap>(k->getProcAddress("glGenerateMipmapEXT"));
    return f;
}

bool MaKontext() { return QOpenGLContext::currentContext() != nullptr; }

// Clamps before narrowing; a plain cast would turn 300 into 44.
uint8_t Orez(int v) { return uint8_t(std::clamp(v, 0, 255)); }

/// Uploads level 0 of prepared data to the bound texture.
void NahrajUroven0(GLenum aTarget, const tPripravenaData& d) {
    glTexImage2D(aTarget, 0, GLint(d.Format), d.Sirka, d.Vyska, 0, d.Format, GL_UNSIGNED_BYTE, d.Data.constData());
}

void NastavUlozeniPixelu() {
    // The alignment has to agree with the row padding of PripravPixely. The other three are
    // context-wide state that would shift or skew the upload if left at other values.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
}

/// A 32-bit image of the program's byte order (blue first) as red first.
QImage NaRgba(const QImage& aObrazek) {
    // The conversion gives four bytes a pixel whatever came in, so the alpha channel reaches
    // PripravPixely too.
    QImage kopie = aObrazek.convertToFormat(QImage::Format_ARGB32);
    SwapBitmapRedBlue(kopie);
    return kopie;
}

}  // namespace

// ---- tMipMapId ----

tMipMapId::tMipMapId(const tTexturaId& aIdTextury, int16_t aBias, int16_t aScale, int16_t aHShift, int16_t aVShift,
                     int16_t aSShift, int16_t aSirka, int16_t aVyska)
    : IdTextury(aIdTextury), Bias(aBias), Scale(aScale), Typ(1), HShift(aHShift), VShift(aVShift), SShift(aSShift),
      Sirka(aSirka), Vyska(aVyska) {}

tMipMapId tMipMapId::CreateBgra(int16_t aBias, int16_t aScale, uint32_t aBarva1Bgra, uint32_t aBarva2Bgra,
                                uint8_t aSrafy) {
    tMipMapId m;
    // The texture, shifts and size keep their defaults; Compare does not look at them for this
    // type.
    m.Typ = 0;
    m.Bias = aBias;
    m.Scale = aScale;
    m.Barva1Bgra = aBarva1Bgra;
    m.Barva2Bgra = aBarva2Bgra;
    m.Srafy = aSrafy;
    return m;
}

// NajdiSlot and SetridSloty both rely on this order. A field that changes the uploaded pixels has
// to take part, or two different images would count as the same and the second would be drawn with
// the first one's texture.
int tMipMapId::Compare(const tMipMapId& b) const {
    if (int c = Porovnej(Typ, b.Typ)) return c;
    if (int c = Porovnej(Bias, b.Bias)) return c;
    if (int c = Porovnej(Scale, b.Scale)) return c;
    // The types are equal from here on, so testing one side is enough.
    if (Typ == 1) {
        if (IdTextury.has_value() != b.IdTextury.has_value()) return IdTextury.has_value() ? 1 : -1;
        if (IdTextury)
            if (int c = IdTextury->Compare(*b.IdTextury)) return c;
        if (int c = Porovnej(HShift, b.HShift)) return c;
        if (int c = Porovnej(VShift, b.VShift)) return c;
        if (int c = Porovnej(SShift, b.SShift)) return c;
        if (int c = Porovnej(Sirka, b.Sirka)) return c;
        return Porovnej(Vyska, b.Vyska);
    }
    if (int c = Porovnej(Barva1Bgra, b.Barva1Bgra)) return c;
    if (int c = Porovnej(Barva2Bgra, b.Barva2Bgra)) return c;
    return Porovnej(Srafy, b.Srafy);
}

// ---- pixel preparation ----

tPripravenaData PripravPixely(const tPlatno* Kde, const QImage* aObrazek) {
    tPripravenaData d;
    d.Format = GL_RGBA;
    const int bpp = aObrazek ? BitmapPixelBytes(*aObrazek) : 0;
    // The early result has Komponent 0 and empty Data, which the callers test before uploading.
    if (!Kde || !aObrazek || bpp == 0 || aObrazek->width() <= 0 || aObrazek->height() <= 0) return d;
    const int w = aObrazek->width(), h = aObrazek->height();
    const bool sede = Kde->D3_OpenGlRezimBarev == tRezimBarev0::trbSeda;
    const int bias = Kde->D3_OpenGlColorBias, scale = Kde->D3_OpenGlColorScale;
    // Bias 0 with scale 256 is the identity, since (256 * v) >> 8 is v again.
    const bool transformovat = Kde->D3_OpenGlPixelTransferWorkAround && !(bias == 0 && scale == 256);
    const int komponent = sede ? (bpp == 4 ? 2 : 1) : bpp;
    d.Format = sede ? (bpp == 4 ? GL_LUMINANCE_ALPHA : GL_LUMINANCE) : (bpp == 4 ? GL_RGBA : GL_RGB);
    d.Komponent = komponent;
    d.Sirka = w;
    d.Vyska = h;
    // Rounds the row up to a multiple of 4 bytes: 5 pixels of 3 bytes make 15, and (15 + 3) & ~3
    // is 16.
    const int radek = (w * komponent + 3) & ~3;
    d.Data = QByteArray(qsizetype(radek) * h, '\0');
    // With bias 10 and scale 128 a value of 200 becomes 10 + 100 = 110. The clamp matters because
    // a bias can push the result out of 0..255.
    auto kanal = [&](int v) { return transformovat ? Orez(bias + ((scale * v) >> 8)) : uint8_t(v); };
    for (int y = 0; y < h; ++y) {
        // OpenGL takes the bottom row first.
        const uchar* s = aObrazek->constScanLine(h - 1 - y);
        auto* t = reinterpret_cast<uint8_t*>(d.Data.data()) + qsizetype(radek) * y;
        for (int x = 0; x < w; ++x, s += bpp, t += komponent) {
            if (sede) {
                int r = s[0], g = s[1], b = s[2];
                if (transformovat) {
                    r = (scale * r) >> 8;
                    g = (scale * g) >> 8;
                    b = (scale * b) >> 8;
                }
                // The weights add up to 256, so white stays at 255 after the shift.
                int l = (77 * r + 150 * g + 29 * b) >> 8;
                // Added once after the weighting, which equals adding it to each channel because
                // the weights sum to one.
                if (transformovat) l += bias;
                t[0] = Orez(l);
                // Alpha is copied without the transform, so the alpha test in PouzijTexturu sees
                // the image's own values.
                if (bpp == 4) t[1] = s[3];
            } else {
                t[0] = kanal(s[0]);
                t[1] = kanal(s[1]);
                t[2] = kanal(s[2]);
                if (bpp == 4) t[3] = s[3];
            }
        }
    }
    return d;
}

// ---- tMglTexturyCache ----

tMglTexturyCache::tMglTexturyCache(uint32_t aTarget) : fTarget(aTarget) {}

tMglTexturyCache::~tMglTexturyCache() {
    // The program-wide cache ends after the application: no context is left
    // then whose names could be deleted.
    if (QCoreApplication::instance()) DeleteTextures();
}

void tMglTexturyCache::GenTextures() {
    DeleteTextures();
    fPocetNahrati = 0;
    fPocetZasahu = 0;
    const int32_t n = std::clamp<int32_t>(NastaveniTextur().OpenGL_TextureCacheCount, 2, 1000);
    // One request covers three equal runs: slots, snapshots, plant drawings. With n = 2 these are
    // indices 0-1, 2-3 and 4-5. Without a context the names stay 0, but the lists still get their
    // sizes.
    std::vector<GLuint> jmena(size_t(n) * 3, 0);
    if (MaKontext()) glGenTextures(GLsizei(jmena.size()), jmena.data());
    for (int32_t i = 0; i < n; ++i) {
        // Each slot is an object of its own on the heap, so the plain pointers in fVyuziti stay
        // valid while sorting moves the owners about.
        fSloty.push_back(std::make_unique<tMglTexturaCache>(jmena[size_t(i)]));
        fVyuziti.push_back(fSloty.back().get());
    }
    for (int32_t i = 0; i < n; ++i) {
        fModelStromuSnimek_Names.push_back(int32_t(jmena[size_t(n + i)]));
        fNovaKresbaDrevin_Names.push_back(int32_t(jmena[size_t(2 * n + i)]));
    }
    fModelStromuSnimek_Hashes.assign(size_t(n), QByteArray());
    // A time of 0 is older than any real use, so unused places are taken before a filled one is
    // overwritten.
    fModelStromuSnimek_Vyuziti.assign(size_t(n), 0.0);
    fNovaKresbaDrevin_Hashes.assign(size_t(n), QString());
    fNovaKresbaDrevin_Vyuziti.assign(size_t(n), 0.0);
}

void tMglTexturyCache::DeleteTextures() {
    // Names can only be deleted with a context current; otherwise just the bookkeeping is dropped.
    // OpenGL ignores names of 0.
    if (MaKontext()) {
        std::vector<GLuint> jmena;
        for (const auto& s : fSloty) jmena.push_back(s->Name());
        for (int32_t n : fModelStromuSnimek_Names) jmena.push_back(GLuint(n));
        for (int32_t n : fNovaKresbaDrevin_Names) jmena.push_back(GLuint(n));
        if (!jmena.empty()) glDeleteTextures(GLsizei(jmena.size()), jmena.data());
    }
    fVyuziti.clear();
    fSloty.clear();
    fModelStromuSnimek_Names.clear();
    fModelStromuSnimek_Hashes.clear();
    fModelStromuSnimek_Vyuziti.clear();
    fNovaKresbaDrevin_Names.clear();
    fNovaKresbaDrevin_Hashes.clear();
    fNovaKresbaDrevin_Vyuziti.clear();
}

int32_t tMglTexturyCache::NajdiSlot(const tMipMapId& aID) const {
    // The slots with a key come first, in key order.
    int32_t lo = 0, hi = int32_t(fSloty.size()) - 1;
    while (lo <= hi) {
        const int32_t m = (lo + hi) / 2;
        const tMipMapId* k = fSloty[size_t(m)]->MmId();
        // An empty slot counts as greater than any key, which sends the search left, matching the
        // order SetridSloty makes.
        const int c = k ? k->Compare(aID) : 1;
        if (c == 0) return m;
        if (c < 0)
            lo = m + 1;
        else
            hi = m - 1;
    }
    return -1;
}

bool tMglTexturyCache::TexturaPripravena(const tMipMapId& aID) const { return NajdiSlot(aID) >= 0; }

void tMglTexturyCache::SetridSloty() {
    std::stable_sort(fSloty.begin(), fSloty.end(), [](const auto& a, const auto& b) {
        // Two empty slots compare as equal (false both ways), as the sort requires of its
        // predicate.
        if (!a->MmId() || !b->MmId()) return a->MmId() && !b->MmId();
        return a->MmId()->Compare(*b->MmId()) < 0;
    });
}

void tMglTexturyCache::PresunNaKonec(tMglTexturaCache* aSlot) {
    // Taking the slot out before appending keeps it in the list exactly once.
    auto it = std::find(fVyuziti.begin(), fVyuziti.end(), aSlot);
    if (it != fVyuziti.end()) fVyuziti.erase(it);
    fVyuziti.push_back(aSlot);
}

double tMglTexturyCache::Stat_Uspesnost() const {
    // No use at all counts as full success and avoids a division by zero. Otherwise 3 hits and 1
    // load give 75.
    if (fPocetZasahu + fPocetNahrati == 0) return 100;
    return fPocetZasahu * 100.0 / (fPocetZasahu + fPocetNahrati);
}

void tMglTexturyCache::PouzijTexturu(tPlatno& Kde, const tMipMapId& aID, const QImage* OrigBitmap) {
    const bool jeObrazek = OrigBitmap && !OrigBitmap->isNull();
    // Four-byte images are left out because they are drawn with the nearest texel below. A hatch
    // gets mipmaps only with style 0 or a second colour other than 0.
    const bool chceMipmapy = NastaveniTextur().OpenGL_Mipmap && jeObrazek && BitmapPixelBytes(*OrigBitmap) != 4 &&
                             (aID.Typ == 1 || aID.Srafy == 0 || aID.Barva2Bgra != 0);
    bool mipmapovana = false;
    const int32_t i = NajdiSlot(aID);
    if (i >= 0) {
        tMglTexturaCache* slot = fSloty[size_t(i)].get();
        glBindTexture(fTarget, slot->Name());
        PresunNaKonec(slot);
        ++fPocetZasahu;
        // The slot does not store whether it has mipmaps; the same conditions that decided the
        // upload are worked out again. A hit without an image therefore gets the plain linear
        // filter.
        mipmapovana = chceMipmapy;
    } else if (jeObrazek && !fVyuziti.empty()) {
        ++fPocetNahrati;
        // The front is the slot unused for longest, and its old picture is overwritten under the
        // same name.
        tMglTexturaCache* slot = fVyuziti.front();
        glBindTexture(fTarget, slot->Name());
        const tPripravenaData d = PripravPixely(&Kde, OrigBitmap);
        NastavUlozeniPixelu();
        if (chceMipmapy && d.Komponent > 0) {
            const bool npot = !JeMocninaDvou(d.Sirka) || !JeMocninaDvou(d.Vyska);
            // For power-of-two sizes the version decides. For others the setting does: 1 always
            // takes GLU, 0 follows the flag of the drawing target, and any other value asks for
            // the driver's generation. A 300 x 200 image under setting 0 thus depends on
            // D3_HwGenerovaniNpotMipmap.
            bool hw = VerzeOpenGl() >= 3;
            if (npot) {
                const uint8_t volba = NastaveniTextur().OpenGL_HwPripravaNpotMipmap;
                hw = volba == 1 ? false : (volba == 0 ? Kde.D3_HwGenerovaniNpotMipmap : true);
            }
            tGlGenerateMipmap generuj = hw ? GenerovaniMipmap() : nullptr;
            if (generuj) {
                // Level 0 has to be there first, as the smaller levels are computed from it.
                NahrajUroven0(fTarget, d);
                glHint(GL_GENERATE_MIPMAP_HINT, GL_NICEST);
                generuj(fTarget);
            } else {
                gluBuild2DMipmaps(fTarget, GLint(d.Komponent), d.Sirka, d.Vyska, d.Format, GL_UNSIGNED_BYTE,
                                  d.Data.constData());
            }
            mipmapovana = true;
        } else if (!d.Data.isEmpty()) {
            NahrajUroven0(fTarget, d);
        }
        // The new key may belong elsewhere in the order, so the slots are sorted before the next
        // binary search. From here the slot is reached by pointer, since its index may have
        // changed.
        slot->SetMmId(aID);
        SetridSloty();
        PresunNaKonec(slot);
    }
    // GL_MODULATE multiplies the texel by the current colour, so white leaves unlit texture
    // colours as they are.
    glColor3ub(255, 255, 255);
    glTexParameteri(fTarget, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(fTarget, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(fTarget, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The mipmap filter is chosen only when the levels exist; with levels missing OpenGL treats
    // the texture as incomplete and does not apply it.
    glTexParameteri(fTarget, GL_TEXTURE_MIN_FILTER, mipmapovana ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    if (jeObrazek) {
        if (BitmapPixelBytes(*OrigBitmap) == 4) {
            // Texels with alpha up to one half are dropped: 127/255 fails and 128/255 passes. The
            // nearest filter replaces the linear ones set above, since blending neighbours would
            // make in-between alpha values along the edges.
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GREATER, 0.5f);
            glTexParameteri(fTarget, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(fTarget, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        } else {
            glDisable(GL_ALPHA_TEST);
        }
    }
}

size_t tMglTexturyCache::NejstarsiMisto(const std::vector<double>& aVyuziti) {
    // An empty array would give 0 as well, so the callers return early when they have no places.
    size_t k = 0;
    for (size_t i = 1; i < aVyuziti.size(); ++i)
        if (aVyuziti[i] < aVyuziti[k]) k = i;
    return k;
}

void tMglTexturyCache::NahrajObraz32(tPlatno& Kde, uint32_t aName, const QImage& aObrazek) {
    // Uploads level 0 only. Neither this method nor its two callers set wrap or filter parameters,
    // unlike PouzijTexturu.
    glBindTexture(fTarget, aName);
    const QImage rgba = NaRgba(aObrazek);
    const tPripravenaData d = PripravPixely(&Kde, &rgba);
    NastavUlozeniPixelu();
    if (!d.Data.isEmpty()) NahrajUroven0(fTarget, d);
}

void tMglTexturyCache::PouzijTexturu_ModelStromuSnimky(tPlatno& Kde, const QByteArray& aHash,
                                                       const QImage& aObrazek) {
    if (fModelStromuSnimek_Names.empty()) return;
    // The size of the list stands for "not found" until the loop finds a match.
    size_t k = fModelStromuSnimek_Hashes.size();
    for (size_t i = 0; i < fModelStromuSnimek_Hashes.size(); ++i)
        if (CompareByteArrays(fModelStromuSnimek_Hashes[i], aHash) == 0) {
            k = i;
            break;
        }
    if (k < fModelStromuSnimek_Hashes.size()) {
        glBindTexture(fTarget, GLuint(fModelStromuSnimek_Names[k]));
        ++fPocetZasahu;
    } else {
        k = NejstarsiMisto(fModelStromuSnimek_Vyuziti);
        NahrajObraz32(Kde, GLuint(fModelStromuSnimek_Names[k]), aObrazek);
        fModelStromuSnimek_Hashes[k] = aHash;
        ++fPocetNahrati;
    }
    // Stamped on a hit as well as on a load, which makes the replacement go by last use and not by
    // age.
    fModelStromuSnimek_Vyuziti[k] = double(Now().toMSecsSinceEpoch());
}

bool tMglTexturyCache::JeTexturaPripravena_NovaKresbaDrevin(const QString& aHash, int32_t& NalezenyIndex) const {
    // An empty hash marks an unused place and must not count as found.
    for (size_t i = 0; i < fNovaKresbaDrevin_Hashes.size(); ++i)
        if (!aHash.isEmpty() && fNovaKresbaDrevin_Hashes[i] == aHash) {
            NalezenyIndex = int32_t(i);
            return true;
        }
    NalezenyIndex = -1;
    return false;
}

void tMglTexturyCache::PouzijTexturu_NovaKresbaDrevin2(tPlatno& Kde, const QString& aHash,
                                                       const tTarvelBitmap& aObrazek, int32_t aNalezenyIndex) {
    if (fNovaKresbaDrevin_Names.empty()) return;
    int32_t k = -1;
    // The place may have been overwritten since the caller remembered it, so the index is believed
    // only if the hash there still agrees; otherwise all places are searched.
    if (aNalezenyIndex >= 0 && size_t(aNalezenyIndex) < fNovaKresbaDrevin_Hashes.size() &&
        fNovaKresbaDrevin_Hashes[size_t(aNalezenyIndex)] == aHash)
        k = aNalezenyIndex;
    else
        JeTexturaPripravena_NovaKresbaDrevin(aHash, k);
    if (k >= 0) {
        glBindTexture(fTarget, GLuint(fNovaKresbaDrevin_Names[size_t(k)]));
        ++fPocetZasahu;
    } else {
        k = int32_t(NejstarsiMisto(fNovaKresbaDrevin_Vyuziti));
        // The raster keeps its rows bottom up: turned the right way up first.
        QImage img(aObrazek.Width(), aObrazek.Height(), QImage::Format_ARGB32);
        for (int32_t y = 0; y < aObrazek.Height(); ++y)
            std::memcpy(img.scanLine(aObrazek.Height() - 1 - y),
                        const_cast<tTarvelBitmap&>(aObrazek).GetScanline(y), size_t(aObrazek.Width()) * 4);
        NahrajObraz32(Kde, GLuint(fNovaKresbaDrevin_Names[size_t(k)]), img);
        fNovaKresbaDrevin_Hashes[size_t(k)] = aHash;
        ++fPocetNahrati;
    }
    fNovaKresbaDrevin_Vyuziti[size_t(k)] = double(Now().toMSecsSinceEpoch());
}

namespace {
tMglTexturyCache* gZastupnaMglTexturyCache = nullptr;
}  // namespace

tMglTexturyCache& MglTexturyCache() {
    static tMglTexturyCache c(GL_TEXTURE_2D);
    // The answer changes with NastavMglTexturyCache, so a reference kept across that call may mean
    // the cache no longer in use.
    return gZastupnaMglTexturyCache ? *gZastupnaMglTexturyCache : c;
}

tMglTexturyCache* NastavMglTexturyCache(tMglTexturyCache* aCache) {
    tMglTexturyCache* predchozi = gZastupnaMglTexturyCache;
    // Only the pointer is kept: the caller owns the cache, must keep it alive while it is
    // installed, and can pass the returned value back to restore the former state.
    gZastupnaMglTexturyCache = aCache;
    return predchozi;
}

// ---- the edited-texture cache ----

tUpravenaTextura::tUpravenaTextura(const tTexturaId& aId, int16_t aHShift, int16_t aSShift, int16_t aVShift,
                                   QImage aBmp)
    : IdTextury(aId), HShift(aHShift), SShift(aSShift), VShift(aVShift), fChangedBmp(std::move(aBmp)),
      fSize(fChangedBmp.width() * fChangedBmp.height() * 3) {}

const QImage* tUpraveneTextury::GetTextureBmp(const tTexturaId& aIdTextury, const QImage* aBmp, int16_t aHShift,
                                              int16_t aSShift, int16_t aVShift) {
    if (aHShift == 0 && aSShift == 0 && aVShift == 0) return aBmp;
    // Searched from the back, where the most recently used copies are.
    for (auto it = fSeznam.rbegin(); it != fSeznam.rend(); ++it) {
        tUpravenaTextura& e = **it;
        if (e.IdTextury.Compare(aIdTextury) == 0 && e.HShift == aHShift && e.SShift == aSShift &&
            e.VShift == aVShift) {
            auto vlastni = std::move(*it);
            // The base of a reverse iterator lies one element further on: for index 1 it.base() is
            // index 2, and std::next(it).base() is index 1 again. The copy is moved out
            // beforehand, so the erase removes only an empty pointer.
            fSeznam.erase(std::next(it).base());
            fSeznam.push_back(std::move(vlastni));
            return &fSeznam.back()->Bmp();
        }
    }
    if (!aBmp) return nullptr;
    // The shift works in place, so it is applied to a deep copy and the catalogue's image stays
    // unchanged.
    QImage kopie = aBmp->copy();
    AdjustBitmapHsv(kopie, aHShift, aSShift, aVShift);
    fSeznam.push_back(std::make_unique<tUpravenaTextura>(aIdTextury, aHShift, aSShift, aVShift, std::move(kopie)));
    fAktSize += fSeznam.back()->Size();
    // Runs after the new copy is appended; since Uvolni keeps the last entry, back() below is
    // still that copy.
    Uvolni();
    return &fSeznam.back()->Bmp();
}

void tUpraveneTextury::Uvolni() {
    // The last copy stays even if it alone exceeds the limit. With a limit of 8000000, three
    // copies of 3000000 bytes make 9000000, so the oldest goes and 6000000 remain.
    while (fAktSize > fMaxSize && fSeznam.size() > 1) {
        fAktSize -= fSeznam.front()->Size();
        fSeznam.erase(fSeznam.begin());
    }
}

void tUpraveneTextury::SetMaxSize(int32_t aMaxSize) {
    fMaxSize = aMaxSize;
    // A lower limit takes effect at once and can free copies whose pointers were handed out
    // earlier.
    Uvolni();
}

void tUpraveneTextury::ClearAll() {
    fSeznam.clear();
    fAktSize = 0;
}

tUpraveneTextury& UpraveneTextury() {
    static tUpraveneTextury u;
    return u;
}

// ---- binding a catalogue texture ----

void tTextura::mglNahraj(tPlatno& Kde, int16_t aHShift, int16_t aSShift, int16_t aVShift, double Koef) {
    const QImage* img = ImageBmp();
    // Declared outside the branch because img points to it until the upload is done.
    QImage seda;
    if (img) {
        img = UpraveneTextury().GetTextureBmp(fID, img, aHShift, aSShift, aVShift);
    } else {
        seda = QImage(4, 4, QImage::Format_BGR888);
        seda.fill(QColor(128, 128, 128));
        img = &seda;
    }
    // Transparent textures are loaded even in this mode, so their alpha can still cut out the
    // shape.
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbBila && !TexturaJePruhledna()) {
        // The surface takes its plain colour: a key no slot holds, no image.
        tMipMapId nic(fID, Kde.D3_OpenGlColorBias, Kde.D3_OpenGlColorScale, aHShift, aVShift, aSShift, -1, -1);
        MglTexturyCache().PouzijTexturu(Kde, nic, nullptr);
    } else {
        // The key takes the shifts in the order hue, V, S, while this method and GetTextureBmp use
        // hue, S, V. The bias and scale belong to the key because the prepared pixels may depend
        // on them.
        const tMipMapId klic(fID, Kde.D3_OpenGlColorBias, Kde.D3_OpenGlColorScale, aHShift, aVShift, aSShift,
                             int16_t(img->width()), int16_t(img->height()));
        MglTexturyCache().PouzijTexturu(Kde, klic, img);
    }
    // The width in drawing units: 2 with a Koef of 2 gives 4 and a scale of 0.25, one repeat every
    // 4 units. A zero width would divide by zero and falls back to 1.
    const double m = Koef * fSirkaM;
    if (m != 0) {
        GlTextureScale = 1 / m;
        // An image of 400 x 200 pixels gives 2, so the texture repeats twice as often along its
        // height and keeps its proportions.
        GlTextureScaleT = fVyskaPx > 0 ? double(fSirkaPx) / fVyskaPx : 1;
    } else {
        GlTextureScale = 1;
        GlTextureScaleT = 1;
    }
}
