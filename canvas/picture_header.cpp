#include "canvas/picture_header.h"

#include <FreeImage.h>

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/raster_memory_limit.h"

namespace {

/// What a decoded picture takes per pixel at most: the decoder's raster and
/// the 32-bit copy the program keeps.
constexpr int kBajtuNaPixel = 8;

struct tRozmer {
    int64_t Sirka = 0, Vyska = 0;
};

class tCteni {
public:
    explicit tCteni(const QByteArray& d) : fData(d) {}
    int64_t Delka() const { return fData.size(); }
    bool Ma(int64_t at, int64_t n) const { return at >= 0 && n >= 0 && n <= Delka() && at <= Delka() - n; }
    uint32_t U8(int64_t at) const { return uint8_t(fData[qsizetype(at)]); }
    uint32_t Be16(int64_t at) const { return U8(at) << 8 | U8(at + 1); }
    uint32_t Le16(int64_t at) const { return U8(at) | U8(at + 1) << 8; }
    uint32_t Be32(int64_t at) const { return Be16(at) << 16 | Be16(at + 2); }
    uint32_t Le32(int64_t at) const { return Le16(at) | Le16(at + 2) << 16; }
    bool Je(int64_t at, const char* co, int n) const { return Ma(at, n) && fData.mid(qsizetype(at), n) == QByteArray(co, n); }

private:
    const QByteArray& fData;
};

/// MNG and JNG chunks (after the 8-byte signature): every chunk within the
/// bytes; the size the largest of the frame and the embedded pictures.
std::optional<tRozmer> RozmerMng(const tCteni& c) {
    tRozmer r;
    bool hlavicka = false;
    for (int64_t at = 8; at < c.Delka();) {
        if (!c.Ma(at, 12)) return std::nullopt;
        const int64_t delka = c.Be32(at);
        if (!c.Ma(at + 8, delka + 4)) return std::nullopt;  // data and the check sum
        if ((c.Je(at + 4, "MHDR", 4) || c.Je(at + 4, "IHDR", 4) || c.Je(at + 4, "JHDR", 4)) && delka >= 8) {
            r.Sirka = std::max<int64_t>(r.Sirka, c.Be32(at + 8));
            r.Vyska = std::max<int64_t>(r.Vyska, c.Be32(at + 12));
            hlavicka = true;
        }
        if (c.Je(at + 4, "MEND", 4) || c.Je(at + 4, "IEND", 4)) break;
        at += 12 + delka;
    }
    if (!hlavicka) return std::nullopt;
    return r;
}

/// GIF: the logical screen and every image of the file within it.
std::optional<tRozmer> RozmerGif(const tCteni& c) {
    if (!c.Ma(0, 13)) return std::nullopt;
    tRozmer r{c.Le16(6), c.Le16(8)};
    int64_t at = 13;
    if (c.U8(10) & 0x80) at += 3 * (int64_t(2) << (c.U8(10) & 7));
    const auto bloky = [&c](int64_t& p) {  // data sub-blocks up to the empty one
        while (c.Ma(p, 1) && c.U8(p) != 0) p += 1 + c.U8(p);
        if (!c.Ma(p, 1)) return false;
        ++p;
        return true;
    };
    while (c.Ma(at, 1)) {
        const uint32_t uvod = c.U8(at);
        if (uvod == 0x3B) break;
        if (uvod == 0x21) {
            at += 2;
            if (!bloky(at)) return std::nullopt;
        } else if (uvod == 0x2C) {
            if (!c.Ma(at, 10)) return std::nullopt;
            r.Sirka = std::max<int64_t>(r.Sirka, int64_t(c.Le16(at + 1)) + c.Le16(at + 5));
            r.Vyska = std::max<int64_t>(r.Vyska, int64_t(c.Le16(at + 3)) + c.Le16(at + 7));
            const uint32_t znak = c.U8(at + 9);
            at += 10;
            if (znak & 0x80) at += 3 * (int64_t(2) << (znak & 7));
            ++at;  // the code size
            if (!bloky(at)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return r;
}

/// WBMP: type 0, a fixed header byte, then width and height as multi-byte numbers.
std::optional<tRozmer> RozmerWbmp(const tCteni& c) {
    int64_t at = 0;
    const auto cislo = [&c, &at]() -> std::optional<int64_t> {
        int64_t v = 0;
        for (int i = 0; i < 5; ++i, ++at) {
            if (!c.Ma(at, 1)) return std::nullopt;
            v = v << 7 | (c.U8(at) & 0x7F);
            if (!(c.U8(at) & 0x80)) {
                ++at;
                return v;
            }
        }
        return std::nullopt;
    };
    const auto typ = cislo();
    if (!typ || *typ != 0 || !c.Ma(at, 1)) return std::nullopt;
    ++at;
    const auto w = cislo(), h = cislo();
    if (!w || !h) return std::nullopt;
    return tRozmer{*w, *h};
}

/// IFF: the bitmap header chunk of the form.
std::optional<tRozmer> RozmerIff(const tCteni& c) {
    for (int64_t at = 12; c.Ma(at, 8);) {
        const int64_t delka = c.Be32(at + 4);
        if (!c.Ma(at + 8, delka)) return std::nullopt;
        if (c.Je(at, "BMHD", 4) && delka >= 4) return tRozmer{c.Be16(at + 8), c.Be16(at + 10)};
        at += 8 + delka + (delka & 1);
    }
    return std::nullopt;
}

/// JPEG 2000 code stream: the image size of the SIZ segment after SOC.
std::optional<tRozmer> RozmerJ2k(const tCteni& c, int64_t at) {
    if (!c.Ma(at, 4 + 2 + 2 + 16) || c.Be16(at) != 0xFF4F || c.Be16(at + 2) != 0xFF51) return std::nullopt;
    const int64_t x = c.Be32(at + 8), y = c.Be32(at + 12), x0 = c.Be32(at + 16), y0 = c.Be32(at + 20);
    return tRozmer{x - x0, y - y0};
}

/// JPEG 2000 file: the boxes, the image header of the header box.
std::optional<tRozmer> RozmerJp2(const tCteni& c) {
    for (int64_t at = 0; c.Ma(at, 8);) {
        int64_t delka = c.Be32(at), hlavicka = 8;
        if (delka == 1) {
            if (!c.Ma(at, 16) || c.Be32(at + 8) != 0) return std::nullopt;
            delka = c.Be32(at + 12);
            hlavicka = 16;
        } else if (delka == 0) {
            delka = c.Delka() - at;
        }
        if (delka < hlavicka || !c.Ma(at, delka)) return std::nullopt;
        if (c.Je(at + 4, "jp2h", 4)) {
            at += hlavicka;  // into the super box: its first box is the image header
            continue;
        }
        if (c.Je(at + 4, "ihdr", 4) && delka >= hlavicka + 8)
            return tRozmer{c.Be32(at + hlavicka + 4), c.Be32(at + hlavicka)};
        if (c.Je(at + 4, "jp2c", 4)) return RozmerJ2k(c, at + hlavicka);
        at += delka;
    }
    return std::nullopt;
}

/// The size in a portable any-map's text header (magic, width, height and,
/// but for bitmaps, the largest sample value; blanks and comments between):
/// the image library reads its numbers without a bound, so the header is
/// read here, each side at most 2^20 and the largest value at most 65535.
/// It must be read as the library reads it: a comment runs to the end of
/// its line ('\n'; a lone '\r' does not end it), and a header the two could
/// read differently is refused: a number must end in a blank (the library
/// takes a '#' or any other sign after its digits for a separator and reads
/// the next number from what follows).
std::optional<tRozmer> RozmerPnm(const QByteArray& d) {
    if (d.size() < 3 || d[0] != 'P' || d[1] < '1' || d[1] > '6') return std::nullopt;
    qsizetype i = 2;
    const auto mezera = [&](qsizetype j) {
        return d[j] == ' ' || d[j] == '\t' || d[j] == '\n' || d[j] == '\r' || d[j] == '\v' || d[j] == '\f';
    };
    const auto cislo = [&]() -> std::optional<int64_t> {
        for (;;) {
            while (i < d.size() && mezera(i)) ++i;
            if (i < d.size() && d[i] == '#') {
                while (i < d.size() && d[i] != '\n') ++i;
                continue;
            }
            break;
        }
        int64_t v = 0;
        int cifer = 0;
        while (i < d.size() && d[i] >= '0' && d[i] <= '9') {
            if (++cifer > 9) return std::nullopt;
            v = v * 10 + (d[i] - '0');
            ++i;
        }
        if (cifer == 0 || i >= d.size() || !mezera(i)) return std::nullopt;
        return v;
    };
    constexpr int64_t kNejvicStrana = int64_t(1) << 20;
    const auto w = cislo(), h = cislo();
    if (!w || !h || *w > kNejvicStrana || *h > kNejvicStrana) return std::nullopt;
    if (d[1] != '1' && d[1] != '4') {
        const auto m = cislo();
        if (!m || *m < 1 || *m > 65535) return std::nullopt;
    }
    return tRozmer{*w, *h};
}

/// The size read by the image library's own header reading, or by the
/// formats' headers where the library has none.
std::optional<tRozmer> DeklarovanyRozmer(const QByteArray& aData, FREE_IMAGE_FORMAT fif) {
    const tCteni c(aData);
    switch (fif) {
        case FIF_MNG: return c.Je(0, "\x8AMNG\r\n\x1A\n", 8) ? RozmerMng(c) : std::nullopt;
        case FIF_JNG: return c.Je(0, "\x8BJNG\r\n\x1A\n", 8) ? RozmerMng(c) : std::nullopt;
        case FIF_GIF: return RozmerGif(c);
        case FIF_WBMP: return RozmerWbmp(c);
        case FIF_IFF: return RozmerIff(c);
        case FIF_J2K: return RozmerJ2k(c, 0);
        case FIF_JP2: return RozmerJp2(c);
        case FIF_KOALA: return tRozmer{320, 200};
        case FIF_PBM:
        case FIF_PBMRAW:
        case FIF_PGM:
        case FIF_PGMRAW:
        case FIF_PPM:
        case FIF_PPMRAW: return RozmerPnm(aData);
        case FIF_DDS:
            if (!c.Je(0, "DDS ", 4) || !c.Ma(0, 20)) return std::nullopt;
            return tRozmer{c.Le32(16), c.Le32(12)};
        case FIF_SGI:
            if (!c.Ma(0, 12) || c.Be16(0) != 474) return std::nullopt;
            return tRozmer{c.Be16(6), c.Be16(8)};
        case FIF_PICT:
            // the frame after the 512-byte file header and the picture's size word
            if (!c.Ma(0, 522)) return std::nullopt;
            return tRozmer{int64_t(int16_t(c.Be16(520))) - int16_t(c.Be16(516)),
                           int64_t(int16_t(c.Be16(518))) - int16_t(c.Be16(514))};
        case FIF_XBM: {
            QByteArray kopie = aData;
            QBuffer b(&kopie);
            if (!b.open(QIODevice::ReadOnly)) return std::nullopt;
            const QSize s = QImageReader(&b, "xbm").size();
            if (!s.isValid()) return std::nullopt;
            return tRozmer{s.width(), s.height()};
        }
        default: break;
    }
    if (!FreeImage_FIFSupportsNoPixels(fif)) return std::nullopt;
    FIMEMORY* mem = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(aData.constData())),
                                         DWORD(aData.size()));
    if (!mem) return std::nullopt;
    FIBITMAP* hlavicka = FreeImage_LoadFromMemory(fif, mem, FIF_LOAD_NOPIXELS);
    FreeImage_CloseMemory(mem);
    if (!hlavicka) return std::nullopt;
    const tRozmer r{FreeImage_GetWidth(hlavicka), FreeImage_GetHeight(hlavicka)};
    FreeImage_Unload(hlavicka);
    return r;
}

/// Why a TGA may not be decoded, or null when it may. The pixels of an
/// uncompressed true-colour one (image type 2) must all be within the
/// bytes: the image library decodes the missing ones from memory it never
/// filled. Of a run-length coded one (image types 9, 10 and 11) the image
/// library reads the packets after the header, the image ID and the colour
/// map through a buffer of their bytes divided by the height, and reads past
/// it when that is less than a pixel; it writes the pixels of a packet that
/// runs past the last one beyond its bitmap; and it gives back a bitmap it
/// has already freed when the packets end before width x height pixels.
/// Other types are read as they are.
const char* ChybaTga(const tCteni& c) {
    const char* const kKratka = "data obrázku TGA končí dříve, než obrázek";
    if (!c.Ma(0, 18)) return kKratka;
    const uint32_t typ = c.U8(2);
    if (typ != 2 && typ != 9 && typ != 10 && typ != 11) return nullptr;
    const int64_t bajtuBarvy = (int64_t(c.U8(7)) + 7) / 8;
    int64_t at = 18 + int64_t(c.U8(0)) + (c.U8(1) == 1 ? int64_t(c.Le16(5)) * bajtuBarvy : 0);
    const int64_t bajtuPixelu = (int64_t(c.U8(16)) + 7) / 8;
    if (bajtuPixelu == 0) return kKratka;
    const int64_t zacatek = at, vyska = c.Le16(14), pixelu = int64_t(c.Le16(12)) * vyska;
    if (typ == 2) return c.Ma(at, pixelu * bajtuPixelu) ? nullptr : kKratka;
    int64_t hotovo = 0;
    while (hotovo < pixelu) {
        if (!c.Ma(at, 1)) return kKratka;
        const uint32_t h = c.U8(at++);
        const int64_t n = int64_t(h & 0x7f) + 1;
        const int64_t bajtu = (h & 0x80) ? bajtuPixelu : n * bajtuPixelu;
        if (!c.Ma(at, bajtu)) return kKratka;
        at += bajtu;
        hotovo += n;
    }
    if (hotovo > pixelu) return "poslední úsek dat obrázku TGA sahá za jeho poslední pixel";
    if (c.Delka() - zacatek < vyska * bajtuPixelu) return "data obrázku TGA mají méně než jeden pixel na řádek";
    return nullptr;
}

/// Whether a Koala picture holds its fixed size: the bitmap, both colour
/// maps and the background, 10,001 bytes, after the load address when it is
/// the usual one. The image library decodes the bytes missing from memory
/// it never filled.
bool CelyKoala(const tCteni& c) {
    const bool adresa = c.Je(0, "\x00\x60", 2);
    return c.Ma(0, adresa ? 10003 : 10001);
}

/// Whether an icon's directory (a 6-byte header, then 16 bytes an image)
/// and every image it lists lie within the bytes. The image library reads
/// the directory and the first image's header without looking where the
/// data end, and then decides on memory it never filled.
bool CelaIkona(const tCteni& c) {
    if (!c.Ma(0, 6) || !c.Ma(6, int64_t(c.Le16(4)) * 16)) return false;
    for (int64_t i = 0, at = 6; i < c.Le16(4); ++i, at += 16)
        if (!c.Ma(c.Le32(at + 12), c.Le32(at + 8))) return false;
    return true;
}

}  // namespace

bool OverHlavickuObrazku(const QByteArray& aData, QString& aDuvod, int aFormat) {
    aDuvod.clear();
    FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(aFormat);
    if (aFormat < 0) {
        FIMEMORY* mem = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(aData.constData())),
                                             DWORD(aData.size()));
        if (!mem) return true;
        fif = FreeImage_GetFileTypeFromMemory(mem, 0);
        FreeImage_CloseMemory(mem);
    }
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return true;
    if (fif == FIF_TARGA) {
        if (const char* chyba = ChybaTga(tCteni(aData))) {
            aDuvod = QString::fromUtf8(chyba);
            return false;
        }
    }
    if (fif == FIF_KOALA && !CelyKoala(tCteni(aData))) {
        aDuvod = QString::fromUtf8("data obrázku Koala končí dříve, než obrázek");
        return false;
    }
    if (fif == FIF_ICO && !CelaIkona(tCteni(aData))) {
        aDuvod = QString::fromUtf8("data ikony ICO končí dříve, než její obrázky");
        return false;
    }
    const std::optional<tRozmer> r = DeklarovanyRozmer(aData, fif);
    if (!r || r->Sirka <= 0 || r->Vyska <= 0) {
        aDuvod = QString::fromUtf8("rozměr obrázku nelze z jeho hlavičky zjistit");
        return false;
    }
    return OverRozmerObrazku(r->Sirka, r->Vyska, aDuvod);
}

bool OverRozmerObrazku(int64_t aSirka, int64_t aVyska, QString& aDuvod) {
    aDuvod.clear();
    QString chyba;
    if (OverPametRastru(aSirka, aVyska, kBajtuNaPixel, chyba)) return true;
    aDuvod = QString::fromUtf8("obrázek o rozměru %1 x %2 px se nevejde do paměti, kterou mu lze přidělit")
                 .arg(aSirka)
                 .arg(aVyska);
    return false;
}
