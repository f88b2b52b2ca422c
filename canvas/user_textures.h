#pragma once
// The user's own textures: a definition (category, name, picture file, real
// size in metres) per picture. The user's list is kept in "Textury2.dat"
// with the pictures as files in the folder "Textury2" of the data folder; a
// project that uses user textures can carry copies of their definitions,
// pictures included, so that it looks the same on another computer.
// Textures are identified everywhere by a uid, the SHA-1 digest of the
// picture's bytes, compared byte for byte. Registering the definitions in
// the texture catalogue comes with the catalogue.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class tStream;
class tMemoryStream;
class tProjekt;

/// The folder of the user's texture pictures (data folder + "Textury2");
/// the start-up sets it.
void SetSlozkaVlastnichTextur(const QString& aSlozka);
const QString& SlozkaVlastnichTextur();

class tDefiniceVlastniTextury {
public:
    QString Kategorie, Nazev;
    /// A name without a folder lies in the user texture folder.
    QString Soubor;
    double SirkaM = 0, VyskaM = 0;

    /// The picture's bytes when the definition came embedded in a project.
    const std::optional<QByteArray>& Obrazek() const { return fObrazek; }
    /// The uid; computed and kept when none is stored.
    const QByteArray& Uid() const;
    void SetUid(const QByteArray& aUid) { fUid = aUid; }
    /// The SHA-1 digest of the picture's bytes; empty without a picture.
    QByteArray AktualniUid() const;
    /// The picture's bytes: the embedded copy, else (for a definition not
    /// read from a project) the file of that plain name in the user texture
    /// folder; nothing when neither can be read.
    std::unique_ptr<tMemoryStream> DejNactenaDataObrazku() const;
    /// Replaces the embedded bytes with the next aVelikost bytes of aZdroj;
    /// nullptr only drops them.
    void NahrajObrazek(tStream* aZdroj, int64_t aVelikost);

    /// With aUlozitObrazek the picture's bytes follow the record.
    void Put(tStream& s, bool aUlozitObrazek) const;
    /// Files of codes 5000..5020 hold wrong uids: they are computed again.
    void Get(tStream& s);

private:
    friend class tDefiniceVlastnichTextur;
    std::optional<QByteArray> fObrazek;
    mutable QByteArray fUid;
    /// Read from a project: its picture is only what the project carried.
    bool fZProjektu = false;
};

/// The uids of the user textures a project being written uses, sorted, each
/// with a flag telling whether its definition has been written.
class tVlastniTexturyPouziteVProjektu {
public:
    /// Adds a uid not yet present (not written).
    void PridejTexturu(const QByteArray& aTexturaUid);
    /// Binary search; -1 when absent.
    int DejIndex(const QByteArray& aHledaneUid) const;
    bool JizUlozeno(int aIndex) const { return fPolozky[size_t(aIndex)].JizUlozeno; }
    void NastavUlozeno(int aIndex) { fPolozky[size_t(aIndex)].JizUlozeno = true; }
    int Count() const { return int(fPolozky.size()); }

private:
    struct tPolozka {
        QByteArray TexturaUid;
        bool JizUlozeno = false;
    };
    std::vector<tPolozka> fPolozky;
};

/// A list of definitions: the user's own (no project) or those a project embeds.
class tDefiniceVlastnichTextur {
public:
    explicit tDefiniceVlastnichTextur(const tProjekt* aProjekt = nullptr) : fProjekt(aProjekt) {}
    /// A project's list takes its textures out of the catalogue.
    ~tDefiniceVlastnichTextur();
    tDefiniceVlastnichTextur(const tDefiniceVlastnichTextur&) = delete;
    tDefiniceVlastnichTextur& operator=(const tDefiniceVlastnichTextur&) = delete;

    const tProjekt* Projekt() const { return fProjekt; }
    int Count() const { return int(fSeznam.size()); }
    tDefiniceVlastniTextury* GetItem(int i) const { return fSeznam[size_t(i)].get(); }
    void Add(std::unique_ptr<tDefiniceVlastniTextury> aDefinice);
    void Delete(int i) { fSeznam.erase(fSeznam.begin() + i); }
    void Clear() { fSeznam.clear(); }

    /// The first definition with that uid; nullptr otherwise.
    tDefiniceVlastniTextury* NajdiPodleUid(const QByteArray& aHledaneUid) const;
    /// The distinct categories, sorted.
    QStringList DejKategorie() const;

    /// Count, then the definitions without their pictures.
    void Put(tStream& s) const;
    void Get(tStream& s);
    /// Writes, with their pictures, the definitions in aPouzite not yet
    /// written (marking them), each after the byte 1; the byte 0 ends the block.
    void PutUsed(tStream& s, tVlastniTexturyPouziteVProjektu& aPouzite) const;
    /// Reads such a block; a definition that aSmazatDefinice already holds
    /// (by uid) is dropped, the others are appended.
    void GetUsed(tStream& s, const tDefiniceVlastnichTextur* aSmazatDefinice);

    /// Registers the definitions in the texture catalogue: the user's own
    /// list at location 1 (its previous textures there freed first), a
    /// project's at location 2 with their pictures from this list.
    void DoplnDoTextur() const;

    /// "Textury2.dat": a missing file leaves the list empty; a file of
    /// another kind stops with "Soubor %s neobsahuje popis vlastních textur.".
    void Nacti(const QString& aSoubor);
    /// Writes the file, keeping the previous one as ".bak"; a file this list
    /// failed to read is first copied to "<name>.poskozeny.dat".
    void Uloz(const QString& aSoubor) const;

private:
    const tProjekt* fProjekt;
    /// The list file that could not be read, until the next save keeps it aside.
    mutable QString fPoskozenySoubor;
    std::vector<std::unique_ptr<tDefiniceVlastniTextury>> fSeznam;
};

/// The user's own list of the program (not owned; the start-up sets it,
/// nullptr before and after); the material dialog changes it.
void NastavProgramoveVlastniTextury(tDefiniceVlastnichTextur* aSeznam);
tDefiniceVlastnichTextur* ProgramoveVlastniTextury();

/// True for a name the user texture folder can hold: not empty, no folder
/// in it ("/", "\\"), neither "." nor "..".
bool JeProstyNazevObrazku(const QString& aJmeno);
/// True when a file of the same folder and base name exists, whatever its extension.
bool ExistujeSouborBezPripony(const QString& aSoubor);
/// The name (without folder) under which a picture is stored in the user
/// texture folder: its own name, or with "-2", "-3" ... before the
/// extension while a file of that base name exists there.
QString DejJedinecnyNazevVlastniTextury(const QString& aSoubor);
