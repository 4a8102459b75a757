// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpers.h"
#include "main_window.h"
#include "register_editor.h"
#include "ui/form_kit/click_line_edit.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/screen_pixels.h"
#include "ui/testing/type_text.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

const QString limit_question =
    QStringLiteral("Достигнут предел массива. Вы хотите его сохранить ?");

// Drives a real editor window through its child widgets, found by object name. The answers to its
// message boxes and file dialogs must be queued in the fake dialogs before the action that opens
// them, because the editor takes them while the click is still being handled.
class Editor : public ::testing::Test {
protected:
    void SetUp() override { reopen(); }
    // A fresh editor with fresh dialogs, as the next opening gives.
    void reopen() {
        // The old editor goes before the dialogs it was built with are reset. On the first call
        // the pointer is null, and deleting null does nothing.
        delete editor.data();
        dialogs = FakeDialogs{};
        editor = new AddCreate(dialogs);
        editor->show();
    }
    void TearDown() override {
        // A test may end with the editor already closed and deleted; the QPointer is then null and
        // this does nothing.
        delete editor.data();
        QApplication::processEvents();
    }

    QLineEdit* box(const char* name) const {
        auto* w = editor->findChild<QLineEdit*>(QString::fromLatin1(name));
        if (w == nullptr) {
            // A fatal assertion can be used only in a function that returns void, so a missing
            // widget is recorded as a plain failure with its name.
            ADD_FAILURE() << "no box " << name;
        }
        return w;
    }
    QPushButton* button(const char* name) const {
        auto* w = editor->findChild<QPushButton*>(QString::fromLatin1(name));
        if (w == nullptr) {
            ADD_FAILURE() << "no button " << name;
        }
        return w;
    }
    QString label() const { return editor->findChild<QLabel*>(QStringLiteral("l_recN"))->text(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Types over the whole text of a box, as a user who selected it first.
    void retype(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        b->selectAll();
        // An empty text has no key to send, so Backspace removes the selection instead.
        if (text.isEmpty()) {
            QTest::keyClick(b, Qt::Key_Backspace);
        } else {
            type_text(b, text);
        }
    }
    // Only fills the boxes. Nothing reaches the table until Add is clicked, and several tests
    // depend on that difference.
    void enter(const QString& shif, const QString& code, const QString& col) {
        retype("txt_shif", shif);
        retype("txt_code", code);
        retype("txt_col", col);
    }
    void add(const QString& shif, const QString& code, const QString& col) {
        enter(shif, code, col);
        click("btn_add");
    }
    // Add at the limit answered Yes, then the save dialog gives `path`; true when it closed.
    bool save_to_after_add(const QString& path) {
        dialogs.paths.push_back(path);
        click("btn_add");
        // The editor has WA_DeleteOnClose, so closing it only posts its deletion. Sending the
        // posted deletions here carries it out at once, and the QPointer turns null just when the
        // editor really closed.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }
    // Save as into `path`; true when the editor closed.
    bool save_to(const QString& path) {
        dialogs.paths.push_back(path);
        click("btn_create");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }

    FakeDialogs dialogs;
    // A QPointer, since the editor deletes itself on closing and a plain pointer would be left
    // dangling.
    QPointer<AddCreate> editor;
    // Lives for the whole test, so files written before a reopen() are still there after it.
    QTemporaryDir dir;
};

// After each of its messages and dialogs the editor is active again with the focus where it was,
// even when the dialog left another window active.
TEST_F(Editor, TakesTheFocusBackAfterItsDialogs) {
    QWidget other;
    other.show();
    // Runs while a fake dialog is up and moves the activation to another window, so the editor has
    // to take it back itself rather than simply keep it.
    dialogs.while_shown = [&other] {
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    };
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.data()));
    box("txt_code")->setFocus();
    dialogs.paths.push_back(std::nullopt);
    // click() on the button leaves the focus where it is; a simulated mouse click would move it to
    // the button, and there would be no text box to return to.
    button("btn_create")->click();
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor.data()));
    EXPECT_EQ(QApplication::focusWidget(), box("txt_code"));

    // The editor opens on row 1 and each Add moves to a new row, so 19 adds reach row 20. The next
    // Add then brings up the limit question, which is the message this part needs.
    for (int i = 1; i < 20; ++i) {
        add(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    }
    box("txt_shif")->setFocus();
    dialogs.answers.push_back(MsgAnswer::No);
    button("btn_add")->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor.data()));
    EXPECT_EQ(QApplication::focusWidget(), box("txt_shif"));
}

TEST_F(Editor, EnterPressesTheFocusedButtonAndEscCloses) {
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.data()));
    enter(QStringLiteral("A1"), QStringLiteral("7"), QStringLiteral("3"));
    button("btn_add")->setFocus();
    QTest::keyClick(button("btn_add"), Qt::Key_Return);
    EXPECT_EQ(label(), QStringLiteral(" 2 из  2"));
    button("btn_prev")->setFocus();
    // Qt gives the keypad's Enter its own key code, distinct from Return, so both are tried.
    QTest::keyClick(button("btn_prev"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(label(), QStringLiteral(" 1 из  2"));
    // Esc closes as the close box does: first the question about the unsaved record.
    dialogs.answers.push_back(MsgAnswer::Cancel);
    // The key goes to a text box, not to the window, to show that Esc works from wherever the
    // focus is.
    QTest::keyClick(box("txt_shif"), Qt::Key_Escape);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Предупреждение"));
    // Carrying out posted deletions first makes the next check meaningful: an editor that was
    // about to go would be gone by now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(editor.isNull());
    dialogs.answers.push_back(MsgAnswer::No);
    QTest::keyClick(box("txt_shif"), Qt::Key_Escape);
    // The list of messages keeps growing, so 2 means one question for each press of Esc.
    EXPECT_EQ(dialogs.messages().size(), 2);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

TEST_F(Editor, OpensBlank) {
    EXPECT_EQ(editor->objectName(), QStringLiteral("AddCreate"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Создание новой базы кодов выбытия."));
    EXPECT_FALSE(editor->windowIcon().isNull());
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
    EXPECT_TRUE(editor->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(label(), QStringLiteral(" 1 из  1"));
    EXPECT_FALSE(button("btn_next")->isEnabled());
    EXPECT_FALSE(button("btn_prev")->isEnabled());
    EXPECT_TRUE(button("btn_add")->isEnabled());
    EXPECT_TRUE(button("btn_erase")->isEnabled());
    EXPECT_TRUE(button("btn_create")->isEnabled());
    EXPECT_EQ(box("txt_Fname")->text(), QStringLiteral("Имя файла"));
    EXPECT_TRUE(box("txt_shif")->text().isEmpty());
    // Asks for the focus within this window, which Qt keeps even while the window is not the
    // active one.
    EXPECT_EQ(editor->focusWidget(), box("txt_shif"));
    // The number may be anything from 1 to 5, so only the range can be checked; the pixmap check
    // below shows that a picture was really loaded.
    EXPECT_GE(editor->picture, 1);
    EXPECT_LE(editor->picture, 5);
    EXPECT_FALSE(editor->findChild<QLabel*>(QStringLiteral("pic"))->pixmap().isNull());
    EXPECT_EQ(button("btn_next")->accessibleName(), QStringLiteral("Следующая запись"));
    EXPECT_EQ(box("txt_col")->accessibleName(), QStringLiteral("Количество выбывших"));
}

// A fixed dialog frame with the close box only (no minimise or maximise button), of the form's
// client size; without an owner, it keeps the program running while it is open.
TEST_F(Editor, HasAFixedDialogFrameWithTheCloseBoxOnly) {
    EXPECT_EQ(editor->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = editor->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // An inch is 1440 twips. At 96 dpi a pixel is 15 twips, so 7095 x 3660 gives 473 x 244; at 120
    // dpi it is 12 twips, which gives 591 x 305 after the fraction is dropped.
    EXPECT_EQ(editor->size(), pixels_at_screen_dpi({473, 244}, {591, 305})); // 7095 x 3660 twips
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
    EXPECT_EQ(editor->parent(), nullptr);
    EXPECT_TRUE(editor->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(editor->testAttribute(Qt::WA_DeleteOnClose));
    // Screen readers are told it is a dialog.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor)->role(), QAccessible::Dialog);
}

// Add stores the shown row and opens a new one, so after three adds the table has four rows.
// Saving writes the open row too, although nothing was stored in it.
TEST_F(Editor, ThreeAddsWriteFourRecordsTheLastBlank) {
    add("A", "1", "3");
    add(QStringLiteral("Завод"), "2", "4");
    add("C", "3", "5");
    EXPECT_EQ(label(), QStringLiteral(" 4 из  4"));
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(save_to(path));
    const auto saves = dialogs.of(FakeDialogs::Kind::Save);
    ASSERT_EQ(saves.size(), 1);
    // The name offered in the save dialog is the text of the file name box, here still its initial
    // wording.
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Имя файла"));
    EXPECT_TRUE(saves[0].request.title.isEmpty());
    EXPECT_TRUE(saves[0].request.filter.isEmpty());
    // A record takes 26 bytes: 20 for the cipher, 4 for the code and 2 for the count. A row that
    // was never stored is written as zero bytes, not as the spaces that pad a stored one.
    EXPECT_EQ(read_file(path), raw_record("A", "1", 3) +
                                   raw_record(QStringLiteral("Завод"), "2", 4) +
                                   raw_record("C", "3", 5) + QByteArray(26, '\0'));
}

TEST_F(Editor, DeleteAtTheEndDropsTheBlankRowOverALongerFile) {
    const QString path = dir.filePath("r.dat");
    // Ten old records are 260 bytes and the three new ones only 78, so any tail left over from the
    // old file would show in the comparison.
    QByteArray old;
    for (int i = 0; i < 10; ++i) {
        old += raw_record("old", "9", 1);
    }
    ASSERT_TRUE(write_file(path, old));
    add("A", "1", "3");
    add("B", "2", "4");
    add("C", "3", "5");
    // The editor stands on the fresh row 4, so this removes only that row. The three stored
    // records stay, and the file has no blank record at its end.
    click("btn_erase");
    EXPECT_EQ(label(), QStringLiteral(" 3 из  3"));
    ASSERT_TRUE(save_to(path));
    EXPECT_EQ(read_file(path),
              raw_record("A", "1", 3) + raw_record("B", "2", 4) + raw_record("C", "3", 5));
}

TEST_F(Editor, SaveWithoutAddWritesTheUnstoredRow) {
    enter("A", "1", "3");
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(save_to(path));
    // The typed values were still in the entry boxes, not in the table, so the one record is all
    // zeros.
    EXPECT_EQ(read_file(path), QByteArray(26, '\0'));
}

TEST_F(Editor, CancelledSaveWritesNothingAndStaysOpen) {
    add("A", "1", "3");
    dialogs.paths.push_back(std::nullopt);
    click("btn_create");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    // The proposed name would be a relative path in the working folder. Cancelling must not fall
    // back to it.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Имя файла")));
    EXPECT_EQ(label(), QStringLiteral(" 2 из  2"));
}

TEST_F(Editor, FailedSaveIsToldAndKeepsTheEditorOpen) {
    // A folder stands where the file should go: the save cannot replace it.
    const QString path = dir.filePath("taken");
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    add("A", "1", "3");
    EXPECT_FALSE(save_to(path));
    const auto messages = dialogs.messages();
    // A fatal check, because the lines below index the first message and must not run on an empty
    // list.
    ASSERT_EQ(messages.size(), 1);
    // Only the start of the text is compared; what follows the path is left open.
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Не удалось записать файл\r\n") +
                                            QDir::toNativeSeparators(path) +
                                            QStringLiteral("\r\n")));
    EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка"));
    EXPECT_EQ(messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(editor->isVisible());
    // The table is still there after the failure, so the user can save again under another name.
    EXPECT_EQ(label(), QStringLiteral(" 2 из  2"));
}

TEST_F(Editor, LimitQuestionAndItsAnswers) {
    for (int i = 1; i <= 19; ++i) {
        add(QStringLiteral("E%1").arg(i), QString::number(i), QString::number(i));
    }
    EXPECT_EQ(label(), QStringLiteral(" 20 из  20"));
    // Row 20 is filled in but not added; the next Add meets the limit.
    enter("LAST", "20", "20");

    dialogs.answers.push_back(MsgAnswer::No);
    click("btn_add");
    ASSERT_EQ(dialogs.messages().size(), 1);
    const auto question = dialogs.messages()[0];
    EXPECT_EQ(question.text, limit_question);
    EXPECT_EQ(question.title, QStringLiteral("Предел достигнут"));
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    // After No the row number and the typed text are unchanged, so nothing is lost by declining.
    EXPECT_EQ(label(), QStringLiteral(" 20 из  20"));
    EXPECT_EQ(box("txt_shif")->text(), QStringLiteral("LAST"));
    EXPECT_TRUE(dialogs.of(FakeDialogs::Kind::Save).isEmpty());

    // Yes and a cancelled dialog: nothing written, still at the limit.
    dialogs.answers.push_back(MsgAnswer::Yes);
    dialogs.paths.push_back(std::nullopt);
    click("btn_add");
    EXPECT_EQ(dialogs.messages().size(), 2);
    ASSERT_TRUE(editor);
    EXPECT_EQ(label(), QStringLiteral(" 20 из  20"));

    // Yes and a file: 20 records, and the editor closes.
    dialogs.answers.push_back(MsgAnswer::Yes);
    const QString path = dir.filePath("full.dat");
    ASSERT_TRUE(save_to_after_add(path));
    const QByteArray bytes = read_file(path);
    // Exactly 20 records: at the limit no further blank row is opened, unlike a save after fewer
    // adds.
    ASSERT_EQ(bytes.size(), 20 * 26);
    EXPECT_EQ(bytes.left(26), raw_record("E1", "1", 1));
    // LAST was only in the entry boxes when Add was clicked, so answering Yes has to store row 20
    // before the file is written.
    EXPECT_EQ(bytes.right(26), raw_record("LAST", "20", 20));
}

// Closing the editor with close() (as a key would) or by the close box (the close request a
// window manager sends); true when it closed.
bool close_editor(QPointer<AddCreate>& editor, bool close_box) {
    if (close_box) {
        QCloseEvent close;
        // The event goes to the native window's handle, the way a request from the window manager
        // arrives, and Qt passes it on to the widget. This tests a different route from calling
        // close() directly.
        QApplication::sendEvent(editor->windowHandle(), &close);
    } else {
        editor->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return editor.isNull();
}

TEST_F(Editor, ClosingWithUnsavedRecordsAsksAndEachAnswerDoesWhatItSays) {
    struct Case {
        const char* what;
        MsgAnswer answer;
        // Empty after Yes means the save dialog is cancelled. For No and Cancel it is not used,
        // since no save dialog opens.
        std::optional<QString> save_path; // the save dialog's answer after Yes
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"Yes, saved", MsgAnswer::Yes, QStringLiteral("r.dat"), true, true},
        {"Yes, save cancelled", MsgAnswer::Yes, std::nullopt, false, false},
        {"Yes, save failed", MsgAnswer::Yes, QStringLiteral("no/such/folder/r.dat"), false, false},
        {"No", MsgAnswer::No, {}, true, false},
        {"Cancel", MsgAnswer::Cancel, {}, false, false},
    };
    for (const bool close_box : {false, true}) {
        for (const Case& c : cases) {
            const std::string what =
                std::string(c.what) + (close_box ? ", close box" : ", close()");
            // Each case needs a new editor, because the one before may have closed, and new
            // dialogs, because answers may be left over in the queue.
            reopen();
            // Without this, the file written by the first case would make later cases look as if
            // they had saved.
            QFile::remove(dir.filePath("r.dat"));
            add("A1", "7", "3");
            dialogs.answers.push_back(c.answer);
            if (c.answer == MsgAnswer::Yes) {
                dialogs.paths.push_back(c.save_path ? std::optional(dir.filePath(*c.save_path))
                                                    : std::nullopt);
                // Queued for every Yes, though only the failing save uses it. In the other cases
                // it stays in the queue until reopen() clears it.
                dialogs.answers.push_back(MsgAnswer::Ok); // the failed save's message
            }
            EXPECT_EQ(close_editor(editor, close_box), c.closes) << what;
            ASSERT_FALSE(dialogs.messages().isEmpty()) << what;
            // The question is the first message; a failed save adds a second one after it.
            const auto question = dialogs.messages().front();
            EXPECT_EQ(question.text, QStringLiteral("Записи не сохранены.\r\nСохранить их?"))
                << what;
            EXPECT_EQ(question.title, QStringLiteral("Предупреждение")) << what;
            EXPECT_EQ(question.icon, MsgIcon::Exclamation) << what;
            EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel) << what;
            EXPECT_EQ(dialogs.of(FakeDialogs::Kind::Save).size(),
                      c.answer == MsgAnswer::Yes ? 1 : 0)
                << what;
            // One add leaves a blank second row, so a successful save has two records. When
            // nothing was written the file does not exist, and reading it gives an empty array.
            EXPECT_EQ(read_file(dir.filePath("r.dat")),
                      c.written ? raw_record("A1", "7", 3) + QByteArray(26, '\0') : QByteArray())
                << what;
            // The editor may be looked at only when it stayed open; after a close the pointer is
            // null.
            if (!c.closes) {
                EXPECT_TRUE(editor->isVisible()) << what;
                EXPECT_EQ(label(), QStringLiteral(" 2 из  2")) << what;
                EXPECT_EQ(editor->ed_table[0].shif.shown().trimmed(), QStringLiteral("A1")) << what;
            }
            EXPECT_EQ(dialogs.unexpected, 0) << what;
        }
    }
}

TEST_F(Editor, ClosingAsksNothingWhenNoRecordWouldBeLost) {
    struct Case {
        const char* what;
        // Run after reopen(), and finds its widgets through the fixture at that moment, so it acts
        // on the new editor and not on the one from the case before.
        std::function<void()> prepare;
    };
    // What counts is a stored record with something in it. Text still in the entry boxes, or a
    // stored row of blanks with count 0, does not bring up the question.
    const Case cases[] = {
        {"just opened", [] {}},
        {"an entry typed but never added", [this] { enter("A", "1", "3"); }},
        {"a blank record added", [this] { add("", "", "0"); }},
        {"the only record added and deleted",
         [this] {
             add("A", "1", "3");
             // The add moved on to a blank row 2. The first click drops that row, and the second
             // deletes the record itself.
             click("btn_erase");
             click("btn_erase");
         }},
    };
    for (const bool close_box : {false, true}) {
        for (const Case& c : cases) {
            const std::string what =
                std::string(c.what) + (close_box ? ", close box" : ", close()");
            reopen();
            c.prepare();
            EXPECT_TRUE(close_editor(editor, close_box)) << what;
            // Checks all calls, not just messages, so an unexpected save dialog would fail the
            // test too.
            EXPECT_TRUE(dialogs.calls.isEmpty()) << what;
        }
    }
}

TEST_F(Editor, ASavedRegisterClosesTheEditorWithoutTheQuestion) {
    add("A", "1", "3");
    ASSERT_TRUE(save_to(dir.filePath("r.dat")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Editor, PastedTextKeepsOneLineInEveryBox) {
    // The length 7 is given because the text has a null character in it; without it the conversion
    // would stop after AB. The null and the line end are dropped, and the letters on both sides of
    // the null are kept.
    paste_text(box("txt_shif"), QString::fromUtf16(u"AB\u0000CD\r\n", 7));
    // Only the first line is kept. Had the lines been joined, the text would be far longer than
    // the four characters of a code.
    paste_text(box("txt_code"), QStringLiteral("7\nКонтрольная дата: 122099"));
    paste_text(box("txt_col"), QStringLiteral("3\t\r\n"));
    EXPECT_EQ(box("txt_shif")->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(box("txt_code")->text(), QStringLiteral("7"));
    EXPECT_EQ(box("txt_col")->text(), QStringLiteral("3"));
    click("btn_add");
    // The stored fields have a fixed width: 20 characters for the cipher and 4 for the code,
    // filled up with spaces.
    EXPECT_EQ(editor->ed_table[0].shif.raw(), QStringLiteral("ABCD").leftJustified(20));
    EXPECT_EQ(editor->ed_table[0].code.raw(), QStringLiteral("7   "));
    EXPECT_EQ(editor->ed_table[0].col, 3);

    // The box starts with its initial wording, which has to go first or the pasted name would be
    // mixed with it.
    box("txt_Fname")->clear();
    paste_text(box("txt_Fname"), QStringLiteral("r.dat\n"));
    EXPECT_EQ(box("txt_Fname")->text(), QStringLiteral("r.dat"));
}

TEST_F(Editor, ACipherIsStoredAsItWasTypedWhateverMarksCameWithIt) {
    // A key of a layout that types the right-to-left mark, then a screen reader's insert.
    type_text(box("txt_shif"), QString::fromUtf16(u"\u200FЗавод"));
    // Text inserted through the accessibility interface comes neither from a key nor from a paste,
    // so it tests a third way in. Position 5 is the end of the five letters, which holds only if
    // the mark typed before them was dropped.
    QAccessible::queryAccessibleInterface(box("txt_shif"))
        ->editableTextInterface()
        ->insertText(5, QString::fromUtf16(u"\u202E 12"));
    EXPECT_EQ(box("txt_shif")->text(), QStringLiteral("Завод 12"));
    type_text(box("txt_code"), QStringLiteral("7"));
    type_text(box("txt_col"), QStringLiteral("3"));
    click("btn_add");
    EXPECT_EQ(editor->ed_table[0].shif.raw(), QStringLiteral("Завод 12").leftJustified(20));
}

TEST_F(Editor, DeleteAtTheFirstOfThree) {
    add("A", "1", "3");
    add("B", "2", "4");
    click("btn_next"); // from the fresh row 3 round to row 1
    EXPECT_EQ(label(), QStringLiteral(" 1 из  3"));
    click("btn_erase");
    // The total falls to 2 while the editor goes to position 3, one past it, with empty boxes.
    // Next then wraps round to row 1.
    EXPECT_EQ(label(), QStringLiteral(" 3 из  2"));
    EXPECT_TRUE(box("txt_shif")->text().isEmpty());
    // Row 1 is blanked in place: B, whose count is 4, does not move up into it.
    EXPECT_EQ(editor->ed_table[0].col, 0);
    click("btn_next");
    EXPECT_EQ(label(), QStringLiteral(" 1 из  2"));
    // A deleted row holds 20 spaces and shows them, while a row that was never stored shows as an
    // empty box.
    EXPECT_EQ(box("txt_shif")->text(), QString(20, ' '));
}

TEST_F(Editor, DeleteOfTheOnlyRecord) {
    add("A", "1", "3");
    click("btn_erase");
    click("btn_erase");
    // Deleting the last record still leaves one row to fill in, so the total does not fall to 0.
    // With a single row there is nowhere to go, and both arrows are off.
    EXPECT_EQ(label(), QStringLiteral(" 1 из  1"));
    EXPECT_FALSE(button("btn_next")->isEnabled());
    EXPECT_FALSE(button("btn_prev")->isEnabled());
    EXPECT_TRUE(button("btn_add")->isEnabled());
}

TEST_F(Editor, NextAndPreviousShowRowsAndGateAdd) {
    enter("A1", "7", "");
    // Set in one step, because the box tests the last character of its text: a minus typed on its
    // own is not a digit and would not stay.
    box("txt_col")->setText("-5");
    click("btn_add");
    add("B", "8", "4");
    EXPECT_EQ(label(), QStringLiteral(" 3 из  3"));
    EXPECT_TRUE(button("btn_next")->isEnabled());
    click("btn_next");
    EXPECT_EQ(label(), QStringLiteral(" 1 из  3"));
    // Add is off on a stored row and comes back on the last, still open one.
    EXPECT_FALSE(button("btn_add")->isEnabled());
    // The box shows the stored field with its padding, so the two letters come with 18 spaces.
    EXPECT_EQ(box("txt_shif")->text(), QStringLiteral("A1") + QString(18, ' '));
    EXPECT_EQ(box("txt_code")->text(), QStringLiteral("7   "));
    EXPECT_EQ(box("txt_col")->text(), QStringLiteral("-5"));
    EXPECT_EQ(box("txt_shif")->cursorPosition(), 0);
    // The entry's number follows the row on show, sign included, and not just what was typed.
    EXPECT_EQ(editor->ed_entry_col, -5);

    // One more character in the full cipher box empties it.
    type_text(box("txt_shif"), "x");
    EXPECT_TRUE(box("txt_shif")->text().isEmpty());

    // Previous wraps as well: from row 1 it goes to row 3.
    click("btn_prev");
    EXPECT_EQ(label(), QStringLiteral(" 3 из  3"));
    EXPECT_TRUE(button("btn_add")->isEnabled());
    // Row 3 was never stored: its fields show as empty, its count as 0.
    EXPECT_TRUE(box("txt_shif")->text().isEmpty());
    EXPECT_EQ(box("txt_col")->text(), QStringLiteral("0"));
}

TEST_F(Editor, ClickInTheFileNameBox) {
    ClickLineEdit* name = editor->findChild<ClickLineEdit*>(QStringLiteral("txt_Fname"));
    ASSERT_NE(name, nullptr);
    // The point is near the right edge, beyond the text, where an ordinary click would put the
    // cursor at the end. The checks below want it at 0, in front of the extension, so that a typed
    // name lands before .dat.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 5, name->height() / 2));
    EXPECT_EQ(name->text(), QStringLiteral(".dat"));
    EXPECT_EQ(name->cursorPosition(), 0);
    type_text(name, QStringLiteral("base"));
    EXPECT_EQ(name->text(), QStringLiteral("base.dat"));
    // A second click starts the name over as well: what the user typed is discarded, not only the
    // initial wording.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 5, name->height() / 2));
    EXPECT_EQ(name->text(), QStringLiteral(".dat"));

    type_text(name, QStringLiteral("отчёт"));
    add("A", "1", "2");
    dialogs.paths.push_back(dir.filePath("x.dat"));
    click("btn_create");
    ASSERT_EQ(dialogs.of(FakeDialogs::Kind::Save).size(), 1);
    // The offered name comes from the box, whatever path the dialog then returns.
    EXPECT_EQ(dialogs.of(FakeDialogs::Kind::Save)[0].request.name, QStringLiteral("отчёт.dat"));
}

TEST_F(Editor, CountBoxFilter) {
    const struct {
        const char* typed;
        const char* shown;
        qint16 value;
    } typed_cases[] = {
        {"12345", "", 0}, // the fifth digit empties the box
        {"12a", "", 0},
        {"9999", "9999", 9999},
        {"0", "0", 0},
    };
    for (const auto& c : typed_cases) {
        SCOPED_TRACE(c.typed);
        // Emptied before each case, so that the digits are not added to those of the case before.
        retype("txt_col", QString());
        type_text(box("txt_col"), QString::fromLatin1(c.typed));
        EXPECT_EQ(box("txt_col")->text(), QString::fromLatin1(c.shown));
        // When the filter empties the box, the number behind it goes back to 0 as well, so no part
        // of a refused entry can be stored.
        EXPECT_EQ(editor->ed_entry_col, c.value);
    }
    // Pasted texts: only the length and the last character are tested.
    const struct {
        const char* text;
        const char* shown;
        qint16 value;
    } pasted_cases[] = {
        {"-5", "-5", -5},     {"1.5", "1.5", 2}, {"2.5", "2.5", 2},
        {"1e3", "1e3", 1000}, {"9e99", "", 0},   {"-5a", "", 0},
    };
    for (const auto& c : pasted_cases) {
        SCOPED_TRACE(c.text);
        // Text set by the program passes the same filter as typed text, which is why -5a ends up
        // as an empty box.
        box("txt_col")->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(box("txt_col")->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(editor->ed_entry_col, c.value);
    }
    box("txt_col")->setText("-5");
    click("btn_add");
    EXPECT_EQ(editor->ed_table[0].col, -5);
}

TEST_F(Editor, LongTextsEmptyTheirBoxes) {
    type_text(box("txt_shif"), QString(20, 'a'));
    EXPECT_EQ(box("txt_shif")->text(), QString(20, 'a'));
    // Twenty characters fit exactly. The 21st is not just refused: it empties the box, and the
    // entry behind it returns to 20 spaces.
    type_text(box("txt_shif"), "b");
    EXPECT_TRUE(box("txt_shif")->text().isEmpty());
    EXPECT_EQ(editor->ed_entry.shif.raw(), QString(20, ' '));
    // The code box does the same one past its four characters.
    type_text(box("txt_code"), "12345");
    EXPECT_TRUE(box("txt_code")->text().isEmpty());
}

// Uses one set of fake dialogs for both windows, so the path given to the editor's save can be
// given again to the main window's open. It checks that the writer and the reader agree on the
// record format.
TEST(EditorAndMainWindow, ARegisterWrittenIsReadBackAsTyped) {
    FakeDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath("base.dat");
    MW window(dialogs);
    window.show();
    window.findChild<QAction*>("fl001")->trigger();
    QPointer<AddCreate> editor = window.open_editor();
    ASSERT_TRUE(editor);
    const auto box = [&](const char* name) {
        return editor->findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    const auto press = [&](const char* name) {
        QTest::mouseClick(editor->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    };
    type_text(box("txt_shif"), QStringLiteral("Завод №1"));
    type_text(box("txt_code"), "12");
    box("txt_col")->setText("-5");
    press("btn_add");
    type_text(box("txt_shif"), QStringLiteral("Фабрика"));
    type_text(box("txt_code"), "7");
    // The new row shows 0 as its count, so the text is selected first; otherwise the digits would
    // be added to that 0.
    box("txt_col")->selectAll();
    type_text(box("txt_col"), "30");
    press("btn_add");
    dialogs.paths.push_back(path);
    press("btn_create");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The saved editor has deleted itself, so the file is complete before the main window reads
    // it.
    EXPECT_FALSE(editor);
    EXPECT_EQ(read_file(path), raw_record(QStringLiteral("Завод №1"), "12", -5) +
                                   raw_record(QStringLiteral("Фабрика"), "7", 30) +
                                   QByteArray(26, '\0'));

    dialogs.paths.push_back(path);
    window.findChild<QAction*>("fl002")->trigger();
    // The file has three records, but the blank one at the end is not counted.
    EXPECT_EQ(window.imax, 2);
    // The lists show the full 20-character field: 8 characters and 12 spaces, then 7 and 13.
    EXPECT_EQ(texts(window.findChild<QListWidget*>("shif_list")),
              QStringList({QStringLiteral("Завод №1") + QString(12, ' '),
                           QStringLiteral("Фабрика") + QString(13, ' ')}));
    EXPECT_EQ(texts(window.findChild<QListWidget*>("code_list")), QStringList({"12  ", "7   "}));
    // A positive count is shown with a space where the minus sign would stand.
    EXPECT_EQ(texts(window.findChild<QListWidget*>("col_list")), QStringList({"-5", " 30"}));
}

} // namespace
