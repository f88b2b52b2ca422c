/*
 * Finds the value of a given rank by partitioning around random pivots and going on only in the
 * part that holds the wanted index. The caller's values are reordered on the way, so indices kept
 * from before no longer match.
 */
#include "core/order_statistics.h"

#include <QRandomGenerator>
#include <utility>

int QuickSelectPartition(std::span<double> values, int first, int last) {
    if (last <= first) return first;
    const int r = static_cast<int>(QRandomGenerator::global()->bounded(static_cast<quint32>(last - first) + 1));
    std::swap(values[first + r], values[last]);
    const double pivot = values[last];
    int store = first;
    for (int i = first; i < last; ++i) {
        if (values[i] <= pivot) {
            std::swap(values[store], values[i]);
            ++store;
        }
    }
    std::swap(values[store], values[last]);
    return store;
}

double QuickSelect(std::span<double> values, int first, int last, int k) {
    if (first < 0 || (first <= last && static_cast<size_t>(last) >= values.size())) return -1;
    // The target is an index into the whole span: first = 10 and k = 2 look for index 12. A rank
    // outside the range is never met, and the emptied range gives -1.
    const int target = first + k;
    while (first <= last) {
        int p = QuickSelectPartition(values, first, last);
        if (p == target) return values[p];
        if (p > target) {
            // A run of values equal to the pivot ends the search early.
            while (p > first && values[p - 1] == values[p]) {
                --p;
                if (p == target) return values[p];
            }
            last = p - 1;
        } else {
            first = p + 1;
        }
    }
    return -1;
}

double QuickSelectMedian(std::span<double> values, int first, int last) {
    return QuickSelect(values, first, last, (last - first) / 2);
}
