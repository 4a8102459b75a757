// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary_fixture.h"
#include "ui/testing/accessible_names.h"

#include <gtest/gtest.h>

namespace {

using MomentsScreenReader = SummaryWindowFixture;

// The main window with rows, and the summary, name their controls and items in plain words.
TEST_F(MomentsScreenReader, EveryWindowNamesItsControlsWithoutPaddingOrLineBreaks) {
    EXPECT_ACCESSIBLE_NAMES_PLAIN(w.get());
    add("5", "12", "7");
    add("3", "1");
    EXPECT_ACCESSIBLE_NAMES_PLAIN(w.get());
    open_summary();
    EXPECT_ACCESSIBLE_NAMES_PLAIN(w->open_summary());
}

} // namespace
