#pragma once
// Order statistics of Double values by quickselect: expected linear time, no
// allocation, the index range reordered in place. The DXF reader takes the
// median of the coordinates it collects when it finds a drawing's extents.
#include <span>

/// Lomuto partition of values[first..last] around a randomly chosen pivot
/// (drawn from the program-wide generator); returns the pivot's final index.
int QuickSelectPartition(std::span<double> values, int first, int last);

/// The value of rank k (from 0) within values[first..last] in ascending
/// order, or -1 when the range is empty or does not lie within the values.
double QuickSelect(std::span<double> values, int first, int last, int k);

/// The value at index first + (last - first) / 2 of the sorted range: the
/// lower of the two middle values for an even count; -1 for an empty range.
double QuickSelectMedian(std::span<double> values, int first, int last);
