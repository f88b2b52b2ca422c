#pragma once
// Layers of a project. Every element lies on one layer (its Int16 index into
// the project's layer list). A layer has a name, visibility, a lock, a
// sleeping state, a default line style, a display order and an optional
// colour marking. Print layout sheets and print areas can carry their own set
// of visible layers; dialogs and the reordering of elements by layer work on
// a sorted view of the list.
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/line_style.h"

class tStream;

/// One layer of a project.
class tVrstvaObj {
public:
    /// Colour marking value for "no marking".
    static constexpr uint8_t kBezOdliseni = 255;

    tVrstvaObj();

    QString Nazev;
    bool Vis = true;
    bool Zamcena = false;
    /// A sleeping layer sorts after the awake ones of equal rank.
    bool Uspana = false;
    /// Line style for elements whose style says "from the layer".
    tCaraBgra CaraBgra;
    /// Display order, ascending = first.
    int32_t Poradi = 0;
    /// Colour marking of the layer's elements; kBezOdliseni for none.
    uint8_t BarevneOdliseni = kBezOdliseni;

    /// Copies all seven fields; nothing for nullptr.
    void Assign(const tVrstvaObj* aSource);
    void Put(tStream& s) const;
    /// Reads the record of the file being read; fields an older file lacks
    /// keep the values of a new layer.
    void Get(tStream& s);
};

/// The project's layer list; owns its layers, a layer's number is its index.
class tVrstvySeznam {
public:
    int Count() const { return int(fVrstvy.size()); }
    tVrstvaObj* operator[](int i) const { return fVrstvy[size_t(i)].get(); }
    tVrstvaObj* Vrstva(int i) const;  ///< nullptr outside the list
    /// Appends a layer and returns it.
    tVrstvaObj* Add(std::unique_ptr<tVrstvaObj> aVrstva);
    tVrstvaObj* AddNew();
    /// Inserts a layer at the index (clamped to the list) and returns it.
    tVrstvaObj* Vloz(int i, std::unique_ptr<tVrstvaObj> aVrstva);
    void Delete(int i);
    void Clear() { fVrstvy.clear(); }

    /// Index of the first layer whose name equals aNazev ignoring case; -1.
    int NajdiPodleNazvu(const QString& aNazev) const;
    /// The layer's name; empty outside the list.
    QString NazevVrstvy(int aIndex) const;
    /// A name no layer has: aNazev itself, else aNazev + aDoplnekNazvu (when
    /// the suffix is not already part of it), else the name without its
    /// trailing number followed by " 2", " 3" ... up to " 10000".
    QString VytvorJedinecnyNazev(const QString& aNazev, const QString& aDoplnekNazvu) const;

    /// Int32 count, then the layer records.
    void Put(tStream& s) const;
    /// Empties the list and reads it; a failing layer is freed and the error
    /// passed on.
    void Get(tStream& s);

private:
    std::vector<std::unique_ptr<tVrstvaObj>> fVrstvy;
};

/// A set of visible layer numbers (ascending, no duplicates) that a print
/// layout sheet or print area shows in place of the layers' own visibility.
class tViditelnostVrstev {
public:
    bool JeViditelna(int32_t aCisloVrstvy) const;
    void NastavViditelnost(int32_t aCisloVrstvy, bool aViditelna);
    /// Removes the old number and, when it was visible, adds the new one.
    void NahradVrstvu(int32_t aPuvodniVrstva, int32_t aNovaVrstva);
    void Clear() { fViditelne.clear(); }
    int Count() const { return int(fViditelne.size()); }
    /// Empties the set, then copies aZdroj (nullptr leaves it empty).
    void Assign(const tViditelnostVrstev* aZdroj);
    const std::vector<int32_t>& Cisla() const { return fViditelne; }

    /// Int32 count, then the numbers in ascending order.
    void Put(tStream& s) const;
    /// Empties the set and inserts each number read (order and duplicates
    /// in the file do not matter).
    void Get(tStream& s);

private:
    std::vector<int32_t> fViditelne;
};

/// Element counts per layer number.
class tVrstvyPocetPrvku {
public:
    /// Adds one to the layer's count (the first call gives 1).
    void PridejPrvek(int16_t aKey) { ++fPocty[aKey]; }
    /// The count of a layer; false when the layer has none recorded.
    bool TryGetValue(int16_t aKey, int64_t& aPocet) const;
    int Count() const { return int(fPocty.size()); }

private:
    QHash<int16_t, int64_t> fPocty;
};

/// One entry of the sorted view of the layer list.
struct tRazeniVrstvaObj {
    int32_t PuvodniCisloVrstvy = 0;
    int64_t PocetPrvku = 0;
    tVrstvaObj* Vrstva = nullptr;  ///< not owned
};

/// The layer list sorted for the layer dialog, the layer box of the main
/// window and the reordering of elements by layer.
class tVrstvySeznamSerazeny {
public:
    int Count() const { return int(fPolozky.size()); }
    const tRazeniVrstvaObj& operator[](int i) const { return fPolozky[size_t(i)]; }
    void Clear() { fPolozky.clear(); }

    /// One entry per layer of aZdroj (number = index), then Serad.
    void PripravSeznam(const tVrstvySeznam& aZdroj, bool aOpacneRazeni);
    /// By display order, awake before sleeping, then by layer number;
    /// reversed: order and number descending, awake still first.
    void Serad(bool aOpacneRazeni);
    /// Awake before sleeping, then by name (ignoring case).
    void SeradAbecedne(bool aSestupne);
    /// Moves the sleeping layers to the end; both groups keep their order.
    void DejUspaneNaKonec();
    int NajdiVrstvu(int32_t aCisloVrstvy) const;
    int NajdiVrstvu(const tVrstvaObj* aVrstva) const;
    /// The highest display order, at least 0.
    int32_t NejvyssiPoradi() const;
    /// Each layer's display order := its position in this list.
    void PoznamenejPoradi();
    bool ObsahujeBarevneOdliseni() const;
    /// Element counts from the dictionary (0 for a layer not in it).
    void DoplnPoctyPrvku(const tVrstvyPocetPrvku* aZdroj);

private:
    std::vector<tRazeniVrstvaObj> fPolozky;
};
