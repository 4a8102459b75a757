// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line rule for pasted and dropped text, on a plain window with two boxes.
#include "ui/one_line_boxes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(OneLineText, TakesTheFirstLineWithoutControlCharacters) {
    struct Case {
        QString pasted;
        QString kept;
    };
    const Case cases[] = {
        {QStringLiteral("Стол письменный\r\n"), QStringLiteral("Стол письменный")},
        {QStringLiteral("A\nКонтрольная дата: 122099"), QStringLiteral("A")},
        {QStringLiteral("12\r34"), QStringLiteral("12")},
        {QStringLiteral("a\tb\tc"), QStringLiteral("abc")},
        {QString::fromUtf16(u"AB\u0000CD", 5), QStringLiteral("ABCD")},
        {QString::fromUtf16(u"x\u0007y\u001Bz\u007F\u0090", 7), QStringLiteral("xyz")},
        {QString::fromUtf16(u"one\u2028two"), QStringLiteral("one")},
        {QString::fromUtf16(u"one\u0085two"), QStringLiteral("one")},
        {QStringLiteral("\nafter"), QString()},
        {QStringLiteral("  Ёлка №1 "), QStringLiteral("  Ёлка №1 ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(one_line_text(c.pasted), c.kept) << c.pasted.toStdString();
    }
}

class Boxes : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        box = new QLineEdit(window.get());
        combo = new QComboBox(window.get());
        combo->setEditable(true);
        combo->move(0, 40);
        keep_boxes_one_line(window.get());
        QObject::connect(box, &QLineEdit::textChanged,
                         [this](const QString& text) { seen.append(text); });
        window->show();
        box->setText(QStringLiteral("ab"));
        box->setCursorPosition(1);
        seen.clear();
        QApplication::clipboard()->setText(QStringLiteral("X\tY\r\nZ"));
    }

    // The box's change handling saw only the one-line text, once.
    void expect_pasted() const {
        EXPECT_EQ(box->text(), QStringLiteral("aXYb"));
        EXPECT_EQ(seen, QStringList({QStringLiteral("aXYb")}));
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* box = nullptr;
    QComboBox* combo = nullptr;
    QStringList seen;
};

TEST_F(Boxes, PasteKeys) {
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    expect_pasted();
    box->setText(QStringLiteral("ab"));
    box->setCursorPosition(1);
    seen.clear();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    expect_pasted();
}

TEST_F(Boxes, PasteOverTheSelection) {
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("\r\n"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString());
}

TEST_F(Boxes, ContextMenuPaste) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("В&ставить"))) {
            paste = action;
        }
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    expect_pasted();
}

TEST_F(Boxes, Drop) {
    QMimeData data;
    data.setText(QStringLiteral("X\tY\r\nZ"));
    // Dragged in and dropped at the box's left edge: the text goes in before "ab".
    QDragEnterEvent enter(QPoint(1, box->height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(1, box->height() / 2.0), Qt::CopyAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(box->text(), QStringLiteral("XYab"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("XYab")}));
}

TEST_F(Boxes, MiddleButtonPasteOfTheSelection) {
    if (!QApplication::clipboard()->supportsSelection()) {
        GTEST_SKIP() << "this platform has no selection to paste";
    }
    QApplication::clipboard()->setText(QStringLiteral("X\tY\r\nZ"), QClipboard::Selection);
    box->setCursorPosition(0);
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 2, box->height() / 2));
    EXPECT_EQ(box->text(), QStringLiteral("abXY"));
}

TEST_F(Boxes, TheBoxOfAnEditableDropDownToo) {
    combo->lineEdit()->setFocus();
    QTest::keyClick(combo->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), QStringLiteral("XY"));
}

TEST_F(Boxes, TypingAndTextsSetByTheProgramAreLeftAlone) {
    QTest::keyClicks(box, "cd");
    EXPECT_EQ(box->text(), QStringLiteral("acdb"));
    QApplication::clipboard()->setText(QStringLiteral("e f"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); // one line already: the box's own paste
    EXPECT_EQ(box->text(), QStringLiteral("acde fb"));
    box->setText(QStringLiteral("a\tb"));
    EXPECT_EQ(box->text(), QStringLiteral("a\tb"));
}

} // namespace
