// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_pick.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The expected picks follow from t = 4r, rounded to the nearest whole number with halves going to
// the even one, plus 1. nextafter gives the closest float beside a half, so 0.125 picks 1 and the
// very next float picks 2.
TEST(PickOneOfFive, Boundaries) {
    struct Case {
        float r;
        int pick;
    };
    const Case cases[] = {
        {0.0f, 1},
        {0.125f, 1}, // t = 0.5 goes to the even 0
        {std::nextafter(0.125f, 1.0f), 2},
        {0.375f, 3}, // t = 1.5 goes to 2
        {std::nextafter(0.375f, 0.0f), 2},
        {0.625f, 3}, // t = 2.5 goes to 2
        {std::nextafter(0.625f, 1.0f), 4},
        {0.875f, 5}, // t = 3.5 goes to 4
        {std::nextafter(0.875f, 0.0f), 4},
        {std::nextafter(1.0f, 0.0f), 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pick_one_of_five(c.r), c.pick) << c.r;
    }
}

TEST(PickOneOfFive, LikelihoodsOverAnEvenGrid) {
    // Indexed by the pick itself, 1 to 5; index 0 stays unused.
    int counts[6] = {};
    const int steps = 1 << 16;
    for (int i = 0; i < steps; ++i) {
        ++counts[pick_one_of_five(static_cast<float>(i) / steps)];
    }
    // The end picks own only half a rounding step, r up to 0.125 and from 0.875, so they come up
    // half as often as the three between them.
    EXPECT_NEAR(counts[1] / double(steps), 1.0 / 8, 1e-3);
    EXPECT_NEAR(counts[2] / double(steps), 1.0 / 4, 1e-3);
    EXPECT_NEAR(counts[3] / double(steps), 1.0 / 4, 1e-3);
    EXPECT_NEAR(counts[4] / double(steps), 1.0 / 4, 1e-3);
    EXPECT_NEAR(counts[5] / double(steps), 1.0 / 8, 1e-3);
    for (int i = 0; i < 1000; ++i) {
        // Without an argument the pick is random, so only its range can be checked.
        const int k = pick_one_of_five();
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 5);
    }
}

} // namespace
