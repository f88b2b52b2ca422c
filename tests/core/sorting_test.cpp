// The quicksort base: sorts exactly the given index range of the caller's
// own items, treats values within the relative tolerance as equal, and stays
// inside its range even when the comparison is not consistent (NaN).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/sorting.h"

TEST(SortDoubleDynArray, SortsTheCallersArray) {
    std::vector<double> v{3, 1, 2};
    tSortDoubleDynArray(v).Sort(0, 2);
    EXPECT_EQ(v, (std::vector<double>{1, 2, 3}));
}

TEST(SortDoubleDynArray, OnlyTheGivenRangeAndNothingForAnEmptyRange) {
    std::vector<double> v{9, 5, 4, 3, 0};
    tSortDoubleDynArray s(v);
    s.Sort(1, 3);
    EXPECT_EQ(v, (std::vector<double>{9, 3, 4, 5, 0}));
    s.Sort(3, 1);
    s.Sort(2, 2);
    EXPECT_EQ(v, (std::vector<double>{9, 3, 4, 5, 0}));
}

TEST(SortDoubleDynArray, ToleranceMakesNearValuesEqual) {
    std::vector<double> v{1.0 + 5e-13};
    tSortDoubleDynArray s(v);
    s.SelectPivot(0);
    s.Pivot = 1.0;
    EXPECT_EQ(s.CompareWith(0), 0);
    v[0] = 1.0 + 1e-11;
    EXPECT_EQ(s.CompareWith(0), 1);
    v[0] = 5e-13;  // near zero the absolute tolerance 1e-12 holds
    s.Pivot = 0;
    EXPECT_EQ(s.CompareWith(0), 0);
}

TEST(SortDoubleDynArray, MatchesStdSortOnRandomAndOrderedInput) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> dist(-1000, 1000);
    for (int n : {2, 3, 17, 1000}) {
        std::vector<double> v(static_cast<size_t>(n));
        for (double& x : v) x = dist(rng);
        std::vector<double> expected = v;
        std::sort(expected.begin(), expected.end());
        tSortDoubleDynArray(v).Sort(0, n - 1);
        EXPECT_EQ(v, expected) << n;
    }
    std::vector<double> ordered(size_t{100000});
    for (size_t i = 0; i < ordered.size(); ++i) ordered[i] = double(ordered.size() - i);
    tSortDoubleDynArray(ordered).Sort(0, int(ordered.size()) - 1);
    EXPECT_TRUE(std::is_sorted(ordered.begin(), ordered.end()));
}

TEST(SortDoubleDynArray, NaNStaysInsideTheRange) {
    std::vector<double> v{NAN, 2, NAN, 1, NAN, 0};
    tSortDoubleDynArray(v).Sort(0, 5);  // no order is promised, only no overrun
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), 3);
}
