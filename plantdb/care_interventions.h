#pragma once
// The care interventions recorded for an assessed tree: what should be done
// (a code of the inventory's intervention list), how urgently, and a note.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class tStream;

class tRostlinaInventarizaceZasah {
public:
    /// Code of the intervention list.
    int16_t ZasahKod = 0;
    /// Code of the urgency list.
    uint8_t NalehavostZasahuKod = 0;
    QString Poznamka;

    void Vynuluj() { *this = tRostlinaInventarizaceZasah(); }
    /// Copies every field; nothing for nullptr.
    void Assign(const tRostlinaInventarizaceZasah* aZdroj);
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// The owning list of a tree's interventions.
class tRostlinaInventarizaceZasahy {
public:
    int Count() const { return int(fZasahy.size()); }
    tRostlinaInventarizaceZasah* GetItem(int i) const { return fZasahy[size_t(i)].get(); }
    /// Replaces (and frees) the item at the index.
    void SetItem(int i, std::unique_ptr<tRostlinaInventarizaceZasah> aZasah) { fZasahy[size_t(i)] = std::move(aZasah); }
    void Add(std::unique_ptr<tRostlinaInventarizaceZasah> aZasah) { fZasahy.push_back(std::move(aZasah)); }
    void Clear() { fZasahy.clear(); }
    /// Removes (and frees) the item at the index.
    void Delete(int i) { fZasahy.erase(fZasahy.begin() + i); }

    /// Clears, then appends a copy of each item; nothing for nullptr.
    void Assign(const tRostlinaInventarizaceZasahy* aZdroj);
    /// Int32 count, then the items.
    void Put(tStream& s) const;
    /// Clears first; the count is checked against the bytes left.
    void Get(tStream& s);

private:
    std::vector<std::unique_ptr<tRostlinaInventarizaceZasah>> fZasahy;
};
