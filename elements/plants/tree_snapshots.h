#pragma once
// Snapshots of tree models: a computed tree rendered once off screen into a
// 256 x 256 picture for a growth stage, proportions, viewing elevation and
// foliage colour, drawn as a quad that faces the viewer when the tree is
// small on the screen. Kept in memory for the run and in "Snimky-c" under
// the data folder ("MCC" files), so the next run loads them.
//
// The key holds the height class too (after the crown outline), so trees of
// different heights never share one picture.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "plantdb/plant_record.h"

class tPlatno;
class tStream;
class tModelyStromuDefiniceCachePolozka;

int SjednotNadhled(int aStupne);
int SjednotVysku(int aCm);
int SjednotVelikostProcent(int aProcent);
int SjednotPomerStran(int aPomer, int aStandardniPomer);

class tModelStromuSnimek {
public:
    /// Computes the key; reads the file when there is one, otherwise (or
    /// when it holds no usable picture) renders the picture and writes it.
    tModelStromuSnimek(tPlatno* Kde, tModelyStromuDefiniceCachePolozka* aPolozka, uint32_t aSeminko, int aVyskaTrida,
                       const tTvar& aKoruna, int aNadhledTrida, int aVelikostTrida, int aPomerTrida, int aStdPomer,
                       uint8_t aListy, uint8_t aKvety, uint8_t aPlody, uint8_t aKura);
    /// The bare snapshot of a key (for reading a file).
    tModelStromuSnimek() = default;

    static QByteArray SpocitejHash(const tModelyStromuDefiniceCachePolozka* aPolozka, uint32_t aSeminko,
                                   int aVyskaTrida, const tTvar& aKoruna, int aNadhledTrida, int aVelikostTrida,
                                   int aPomerTrida, uint8_t aListy, uint8_t aKvety, uint8_t aPlody, uint8_t aKura);
    const QByteArray& Hash() const { return fHash; }
    QString Soubor() const;
    bool SouborExistuje() const;
    /// Reads the file; any failure leaves no picture.
    void NactiZeSouboru();
    /// Writes the file (only with a picture); failures are silent.
    void UlozDoSouboru() const;
    void Put(tStream& s) const;
    void Get(tStream& s);
    /// Renders the picture off screen.
    void Vykresli(tModelyStromuDefiniceCachePolozka* aPolozka);
    /// The billboard: height in metres, exact elevation, wanted aspect per cent.
    void GlZobraz(tPlatno& Kde, double aVyska, double aNadhled, int aPomer) const;

    float fBazeKmeneX = 0, fBazeKmeneY = 0, fSirkaVObrazku = 0, fVyskaVObrazku = 0;
    QByteArray fHash;
    /// ARGB32, top row first; null when there is no picture.
    QImage fObrazek;
    /// Whether this snapshot rendered its picture (not read it).
    bool Vykresleno = false;

private:
    uint32_t fSeminko = 0;
    int fVyskaTrida = 0, fNadhledTrida = 0, fVelikostTrida = 0, fPomerTrida = 0;
    tTvar fKoruna;
    uint8_t fListy = 0, fKura = 0;
};

class tModelStromuSnimkyCache {
public:
    tModelStromuSnimek* DejSnimek(tPlatno& Kde, tModelyStromuDefiniceCachePolozka* aPolozka, uint32_t aSeminko,
                                  int aVyskaCm, const tTvar& aKoruna, int aNadhled, int aVelikostProcent, int aPomer,
                                  int aStdPomer, uint8_t aListy, uint8_t aKvety, uint8_t aPlody, uint8_t aKura);
    int NajdiIndex(const QByteArray& aHash) const;
    int Pridej(std::unique_ptr<tModelStromuSnimek> aSnimek);
    tModelStromuSnimek* GetItem(int i) const { return fPolozky[i].get(); }
    int Pocet() const { return static_cast<int>(fPolozky.size()); }
    void Clear() { fPolozky.clear(); }

private:
    std::vector<std::unique_ptr<tModelStromuSnimek>> fPolozky;
};

tModelStromuSnimkyCache& SnapshotCache();
