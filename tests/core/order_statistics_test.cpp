// Quickselect: the value of rank k of an index range equals that of a full
// sort whatever pivots are drawn; the median of an even count is the lower
// middle value; an empty or invalid range gives -1; runs of equal values end
// the search without harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/order_statistics.h"

TEST(QuickSelect, MedianOfSmallRanges) {
    struct tCase {
        std::vector<double> values;
        int first, last;
        double median;
    };
    const tCase cases[] = {
        {{5, 1, 3}, 0, 2, 3},
        {{4, 1, 3, 2}, 0, 3, 2},
        {{7}, 0, 0, 7},
        {{7, 8}, 1, 0, -1},
        {{9, 9, 9, 9, 9, 9, 9}, 0, 6, 9},
        {{100, 5, 1, 3, -100}, 1, 3, 3},
    };
    for (tCase c : cases) EXPECT_EQ(QuickSelectMedian(c.values, c.first, c.last), c.median);
}

TEST(QuickSelect, EveryRankMatchesASortAndStaysInsideTheRange) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> digit(0, 20);  // many equal values
    std::vector<double> original(301);
    for (double& v : original) v = digit(random);
    std::vector<double> sorted(original.begin() + 10, original.begin() + 291);
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < static_cast<int>(sorted.size()); ++k) {
        std::vector<double> values = original;
        ASSERT_EQ(QuickSelect(values, 10, 290, k), sorted[k]) << k;
        // Only the range is reordered.
        EXPECT_TRUE(std::equal(values.begin(), values.begin() + 10, original.begin()));
        EXPECT_TRUE(std::equal(values.begin() + 291, values.end(), original.begin() + 291));
    }
}

TEST(QuickSelect, InvalidRangesGiveMinusOne) {
    std::vector<double> values{1, 2, 3};
    EXPECT_EQ(QuickSelect(values, 0, 3, 0), -1);   // last beyond the values
    EXPECT_EQ(QuickSelect(values, -1, 2, 0), -1);  // first before them
    EXPECT_EQ(QuickSelect(values, 0, 2, 3), -1);   // rank beyond the range
    EXPECT_EQ(QuickSelect(values, 0, 2, -1), -1);
}
