#pragma once
// Two small lists of the plant legend's settings that say which plant photos
// the printed plant list leaves out: whole plants (taxa) and single photos
// of a plant. Both hold plant databank references, so they take part in the
// conversion of references when a project is written and read.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class tStream;

/// What the lists need of the project's plant conversion table; the plant
/// databank's table implements it.
class tPrevodRostlinRozhrani {
public:
    virtual ~tPrevodRostlinRozhrani() = default;
    /// Registers a reference before the project is written.
    virtual void PridejRostlinu(int32_t aRost) = 0;
    /// The new reference of a stored one after reading; -3 when lost.
    virtual int32_t DejNoveCislo(int32_t aRost) const = 0;
};

/// Plant references (duplicates allowed).
class tRostlinaSeznamCisel {
public:
    int Count() const { return int(fSeznam.size()); }
    int16_t GetItem(int i) const { return fSeznam[size_t(i)]; }
    void SetItem(int i, int16_t aRost) { fSeznam[size_t(i)] = aRost; }
    void Add(int16_t aRost) { fSeznam.push_back(aRost); }
    int IndexOf(int16_t aRost) const;
    /// Deletes the first equal reference.
    void Remove(int16_t aRost);
    void Clear() { fSeznam.clear(); }

    void Put(tStream& s) const;
    void Get(tStream& s);
    void DejRostlinyKPrevodu(tPrevodRostlinRozhrani& aPrevod) const;
    void PrevedRostliny(const tPrevodRostlinRozhrani& aPrevod);

private:
    std::vector<int16_t> fSeznam;
};

/// One photo of a plant left out of the printed list.
struct tBlokovanaFotografie {
    int16_t fRostlina = 1;
    QString fSouborSFotografii;
};

class tSeznamBlokovanychFotografii {
public:
    int Count() const { return int(fSeznam.size()); }
    const tBlokovanaFotografie& GetItem(int i) const { return *fSeznam[size_t(i)]; }
    void Add(int16_t aRostlina, const QString& aSouborSFotografii);
    void Add(std::unique_ptr<tBlokovanaFotografie> aPolozka);
    /// The first item of the plant whose file name equals the given one,
    /// letter case ignored; -1 when none.
    int IndexOf(int16_t aRostlina, const QString& aSouborSFotografii) const;
    /// Removes every matching item.
    void Delete(int16_t aRostlina, const QString& aSouborSFotografii);
    void Clear() { fSeznam.clear(); }

    void Put(tStream& s) const;
    void Get(tStream& s);
    void DejRostlinyKPrevodu(tPrevodRostlinRozhrani& aPrevod) const;
    void PrevedRostliny(const tPrevodRostlinRozhrani& aPrevod);

private:
    std::vector<std::unique_ptr<tBlokovanaFotografie>> fSeznam;
};
