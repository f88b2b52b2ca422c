#pragma once
// The library of the user's plan symbols ("Uživatelské značky dřevin"),
// shared by all projects and kept in the file "Znacky.dat" in the data
// folder: an ordered list that owns its symbols. Its order is the order of
// the library window and of the file.
//
// "Znacky.dat": "ZNW" + 0x1A, UInt16 version 628, UInt16 sub-version 0, two
// zero bytes, then Int32 N and N entries, each a kind byte followed, for the
// kinds 1 to 3, by that symbol's record (a kind byte 0 is an empty entry;
// any other creates nothing and reads nothing). Readers gate fields on
// version x 10 + sub-version.
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "elements/plants/plan_symbol.h"

class tZnacky : public std::vector<std::unique_ptr<tZnacka>> {
public:
    /// Set when the library differs from its file; callers set it after a change.
    bool fZmenen = false;

    /// Replaces the library with the file's content. A missing file gives an
    /// empty library; a file that cannot be opened, a foreign, old DOS or
    /// damaged file is reported in the warning box and leaves the library
    /// empty (and unchanged on disk, since fZmenen stays false).
    void Nacti(const QString& Soubor);
    /// Writes the whole library in place of the file (the previous file kept
    /// as its backup) and clears fZmenen; a failure throws with fZmenen unchanged.
    void Zapis(const QString& Soubor);
    /// The library record alone.
    void Put(tStream& s) const;
    /// Empties the library, reads the record of a file of version code
    /// Verze and clears fZmenen.
    void Get(tStream& s, uint16_t Verze);

    /// The first symbol with that id, else nullptr. Asked once or twice for
    /// every plant drawn, it answers from an index of the ids, made anew
    /// when the list's length or storage has changed, when the list's own
    /// methods change it, or when the symbol found no longer has the id.
    /// Code that gives a symbol of the list another id in place calls
    /// IdZmeneno.
    tZnacka* NajdiZnacku(int16_t aID) const;
    /// Makes the next look-up index the ids anew.
    void IdZmeneno();
    /// An id no symbol of the library has ever had: one above the largest
    /// id held now or handed out or removed before (this session or, through
    /// the user's settings, an earlier one). Plants keep the id of a removed
    /// symbol, so giving it again would show them an unrelated symbol.
    int16_t DejNoveID() const;
    /// Takes symbol aIndex out of the library and frees it, sets fZmenen and
    /// keeps its id from being given again.
    void Odstran(size_t aIndex);
    /// Appends a symbol under an id from DejNoveID and sets fZmenen.
    void PridejNovou(std::unique_ptr<tZnacka> aZn);
    /// Frees every symbol and sets fZmenen.
    void Vymaz();

    /// Copies a picture into the symbols folder under the name made from its
    /// content and gives that name; empty when the source does not exist or
    /// the copy is not there afterwards.
    static QString PrevezmiObrazekDoSlozky(const QString& aSouborSObrazkem);

private:
    /// The largest id removed or handed out.
    int16_t fNejvyssiID = 0;

    /// The position of the first symbol of each id, for the list of the
    /// length and storage noted beside it; look-ups may come from several
    /// drawing threads at once.
    mutable std::mutex fZamekRejstriku;
    mutable std::unordered_map<int16_t, size_t> fRejstrik;
    mutable const void* fRejstrikData = nullptr;
    mutable size_t fRejstrikDelka = 0;
    mutable bool fRejstrikPlatny = false;
};

/// A new symbol of a stored kind; nullptr for zn_Zadna and unknown kinds.
std::unique_ptr<tZnacka> VytvorZnacku(tTypZnacky aTyp);

/// The program's one library, loaded at start-up and written at exit when changed.
tZnacky& UzivatelskeZnacky();
