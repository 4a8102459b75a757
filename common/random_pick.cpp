// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_pick.h"

#include "numbers.h"

#include <chrono>
#include <random>

int pick_one_of_five(float r) {
    const float t = r * 4.0f;
    return *to_int16(t) + 1;
}

int pick_one_of_five() {
    static std::mt19937 generator(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float r = uniform(generator);
    // The distribution may return its upper bound through float rounding; keep r below 1.
    if (r >= 1.0f) {
        r = 0.0f;
    }
    return pick_one_of_five(r);
}
