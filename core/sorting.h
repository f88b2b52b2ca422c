#pragma once
// The in-place quicksort every sorter of the program derives from. The sort
// itself knows only indexes; a descendant holds the items, keeps a copy of
// the pivot and compares and swaps its items.
#include <vector>

class tSortObject {
public:
    virtual ~tSortObject() = default;

    /// Sorts items first..last in place (not stable); nothing when first >= last.
    void Sort(int first, int last);

    /// Copies item i into the sorter as the pivot; the copy stays while
    /// items are swapped.
    virtual void SelectPivot(int i) = 0;
    /// Item i against the pivot: negative before it, 0 equal, positive after.
    virtual int CompareWith(int i) = 0;
    /// Exchanges items i and j.
    virtual void SwapItems(int i, int j) = 0;
};

/// Sorts the caller's own array of doubles ascending; values within
/// max(min(|a|, |b|) * 1e-12, 1e-12) of each other count as equal.
class tSortDoubleDynArray : public tSortObject {
public:
    explicit tSortDoubleDynArray(std::vector<double>& aPole) : Pole(aPole) {}

    std::vector<double>& Pole;
    double Pivot = 0;

    void SelectPivot(int i) override;
    int CompareWith(int i) override;
    void SwapItems(int i, int j) override;
};
