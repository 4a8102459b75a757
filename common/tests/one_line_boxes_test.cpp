// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line rule for pasted and dropped text, on a plain window with two boxes.
#include "ui/one_line_boxes.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include "ui/testing/qt_print.h"
#include "ui/testing/type_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The marks that turn the direction of writing: embeddings and overrides with their end,
// isolates with theirs, the left-to-right, right-to-left and Arabic letter marks.
const char16_t bidi_controls[] = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066,
                                  0x2067, 0x2068, 0x2069, 0x200E, 0x200F, 0x061C};

// Names a mark in failure messages, where the mark itself would not show or would reorder the text
// around it. The code is padded to four digits, so 0x061C gives U+061C.
QString hex(char16_t c) {
    return QStringLiteral("U+%1").arg(static_cast<int>(c), 4, 16, QChar('0')).toUpper();
}

// The rule in two steps: the text is cut at its first line break, then the control characters in
// what is left are dropped. A tab is dropped, not turned into a space, so a, tab, b, tab, c gives
// abc.
TEST(OneLineText, TakesTheFirstLineWithoutControlCharacters) {
    struct Case {
        QString pasted;
        QString kept;
    };
    // The text with a null inside passes its length, 5, because fromUtf16 without a length stops
    // at the first null and would hand over only AB. U+2028 and U+0085 end a line just as CR and
    // LF do, a text that opens with a break keeps nothing, and spaces at either end stay.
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

TEST(OneLineText, DropsTheMarksThatTurnTheDirectionOfWriting) {
    for (const char16_t c : bidi_controls) {
        SCOPED_TRACE(hex(c).toStdString());
        // The mark stands at the very start here and right before a line break below, so dropping
        // it must neither depend on text on both sides nor move the cut.
        EXPECT_EQ(one_line_text(QChar(c) + QStringLiteral("RTL-имя")), QStringLiteral("RTL-имя"));
        EXPECT_EQ(one_line_text(QStringLiteral("мир") + QChar(c) + QStringLiteral("\nрим")),
                  QStringLiteral("мир"));
    }
    // Joiners and the letters of right-to-left scripts are text, not marks.
    const QString kept = QString::fromUtf16(u"a\u200Db\u200Cc \u05D0\u0627");
    EXPECT_EQ(one_line_text(kept), kept);
}

// Each test starts with "ab" in the box, the cursor between the letters, nothing in seen, and a
// clipboard text that the one-line rule brings down to XY. A paste there must give aXYb.
class Boxes : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        box = new QLineEdit(window.get());
        combo = new QComboBox(window.get());
        // A combo box has a line edit only once it is editable, so this comes before
        // keep_boxes_one_line is given the window.
        combo->setEditable(true);
        combo->move(0, 40);
        keep_boxes_one_line(window.get());
        // Every text the box announces is recorded, so a raw text that was shown for a moment and
        // then corrected would turn up as an extra entry.
        QObject::connect(box, &QLineEdit::textChanged,
                         [this](const QString& text) { seen.append(text); });
        window->show();
        box->setText(QStringLiteral("ab"));
        box->setCursorPosition(1);
        // Setting "ab" was a change too; it is cleared so that seen holds only what the test
        // itself causes.
        seen.clear();
        QApplication::clipboard()->setText(QStringLiteral("X\tY\r\nZ"));
    }

    // The box's change handling saw only the one-line text, once.
    void expect_pasted() const {
        EXPECT_EQ(box->text(), QStringLiteral("aXYb"));
        EXPECT_EQ(seen, QStringList({QStringLiteral("aXYb")}));
    }

    // Owns both boxes as its child widgets, so the two plain pointers below are valid only as long
    // as the window is.
    std::unique_ptr<QWidget> window;
    QLineEdit* box = nullptr;
    QComboBox* combo = nullptr;
    QStringList seen;
};

// Text set from code: the change handling sees it once, and the insertion point is at the start;
// the text already there changes nothing.
TEST_F(Boxes, TextSetFromCodeLeavesTheCursorAtTheStart) {
    set_box_text(box, QStringLiteral("Имя файла.dat"));
    EXPECT_EQ(box->text(), QStringLiteral("Имя файла.dat"));
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(seen, QStringList({QStringLiteral("Имя файла.dat")}));
    // Moved off the start so that the second call has something to show: the same text adds no
    // entry to seen, yet the cursor must go back from 4 to 0.
    box->setCursorPosition(4);
    set_box_text(box, QStringLiteral("Имя файла.dat"));
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(seen.size(), 1);
}

TEST_F(Boxes, PasteKeys) {
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    expect_pasted();
    // The first paste left aXYb in the box and an entry in seen. Both are put back, the list last
    // because setText adds to it, so that expect_pasted holds for the second key pair as well.
    box->setText(QStringLiteral("ab"));
    box->setCursorPosition(1);
    seen.clear();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    expect_pasted();
}

TEST_F(Boxes, PasteOverTheSelection) {
    box->selectAll();
    // A lone line break comes down to an empty text. The paste must still replace the selection,
    // so the box ends up empty instead of keeping "ab".
    QApplication::clipboard()->setText(QStringLiteral("\r\n"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString());
}

TEST_F(Boxes, ContextMenuPaste) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    // sendEvent returns while the menu is still open, which is why it can be found as the active
    // popup right after.
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // Matched by its beginning only, since a menu entry's text can carry the shortcut after
        // the words. The ampersand marks the access key and is part of the text.
        if (action->text().startsWith(QStringLiteral("В&ставить"))) {
            paste = action;
        }
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    // Triggering the action from code does not close the menu, and an open popup would take the
    // input of the tests that follow.
    menu->close();
    expect_pasted();
}

TEST_F(Boxes, Drop) {
    QMimeData data;
    data.setText(QStringLiteral("X\tY\r\nZ"));
    // Dragged in and dropped at the box's left edge: the text goes in before "ab".
    QDragEnterEvent enter(QPoint(1, box->height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    // In a real drag a drop follows only an enter event that was accepted, so a refusal ends the
    // test before the drop is sent.
    QApplication::sendEvent(box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(1, box->height() / 2.0), Qt::CopyAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The cursor stood between the letters, but a drop goes by the place of the mouse: at the left
    // edge it gives XYab, where the cursor would give aXYb.
    EXPECT_EQ(box->text(), QStringLiteral("XYab"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("XYab")}));
}

TEST_F(Boxes, MiddleButtonPasteOfTheSelection) {
    if (!QApplication::clipboard()->supportsSelection()) {
        GTEST_SKIP() << "this platform has no selection to paste";
    }
    // The selection is a clipboard of its own, apart from the one SetUp filled, so it needs its
    // own text.
    QApplication::clipboard()->setText(QStringLiteral("X\tY\r\nZ"), QClipboard::Selection);
    // The cursor is put at the start and the click lands near the right edge, so abXY shows that
    // the paste went to the click; at the cursor it would be XYab.
    box->setCursorPosition(0);
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 2, box->height() / 2));
    EXPECT_EQ(box->text(), QStringLiteral("abXY"));
}

TEST_F(Boxes, TheBoxOfAnEditableDropDownToo) {
    combo->lineEdit()->setFocus();
    QTest::keyClick(combo->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    // The drop-down starts out empty, so only the pasted XY is there.
    EXPECT_EQ(combo->currentText(), QStringLiteral("XY"));
}

TEST_F(Boxes, TypingAndTextsSetByTheProgramAreLeftAlone) {
    // The cursor is after "a", so the letters go in as acdb and the cursor ends up after "d". The
    // paste below then continues from there and gives acde fb, with its space kept.
    QTest::keyClicks(box, "cd");
    EXPECT_EQ(box->text(), QStringLiteral("acdb"));
    QApplication::clipboard()->setText(QStringLiteral("e f"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); // one line already: the box's own paste
    EXPECT_EQ(box->text(), QStringLiteral("acde fb"));
    // A tab set from code stays, because the one-line rule is for text that is pasted or dropped.
    // The direction marks are stricter: the next test has them dropped from text set by the
    // program too.
    box->setText(QStringLiteral("a\tb"));
    EXPECT_EQ(box->text(), QStringLiteral("a\tb"));
}

// Brings "X", a mark, "Y" into the box "ab" between its letters, as each way in brings text.
TEST_F(Boxes, TheMarksThatTurnTheDirectionOfWritingAreDroppedHoweverTheyArrive) {
    // Brings back the state of SetUp before each arrival. The list is cleared last, since setText
    // itself may add an entry.
    const auto between_the_letters = [this] {
        box->setText(QStringLiteral("ab"));
        box->setCursorPosition(1);
        seen.clear();
    };
    const auto drop = [this](const QString& text) {
        int x = 0;
        // Letter widths depend on the font, so the place between the letters is searched for: x
        // goes right pixel by pixel until a drop there would land after "a". The width of the box
        // ends the search if no such place is found.
        while (x < box->width() && box->cursorPositionAt(QPoint(x, box->height() / 2)) < 1) {
            ++x;
        }
        QMimeData data;
        data.setText(text);
        const QPoint at(x, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropped);
    };
    const auto accessible = [this] { return QAccessible::queryAccessibleInterface(box); };
    struct Arrival {
        const char* way;
        std::function<void(const QString& text)> bring;
        // Typing brings one letter at a time, so it shows two changes, aXb and then aXYb, with
        // none for the mark between them. The other ways bring the whole text in a single change.
        QStringList changes; // what the box's change handling sees
    };
    const QStringList once = {QStringLiteral("aXYb")};
    const Arrival arrivals[] = {
        {"typed",
         [this](const QString& text) { type_text(box, text); },
         {QStringLiteral("aXb"), QStringLiteral("aXYb")}},
        {"pasted with Ctrl+V",
         [this](const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         },
         once},
        {"dropped", drop, once},
        {"committed by an input method",
         [this](const QString& text) {
             QInputMethodEvent event;
             event.setCommitString(text);
             QApplication::sendEvent(box, &event);
         },
         once},
        {"inserted by a screen reader",
         [&](const QString& text) { accessible()->editableTextInterface()->insertText(1, text); },
         once},
        {"replaced by a screen reader",
         [&](const QString& text) {
             // The range from 1 to 2 holds the old "b", so the new text brings its own "b" to end
             // as aXYb.
             accessible()->editableTextInterface()->replaceText(1, 2, text + QChar('b'));
         },
         once},
        {"set by a screen reader",
         [&](const QString& text) {
             // This way replaces the whole value, as setText does in the last entry, so both outer
             // letters have to be sent along.
             accessible()->setText(QAccessible::Value, QChar('a') + text + QChar('b'));
         },
         once},
        {"set by the program",
         [this](const QString& text) { box->setText(QChar('a') + text + QChar('b')); }, once},
    };
    // Eight ways in times twelve marks, with a fresh "ab" for each pair.
    for (const Arrival& arrival : arrivals) {
        for (const char16_t c : bidi_controls) {
            SCOPED_TRACE(std::string(arrival.way) + " " + hex(c).toStdString());
            between_the_letters();
            arrival.bring(QStringLiteral("X") + QChar(c) + QChar('Y'));
            EXPECT_EQ(box->text(), QStringLiteral("aXYb"));
            // The text alone would not tell whether the mark had been in the box for a moment; the
            // list of changes does.
            EXPECT_EQ(seen, arrival.changes);
        }
    }
    // A mark alone typed, pasted, dropped or committed is no change at all.
    const std::function<void(const QString&)> alone[] = {arrivals[0].bring, arrivals[1].bring,
                                                         arrivals[2].bring, arrivals[3].bring};
    // These four were taken from the table by index, so reordering the arrivals changes which ways
    // are tried here.
    for (const auto& bring : alone) {
        for (const char16_t c : bidi_controls) {
            between_the_letters();
            bring(QString(QChar(c)));
            EXPECT_EQ(box->text(), QStringLiteral("ab")) << hex(c).toStdString();
            EXPECT_TRUE(seen.isEmpty()) << hex(c).toStdString();
        }
    }
}

// The line edit inside the combo box follows the same rule: a mark typed ahead of the text is
// dropped, and one inserted alone at position 0 leaves the text as it was.
TEST_F(Boxes, TheBoxOfAnEditableDropDownDropsTheMarksToo) {
    QLineEdit* line = combo->lineEdit();
    type_text(line, QString::fromUtf16(u"\u202Eмир"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("мир"));
    QAccessible::queryAccessibleInterface(line)->editableTextInterface()->insertText(
        0, QString::fromUtf16(u"\u2067"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("мир"));
}

} // namespace
