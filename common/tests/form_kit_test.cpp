// SPDX-License-Identifier: GPL-3.0-or-later
// The form kit's shapes and caption buttons: one class each, the kind or mode chosen by the
// form's dynamic properties.
#include "ui/form_kit/caption_button.h"
#include "ui/form_kit/ink.h"
#include "ui/form_kit/shape.h"

#include <QAccessible>
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct ShapeCase {
    const char* name;
    const char* kind; // nullptr: the form gives none
    bool lets_mouse_through;
    QAccessible::Role role;
    const char* middle; // the colour drawn in the middle, or nullptr for nothing
};

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the
// namespace of ShapeCase. Without it a failing case would be shown as raw bytes instead of its
// name.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapeKinds : public ::testing::TestWithParam<ShapeCase> {};

// The kind and the fill reach the shape as properties after construction, so the test also shows
// that a shape follows values set on it late. Each case is checked three ways: how the mouse
// passes, what role assistive tools are told, and what is painted.
TEST_P(ShapeKinds, DrawTheirFigureAndTakeTheMouseAsTheirKindWants) {
    const ShapeCase& c = GetParam();
    QWidget window;
    window.resize(80, 60);
    auto* shape = new Shape(&window);
    // With no kind the property is never set at all, which tests the default of the shape and not
    // its handling of an empty text.
    if (c.kind != nullptr) {
        shape->setProperty("kind", QString::fromLatin1(c.kind));
    }
    // Each kind gets the same grey, so an empty middle for an outline or a line shows that those
    // kinds ignore the fill.
    shape->setProperty("fill", QColor(224, 224, 224));
    shape->setGeometry(10, 10, 41, 31);

    EXPECT_EQ(shape->testAttribute(Qt::WA_TransparentForMouseEvents), c.lets_mouse_through);
    // childAt skips widgets that are transparent for mouse events. The point lies inside the
    // shape, which covers x 10 to 50 and y 10 to 40, so null means that a click would reach the
    // window behind it.
    EXPECT_EQ(window.childAt(30, 25) == nullptr, c.lets_mouse_through);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shape)->role(), c.role);

    QImage drawn(shape->size(), QImage::Format_ARGB32);
    // The image starts out transparent and render is called without DrawWindowBackground, so a
    // pixel with any alpha was painted by the shape itself.
    drawn.fill(Qt::transparent);
    shape->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // Five pixels left of the centre: in the 41 x 31 image this is (15, 15). A diagonal through
    // the centre (20, 15) passes about four pixels above or below that point, so the two line
    // kinds still count as empty here.
    const QColor middle = drawn.pixelColor(drawn.width() / 2 - 5, drawn.height() / 2);
    if (c.middle == nullptr) {
        EXPECT_EQ(middle.alpha(), 0);
    } else {
        EXPECT_EQ(middle.name().toStdString(), c.middle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Form, ShapeKinds,
    ::testing::Values(
        ShapeCase{"no kind given is an outline", nullptr, true, QAccessible::Client, nullptr},
        ShapeCase{"outline", "outline", true, QAccessible::Client, nullptr},
        ShapeCase{"filled", "filled", true, QAccessible::Client, "#e0e0e0"},
        ShapeCase{"line down", "line_down", true, QAccessible::Client, nullptr},
        ShapeCase{"line up", "line_up", true, QAccessible::Client, nullptr},
        ShapeCase{"rounded panel", "rounded_panel", false, QAccessible::Border, "#e0e0e0"},
        ShapeCase{"background", "background", false, QAccessible::Client, "#e0e0e0"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in the name of a case, and the
        // names must differ. "line down" becomes "line_down".
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = ch == ' ' ? '_' : ch;
        }
        return name;
    });

TEST(FormKit, ContrastFollowsTheWcagFormulaAndFixedInkReadsOnItsFill) {
    const struct {
        QColor a, b;
        double contrast;
    } cases[] = {{Qt::black, Qt::white, 21.0},
                 {QColor(119, 119, 119), Qt::white, 4.48},
                 {QColor(252, 252, 252), QColor(42, 46, 50), 13.33},
                 {Qt::black, QColor(58, 110, 165), 3.95}};
    for (const auto& c : cases) {
        EXPECT_NEAR(contrast_ratio(c.a, c.b), c.contrast, 0.01) << c.a.name().toStdString();
        // The ratio must not depend on which colour is given first, so each pair is also checked
        // the other way round.
        EXPECT_NEAR(contrast_ratio(c.b, c.a), c.contrast, 0.01) << c.a.name().toStdString();
    }
    // The result window's fills: its greys take black, black and the desktop colour white.
    EXPECT_EQ(ink_on(QColor(130, 130, 130)), QColor(Qt::black));
    EXPECT_EQ(ink_on(QColor(192, 192, 192)), QColor(Qt::black));
    // Black on this blue reaches only 3.95, as in the table above, while white reaches 21 / 3.95,
    // about 5.3, so white is the more readable ink.
    EXPECT_EQ(ink_on(QColor(58, 110, 165)), QColor(Qt::white));
    EXPECT_EQ(ink_on(QColor(0, 0, 0)), QColor(Qt::white));
}

// Follows one shape through three states: black while nothing is set, then the colour from the
// property, then the one from the setter, which replaces the property's value.
TEST(FormKit, AShapesFillIsTheFormsUntilTheProgramSetsOne) {
    Shape shape;
    EXPECT_EQ(shape.fillColour(), QColor(Qt::black));
    shape.setProperty("fill", QColor(224, 224, 224));
    EXPECT_EQ(shape.fillColour(), QColor(224, 224, 224));
    shape.setFillColour(QColor(58, 110, 165));
    EXPECT_EQ(shape.fillColour(), QColor(58, 110, 165));
}

TEST(FormKit, ACaptionButtonWrapsItsCaptionOrStandsItUpright) {
    CaptionButton button(QStringLiteral("Очистить"));
    button.resize(13, 184);
    EXPECT_EQ(button.caption_text(), QStringLiteral("Очистить"));
    EXPECT_TRUE(button.caption_flags() & Qt::TextWordWrap);

    button.setProperty("upright", true);
    // Upright puts a line break between the letters and none after the last, so eight letters give
    // seven breaks. Word wrap is off in this mode, as the breaks alone decide the lines.
    EXPECT_EQ(button.caption_text(), QStringLiteral("О\nч\nи\nс\nт\nи\nт\nь"));
    EXPECT_FALSE(button.caption_flags() & Qt::TextWordWrap);
}

} // namespace
