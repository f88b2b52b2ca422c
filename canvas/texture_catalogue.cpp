/*
 * Keeps the catalogue of textures by index and loads their pictures when they are first asked for.
 * A request goes through Nacti to NactiZdroj, which picks the source (project data, cached preview
 * or file), decodes it, cuts surplus repeats, shrinks it to an area of T by T pixels and keeps it
 * as the full image or the preview. Nacti does not retry a texture once fChyba is set. Pixels are
 * blue first until the final swap in NactiZdroj and red first in the held images. The folder
 * settings must be filled before textures are created, because paths are built then.
 */
#include "canvas/texture_catalogue.h"

#include "canvas/texture_container.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/bitmap_pixels.h"
#include "canvas/image_files.h"
#include "canvas/texture_transform.h"
#include "canvas/user_textures.h"
#include "core/atomic_save.h"
#include "core/byte_utils.h"
#include "core/hsv.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

// Must stay ascending: enlarging takes the first larger step and reducing searches from the end.
// The outer steps match the limits in SetVelikostNahleduPx.
constexpr int32_t kKrokyNahledu[] = {48, 64, 96, 128, 176, 240};

/// The key of the texture containers the program ships (19 characters).
const QString kKlicTextur = QStringLiteral("Florvane:Textury-01");

// An empty folder stays empty; a lone slash would turn a relative path into one from the root.
QString SDelimiterem(QString s) {
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s;
}

bool MaSlozku(const QString& aSoubor) {
    return aSoubor.contains(QLatin1Char('/')) || aSoubor.contains(QLatin1Char('\\'));
}

/// The existing file of that name: as given, else the one of its folder
/// whose name differs only in letter case; empty when there is none.
QString ExistujiciSoubor(const QString& aSoubor) {
    if (aSoubor.isEmpty()) return {};
    if (QFileInfo(aSoubor).isFile()) return aSoubor;
    const QFileInfo fi(aSoubor);
    const QDir dir = fi.dir();
    if (!dir.exists()) return {};
    // Needed on file systems that tell upper from lower case, where a name stored as Dub.JPG does
    // not open dub.jpg.
    for (const QString& jmeno : dir.entryList(QDir::Files))
        if (jmeno.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(jmeno);
    return {};
}

// The extra 1 removes the dot: a/x.png with .webp gives a/x.webp. A name without a suffix just
// gets the new one added.
QString SJinouPriponou(const QString& aSoubor, const QString& aPripona) {
    const QFileInfo fi(aSoubor);
    const QString zaklad = fi.suffix().isEmpty() ? aSoubor : aSoubor.left(aSoubor.size() - fi.suffix().size() - 1);
    return zaklad + aPripona;
}

/// Rounds halves to even, as the program's averages do.
int ZaokrouhliPrumer(uint64_t aSuma, uint64_t aPocet) {
    // 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4. The count must not be 0; SpocitejNahradniBarvu
    // returns before that.
    const double v = double(aSuma) / double(aPocet);
    return int(std::nearbyint(v));
}

}  // namespace

// ---- tTexturaId ----

int tTexturaId::Compare(const tTexturaId& aJina) const {
    // Orders by location first. Built-in textures then differ only by number; the others by uid
    // and last by project, so the same uid in two projects makes two different ids.
    if (fUmisteni != aJina.fUmisteni) return fUmisteni < aJina.fUmisteni ? -1 : 1;
    if (fUmisteni == kUmisteniVestavena) {
        if (fInterniTexturaId != aJina.fInterniTexturaId) return fInterniTexturaId < aJina.fInterniTexturaId ? -1 : 1;
        return 0;
    }
    if (const int c = CompareByteArrays(fExterniTexturaUid, aJina.fExterniTexturaUid)) return c;
    if (fProjekt == aJina.fProjekt) return 0;
    // std::less orders unrelated pointers consistently, which a plain < does not promise. The
    // order follows memory addresses, so it can change from run to run and must not be stored.
    return std::less<const tProjekt*>()(fProjekt, aJina.fProjekt) ? -1 : 1;
}

// ---- settings ----

tNastaveniTextur& NastaveniTextur() {
    // Created at the first call, so other start-up code can use it whatever the order of
    // initialisation.
    static tNastaveniTextur n;
    return n;
}

const tKodovaniDat1& TransformaceTextur() { return TextureContainerTransform(); }

// ---- helpers ----

TColor SpocitejNahradniBarvu(const QImage* aImg) {
    const int bpp = aImg ? BitmapPixelBytes(*aImg) : 0;
    // Grey stands in for a missing image, for pixels of another size and, below, for a picture
    // with no pixel opaque enough to count.
    if (bpp != 3 && bpp != 4) return 0x808080;
    uint64_t b = 0, g = 0, r = 0, n = 0;
    for (int y = 0; y < aImg->height(); ++y) {
        const uchar* p = aImg->constScanLine(y);
        for (int x = 0; x < aImg->width(); ++x, p += bpp) {
            // Pixels with alpha up to 128 do not count, the same limit below which FillRect shows
            // its background, so invisible colours do not tint the average.
            if (bpp == 4 && p[3] <= 128) continue;
            // Expects blue in the first byte, so it has to run before SwapBitmapRedBlue;
            // afterwards red and blue would change places in the result.
            b += p[0];
            g += p[1];
            r += p[2];
            ++n;
        }
    }
    if (n == 0) return 0x808080;
    // TColor keeps red in the lowest byte, the reverse of the order of the pixel bytes.
    return TColor(ZaokrouhliPrumer(r, n)) | (TColor(ZaokrouhliPrumer(g, n)) << 8) |
           (TColor(ZaokrouhliPrumer(b, n)) << 16);
}

// The record is 18 bytes: a 4-byte signature, three 16-bit fields and the two sizes.
// CtiInformaceNahledu skips the 16-bit fields as 6 bytes, so both must change together.
void ZapisInformaceNahledu(const QString& aSoubor, int32_t aSirkaPx, int32_t aVyskaPx) {
    SaveFileAtomically(
        aSoubor,
        [&](tStream& s) {
            s.Write("TDI\x1A", 4);
            s.WriteUInt16(628);
            s.WriteUInt16(0);
            s.WriteUInt16(0);
            s.WriteInt32(aSirkaPx);
            s.WriteInt32(aVyskaPx);
        },
        tZaloha::Bez);
}

void CtiInformaceNahledu(const QString& aSoubor, int32_t& aSirkaPx, int32_t& aVyskaPx) {
    try {
        tFileStream s(aSoubor, tFileStream::tMode::Read);
        char podpis[4];
        s.Read(podpis, 4);
        // A wrong signature leaves the caller's sizes as they were, while an exception during
        // reading sets both to 0.
        if (std::memcmp(podpis, "TDI\x1A", 4) != 0) return;
        s.Skip(6);
        const int32_t w = s.ReadInt32();
        const int32_t h = s.ReadInt32();
        aSirkaPx = w;
        aVyskaPx = h;
    } catch (...) {
        aSirkaPx = 0;
        aVyskaPx = 0;
    }
}

// ---- tTextura ----

tTextura::tTextura(int32_t aInterniTexturaId, const QString& aSoubor, const QString& aKategorie,
                   const QString& aNazev, double aSirkaM, double aVyskaM) {
    // The location has to be set before Inicializuj, which reads it to choose the folder and the
    // rules for the name.
    fID.SetUmisteni(kUmisteniVestavena);
    fID.SetInterniTexturaId(aInterniTexturaId);
    Inicializuj(aSoubor, aKategorie, aNazev, aSirkaM, aVyskaM);
}

tTextura::tTextura(const QByteArray& aExterniTexturaUid, const QString& aSoubor, const QString& aKategorie,
                   const QString& aNazev, double aSirkaM, double aVyskaM) {
    fID.SetUmisteni(kUmisteniVlastni);
    fID.SetExterniTexturaUid(aExterniTexturaUid);
    Inicializuj(aSoubor, aKategorie, aNazev, aSirkaM, aVyskaM);
}

tTextura::tTextura(const QByteArray& aExterniTexturaUid, const tProjekt* aProjekt, const QString& aSoubor,
                   const QString& aKategorie, const QString& aNazev, double aSirkaM, double aVyskaM) {
    fID.SetUmisteni(kUmisteniProjekt);
    fID.SetExterniTexturaUid(aExterniTexturaUid);
    // The project pointer is part of the identity: Compare and OdstranVsechnyVlastniZProjektu
    // match textures by it.
    fID.SetProjekt(aProjekt);
    Inicializuj(aSoubor, aKategorie, aNazev, aSirkaM, aVyskaM);
}

tTextura::~tTextura() = default;

void tTextura::Inicializuj(const QString& aSoubor, const QString& aKategorie, const QString& aNazev, double aSirkaM,
                           double aVyskaM) {
    const bool vestavena = fID.Umisteni() == kUmisteniVestavena;
    // A name that carries a folder is kept, with forward slashes. A bare name gets the built-in or
    // the user folder as set at this moment; a later change of the setting does not move the
    // texture.
    if (aSoubor.isEmpty() || MaSlozku(aSoubor))
        fSoubor = QString(aSoubor).replace(QLatin1Char('\\'), QLatin1Char('/'));
    else
        fSoubor = (vestavena ? SDelimiterem(NastaveniTextur().SlozkaTextur) : SDelimiterem(SlozkaVlastnichTextur())) +
                  aSoubor;
    fNazev = aNazev.isEmpty() ? QFileInfo(fSoubor).fileName() : aNazev;
    // Only built-in names lose their picture suffix, and only one: Dub-01.JPG becomes Dub-01.
    if (vestavena) {
        const QString velke = fNazev.toUpper();
        for (const char* p : {".BMP", ".JPG", ".JPEG", ".PNG", ".WEBP"}) {
            const QString pripona = QString::fromLatin1(p);
            if (velke.endsWith(pripona)) {
                fNazev.chop(pripona.size());
                break;
            }
        }
    }
    fKategorie = aKategorie;
    // Without a given category the part before the first hyphen serves: Dub-01 goes to Dub, and a
    // name without a hyphen becomes its own category.
    if (fKategorie.isEmpty()) {
        const qsizetype pomlcka = fNazev.indexOf(QLatin1Char('-'));
        fKategorie = (pomlcka >= 0 ? fNazev.left(pomlcka) : fNazev).trimmed();
    }
    fOrigSirkaM = aSirkaM;
    // No height means a square. The fOrig sizes stay as given; fSirkaM and fVyskaM shrink when
    // repeats are cut off, and UvolniImg returns them to these.
    fOrigVyskaM = aVyskaM <= 0 ? aSirkaM : aVyskaM;
    fSirkaM = fOrigSirkaM;
    fVyskaM = fOrigVyskaM;
}

void tTextura::NastavDelitelnost(int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                                 int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX,
                                 int32_t aMinVelikostDilkuPxY) {
    fOrigDelitelnostX = aDelitelnostX;
    fOrigDelitelnostY = aDelitelnostY;
    fMinDelitelnostX = aMinDelitelnostX;
    fMinDelitelnostY = aMinDelitelnostY;
    fMinVelikostDilkuPxX = aMinVelikostDilkuPxX;
    fMinVelikostDilkuPxY = aMinVelikostDilkuPxY;
    // A loaded image was cut with the old numbers and keeps its own repeat counts; the new ones
    // apply once UvolniImg has released it.
    if (!fImg) {
        fImgDelitelnostX = uint32_t(std::max(aDelitelnostX, 1));
        fImgDelitelnostY = uint32_t(std::max(aDelitelnostY, 1));
    }
}

// The name holds the size T and a hash of the path, so each preview size has its own file. Upper
// case makes spellings that differ only in letter case share one.
QString tTextura::DejSouborNahledu(int32_t T) const {
    if (fSoubor.isEmpty()) return {};
    const QString velke = fSoubor.toUpper();
    // Hashes the raw UTF-16 units, two bytes each, hence size() * 2.
    const QByteArray utf16(reinterpret_cast<const char*>(velke.utf16()), velke.size() * 2);
    const QString h = BytesToHex(Sha1OfBytes(utf16), 20);
    return SDelimiterem(NastaveniTextur().SlozkaDat) + QStringLiteral("Textury-c/") + QString::number(T) +
           QLatin1Char('-') + h + QStringLiteral(".webp");
}

// Cuts whole repeats off a picture too large for T, so that the remaining tiles keep more pixels
// when shrunk. With T = 256, a 1024 by 1024 picture of 4 by 4 tiles, a smallest tile of 128 pixels
// and a minimum of 1 repeat, 256 / 128 = 2 repeats stay: the cut is 512 by 512, and shrinking
// leaves tiles of 128 pixels instead of 64.
void tTextura::OrizniOpakovani(QImage& aImg, int32_t T, uint32_t& aDx, uint32_t& aDy) const {
    const int64_t w = aImg.width(), h = aImg.height();
    int64_t Dx = aDx, Dy = aDy;
    if (Dx <= 1 && Dy <= 1) return;
    // The limit is the area, not the sides: 512 by 128 counts as fitting T = 256.
    if (int64_t(T) * T >= w * h) return;
    int64_t kx = std::min<int64_t>(Dx, T / std::max(fMinVelikostDilkuPxX, 1));
    int64_t ky = std::min<int64_t>(Dy, T / std::max(fMinVelikostDilkuPxY, 1));
    if (kx >= Dx && ky >= Dy) return;
    // Raises the count to the required minimum, but never above the repeats the picture has; this
    // also keeps it from being 0 when T is smaller than one tile.
    kx = std::max<int64_t>(kx, std::min<int64_t>(std::max(fMinDelitelnostX, 1), Dx));
    ky = std::max<int64_t>(ky, std::min<int64_t>(std::max(fMinDelitelnostY, 1), Dy));
    if (kx == Dx && ky == Dy) return;
    // Multiplies before dividing, in 64 bits, so neither overflow nor early rounding shifts the
    // cut.
    aImg = aImg.copy(0, 0, int(w * kx / Dx), int(h * ky / Dy));
    aDx = uint32_t(kx);
    aDy = uint32_t(ky);
}

void tTextura::Nacti(bool aNahled) {
    int32_t T;
    if (aNahled)
        T = ExistujeKatalogTextur() ? std::max(48, Textury().VelikostNahleduPx()) : 64;
    else
        T = 64 << std::min<int>(NastaveniTextur().TexturyMaxSize, 8);
    // A failed texture is not tried again, so a missing file does not bring up a warning at every
    // redraw.
    if (fChyba) return;
    if (aNahled && (fImgNahled || fImgJakoNahled)) return;
    if (!aNahled && fImg) return;
    try {
        // tAbort marks the failure silently; other standard exceptions also show a warning. Either
        // way the caller just finds no image.
        NactiZdroj(aNahled, T);
    } catch (const tAbort&) {
        fChyba = true;
    } catch (const std::exception& e) {
        fChyba = true;
        ShowWarning(ExceptionMessage(e));
    }
}

void tTextura::NactiZdroj(bool aNahled, int32_t T) {
    // Project textures take their picture from the project's own data and neither read nor write
    // the preview cache on disk.
    const bool zProjektu = fID.Umisteni() == kUmisteniProjekt;
    QString souborNahledu;
    bool nahledExistuje = false;
    if (aNahled && !zProjektu) {
        souborNahledu = DejSouborNahledu(T);
        nahledExistuje = !souborNahledu.isEmpty() && QFileInfo(souborNahledu).isFile();
    }

    if (aNahled && !nahledExistuje && fImg) {
        // The preview comes from the full image already held.
        if (T < fImg->width()) {
            // A deep copy, since the cutting and shrinking below change the picture while fImg
            // must stay whole. Its red and blue are already swapped, so this branch does no swap.
            auto nahled = std::make_unique<QImage>(fImg->copy());
            uint32_t dx = fImgDelitelnostX, dy = fImgDelitelnostY;
            OrizniOpakovani(*nahled, T, dx, dy);
            fNahledDelitelnostX = dx;
            fNahledDelitelnostY = dy;
            const double f = nahled->width() * nahled->height() > 0
                                 ? std::sqrt(double(T) * T / (double(nahled->width()) * nahled->height()))
                                 : 1.0;
            // The factor brings the area to T by T and keeps the proportions: 512 by 128 at T = 64
            // gives sqrt(4096 / 65536) = 0.25, so 128 by 32. Nothing is enlarged.
            if (f < 1) DownscaleBitmap(nahled.get(), f);
            fImgNahled = std::move(nahled);
        } else {
            // The full image is small enough to serve as its own preview. It now has two uses,
            // which UvolniImg and UvolniNahled have to respect.
            fImgJakoNahled = true;
            fNahledDelitelnostX = fImgDelitelnostX;
            fNahledDelitelnostY = fImgDelitelnostY;
        }
        return;
    }

    // Cleared first, so a load that fails leaves no size of an earlier picture.
    fSirkaPx = 0;
    fVyskaPx = 0;
    tNactenyObrazek obr;
    bool zNahledu = false;
    if (zProjektu) {
        const tDefiniceVlastniTextury* d =
            fDefiniceProjektu ? fDefiniceProjektu->NajdiPodleUid(fID.ExterniTexturaUid()) : nullptr;
        std::unique_ptr<tMemoryStream> data = d ? d->DejNactenaDataObrazku() : nullptr;
        if (!data) throw tAbort();
        data->SetPosition(0);
        obr = LoadImageFromStream(*data, 0, 0);
    } else {
        zNahledu = aNahled && nahledExistuje;
        // When the named file is missing, the same name is tried with .webp and then with .jpg,
        // each regardless of letter case.
        QString soubor = ExistujiciSoubor(zNahledu ? souborNahledu : fSoubor);
        if (soubor.isEmpty()) soubor = ExistujiciSoubor(SJinouPriponou(fSoubor, QStringLiteral(".webp")));
        if (soubor.isEmpty()) soubor = ExistujiciSoubor(SJinouPriponou(fSoubor, QStringLiteral(".jpg")));
        if (soubor.isEmpty()) throw tAbort();
        const QString pripona = QFileInfo(soubor).suffix().toUpper();
        if (pripona == QLatin1String("PNG")) {
            obr = LoadPngFile(soubor);
        } else if (pripona == QLatin1String("BMP")) {
            obr = LoadImageFromFile(soubor, 0, 0);
        } else if (pripona == QLatin1String("WEBP")) {
            obr = LoadWebpFile(soubor);
        } else if (pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG")) {
            obr = LoadJpegFileScaled(soubor, T, T);
            if (obr.Bitmap.isNull()) throw tAbort();
        } else if (pripona == QLatin1String("QVTX1")) {
            obr = ReadTextureContainerFile(soubor);
        }
    }
    // The byte loops need 3 or 4 bytes per pixel, so a format reported as 0 becomes blue-green-red
    // without alpha.
    if (!obr.Bitmap.isNull() && BitmapPixelBytes(obr.Bitmap) == 0)
        obr.Bitmap = obr.Bitmap.convertToFormat(QImage::Format_BGR888);
    if (!obr.Bitmap.isNull()) {
        // The decoder's original size wins, because the bitmap may already have been scaled down
        // while reading.
        fOrigSirkaPx = obr.OriginalWidth > 0 ? obr.OriginalWidth : obr.Bitmap.width();
        fOrigVyskaPx = obr.OriginalHeight > 0 ? obr.OriginalHeight : obr.Bitmap.height();
    }

    uint32_t dx, dy;
    if (!aNahled || !zNahledu) {
        dx = uint32_t(std::max(fOrigDelitelnostX, 1));
        dy = uint32_t(std::max(fOrigDelitelnostY, 1));
    } else {
        // A cached preview was cut before it was saved; it counts as one tile, so OrizniOpakovani
        // leaves it alone.
        dx = dy = 1;
    }
    // Computed once, from whichever picture loads first, and kept when the images are released. It
    // comes before the check for an empty picture, so that case records grey too.
    if (!fNahradniBarvaSpocitana) {
        fNahradniBarva = SpocitejNahradniBarvu(obr.Bitmap.isNull() ? nullptr : &obr.Bitmap);
        fNahradniBarvaSpocitana = true;
    }
    if (obr.Bitmap.isNull() || obr.Bitmap.width() <= 0 || obr.Bitmap.height() <= 0) {
        fChyba = true;
        return;
    }
    auto img = std::make_unique<QImage>(std::move(obr.Bitmap));
    // Kept to see whether repeats were cut, since OrizniOpakovani overwrites dx and dy.
    const uint32_t puvodniDx = dx, puvodniDy = dy;
    OrizniOpakovani(*img, T, dx, dy);
    if (aNahled) {
        fNahledDelitelnostX = dx;
        fNahledDelitelnostY = dy;
    } else {
        fImgDelitelnostX = dx;
        fImgDelitelnostY = dy;
        if (dx != puvodniDx || dy != puvodniDy) {
            // The size in metres follows the cut, or the pattern would be stretched: 2 m with 4
            // repeats cut to 2 becomes 1 m.
            fSirkaM = fOrigSirkaM * dx / std::max(fOrigDelitelnostX, 1);
            fVyskaM = fOrigVyskaM * dy / std::max(fOrigDelitelnostY, 1);
        }
    }
    const double f =
        img->width() * img->height() > 0 ? std::sqrt(double(T) * T / (double(img->width()) * img->height())) : 1.0;
    if (f < 1) DownscaleBitmap(img.get(), f);

    if (aNahled && !zProjektu) {
        // Only a source with more pixels than T by T is cached: 200 by 200 is 40000 against 57600
        // at T = 240, so it is decoded from its own file each time.
        if (!zNahledu && int64_t(T) * T < int64_t(fOrigSirkaPx) * fOrigVyskaPx && !souborNahledu.isEmpty()) {
            // The cache only saves time: a folder that cannot be written
            // costs the next start its speed, not this texture its picture.
            try {
                QDir().mkpath(QFileInfo(souborNahledu).absolutePath());
                const QImage& nahled = *img;
                SaveFileAtomically(souborNahledu, [&](tStream& s) { SaveWebpToStream(nahled, s, true, 100); },
                                   tZaloha::Bez);
                // The shrunken preview cannot tell how large the source was, so a .dat file beside
                // it holds the original size, which the branch below reads back.
                ZapisInformaceNahledu(SJinouPriponou(souborNahledu, QStringLiteral(".dat")), fOrigSirkaPx,
                                      fOrigVyskaPx);
            } catch (const std::exception&) {
            }
        } else if (zNahledu) {
            CtiInformaceNahledu(SJinouPriponou(souborNahledu, QStringLiteral(".dat")), fOrigSirkaPx, fOrigVyskaPx);
        }
    }

    // Must come after the average colour and the cache file, which both work with the blue-first
    // order.
    SwapBitmapRedBlue(*img);
    fSirkaPx = img->width();
    fVyskaPx = img->height();
    if (aNahled)
        fImgNahled = std::move(img);
    else
        fImg = std::move(img);
    fImgJakoNahled = false;
}

// Loads at the first call and returns null after a failure. The texture owns the image, so the
// pointer ends with UvolniImg.
const QImage* tTextura::ImageBmp() {
    if (!fImg && !fChyba) Nacti(false);
    return fImg.get();
}

const QImage* tTextura::Nahled() {
    Nacti(true);
    // Here the preview is the full image itself, so this pointer also ends with UvolniImg.
    if (fImgJakoNahled) return fImg.get();
    return fImgNahled.get();
}

// Four bytes per pixel mean an alpha channel, whether or not a pixel uses it. The question may
// load the full image; a failed load answers false.
bool tTextura::TexturaJePruhledna() {
    const QImage* img = ImageBmp();
    return img && BitmapPixelBytes(*img) == 4;
}

TColor tTextura::NahradniBarva() {
    // Loads only the preview, because any picture read through NactiZdroj also sets the colour.
    if (!fNahradniBarvaSpocitana) Nacti(true);
    if (!fNahradniBarvaSpocitana) {
        // a recorded failure before anything was read: grey
        fNahradniBarva = 0x808080;
        fNahradniBarvaSpocitana = true;
    }
    return fNahradniBarva;
}

void tTextura::UvolniImg() {
    fImg.reset();
    fSirkaPx = 0;
    fVyskaPx = 0;
    fSirkaM = fOrigSirkaM;
    fVyskaM = fOrigVyskaM;
    fImgDelitelnostX = uint32_t(std::max(fOrigDelitelnostX, 1));
    fImgDelitelnostY = uint32_t(std::max(fOrigDelitelnostY, 1));
    // The flag must fall with the image, or Nahled would take the missing full image for its
    // preview and not load a new one. fChyba stays as it is.
    fImgJakoNahled = false;
}

void tTextura::UvolniNahled() {
    fImgNahled.reset();
    // An image that doubles as the preview goes as a whole, so the next Nahled can build one for
    // the new size.
    if (fImgJakoNahled) UvolniImg();
}

bool tTextura::JeStejnaExterniTextura(const QByteArray& aExterniTexturaUid) const {
    return (fID.Umisteni() == kUmisteniVlastni || fID.Umisteni() == kUmisteniProjekt) &&
           fID.ExterniTexturaUid() == aExterniTexturaUid;
}

void tTextura::FillRect(QPainter& Canvas, const QRect& Rect, int HShift, int SShift, int VShift) {
    const QImage* nahled = Nahled();
    if (!nahled || nahled->width() <= 0 || nahled->height() <= 0 || Rect.isEmpty()) return;
    // Works on a copy, so the shifts do not pile up in the held preview from one painting to the
    // next.
    QImage zdroj = nahled->copy();
    AdjustBitmapHsv(zdroj, HShift, SShift, VShift);
    // Back to blue first, the order of the Format_BGR888 target.
    SwapBitmapRedBlue(zdroj);
    const int bpp = BitmapPixelBytes(zdroj);
    if (bpp == 3) {
        QImage cil(Rect.size(), QImage::Format_BGR888);
        QPainter p(&cil);
        // Tiles start at the top-left corner of the target; the painter clips those that reach
        // beyond its edge.
        for (int y = 0; y < cil.height(); y += zdroj.height())
            for (int x = 0; x < cil.width(); x += zdroj.width()) p.drawImage(QPoint(x, y), zdroj);
        // The painter has to let go of cil before the image is drawn elsewhere.
        p.end();
        Canvas.drawImage(Rect.topLeft(), cil);
        return;
    }
    if (bpp != 4) return;
    QImage cil(Rect.size(), QImage::Format_BGR888);
    // The brush pattern shows wherever the texture is transparent; pixels are either copied or
    // left, with no blending.
    FillWithBrushPattern(cil);
    for (int y = 0; y < cil.height(); ++y) {
        uchar* d = cil.scanLine(y);
        const uchar* s = zdroj.constScanLine(y % zdroj.height());
        for (int x = 0; x < cil.width(); ++x) {
            const uchar* sp = s + 4 * (x % zdroj.width());
            if (sp[3] > 128) {
                d[3 * x] = sp[0];
                d[3 * x + 1] = sp[1];
                d[3 * x + 2] = sp[2];
            }
        }
    }
    Canvas.drawImage(Rect.topLeft(), cil);
}

// ---- tTextury ----

tTextury::tTextury() = default;
tTextury::~tTextury() = default;

// Null means either an index out of range or an empty slot, so callers have to check.
tTextura* tTextury::Dej(int32_t Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return fSeznam[size_t(Index)].get();
}

void tTextury::Uloz(int32_t Index, std::unique_ptr<tTextura> aTextura) {
    try {
        if (Index < 0) RaiseError(QStringLiteral("Neplatný index textury (%1).").arg(Index));
        // Slots skipped over stay null: storing at 10 in a list of 4 leaves 4 to 9 empty.
        if (Index >= Count()) fSeznam.resize(size_t(Index) + 1);
        // Lowers the search start, so PridejVlastni finds the emptied slot again.
        if (!aTextura) fVolnaOd = std::min(fVolnaOd, Index);
        fSeznam[size_t(Index)] = std::move(aTextura);
    } catch (...) {
        // On failure the texture is dropped and the error handled here; the caller gets no result
        // to tell.
        aTextura.reset();
        HandleCurrentException();
    }
}

void tTextury::PridejTexturu(int32_t Index, const QString& aSoubor, const QString& aKategorie,
                             const QString& aNazev, const QString& aSlozka, double aSirkaM, double aVyskaM) {
    const QString slozka = SDelimiterem(aSlozka);
    const QString soubor = QString(aSoubor).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A file given with its whole path is taken as it is.
    const QString cesta = QDir::isAbsolutePath(soubor) ? soubor
                                                         : SDelimiterem(NastaveniTextur().SlozkaTextur) + slozka + soubor;
    QString jmeno = QFileInfo(soubor).fileName();
    double sirka = aSirkaM;
    // Reads a width in centimetres from the name: Cihla B=25.jpg gives 0.25 m and the name
    // Cihla.jpg. Without such a mark the width is 0.4 m.
    if (sirka <= 0) {
        const qsizetype b = jmeno.indexOf(QLatin1String(" B="));
        if (b >= 0) {
            qsizetype e = b + 3;
            while (e < jmeno.size() && jmeno[e].isDigit() && jmeno[e].unicode() < 128) ++e;
            bool ok = false;
            const int cm = jmeno.mid(b + 3, e - b - 3).toInt(&ok);
            if (ok) {
                sirka = cm / 100.0;
                jmeno.remove(b, e - b);
            }
        }
    }
    if (sirka <= 0) sirka = 0.4;
    // A negative height means a square. A height of 0 passes here and becomes the width in
    // Inicializuj.
    double vyska = aVyskaM < 0 ? sirka : aVyskaM;
    const QString nazev = aNazev.isEmpty() ? jmeno : aNazev;
    if (Index >= 0 && Index < Count()) {
        // The texture held at this index is destroyed first, so pointers to it from Dej end here.
        fSeznam[size_t(Index)].reset();
        fVolnaOd = std::min(fVolnaOd, Index);
    }
    auto t = std::make_unique<tTextura>(Index, cesta, aKategorie, nazev, sirka, vyska);
    Uloz(Index, std::move(t));
}

void tTextury::Pridej3(int32_t Index, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                       double aSirkaM, double aVyskaM) {
    PridejTexturu(Index, aSoubor, aKategorie, aNazev, QString(), aSirkaM, aVyskaM);
}

void tTextury::PridejList600dpi(int32_t Index, const QString& aSoubor, int32_t aVyskaPixels) {
    // Pixels at 600 per inch to metres: 1200 / 600 * 25.4 / 1000 = 0.0508.
    const float strana = float(aVyskaPixels / 600.0 * 25.4 / 1000.0);
    PridejTexturu(Index, aSoubor, QStringLiteral("List"), QString(), QStringLiteral("List"), strana, strana);
}

void tTextury::PridejKuru(int32_t Index, const QString& aSoubor) {
    PridejTexturu(Index, aSoubor, QString::fromUtf8("Kůra"), QString(), QStringLiteral("Kura"), 0.25, 1.0);
}

int32_t tTextury::PridejVlastni(std::unique_ptr<tTextura> aTextura) {
    // Indexes below kPrvniVlastni are left to the built-in textures, even while their slots are
    // empty.
    if (Count() < kPrvniVlastni) fSeznam.resize(size_t(kPrvniVlastni));
    // the search goes on from where the last one ended: a list of many user
    // textures registered one by one would be walked again for each of them
    for (int32_t i = std::max(fVolnaOd, kPrvniVlastni); i < Count(); ++i)
        if (!fSeznam[size_t(i)]) {
            fSeznam[size_t(i)] = std::move(aTextura);
            // No user slot below fVolnaOd may be empty, or it would not be reused; code that
            // empties a slot must lower this mark.
            fVolnaOd = i + 1;
            return i;
        }
    fSeznam.push_back(std::move(aTextura));
    fVolnaOd = Count();
    return Count() - 1;
}

void tTextury::NastavDelitelnost(int32_t Index, int32_t aDelitelnostX, int32_t aDelitelnostY,
                                 int32_t aMinDelitelnostX, int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX,
                                 int32_t aMinVelikostDilkuPxY) {
    if (tTextura* t = Dej(Index))
        t->NastavDelitelnost(aDelitelnostX, aDelitelnostY, aMinDelitelnostX, aMinDelitelnostY, aMinVelikostDilkuPxX,
                             aMinVelikostDilkuPxY);
}

// Returns the first match among user and project textures without looking at the project, so a uid
// present in two projects finds the lower index.
tTextura* tTextury::DejExtTexturu(const QByteArray& aExterniTexturaUid) const {
    if (Count() <= kPrvniVlastni) return nullptr;
    for (int32_t i = kPrvniVlastni; i < Count(); ++i)
        if (tTextura* t = fSeznam[size_t(i)].get(); t && t->JeStejnaExterniTextura(aExterniTexturaUid)) return t;
    return nullptr;
}

void tTextury::OdstranVsechnyVlastni() {
    // Slots are emptied, not erased, so the indexes of the remaining textures stay valid.
    for (auto& t : fSeznam)
        if (t && t->ID().Umisteni() == kUmisteniVlastni) t.reset();
    fVolnaOd = kPrvniVlastni;
}

void tTextury::OdstranVsechnyVlastniZProjektu(const tProjekt* aProjekt) {
    // The project is only compared as a pointer and never read here.
    for (auto& t : fSeznam)
        if (t && t->ID().Umisteni() == kUmisteniProjekt && t->ID().Projekt() == aProjekt) t.reset();
    fVolnaOd = kPrvniVlastni;
}

// Frees pictures but keeps the textures; ImageBmp loads them again on demand.
void tTextury::UvolniImg() {
    for (auto& t : fSeznam)
        if (t) t->UvolniImg();
}

void tTextury::UvolniNahledy() {
    for (auto& t : fSeznam)
        if (t) t->UvolniNahled();
}

void tTextury::SetVelikostNahleduPx(int32_t aVelikost) {
    const int32_t v = std::clamp(aVelikost, 48, 240);
    // An unchanged size returns early and keeps the loaded previews, which would otherwise all be
    // loaded again.
    if (v == fVelikostNahleduPx) return;
    fVelikostNahleduPx = v;
    UvolniNahledy();
}

void tTextury::ZvetsiVelikostNahledu() {
    // From 70 the next step is 96; at 240 nothing happens.
    for (int32_t k : kKrokyNahledu)
        if (k > fVelikostNahleduPx) {
            SetVelikostNahleduPx(k);
            return;
        }
}

void tTextury::ZmensiVelikostNahledu() {
    // From 70 the next step down is 64; at 48 nothing happens.
    for (auto it = std::rbegin(kKrokyNahledu); it != std::rend(kKrokyNahledu); ++it)
        if (*it < fVelikostNahleduPx) {
            SetVelikostNahleduPx(*it);
            return;
        }
}

void tTextury::Clear() {
    // Destroys the textures themselves, so pointers and indexes handed out before are no longer
    // valid.
    fSeznam.clear();
    fVolnaOd = kPrvniVlastni;
}

namespace {
// The catalogue is created at the first call of any function that asks for it, including
// ExistujeKatalogTextur.
std::unique_ptr<tTextury>& KatalogTextur() {
    static std::unique_ptr<tTextury> k = std::make_unique<tTextury>();
    return k;
}
}  // namespace

tTextury& Textury() { return *KatalogTextur(); }
bool ExistujeKatalogTextur() { return KatalogTextur() != nullptr; }
