#pragma once
// The background reader of a plant's photos: a queue of photo files decoded
// one at a time on a thread of its own, each reduced to a bounded size, so
// that a photo strip fills itself photo by photo while the window stays
// responsive. Every finished photo is announced by a queued signal with its
// queue index and the reader's id (a strip that has replaced its reader
// ignores the old one's signals by the id); the bitmaps stay with the
// reader, which the owner frees. A file that is missing, unreadable or
// damaged gives no bitmap and never ends the run.
#include <QImage>
#include <QMutex>
#include <QString>
#include <QThread>
#include <memory>
#include <vector>

class tFotoReader : public QThread {
    Q_OBJECT
public:
    /// aOznamovat false: nobody is told (the photos are still loaded).
    tFotoReader(bool aOznamovat, int32_t aIdReaderu, QObject* parent = nullptr);
    /// Asks the run to end after the photo in progress and waits for it.
    ~tFotoReader() override;

    /// Queues a file with the owner's data pointer; before the start.
    void PridejKNacteni(const QString& aSoubor, void* aData);
    /// The wanted size and whether larger photos are shrunk to it; before the start.
    void PozadovaneRozmery(int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensitNaZadane);
    /// The bitmap of a finished entry (null when it failed or is not finished yet).
    QImage DejNactenouFotku(int aPoradi) const;
    void* DejDataFotky(int aPoradi) const;
    /// The queue index of the last finished entry, -1 before the first.
    int PraveNacteneFoto() const;
    int32_t IdReaderu() const { return fIdReaderu; }

    /// One photo as the reader loads it: no bitmap for a missing or bad file.
    static QImage NactiFotku(const QString& aSoubor, int32_t aMaxSirka, int32_t aMaxVyska, bool aZmensovat);

Q_SIGNALS:
    void FotkaNactena(int aPoradi, int aIdReaderu);
    void FotkyNacteny(int aIdReaderu);

protected:
    void run() override;

private:
    struct tPolozka {
        QString Soubor;
        void* Data = nullptr;
    };
    mutable QMutex cs;
    std::vector<tPolozka> fNacist;
    std::vector<QImage> fNactene;
    bool fZmensovat = false;
    int32_t fMaxSirka = 256;
    int32_t fMaxVyska = 256;
    int fPraveNacteneFoto = -1;
    bool fOznamovat;
    int32_t fIdReaderu;
};
