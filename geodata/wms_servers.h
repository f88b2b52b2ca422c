#pragma once
// The WMS servers the attached-WMS dialog offers: the recommended servers
// delivered with the program (the lines of "WmsDoporucene.txt" in the base
// folder's data folder, generated from resources/wms/) and the user's own
// servers, kept in "WmsSrvrs.dat" in the data folder.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "document/wms_underlays.h"

class tStream;

/// One user server.
class tWmsServerInfo {
public:
    QString Nazev;
    QString Adresa;
    QString Poznamka;

    void Put(tStream& s) const;
    /// One record in the form the file's version code selects.
    void Get(tStream& s, uint16_t aVerze);
};

/// The user's servers and their file.
class tWmsServeryInfo {
public:
    /// Reads the file; a failure is swallowed and what was read before it stays.
    explicit tWmsServeryInfo(const QString& aSoubor);

    const QString& Soubor() const { return fSoubor; }
    int Count() const { return int(fSeznam.size()); }
    tWmsServerInfo* Items(int i) const { return i >= 0 && i < Count() ? fSeznam[size_t(i)].get() : nullptr; }
    tWmsServerInfo* Pridej(std::unique_ptr<tWmsServerInfo> aServer);
    /// Removes and frees the server; false when it is not in the list.
    bool Odstran(tWmsServerInfo* aServer);
    int IndexOf(const tWmsServerInfo* aServer) const;

    /// Empties the list and reads the file (nothing when it is missing or foreign).
    void NactiZeSouboru();
    /// Writes the whole list (the previous file kept as ".bak"). A file that
    /// was read damaged or foreign is first kept aside as "<file>.poskozeny",
    /// so what the program could not read is never lost.
    void UlozDoSouboru();
    /// At program end: writes the list only when it changed since it was
    /// read; a damaged or foreign file is never written over here.
    void UlozPriUkonceni();
    void Put(tStream& s) const;
    void Get(tStream& s, uint16_t aVerze);

    /// The file could not be read whole or is not a server list.
    bool SouborPoskozen() const { return fPoskozen; }
    /// Marks a change that the end of the program saves.
    void Zmeneno() { fZmeneno = true; }

private:
    QString fSoubor;
    std::vector<std::unique_ptr<tWmsServerInfo>> fSeznam;
    bool fPoskozen = false;
    bool fZmeneno = false;
};

/// The program-wide list; nullptr before start-up created it.
tWmsServeryInfo* WmsServery();
/// Creates the program-wide list over the file (start-up), or frees it
/// (empty name; the end of the program saves it first with UlozPriUkonceni).
void VytvorWmsServery(const QString& aSoubor);

/// One recommended server: the five fields of a line "name|icon|address|note|format".
struct tDoporucenyWmsServer {
    QString Nazev;
    int Ikona = 0;
    QString Adresa;
    QString Poznamka;
    tWmsFormatDat Format = tWmsFormatDat::WmsAutomaticky;
};
/// Reads one line; false for a blank line.
bool CtiRadekDoporucenehoServeru(const QString& aRadek, tDoporucenyWmsServer& aServer);
/// The lines of the delivered list of recommended servers, in order.
QStringList DoporuceneWmsServery();
/// The delivered file, "WmsDoporucene.txt" in the base folder's data
/// folder, as start-up names it.
QString SouborDoporucenychWmsServeru();
void NastavSouborDoporucenychWmsServeru(const QString& aSoubor);
/// The first recommended address (the dialog's initial address).
QString VychoziWmsServer();
