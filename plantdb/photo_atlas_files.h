#pragma once
// The two photo collections of a partner's discs: the conifer photo atlas
// (its photo folders "Fotky1A.DAT", header "FO1", and its photos
// "Fotky1B.DAT", header "FO2", read only) and the plant encyclopaedias,
// whose pages are HTML files under a disc folder ("Fotky3A.DAT",
// "Fotky4A.DAT": the folder as an Int32 count and Windows-1250 bytes).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/shared_types.h"

class tStream;
class tPripojeneFotky;

/// A photo folder of the atlas: it holds the photos of kind Kod + 1.
struct tAdresarFotekObj {
    uint8_t Kod = 0;
    uint8_t Typ = 0;
    QString Cesta;
};

class tAdresareFotek {
public:
    std::vector<tAdresarFotekObj> Polozky;

    /// The index of the first folder of photos of that kind, -1 for none.
    int NajdiPoradi(tTypyFotek aTyp) const;
    const tAdresarFotekObj* NajdiAdresar(tTypyFotek aTyp) const;
    /// A copy made through the file form; none leaves the list empty.
    void CopyFrom(const tAdresareFotek* aZdroj);
    /// "FO1" 0x1A, version code, count, 2 zero bytes, the folders.
    void Put(tStream& s) const;
    /// Replaces the list; a file of another kind is not read and keeps the
    /// list. A damaged one throws tQuvError (Czech).
    void Get(tStream& s);
};

/// One photo of the atlas as its file holds it.
struct tFotkaAtlasu {
    uint16_t Zadal = 0, Cislo = 0, Rezerva = 0;
    QString Nazev;  ///< the file name inside its folder
    uint8_t Typ = 0, Adresar = 0, Zobrazovat = 0;
    uint16_t Rez = 0;
};

class tAtlasJehlicnanu {
public:
    tAdresareFotek Adresare;
    std::vector<tFotkaAtlasu> Fotky;
    bool Zmeneno = false;

    /// The photos of "FO2" bytes; another kind of file keeps the photos as
    /// they are; a damaged one throws tQuvError (Czech).
    void CtiFotky(const QByteArray& aBajty);
    /// The full file of a photo: its kind's folder and its name; empty
    /// when no folder holds that kind.
    QString SouborFotky(const tFotkaAtlasu& aFotka) const;
    /// The collection the photo strips read, filled from the photos.
    void NaplnSbirku(tPripojeneFotky& aSbirka) const;
    /// Loads both files of the data folder ("Fotky1A.DAT", "Fotky1B.DAT");
    /// a file that cannot be opened warns and ends the load.
    void Nacti(const QString& aSlozkaDat);
    /// Writes the folder list when it changed.
    void Uloz(const QString& aSlozkaDat);
};

/// A plant encyclopaedia on a disc: a plant's page is a file under its folder.
class tEncyklopedie {
public:
    tEncyklopedie(QString aJmeno, QString aSoubor, QString aMaska)
        : Jmeno(std::move(aJmeno)), Soubor(std::move(aSoubor)), Maska(std::move(aMaska)) {}
    QString Jmeno;
    QString Soubor;   ///< the stem of its folder file
    QString Maska;    ///< the genera it covers, comma-separated, lower case; empty: all
    QString Adresar;  ///< the disc folder, with a trailing delimiter
    bool Zmeneno = false;

    /// The page of a plant by its Latin name; empty when the genus is not
    /// covered, or with aMusiExistovat when there is no such file.
    QString DejHtmlSouborProDrevinu(const QString& aLatinskyNazev, bool aMusiExistovat) const;
    /// Reads the folder; when that fails, aNahradni (or the first disc
    /// drive's folder) and the collection is marked changed.
    void Nacti(const QString& aSlozkaDat, const QString& aNahradni);
    /// Writes the folder when it changed; false with a warning on failure.
    bool Uloz(const QString& aSlozkaDat);
};
