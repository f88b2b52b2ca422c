/*
 * Decodes the queued photos one after another in run and stores each result under the index of its
 * queue entry. The mutex guards the queue, the results and the progress index, which the owner may
 * query meanwhile. The size settings are read without it, so they must be set before the start.
 */
#include "plantdb/photo_reader.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <algorithm>

#include "canvas/image_files.h"

tFotoReader::tFotoReader(bool aOznamovat, int32_t aIdReaderu, QObject* parent)
    : QThread(parent), fOznamovat(aOznamovat), fIdReaderu(aIdReaderu) {}

tFotoReader::~tFotoReader() {
    // The request is noticed only between photos, and the wait keeps the members alive until run
    // has left them.
    requestInterruption();
    wait();
}

void tFotoReader::PridejKNacteni(const QString& aSoubor, void* aData) {
    QMutexLocker z(&cs);
    fNacist.push_back({aSoubor, aData});
}

void tFotoReader::PozadovaneRozmery(int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensitNaZadane) {
    fMaxSirka = aMaxSirka;
    fMaxVyska = aMaxVyska;
    fZmensovat = aZmensitNaZadane;
}

QImage tFotoReader::DejNactenouFotku(int aPoradi) const {
    QMutexLocker z(&cs);
    return aPoradi >= 0 && aPoradi < int(fNactene.size()) ? fNactene[size_t(aPoradi)] : QImage();
}

void* tFotoReader::DejDataFotky(int aPoradi) const {
    QMutexLocker z(&cs);
    return aPoradi >= 0 && aPoradi < int(fNacist.size()) ? fNacist[size_t(aPoradi)].Data : nullptr;
}

int tFotoReader::PraveNacteneFoto() const {
    QMutexLocker z(&cs);
    return fPraveNacteneFoto;
}

QImage tFotoReader::NactiFotku(const QString& aSoubor, int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensovat) {
    if (!QFileInfo::exists(aSoubor)) return {};
    try {
        QImage b = LoadImageFromFile(aSoubor, aMaxSirka, aMaxVyska).Bitmap;
        if (!b.isNull() && aZmensovat && (b.width() > aMaxSirka || b.height() > aMaxVyska) && b.width() > 0 &&
            b.height() > 0) {
            b = b.convertToFormat(QImage::Format_BGR888);  // the program's 24-bit pixels
            // 4000 x 3000 into 256 x 256 takes the smaller ratio 0.064 and gives 256 x 192.
            ShrinkBitmap(b, std::min(double(aMaxSirka) / b.width(), double(aMaxVyska) / b.height()));
        }
        return b;
    } catch (...) {
        // a photo that cannot be decoded shows no picture
        return {};
    }
}

void tFotoReader::run() {
    int n = 0;
    {
        QMutexLocker z(&cs);
        fPraveNacteneFoto = -1;
        n = int(fNacist.size());
    }
    for (;;) {
        QString soubor;
        {
            QMutexLocker z(&cs);
            // With an empty queue n is 0 and -1 >= -1 ends the loop at once.
            if (fPraveNacteneFoto >= n - 1) break;
            soubor = fNacist[size_t(fPraveNacteneFoto + 1)].Soubor;
        }
        if (isInterruptionRequested()) break;
        // Decoded without the lock, so the owner's queries do not wait for it.
        QImage b = NactiFotku(soubor, fMaxSirka, fMaxVyska, fZmensovat);
        int poradi = 0;
        {
            QMutexLocker z(&cs);
            // A failed photo adds a null image too, which keeps results and queue entries in step.
            fNactene.push_back(std::move(b));
            poradi = ++fPraveNacteneFoto;
        }
        if (fOznamovat) Q_EMIT FotkaNactena(poradi, fIdReaderu);
    }
    if (fOznamovat) Q_EMIT FotkyNacteny(fIdReaderu);
}
