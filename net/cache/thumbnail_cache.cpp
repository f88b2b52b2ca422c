#include "net/cache/thumbnail_cache.h"

#include <FreeImage.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "core/atomic_save.h"
#include "canvas/picture_header.h"
#include "core/byte_utils.h"
#include "core/file_utils.h"
#include "document/project_services.h"
#include "platform/clock.h"

namespace {

/// The largest side of a thumbnail, and the most pixels of an original the
/// cache decodes: a hostile size or picture gives no thumbnail instead of
/// gigabytes of memory.
constexpr int32_t kNejvetsiMiniatura = 4096;
constexpr int64_t kNejviceBoduOriginalu = int64_t(1) << 28;

/// The largest original file the cache reads at all.
constexpr int64_t kNejvetsiSoubor = int64_t(256) << 20;

/// Loads a picture file; none when it cannot be read, is too large or
/// declares a size in its header that it could not hold (checked before
/// the image library allocates anything). With a format, the file is read
/// as that format only; with a largest side, a picture that declares a
/// larger one is not decoded at all.
tFreeBitmap NactiObrazek(const QString& aSoubor, FREE_IMAGE_FORMAT aFormat = FIF_UNKNOWN, int32_t aNejvetsiStrana = 0) {
    const int64_t nejvetsiSoubor =
        aNejvetsiStrana > 0 ? int64_t(aNejvetsiStrana) * (int64_t(aNejvetsiStrana) * 4 + 4) + 65536 : kNejvetsiSoubor;
    QFile f;
    if (!OpenRegularFileForReading(f, aSoubor) || f.size() <= 0 || f.size() > nejvetsiSoubor) return nullptr;
    QByteArray data = f.readAll();
    if (data.isEmpty()) return nullptr;
    FIMEMORY* mem = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(data.data()), DWORD(data.size()));
    if (!mem) return nullptr;
    FREE_IMAGE_FORMAT fif = aFormat != FIF_UNKNOWN ? aFormat : FreeImage_GetFileTypeFromMemory(mem, 0);
    if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(QFile::encodeName(aSoubor).constData());
    tFreeBitmap vysledek;
    QString duvod;
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif) && OverHlavickuObrazku(data, duvod, int(fif))) {
        bool vejdeSe = aNejvetsiStrana <= 0;
        if (FreeImage_FIFSupportsNoPixels(fif)) {
            const tFreeBitmap hlavicka(FreeImage_LoadFromMemory(fif, mem, FIF_LOAD_NOPIXELS));
            const int64_t w = hlavicka ? int64_t(FreeImage_GetWidth(hlavicka.get())) : 0;
            const int64_t h = hlavicka ? int64_t(FreeImage_GetHeight(hlavicka.get())) : 0;
            vejdeSe = hlavicka && w * h <= kNejviceBoduOriginalu &&
                      (aNejvetsiStrana <= 0 || std::max(w, h) <= int64_t(aNejvetsiStrana));
            FreeImage_SeekMemory(mem, 0, SEEK_SET);
        }
        if (vejdeSe) vysledek.reset(FreeImage_LoadFromMemory(fif, mem, 0));
    }
    FreeImage_CloseMemory(mem);
    return vysledek;
}

enum class tDruhPolozky : uint8_t { Zadna, Soubor, Slozka };
struct tStavPolozky {
    tDruhPolozky Druh = tDruhPolozky::Zadna;
    QDateTime Zapsano;  ///< the entry's own last write (a link's, not its target's)
};

/// What a folder entry is, without following a symbolic link (a link counts
/// as a file: it is deleted, never walked).
tStavPolozky StavPolozky(const QString& aCesta) {
    struct stat st {};
    if (lstat(QFile::encodeName(aCesta).constData(), &st) != 0) return {};
    tStavPolozky s;
    s.Druh = S_ISDIR(st.st_mode) ? tDruhPolozky::Slozka : tDruhPolozky::Soubor;
    s.Zapsano = QDateTime::fromMSecsSinceEpoch(int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    return s;
}

}  // namespace

void tFreeImageUvolneni::operator()(FIBITMAP* b) const {
    if (b) FreeImage_Unload(b);
}

int tMalyObrazekCache::Compare(const QString& aSoubor, int32_t aVelikost) const {
    const int c = aSoubor.compare(fPuvodniSoubor, Qt::CaseSensitive);
    if (c != 0) return c < 0 ? -1 : 1;
    return aVelikost < fPozadovanaVelikost ? -1 : aVelikost > fPozadovanaVelikost ? 1 : 0;
}

double tMalyObrazekCache::DatumJakoCislo(const QDateTime& aCas) {
    const QDateTime mistni = aCas.toLocalTime();
    return double(QDate(1899, 12, 30).daysTo(mistni.date())) + double(mistni.time().msecsSinceStartOfDay()) / 86400000.0;
}

QString tMalyObrazekCache::DejNazevMiniatury(const QString& aSoubor, int32_t aVelikost) {
    const QFileInfo info(aSoubor);
    if (aSoubor.isEmpty() || !info.exists()) return {};
    const QDateTime zmena = info.lastModified();
    if (!zmena.isValid()) return {};
    const double cislo = DatumJakoCislo(zmena);
    uint64_t bity = 0;
    std::memcpy(&bity, &cislo, sizeof bity);
    QByteArray bajty(8, '\0');
    for (int i = 0; i < 8; ++i) bajty[i] = char((bity >> (8 * i)) & 0xFF);  // memory order of the platform's double
    const QString text = aSoubor + QLatin1Char('-') + BytesToHex(bajty, 8) + QLatin1Char('-') + QString::number(aVelikost);
    return DigestToGroupedHex(Sha1OfBytes(text.toUtf8()));
}

QString tMalyObrazekCache::DejCestuKMiniature(const QString& aSoubor, int32_t aVelikost) {
    const QString nazev = DejNazevMiniatury(aSoubor, aVelikost);
    const QString data = NastaveniProjektu().SlozkaDat();
    if (nazev.isEmpty() || data.isEmpty()) return {};
    return QDir(data).filePath(QStringLiteral("Img-c/") + nazev + QStringLiteral(".bmp"));
}

tFreeBitmap tMalyObrazekCache::VytvorSoubor(const QString& aCesta) const {
    if (!QFileInfo(fPuvodniSoubor).isFile()) return nullptr;
    const tFreeBitmap original = NactiObrazek(fPuvodniSoubor);
    if (!original) return nullptr;
    const int w = int(FreeImage_GetWidth(original.get())), h = int(FreeImage_GetHeight(original.get()));
    if (w <= 0 || h <= 0) return nullptr;
    // a smaller picture is enlarged; halves round to the even pixel
    const double faktor = double(fPozadovanaVelikost) / double(std::max(w, h));
    const int nw = std::max(1, int(std::nearbyint(w * faktor))), nh = std::max(1, int(std::nearbyint(h * faktor)));
    tFreeBitmap maly(FreeImage_Rescale(original.get(), nw, nh, FILTER_BICUBIC));
    if (!maly) return nullptr;
    FIMEMORY* pamet = FreeImage_OpenMemory(nullptr, 0);
    if (!pamet) return maly;
    QByteArray bajty;
    if (FreeImage_SaveToMemory(FIF_BMP, maly.get(), pamet, 0)) {
        BYTE* data = nullptr;
        DWORD delka = 0;
        if (FreeImage_AcquireMemory(pamet, &data, &delka)) bajty = QByteArray(reinterpret_cast<const char*>(data), qsizetype(delka));
    }
    FreeImage_CloseMemory(pamet);
    if (bajty.isEmpty() || !QDir().mkpath(QFileInfo(aCesta).path())) return maly;
    try {
        SaveFileAtomically(aCesta, bajty, tZaloha::Bez);
    } catch (const std::exception&) {
        // no thumbnail file: this run shows the one made, the next makes it again
        return maly;
    }
    return nullptr;
}

FIBITMAP* tMalyObrazekCache::MalyObrazek() {
    if (!fInicializovan) {
        fInicializovan = true;  // each (file, size) is tried once per run
        if (fPozadovanaVelikost > 0 && fPozadovanaVelikost <= kNejvetsiMiniatura) {
            const QString cesta = DejCestuKMiniature(fPuvodniSoubor, fPozadovanaVelikost);
            if (!cesta.isEmpty()) {
                if (!QFileInfo::exists(cesta)) fMalyObrazek = VytvorSoubor(cesta);
                // the file is this size's bitmap or nothing: a thumbnail has
                // no side larger than the size asked for
                if (!fMalyObrazek && QFileInfo::exists(cesta))
                    fMalyObrazek = NactiObrazek(cesta, FIF_BMP, fPozadovanaVelikost);
            }
        }
    }
    return fMalyObrazek.get();
}

void tMaleObrazkyCache::DejMalyObrazek(const QString& aPuvodniSoubor, int32_t aPozadovanaVelikost, tFreeBitmap& aVystup) {
    if (aPozadovanaVelikost <= 0) {
        aVystup.reset();
        return;
    }
    const auto it = std::lower_bound(fPolozky.begin(), fPolozky.end(), 0, [&](const auto& p, int) {
        return p->Compare(aPuvodniSoubor, aPozadovanaVelikost) > 0;  // the entry sorts before the key
    });
    tMalyObrazekCache* polozka = nullptr;
    if (it != fPolozky.end() && (*it)->Compare(aPuvodniSoubor, aPozadovanaVelikost) == 0)
        polozka = it->get();
    else
        polozka = fPolozky.insert(it, std::make_unique<tMalyObrazekCache>(aPuvodniSoubor, aPozadovanaVelikost))->get();
    if (FIBITMAP* b = polozka->MalyObrazek())
        if (FIBITMAP* kopie = FreeImage_Clone(b)) aVystup.reset(kopie);
}

tMaleObrazkyCache& MaleObrazkyCache() {
    static tMaleObrazkyCache cache;
    return cache;
}

tMaleObrazkyCacheUklid::tMaleObrazkyCacheUklid(const QString& aSlozka, int32_t aMaxStariDni, bool aMazatRekurzivne)
    : fSlozka(aSlozka),
      fMaxStariDni(std::clamp(aMaxStariDni, -1, 3650)),
      fMazatRekurzivne(aMazatRekurzivne),
      fDnesek(Now()) {
    while (fSlozka.size() > 1 && fSlozka.endsWith(QLatin1Char('/'))) fSlozka.chop(1);
}

void tMaleObrazkyCacheUklid::Execute() {
    // -1 puts the limit at tomorrow: every file goes
    Projdi(fSlozka, fDnesek.addDays(-fMaxStariDni));
}

void tMaleObrazkyCacheUklid::Projdi(const QString& aSlozka, const QDateTime& aHranice) {
    namespace fs = std::filesystem;
    std::error_code chyba;
    fs::directory_iterator it(fs::path(QFile::encodeName(aSlozka).toStdString()), chyba);
    if (chyba) throw fs::filesystem_error("list", chyba);
    for (const fs::directory_iterator konec; it != konec; it.increment(chyba)) {
        if (Terminated()) return;
        const fs::path cesta = it->path();
        const QString jmeno = QFile::decodeName(QByteArray::fromStdString(cesta.string()));
        const tStavPolozky stav = StavPolozky(jmeno);
        if (stav.Druh == tDruhPolozky::Slozka) {
            // a link is never followed: it could lead out of the cache
            if (fMazatRekurzivne) Projdi(jmeno, aHranice);
        } else if (stav.Druh != tDruhPolozky::Zadna && stav.Zapsano < aHranice) {
            QFile::remove(jmeno);  // one that cannot be deleted stays
        }
    }
    if (chyba) throw fs::filesystem_error("list", chyba);
}
