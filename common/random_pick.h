// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pick one of five: t = 4 * r as a 32-bit float, taken to the nearest whole number with halves
// to the even neighbour, plus 1. Over r uniform in [0, 1) the results 1 to 5 come with the
// likelihoods 1/8, 1/4, 1/4, 1/4, 1/8.
int pick_one_of_five(float r);

// The same with r drawn from a generator seeded from the clock.
int pick_one_of_five();
