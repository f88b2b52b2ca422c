#pragma once
// The sample projects the program carries: a ZIP archive (":/rcdata/Ukazky")
// with one ".prj" entry and one ".txt" description per sample.
#include <QByteArray>
#include <QString>
#include <vector>

struct tUvodniObrazovkaUkazka {
    QString Soubor;        ///< the name of the ".prj" entry
    QString Popis;         ///< its description
    int PoradiVZipu = -1;  ///< the entry's index in the archive
    void Clear() {
        Soubor.clear();
        Popis.clear();
        PoradiVZipu = -1;
    }
};

/// The archive of the program's resource; empty when it is missing.
QByteArray ArchivUkazek();
/// The samples of an archive, sorted by entry name (ordinal, case-sensitive);
/// an empty or damaged archive gives none. A description without a
/// byte-order mark is read in code page 1250, with a line break after every line.
std::vector<tUvodniObrazovkaUkazka> SeznamUkazek(const QByteArray& aZip);
/// The bytes of the entry aPoradi of the archive (raises when it cannot be read).
QByteArray DataUkazky(const QByteArray& aZip, int aPoradi);
/// Writes the photos of the sample aSoubor ("Ukázka G.prj"), the entries
/// "Ukázka G/<file>" of the archive, into the folder aSlozka (created when
/// missing); the sample's project names them as its element photos. Returns
/// how many were written; raises when a file cannot be written. Entry names
/// with further folders are skipped.
int RozbalFotkyUkazky(const QByteArray& aZip, const QString& aSoubor, const QString& aSlozka);
