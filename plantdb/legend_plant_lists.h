#pragma once
// The two lists of the plant legend that keep photos out of the printed
// plant list: the plants none of whose photos are printed, and single
// photos of a plant that are not printed. Both hold plant references and so
// take part in the project's mapping of references to the current bank.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class tStream;
class tPrevodDrevin;

/// An ordered list of plant references (duplicates allowed).
class tRostlinaSeznamCisel {
public:
    int Count() const { return int(fRostliny.size()); }
    int16_t GetItem(int i) const { return fRostliny[size_t(i)]; }
    void SetItem(int i, int16_t aRost) { fRostliny[size_t(i)] = aRost; }
    void Clear() { fRostliny.clear(); }

    void Add(int16_t aRost) { fRostliny.push_back(aRost); }
    /// Index of the first equal reference; -1 when absent.
    int IndexOf(int16_t aRost) const;
    /// Deletes the first equal reference.
    void Remove(int16_t aRost);

    /// Int32 count, then each reference as Int16.
    void Put(tStream& s) const;
    /// Clears, then reads the count and that many references.
    void Get(tStream& s);

    /// Enters every reference in the table before the project is written.
    void DejRostlinyKPrevodu(tPrevodDrevin& aPrevod) const;
    /// Maps every reference to the current bank after the project is read.
    void PrevedRostliny(const tPrevodDrevin& aPrevod);

private:
    std::vector<int16_t> fRostliny;
};

/// One photo of a plant that is not printed.
class tBlokovanaFotografie {
public:
    tBlokovanaFotografie() = default;
    tBlokovanaFotografie(int16_t aRostlina, const QString& aSouborSFotografii)
        : fRostlina(aRostlina), fSouborSFotografii(aSouborSFotografii) {}

    int16_t fRostlina = 1;
    QString fSouborSFotografii;
};

/// The owning list of blocked photos.
class tSeznamBlokovanychFotografii {
public:
    int Count() const { return int(fFotky.size()); }
    tBlokovanaFotografie* GetItem(int i) const { return fFotky[size_t(i)].get(); }
    void Clear() { fFotky.clear(); }

    void Add(int16_t aRostlina, const QString& aSouborSFotografii);
    void Add(std::unique_ptr<tBlokovanaFotografie> aFotka) { fFotky.push_back(std::move(aFotka)); }
    /// Index of the first item of the plant whose file name equals the given
    /// one ignoring letter case; -1 when none.
    int IndexOf(int16_t aRostlina, const QString& aSouborSFotografii) const;
    /// Removes every such item.
    void Delete(int16_t aRostlina, const QString& aSouborSFotografii);

    /// Int32 count, then per item the reference (Int16) and the file name.
    void Put(tStream& s) const;
    /// Clears, then reads the items; the count is checked against the bytes left.
    void Get(tStream& s);

    void DejRostlinyKPrevodu(tPrevodDrevin& aPrevod) const;
    void PrevedRostliny(const tPrevodDrevin& aPrevod);

private:
    std::vector<std::unique_ptr<tBlokovanaFotografie>> fFotky;
};
