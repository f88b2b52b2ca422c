/*
 * Decodes photos on first request and keeps them by path, together with the failures.
 * DejNactenouFotku looks in fData first, otherwise has Nacti decode the file and then shrinks the
 * result to the required size. Every stored picture belongs to the current required size, so
 * PozadovaneRozmery has to come before the first request.
 */
#include "plantdb/photo_cache.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

void tFotoCache::Clear() {
    fData.clear();
    fPozadovanaSirka = 16;
    fPozadovanaVyska = 16;
    fZmensovat = true;
}

void tFotoCache::PozadovaneRozmery(int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensitNaZadane) {
    // Clear also resets the three settings, so the new ones must be stored after it.
    if (aMaxSirka != fPozadovanaSirka || aMaxVyska != fPozadovanaVyska || aZmensitNaZadane != fZmensovat) Clear();
    fPozadovanaSirka = aMaxSirka;
    fPozadovanaVyska = aMaxVyska;
    fZmensovat = aZmensitNaZadane;
}

const tFotoCachePolozka* tFotoCache::Polozka(const QString& aSoubor) const {
    const auto it = fData.constFind(aSoubor);
    return it == fData.constEnd() ? nullptr : it->get();
}

namespace {
/// Decodes the file; a JPEG at the largest decoder reduction that keeps
/// the required size, with its orientation applied.
void Nacti(const QString& aSoubor, int32_t aSirka, int32_t aVyska, tFotoCachePolozka& p) {
    const QString pripona = QFileInfo(aSoubor).suffix().toUpper();
    const bool jpeg = pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG");
    QImageReader r(aSoubor, jpeg ? "jpeg" : "bmp");
    r.setAutoTransform(jpeg);
    QSize s = r.size();
    if (!s.isValid()) return;
    if (jpeg) {
        // the orientation turns the picture a quarter: the required size is compared turned too
        const bool otoceno = r.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const QSize plna = otoceno ? s.transposed() : s;
        p.fPuvodniSirka = plna.width();
        p.fPuvodniVyska = plna.height();
        const int32_t sirka = otoceno ? aVyska : aSirka, vyska = otoceno ? aSirka : aVyska;
        // The strongest reduction is tried first: 4000 x 3000 wanted at 600 x 450 fails at 8 (500
        // x 375) and is decoded at 4 (1000 x 750). When none fits, the full size is decoded.
        for (int delitel : {8, 4, 2}) {
            if (s.width() / delitel >= sirka && s.height() / delitel >= vyska) {
                r.setScaledSize(QSize((s.width() + delitel - 1) / delitel, (s.height() + delitel - 1) / delitel));
                break;
            }
        }
    } else {
        p.fPuvodniSirka = s.width();
        p.fPuvodniVyska = s.height();
    }
    p.fBmp = r.read();
}
}  // namespace

const QImage* tFotoCache::DejNactenouFotku(const QString& aSoubor) {
    const auto it = fData.constFind(aSoubor);
    if (it != fData.constEnd()) return (*it)->fBmp.isNull() ? nullptr : &(*it)->fBmp;
    // Shared ownership keeps the picture at one address while the hash grows, so pointers handed
    // out earlier stay valid.
    auto p = std::make_shared<tFotoCachePolozka>();
    if (QFileInfo(aSoubor).isFile()) {
        Nacti(aSoubor, std::max(fPozadovanaSirka, 1), std::max(fPozadovanaVyska, 1), *p);
        QImage& b = p->fBmp;
        if (fZmensovat && !b.isNull() && (b.width() > fPozadovanaSirka || b.height() > fPozadovanaVyska)) {
            // The smaller ratio makes both sides fit: 500 x 375 into 100 x 100 gives 0.2, hence
            // 100 x 75. A very narrow picture keeps at least one pixel.
            const double m = std::min(double(fPozadovanaSirka) / b.width(), double(fPozadovanaVyska) / b.height());
            const int w = std::max(1, int(std::lround(b.width() * m))), h = std::max(1, int(std::lround(b.height() * m)));
            // the smooth scaler averages the covered area when reducing
            b = b.convertToFormat(QImage::Format_RGB888).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    // Stored even when decoding failed; the null picture is what prevents another attempt.
    fData.insert(aSoubor, p);
    return p->fBmp.isNull() ? nullptr : &p->fBmp;
}
