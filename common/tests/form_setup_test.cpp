// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/form_frame.h"
#include "ui/form_setup.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// An inch has 1440 twips, so the pixels are twips * dpi / 1440, rounded to the nearest with halves
// going up: 4305 at 120 dpi is 358.75 and gives 359, 6 is exactly 0.5 and gives 1, and 5 gives 0.
TEST(FormLook, TwipsAreFifteenToThePixelAt96AndTwelveAt120) {
    const struct {
        int twips;
        double dpi;
        int pixels;
    } cases[] = {
        {4305, 96, 287},  {15, 96, 1},      {7, 96, 0},  {8, 96, 1},  {0, 96, 0},
        {4305, 120, 359}, {1440, 120, 120}, {6, 120, 1}, {5, 120, 0}, {7170, 144, 717},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(twips_at(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
    }
    EXPECT_EQ(twips(4305), twips_at(4305, logical_dpi()));
}

// A form as its file gives it: pixels at 96 dpi and whole point sizes.
struct Form {
    // Declared first because the members below are built as its children. The window also deletes
    // them, so the plain pointers need no clean-up.
    QWidget window;
    FormFrame* frame = new FormFrame(&window);
    QLabel* caption = new QLabel(frame);
    QLabel* heading = new QLabel(&window);

    Form() {
        window.resize(200, 100);
        frame->setGeometry(4, 4, 120, 57);
        caption->setGeometry(8, 16, 85, 13);
        QFont bold = window.font();
        bold.setPointSize(8);
        bold.setBold(true);
        caption->setFont(bold);
        QFont large = window.font();
        large.setPointSize(10);
        heading->setFont(large);
        // Comes last, since it converts the fonts and geometry that the controls have by then.
        prepare_form(&window);
    }
};

// At 96 dpi 8.25 points are exactly 11 pixels and 9.75 points exactly 13, which the whole sizes 8
// and 10 are not.
TEST(FormLook, WholePointSizesBecomeThePixelExactSizes) {
    Form form;
    EXPECT_DOUBLE_EQ(form.caption->font().pointSizeF(), 8.25);
    EXPECT_TRUE(form.caption->font().bold());
    EXPECT_DOUBLE_EQ(form.heading->font().pointSizeF(), 9.75);
}

TEST(FormLook, GeometryFollowsTheLogicalDpi) {
    Form form;
    const double scale = logical_dpi() / 96.0;
    const auto at = [scale](int px) { return static_cast<int>(std::lround(px * scale)); };
    // The edges are scaled and rounded, and the size is the difference between them. At 120 dpi
    // the caption's left edge 8 becomes 10 and its right edge 93 becomes 116, so its width is 106.
    EXPECT_EQ(form.frame->geometry(), QRect(at(4), at(4), at(124) - at(4), at(61) - at(4)));
    EXPECT_EQ(form.caption->geometry(), QRect(at(8), at(16), at(93) - at(8), at(29) - at(16)));
}

} // namespace
