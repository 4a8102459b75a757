// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that size themselves, on the test screen: contents that scroll when the screen is too
// small for them, and nothing that moves while it is not.
#include "ui/placement.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "ui/testing/placement_check.h"
#include "ui/testing/qt_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window of a form: a box, a text that takes the room there is but at least `contents`, and
// a row of buttons under them; the window asks for 400 x 300.
struct Form {
    explicit Form(QSize contents) {
        window->setObjectName(QStringLiteral("form"));
        auto* lay = new QVBoxLayout(window.get());
        box = new QLineEdit(window.get());
        box->setObjectName(QStringLiteral("box"));
        block = new QPlainTextEdit(window.get());
        block->setObjectName(QStringLiteral("block"));
        block->setMinimumSize(contents);
        lay->addWidget(box);
        lay->addWidget(block, 1);
        buttons = new QHBoxLayout;
        for (const char* name : {"copy", "close"}) {
            auto* button = new QPushButton(QString::fromLatin1(name), window.get());
            button->setObjectName(QString::fromLatin1(name));
            buttons->addWidget(button);
        }
        lay->addLayout(buttons);
        window->resize(400, 300);
    }

    void show() const {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Where each control lies in the window, by name, in the order of the focus.
    QStringList controls() const {
        QStringList out;
        for (QWidget* w = window->nextInFocusChain(); w != window.get();
             w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                const QRect r(w->mapTo(window.get(), QPoint(0, 0)), w->size());
                out.append(QStringLiteral("%1 %2,%3 %4x%5")
                               .arg(w->objectName())
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height()));
            }
        }
        return out;
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* box = nullptr;
    QPlainTextEdit* block = nullptr;
    QHBoxLayout* buttons = nullptr;
};

TEST(FitToScreen, AWindowTallerThanTheScreenOpensInsideItWithItsButtonsInSight) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    Form form(QSize(200, screen.height() * 2));
    scroll_contents(form.window.get(), form.buttons);
    fit_to_screen(form.window.get());
    form.show();
    expect_fits_screen(form.window.get());
    // The contents keep their size and scroll.
    auto* area = form.window->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(form.block->height(), screen.height() * 2);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
}

TEST(FitToScreen, AWindowThatFitsOpensAsItWouldWithoutAndGrowsToItsContents) {
    const struct {
        const char* what;
        QSize contents;
    } cases[] = {
        {"smaller than the form", QSize(100, 50)},
        {"taller than the form", QSize(100, 400)},
        {"wider than the form", QSize(600, 50)},
    };
    for (const auto& c : cases) {
        Form plain(c.contents);
        plain.show();
        Form fitted(c.contents);
        scroll_contents(fitted.window.get(), fitted.buttons);
        fit_to_screen(fitted.window.get());
        fitted.show();
        EXPECT_EQ(fitted.window->size(), plain.window->size()) << c.what;
        EXPECT_EQ(fitted.controls(), plain.controls()) << c.what;
        const auto* area = fitted.window->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << c.what;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << c.what;
    }
}

} // namespace
