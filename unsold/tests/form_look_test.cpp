// SPDX-License-Identifier: GPL-3.0-or-later
// How the window looks as drawn: every caption fits and no line crosses one, at the screen's
// DPI (the suite runs these cases again at 120 dpi).
#include "main_window.h"
#include "ui/testing/caption_check.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/screen_pixels.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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

} // namespace
