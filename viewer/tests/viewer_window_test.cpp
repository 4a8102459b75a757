// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's window: the text as the file holds it, its menus and shortcuts, zoom, the
// desktop's handler and its failures, and the messages for files it cannot show.
#include "code_page.h"
#include "ui/testing/contrast_check.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/palettes.h"
#include "ui/testing/placement_check.h"
#include "ui/testing/qt_print.h"
#include "ui/testing/theme_fonts.h"
#include "ui/testing/wait.h"
#include "viewer_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

// Drives a real Viewer by its menu actions, keys and wheel, while FakeDialogs records the messages
// it puts up. The fixture writes a file, opens a window on it and finds its parts by object name,
// so renaming a part breaks the tests. Tests that press keys first wait until the window is
// active, because shortcuts work only there. A handler is a separate process whose end must be
// waited for, and the print dialog holds the caller until it is closed, so its test sets a timer
// beforehand.
const QString statement_title =
    QStringLiteral("Справка о нереализованной продукции.           Дата создания: 21.12.2024");

// Built anew for each test. A test that loops over cases keeps one FakeDialogs throughout, so it
// clears the recorded calls before each case that counts messages.
class ViewerWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeDialogs dialogs;

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(write_file(path, bytes));
        return path;
    }
    // The tests that open another program pass their own handler here, so that the result does not
    // depend on what the desktop has set up.
    std::unique_ptr<Viewer> open(const QString& path,
                                 const QString& handler = QStringLiteral("xdg-open")) {
        auto v = std::make_unique<Viewer>(dialogs, path, handler);
        v->show();
        QCoreApplication::processEvents();
        return v;
    }
    // Reports a missing name under that name and still returns the null pointer. A caller that
    // wants to stop cleanly adds its own ASSERT, as the menu test does.
    static QAction* action(Viewer& v, const char* name) {
        auto* a = v.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    static QPlainTextEdit* text_box(Viewer& v) {
        return v.findChild<QPlainTextEdit*>(QStringLiteral("txt_view"));
    }
    // A handler script that records its arguments, one a line, and ends with `status`.
    QString handler_script(int status, const QByteArray& says = {}) {
        // The status is part of the name, so scripts with different results can lie side by side.
        // The file "args" is common to them, and each run writes it anew.
        const QString path = dir.filePath(QStringLiteral("handler-%1").arg(status));
        // "$@" in quotes keeps an argument with blanks in one piece, so one line in "args" is one
        // argument. The message goes to the error output between single quotes and so must not
        // contain one itself. With status 3 and a message, the script ends with an echo to stderr
        // and "exit 3".
        const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >\"" +
                                  QFile::encodeName(dir.filePath(QStringLiteral("args"))) + "\"\n" +
                                  (says.isEmpty() ? "" : "echo '" + says + "' >&2\n") + "exit " +
                                  QByteArray::number(status) + "\n";
        EXPECT_TRUE(write_file(path, script));
        // The script is started as a program, so it needs the right to execute.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
};

TEST_F(ViewerWindow, ShowsAWindows1251StatementInAFixedPitchFontWithItsNameInTheCaption) {
    const QString path = file(QStringLiteral("Cправка.txt"),
                              to_cp1251(statement_title + QStringLiteral("\r\nСтул  25\r\n")));
    auto v = open(path);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Cправка.txt — Просмотр справки"));
    // The CR LF pairs come back as LF, and the runs of blanks that line up the columns are kept.
    EXPECT_EQ(v->shown_text(), statement_title + QStringLiteral("\nСтул  25\n"));
    QPlainTextEdit* box = text_box(*v);
    EXPECT_TRUE(box->isReadOnly());
    // A wrapped line would break the columns of a statement.
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    // QFontInfo describes the font the system really found, while QFont would only repeat what was
    // asked for.
    EXPECT_TRUE(QFontInfo(box->font()).fixedPitch());
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("lbl_encoding"))->text(),
              QStringLiteral("Windows-1251"));
    EXPECT_TRUE(v->note().isEmpty());
    EXPECT_TRUE(dialogs.calls.isEmpty());
    EXPECT_FALSE(v->windowIcon().isNull());
    // 80 columns fit the window.
    EXPECT_GE(box->viewport()->width(),
              QFontMetrics(box->font()).horizontalAdvance(QString(80, 'x')));
}

TEST_F(ViewerWindow, ItsCaptionsReadUnderLightAndDarkSchemes) {
    const QString path = file(QStringLiteral("a.txt"), to_cp1251(statement_title));
    for (const Scheme scheme : {Scheme::Light, Scheme::Dark}) {
        SCOPED_TRACE(scheme_name(scheme));
        // Made before the window, so that the window is built under this scheme. It is also
        // destroyed after the window, at the end of the pass.
        const SchemeInUse in_use(scheme);
        auto v = open(path);
        // The check looks at the window as drawn, so it has to be on the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        EXPECT_INK_READS(v.get());
    }
}

TEST_F(ViewerWindow, MenusInRussianWithTheirShortcuts) {
    auto v = open(file(QStringLiteral("a.txt"), "a"));
    // The lists of keys are compared whole and in order, so a shortcut added, dropped or moved
    // fails here. The order matters to the user as well: the menu shows the first. Zooming in has
    // two, since on many keyboards "+" needs Shift and "=" is the same key without it.
    const struct {
        const char* name;
        QString text;
        QList<QKeySequence> keys;
    } items[] = {
        {"m_print", QStringLiteral("Печать…"), {QKeySequence(QStringLiteral("Ctrl+P"))}},
        {"m_pdf", QStringLiteral("Сохранить как PDF…"), {QKeySequence(QStringLiteral("Ctrl+S"))}},
        {"m_open_with",
         QStringLiteral("Открыть в другой программе"),
         {QKeySequence(QStringLiteral("Ctrl+O"))}},
        {"m_close",
         QStringLiteral("Закрыть"),
         {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}},
        {"m_zoom_in",
         QStringLiteral("Крупнее"),
         {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))}},
        {"m_zoom_out", QStringLiteral("Мельче"), {QKeySequence(QStringLiteral("Ctrl+-"))}},
        {"m_zoom_reset",
         QStringLiteral("Обычный размер"),
         {QKeySequence(QStringLiteral("Ctrl+0"))}},
        {"m_about", QStringLiteral("О программе"), {QKeySequence(Qt::Key_F1)}},
    };
    for (const auto& item : items) {
        QAction* a = action(*v, item.name);
        // action() has already reported a missing name; this stops before the null pointer is
        // used.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), item.text) << item.name;
        EXPECT_EQ(a->shortcuts(), item.keys) << item.name;
        EXPECT_TRUE(a->isEnabled()) << item.name;
    }
    QStringList menus;
    // The menu bar's own actions are the menus, in the order they appear. The "&" in a title marks
    // the letter that opens it with Alt.
    for (QAction* a : v->menuBar()->actions()) {
        menus << a->text();
    }
    EXPECT_EQ(menus, QStringList({QStringLiteral("&Файл"), QStringLiteral("&Вид"),
                                  QStringLiteral("&Справка")}));
}

TEST_F(ViewerWindow, EscapeAndCtrlWClose) {
    const QString path = file(QStringLiteral("a.txt"), "a");
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
        // A new window for each key, as the first key closes its window.
        auto v = open(path);
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
        // The key goes to the text box, where the user's focus is, so this also shows that the box
        // does not swallow it.
        QTest::keySequence(text_box(*v), key);
        // The closed window is still asked for its state and is owned by v, so it must not delete
        // itself on closing.
        EXPECT_FALSE(v->isVisible()) << key.toString().toStdString();
    }
}

TEST_F(ViewerWindow, ZoomWithTheKeysAndTheWheel) {
    auto v = open(file(QStringLiteral("a.txt"), "a"));
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QPlainTextEdit* box = text_box(*v);
    // The starting size depends on the desktop's font, so the steps are checked against it and not
    // against fixed numbers. One step is one point.
    const qreal normal = v->zoom_point_size();
    QTest::keySequence(box, QKeySequence(QStringLiteral("Ctrl++")));
    EXPECT_EQ(v->zoom_point_size(), normal + 1);
    QTest::keySequence(box, QKeySequence(QStringLiteral("Ctrl+=")));
    EXPECT_EQ(v->zoom_point_size(), normal + 2);
    QTest::keySequence(box, QKeySequence(QStringLiteral("Ctrl+-")));
    EXPECT_EQ(v->zoom_point_size(), normal + 1);
    QTest::keySequence(box, QKeySequence(QStringLiteral("Ctrl+0")));
    EXPECT_EQ(v->zoom_point_size(), normal);

    // Sends a turn of the wheel to the viewport, the part of the text box that receives it on a
    // real screen. Qt counts 120 units for one notch of a common wheel, and sendEvent returns only
    // after the event is handled.
    const auto wheel = [&](int delta, Qt::KeyboardModifiers mods) {
        const QPoint at = box->viewport()->rect().center();
        QWheelEvent e(at, box->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &e);
    };
    // Two notches in one event must make two steps, not one.
    wheel(240, Qt::ControlModifier);
    EXPECT_EQ(v->zoom_point_size(), normal + 2);
    // After the first -60 nothing has to change yet, but the viewer must remember it for the next
    // event.
    wheel(-60, Qt::ControlModifier);
    wheel(-60, Qt::ControlModifier); // two half turns make one step
    EXPECT_EQ(v->zoom_point_size(), normal + 1);
    wheel(-120, Qt::NoModifier); // scrolls, no zoom
    EXPECT_EQ(v->zoom_point_size(), normal + 1);
    // A hundred steps down from this size would go far below zero without a lower bound.
    for (int i = 0; i < 100; ++i) {
        wheel(-120, Qt::ControlModifier);
    }
    EXPECT_GE(v->zoom_point_size(), 6);
}

// The text is never smaller than 10 pt and grows with the desktop's font; «Обычный размер»
// goes back to that size.
TEST_F(ViewerWindow, TheTextTakesTheDesktopsFontSizeWhenItIsLarger) {
    QFont in_pixels(QStringLiteral("DejaVu Sans"));
    // A font set in pixels has no size in points: Qt gives -1 for it. The viewer must then use its
    // smallest starting size, 10.
    in_pixels.setPixelSize(20);
    // The expected size is the larger of 10 and the desktop's: 8 gives 10, 12 gives 12, 16 gives
    // 16.
    const struct {
        const char* name;
        QFont desktop;
        qreal points;
    } cases[] = {
        {"small", QFont(QStringLiteral("Liberation Sans"), 8), 10},
        {"ten", QFont(QStringLiteral("DejaVu Sans"), 10), 10},
        {"large", QFont(QStringLiteral("DejaVu Sans"), 12), 12},
        {"larger", QFont(QStringLiteral("DejaVu Sans"), 16), 16},
        {"in pixels", in_pixels, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window opens, since the size checked first is the one the viewer starts
        // with.
        const ThemeFonts theme(c.desktop, c.desktop);
        auto v = open(file(QStringLiteral("a.txt"), "a"));
        EXPECT_EQ(v->zoom_point_size(), c.points);
        // Only the size follows the desktop; the family stays the same, so the columns still line
        // up.
        EXPECT_EQ(text_box(*v)->font().family(), QStringLiteral("Liberation Mono"));
        // Two steps away and back: the reset must return to this case's own size, not to a fixed
        // 10.
        v->findChild<QAction*>(QStringLiteral("m_zoom_in"))->trigger();
        v->findChild<QAction*>(QStringLiteral("m_zoom_in"))->trigger();
        v->findChild<QAction*>(QStringLiteral("m_zoom_reset"))->trigger();
        EXPECT_EQ(v->zoom_point_size(), c.points);
    }
}

TEST_F(ViewerWindow, FilesThatCannotBeShownGiveTheOpenMessageAndNothingToPrint) {
    const QString missing = dir.filePath(QStringLiteral("нет такого.txt"));
    const QString fifo = dir.filePath(QStringLiteral("канал"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/null would read as an empty file without any error, so it shows that the kind of file
    // is checked and not just the result of reading.
    for (const QString& path : {missing, fifo, dir.path(), QStringLiteral("/dev/null")}) {
        // Drops the message of the previous path, or the count of one below would fail from the
        // second path on.
        dialogs.calls.clear();
        auto v = open(path);
        ASSERT_EQ(dialogs.messages().size(), 1) << path.toStdString();
        expect_file_error(dialogs, QStringLiteral("Не удалось открыть файл"), path);
        EXPECT_TRUE(v->shown_text().isEmpty());
        // Only the beginning is compared, because the reason after it differs from path to path.
        EXPECT_TRUE(v->note().startsWith(QStringLiteral("Файл не прочитан: ")));
        EXPECT_FALSE(action(*v, "m_print")->isEnabled());
        EXPECT_FALSE(action(*v, "m_pdf")->isEnabled());
        // The window stays open after the message, with the reason in its note.
        EXPECT_TRUE(v->isVisible());
    }
}

TEST_F(ViewerWindow, AHugeFileShowsItsFirst16MiBAndSaysSo) {
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    {
        // The inner block closes the file at its end, so that its contents are written out before
        // the viewer reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray line = to_cp1251(QStringLiteral("Строка справки\r\n"));
        QByteArray block;
        // The line is 16 bytes in Windows-1251, so 65536 of them fill the block to exactly 1 MiB.
        // Twenty blocks make 20 MiB, 4 more than the viewer shows.
        while (block.size() < 1024 * 1024) {
            block += line;
        }
        for (int i = 0; i < 20; ++i) {
            f.write(block);
        }
    }
    auto v = open(path);
    // The numbers are formatted with the system's locale, as the viewer does it, so the test
    // passes with either a comma or a point. For this file they are 20 and 16, each with one
    // decimal.
    EXPECT_EQ(v->note(),
              QStringLiteral("Файл слишком велик (%1 МиБ): показаны только первые %2 МиБ.")
                  .arg(QLocale::system().toString(QFileInfo(path).size() / 1048576.0, 'f', 1),
                       QLocale::system().toString(16.0, 'f', 1)));
    EXPECT_TRUE(v->shown_text().startsWith(QStringLiteral("Строка справки\nСтрока справки\n")));
    // A cut file is still a file shown: the note tells of it, and no message interrupts the user.
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST_F(ViewerWindow, BinaryBytesAreShownAsMarksAndCounted) {
    auto v = open(file(QStringLiteral("random.bin"), random_bytes(20000, 7)));
    // The expected text comes from the decoder itself, which has its own tests. Here only the way
    // from the decoder to the window is checked, with the same length and seed for both calls.
    const ViewText expected = decode_for_view(random_bytes(20000, 7));
    // Without a single unprintable byte there would be no reason for the note checked next.
    ASSERT_GT(expected.unprintable, 0);
    EXPECT_EQ(v->note(), QStringLiteral("В файле есть байты, которые не являются текстом (%1): "
                                        "они показаны знаком «\uFFFD».")
                             .arg(expected.unprintable));
    // The text box gives a no-break space (Windows-1251 0xA0) back as a plain one.
    EXPECT_EQ(v->shown_text(), QString(expected.text).replace(QChar(0xA0), QChar(' ')));
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST_F(ViewerWindow, AUtf8FileWithItsMarkIsShownAsUtf8) {
    auto v = open(file(QStringLiteral("u.txt"), "\xEF\xBB\xBF" + statement_title.toUtf8()));
    // The mark chooses the encoding and is not part of the text, so it must not show up in front
    // of the title.
    EXPECT_EQ(v->shown_text(), statement_title);
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("lbl_encoding"))->text(),
              QStringLiteral("UTF-8"));
}

TEST_F(ViewerWindow, OpenInAnotherProgramPassesTheWholePath) {
    // A blank and quotes in the name would split or spoil the argument if the command went through
    // a shell unquoted.
    const QString path = file(QStringLiteral("с пробелом и 'кавычкой'.txt"), "a");
    auto v = open(path, handler_script(0));
    action(*v, "m_open_with")->trigger();
    // The running handler is a child object of the window. Once it is gone the script has ended
    // and "args" is complete. Had it never started, the comparison below would fail.
    ASSERT_TRUE(wait_until([&] { return v->findChildren<QProcess*>().isEmpty(); }));
    EXPECT_TRUE(dialogs.calls.isEmpty());
    // Exactly one line means exactly one argument: the path in one piece and nothing besides.
    EXPECT_EQ(read_file(dir.filePath(QStringLiteral("args"))), path.toUtf8() + "\n");
}

TEST_F(ViewerWindow, AHandlerThatFailsOrCannotStartIsReported) {
    const QString path = file(QStringLiteral("a.txt"), "a");
    const QString missing = dir.filePath(QStringLiteral("no-such-handler"));
    // The first handler runs and ends with code 3, so the reason has the code and then what the
    // script wrote to its error output. The second does not exist. The system's own words follow
    // its colon, so only the text up to there is given.
    const struct {
        QString handler;
        QString reason;
    } cases[] = {
        {handler_script(3, "xdg-open: no method available for opening"),
         QStringLiteral("Программа %1 завершилась с кодом 3.\r\n"
                        "xdg-open: no method available for opening")
             .arg(dir.filePath(QStringLiteral("handler-3")))},
        {missing, QStringLiteral("Программа %1 не запустилась: ").arg(missing)},
    };
    for (const auto& c : cases) {
        dialogs.calls.clear();
        auto v = open(path, c.handler);
        action(*v, "m_open_with")->trigger();
        // The window learns of the failure through its event loop, after trigger() has returned,
        // so the message has to be waited for.
        ASSERT_TRUE(wait_until([&] { return !dialogs.messages().isEmpty(); }));
        ASSERT_EQ(dialogs.messages().size(), 1);
        const FakeDialogs::Call call = dialogs.messages()[0];
        // The parts of a message stand on lines of their own, parted by CR LF: what failed, the
        // file, the reason.
        const QString head = QStringLiteral("Не удалось открыть файл в другой программе\r\n") +
                             path + QStringLiteral("\r\n") + c.reason;
        EXPECT_TRUE(call.text.startsWith(head)) << call.text.toStdString();
        EXPECT_EQ(call.title, QStringLiteral("Ошибка"));
        EXPECT_EQ(call.icon, MsgIcon::Exclamation);
        EXPECT_EQ(call.buttons, MsgButtons::Ok);
    }
}

TEST_F(ViewerWindow, CtrlPShowsQtsPrintDialog) {
    auto v = open(file(QStringLiteral("a.txt"), "a"));
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QString title;
    // Set before the key is pressed, because the dialog runs its own event loop and the key press
    // returns only when it closes. The timer fires inside that loop, notes the title and closes
    // the dialog.
    QTimer::singleShot(50, [&title] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QPrintDialog*>(w); d != nullptr && d->isVisible()) {
                title = d->windowTitle();
                // Rejecting lets the waiting key press return, and nothing is printed.
                d->reject();
            }
        }
    });
    QTest::keySequence(text_box(*v), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(title, QStringLiteral("Печать"));
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

// The viewer starts on the file the shared command line names, a name that starts with a dash
// after "--" among them; with no file named it says that one file must be named, and ends.
TEST_F(ViewerWindow, StartsOnTheFileTheCommandLineNames) {
    file(QStringLiteral("-x.txt"), "dash");
    const QString before = QDir::currentPath();
    // The name on the command line is relative, so it has a meaning only while this folder is the
    // current one.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const CommandLine line = parse_command_line({QStringLiteral("/usr/bin/kvadriga-viewer"),
                                                 QStringLiteral("--"), QStringLiteral("-x.txt")},
                                                viewer_program());
    // Put back before the first check that could end the test, so that later tests do not run in a
    // folder that is gone. The window opens after this, so parsing must already have turned the
    // name into a full path.
    QDir::setCurrent(before);
    ASSERT_TRUE(line.run) << line.error.toStdString();
    const std::unique_ptr<QWidget> started = start_viewer_window(dialogs, line.file);
    // start_viewer_window gives back a plain QWidget, and the checks need the Viewer's own
    // methods.
    auto* v = qobject_cast<Viewer*>(started.get());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("-x.txt — Просмотр справки"));
    EXPECT_EQ(v->shown_text(), QStringLiteral("dash"));
    EXPECT_TRUE(dialogs.calls.isEmpty());

    // With no file there is no window to return: the null pointer tells the caller to end, and the
    // message has already said why.
    EXPECT_EQ(start_viewer_window(dialogs, QString()), nullptr);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Программа просмотра показывает один файл: укажите его имя.\r\n"
                             "kvadriga-viewer ФАЙЛ"));
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Ошибка"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::Ok);
}

TEST_F(ViewerWindow, AboutIsAPlainRussianMessage) {
    auto v = open(file(QStringLiteral("a.txt"), "a"));
    action(*v, "m_about")->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("О программе"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Information);
    // The CR right after the name shows that it stands alone on the first line; what follows is
    // left open.
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("Просмотр справки\r")));
}

} // namespace

// However large the screen's scale, a long statement opens inside the screen.
TEST_F(ViewerWindow, WindowsOnTheScreen) {
    // 200 lines of 80 characters ask for far more height than a usual screen has, so the window
    // cannot simply grow to fit its text.
    QByteArray lines;
    for (int i = 0; i < 200; ++i) {
        lines += QByteArray(80, 'x') + "\r\n";
    }
    auto v = open(file(QStringLiteral("long.txt"), lines));
    // Position and size are final only when the window system has put the window on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    expect_fits_screen(v.get());
}
