#pragma once
// The files of the photo collections that name their photos by file (the
// user's own photos "Fotky2.dat" and the program's photo set
// "FotkyQuv.dat"): header "FO3" 0x1A, UInt16 version code, 4 zero bytes,
// Int32 count, then per photo the file, the description, the plant's group
// (Byte), number and author (Word each) and the kind (Byte); strings in
// UTF-16, in code page 1250 below version code 4900.
//
// A collection is read from and written to one file: the data folder's when
// it is there, else the one delivered in the base folder, and saved to the
// data folder, so what the user changes is what the next start reads. A
// file of another kind found there is never written over.
#include <QByteArray>
#include <QString>

class tPripojeneFotky;

/// The file a collection was read from, kept between load and save (the
/// collection's own Zmeneno says whether it is written at exit).
struct tSouborFotek {
    QString Nacteny;    ///< the file read (empty: none)
    bool Cizi = false;  ///< the file is of another kind: it is never written
};

/// The photos of the bytes; throws tQuvError (Czech) for a foreign or damaged file, the photos read so far kept.
void CtiFotkyVlastni(tPripojeneFotky& aFotky, const QByteArray& aBajty, const QString& aSlozkaFotek);
QByteArray BajtyFotekVlastnich(const tPripojeneFotky& aFotky, const QString& aSlozkaFotek);

/// Loads from aDataSoubor when it exists, else from aZakladniSoubor; a
/// missing file is an empty collection; a damaged one warns, keeps what was
/// read and marks the collection changed, so it is written anew at exit; a
/// foreign one warns and stays as it is.
tSouborFotek NactiFotkyVlastni(tPripojeneFotky& aFotky, const QString& aDataSoubor, const QString& aZakladniSoubor,
                               const QString& aSlozkaFotek);
/// Saves to aDataSoubor when the collection changed (Zmeneno, cleared by a
/// save) and its file is not foreign; false with a warning on failure.
bool UlozFotkyVlastni(tPripojeneFotky& aFotky, tSouborFotek& aStav, const QString& aDataSoubor,
                      const QString& aSlozkaFotek);
