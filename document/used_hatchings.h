#pragma once
// The hatchings the user chose last, newest first, offered again by the
// hatching chooser. Kept in the user data file "Srafy.dat": the 10-byte
// header with the signature "SSr", then the list.
#include <QString>
#include <memory>
#include <vector>

#include "document/area_hatching.h"

class tStream;

/// Owning list of hatchings, index 0 = newest; at most kMaxPocet entries.
class tPouziteSrafy {
public:
    /// Indices 0..40.
    static constexpr int kMaxPocet = 41;
    static constexpr const char* kPodpis = "SSr";

    int Count() const { return int(fItems.size()); }
    tSrafovaniVPudoryseObj* GetItem(int i) const { return fItems[size_t(i)].get(); }
    /// Replaces (and frees) the entry at i.
    void SetItem(int i, std::unique_ptr<tSrafovaniVPudoryseObj> aItem) { fItems[size_t(i)] = std::move(aItem); }
    void Clear() { fItems.clear(); }

    /// Puts a copy at the top, drops every later entry that looks the same
    /// and keeps at most kMaxPocet. Nothing for nullptr.
    void PridejPouziteSrafy(const tSrafovaniVPudoryseObj* aNoveSrafy);

    /// Int32 count, then each hatching's record.
    void Put(tStream& s) const;
    /// Empties the list and reads it; an entry that fails is freed and the
    /// error passed on (the entries before it stay).
    void Get(tStream& s);

    /// Empties the list and reads the file. A missing file or one of another
    /// kind leaves the list empty; a damaged one throws.
    void TryToRead(const QString& aSoubor);
    /// Writes the file in place of the old one (its ".bak" backup kept);
    /// failures are ignored.
    void TryToWrite(const QString& aSoubor) const;

private:
    void Zkrat();
    std::vector<std::unique_ptr<tSrafovaniVPudoryseObj>> fItems;
};
