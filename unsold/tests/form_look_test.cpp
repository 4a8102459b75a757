// SPDX-License-Identifier: GPL-3.0-or-later
// How the window looks as drawn: every caption fits and no line crosses one, at the screen's
// DPI (the suite runs these cases again at 120 dpi).
#include "delays_window.h"
#include "main_window.h"
#include "ui/testing/caption_check.h"
#include "ui/testing/contrast_check.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/palettes.h"
#include "ui/testing/screen_pixels.h"
#include "ui/testing/theme_fonts.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Desktop themes' fonts as qt6ct and Plasma set them: the application's font and one font for
// every kind of control.
const struct {
    const char* name;
    QFont general;
    QFont controls;
} themes[] = {
    {"qt6ct", QFont(QStringLiteral("Sans Serif"), 9), QFont(QStringLiteral("DejaVu Sans"), 10)},
    {"large", QFont(QStringLiteral("DejaVu Sans"), 12), QFont(QStringLiteral("DejaVu Sans"), 12)},
};

class FormLook : public ::testing::Test {
protected:
    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    QPushButton* button(const char* name) {
        auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // The control's rectangle in the window.
    QRect place(const QWidget* control) {
        return QRect(control->mapTo(&w, QPoint(0, 0)), control->size());
    }

    FakeDialogs dialogs;
    MW w{dialogs, [] { return QDate(2024, 12, 21); }};
};

TEST_F(FormLook, CaptionsFit) {
    EXPECT_CAPTIONS_FIT(&w);

    // With a control date chosen its label takes two lines, and a forming pass shows a total.
    auto* month = w.findChild<QComboBox*>(QStringLiteral("com_month"));
    auto* year = w.findChild<QComboBox*>(QStringLiteral("com_year"));
    ASSERT_NE(month, nullptr);
    ASSERT_NE(year, nullptr);
    emit month->activated(8);
    emit year->activated(20);
    button("btn_calc")->click();
    EXPECT_CAPTIONS_FIT(&w);
}

TEST_F(FormLook, CaptionsFitInTheFormsFontsUnderAThemesFonts) {
    const ControlFonts form = fonts_of_controls(&w);
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        const ThemeFonts fonts(theme.general, theme.controls);
        MW themed{dialogs, [] { return QDate(2024, 12, 21); }};
        themed.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&themed));
        EXPECT_FORM_FONTS(&themed, form);
        EXPECT_CAPTIONS_FIT(&themed);
    }
}

TEST_F(FormLook, TheWindowHasItsSizeInTwipsAtTheScreensDpi) {
    // 8220 x 9375 twips.
    EXPECT_EQ(w.centralWidget()->size(), pixels_at_screen_dpi({548, 625}, {685, 781}));
}

TEST_F(FormLook, ButtonFacesHaveTheFormsColours) {
    const QImage shot = w.grab().toImage();
    const struct {
        const char* button;
        QColor face;
    } cases[] = {{"btn_add", QColor(192, 255, 192)}, {"btn_clr", QColor(255, 192, 192)}};
    for (const auto& c : cases) {
        const QRect r = place(button(c.button));
        // Inside the bevel, clear of the centred picture: near each corner and at each side.
        for (const QPoint at :
             {r.topLeft() + QPoint(4, 4), r.topRight() + QPoint(-4, 4),
              r.bottomLeft() + QPoint(4, -4), r.bottomRight() + QPoint(-4, -4),
              QPoint(r.left() + 4, r.center().y()), QPoint(r.right() - 4, r.center().y())}) {
            EXPECT_EQ(shot.pixelColor(at).name().toStdString(), c.face.name().toStdString())
                << c.button << " at " << at.x() << "," << at.y();
        }
    }
}

TEST_F(FormLook, TheAddButtonLooksLikeTheDefaultButton) {
    const QImage shot = w.grab().toImage();
    for (const char* name : {"btn_add", "btn_clr"}) {
        const bool is_default = std::string(name) == "btn_add";
        EXPECT_EQ(button(name)->isDefault(), is_default) << name;
        // The default button's black outline runs round its whole edge.
        const QRect r = place(button(name));
        for (const QPoint at : {r.topLeft(), QPoint(r.center().x(), r.top()), r.topRight(),
                                QPoint(r.left(), r.center().y())}) {
            EXPECT_EQ(shot.pixelColor(at) == QColor(Qt::black), is_default)
                << name << " at " << at.x() << "," << at.y();
        }
    }
}

// Every caption and list row reads on what it is drawn on, under the light and the dark
// scheme: the window with products entered and a statement formed, and the delays window.
TEST_F(FormLook, InkReadsUnderLightAndDarkSchemes) {
    const auto box = [this](const char* name) {
        return w.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    type_text(box("txt_name"), QStringLiteral("Стол"));
    type_text(box("txt_col"), QStringLiteral("10"));
    type_text(box("txt_price"), QStringLiteral("1500"));
    type_text(box("txt_pdate"), QStringLiteral("032004"));
    button("btn_add")->click();
    emit w.findChild<QComboBox*>(QStringLiteral("com_month"))->activated(8);
    emit w.findChild<QComboBox*>(QStringLiteral("com_year"))->activated(20);
    button("btn_calc")->click();
    for (const Scheme scheme : {Scheme::Light, Scheme::Dark}) {
        SCOPED_TRACE(scheme_name(scheme));
        const SchemeInUse in_use(scheme);
        QApplication::processEvents();
        EXPECT_INK_READS(&w);

        w.findChild<QAction*>(QStringLiteral("m_delays"))->trigger();
        DelaysWindow* delays = w.open_delays();
        ASSERT_NE(delays, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(delays));
        EXPECT_INK_READS(delays);
        delays->close();
        QApplication::processEvents();
    }
}

} // namespace
