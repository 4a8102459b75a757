// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <gtest/gtest.h>

#include <ostream>

// The printer has to be in the namespace of QPoint for the test library to find it by argument
// lookup. These macros open that namespace when Qt is built inside one and do nothing otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
QT_END_NAMESPACE

namespace {

// The first of the areas stands for the primary screen: a frame that touches none of them goes
// there, as (980, 824) shows, which is 1280 - 300 and 1024 - 200.
struct Case {
    const char* what;
    QRect frame;
    QList<QRect> areas;
    QPoint expected;
};

TEST(Placement, FramesAreMovedInsideOneScreenByAsLittleAsItTakes) {
    const QRect big(0, 0, 1920, 1080);
    // 1920 x 1080 at scale 1.5: 1280 x 720 logical pixels.
    const QRect scaled(0, 0, 1280, 720);
    const QRect left(0, 0, 1280, 1024);
    const QRect right(1280, 0, 1280, 1024);
    // The screen with the larger share of the frame wins. A frame 548 wide at x = 1000 has 280 on
    // the left screen and 268 on the right, so it moves left to 1280 - 548 = 732. At x = 1100 the
    // shares are 180 and 368, so it moves right to 1280.
    const Case cases[] = {
        {"fits: the form's place", QRect(238, 96, 552, 680), {big}, QPoint(238, 96)},
        {"too low at scale 1.5", QRect(238, 96, 552, 680), {scaled}, QPoint(238, 40)},
        {"a panel at the top", QRect(10, 10, 300, 200), {QRect(0, 32, 1280, 688)}, QPoint(10, 32)},
        {"past the right edge", QRect(1100, 100, 400, 300), {scaled}, QPoint(880, 100)},
        {"larger than the screen", QRect(50, 50, 1400, 800), {scaled}, QPoint(0, 0)},
        {"mostly on the left screen", QRect(1000, 100, 548, 400), {left, right}, QPoint(732, 100)},
        {"mostly on the right screen",
         QRect(1100, 100, 548, 400),
         {left, right},
         QPoint(1280, 100)},
        {"inside the second screen", QRect(1500, 100, 548, 400), {left, right}, QPoint(1500, 100)},
        {"on no screen: the primary's",
         QRect(5000, 5000, 300, 200),
         {left, right},
         QPoint(980, 824)},
        {"no screen at all", QRect(10, 20, 30, 40), {}, QPoint(10, 20)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(place_within(c.frame, c.areas), c.expected) << c.what;
    }
}

} // namespace
