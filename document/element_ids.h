#pragma once
// A list of element ids: the references an element keeps to other elements
// (the pipes of a network, the elements of a group) and the ids an undo step
// restores. Its record is an Int32 count and the ids as Int32.
#include <cstdint>
#include <vector>

class tStream;

class tSeznamIDs {
public:
    virtual ~tSeznamIDs() = default;

    virtual void Pridej(int32_t i) { fIds.push_back(i); }
    /// Removes the first occurrence.
    virtual void Odeber(int32_t i);
    virtual void PUT(tStream& s) const;
    /// Clears, then reads the record (the count bounded by the bytes left).
    virtual void GET(tStream& s);

    int32_t DEJ(int poradi) const { return fIds.at(size_t(poradi)); }
    void NASTAV(int index, int32_t hodnota) { fIds.at(size_t(index)) = hodnota; }
    /// Index of the id, -1 when absent.
    int DejPozici(int32_t i) const;
    int Count() const { return int(fIds.size()); }
    void Clear() { fIds.clear(); }
    /// Clear; a source gives its owner and its ids.
    void Assign(const tSeznamIDs* JinySeznam);
    /// The oldest format: Int16 count, then Int16 ids (sign-extended).
    void ImportZeStareVerze_Get(tStream& s);

    void* Vlastnik = nullptr;  ///< the owner (copied by Assign only)

private:
    std::vector<int32_t> fIds;
};
