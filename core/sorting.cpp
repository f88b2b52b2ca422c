#include "core/sorting.h"

#include <algorithm>
#include <cmath>
#include <utility>

void tSortObject::Sort(int first, int last) {
    int l = first;
    int r = last;
    // Partitions of disjoint ranges do not influence each other, so the
    // smaller side is sorted by recursion and the larger one by the loop:
    // the order comes out as with plain recursion, the depth stays logarithmic.
    while (l < r) {
        SelectPivot(l + (r - l) / 2);
        int i = l;
        int j = r;
        do {
            // The bounds never stop a consistent comparison (the pivot item
            // stops both scans); they keep a NaN or a faulty descendant
            // inside the range.
            while (i < r && CompareWith(i) < 0) ++i;
            while (j > l && CompareWith(j) > 0) --j;
            if (i <= j) {
                SwapItems(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) Sort(l, j);
            l = i;
        } else {
            if (i < r) Sort(i, r);
            r = j;
        }
    }
}

void tSortDoubleDynArray::SelectPivot(int i) { Pivot = Pole[size_t(i)]; }

int tSortDoubleDynArray::CompareWith(int i) {
    const double a = Pole[size_t(i)];
    const double tolerance = std::max(std::min(std::fabs(a), std::fabs(Pivot)) * 1e-12, 1e-12);
    if (std::fabs(a - Pivot) <= tolerance) return 0;
    return a < Pivot ? -1 : 1;
}

void tSortDoubleDynArray::SwapItems(int i, int j) { std::swap(Pole[size_t(i)], Pole[size_t(j)]); }
