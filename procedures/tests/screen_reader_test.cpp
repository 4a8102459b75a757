// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_summary_window.h"
#include "helpers.h"
#include "main_window.h"
#include "register_editor.h"
#include "result_window.h"
#include "ui/testing/accessible_names.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/type_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a screen reader is told of the main window's lists and of every window of the program.
class ProceduresScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MW>(dialogs);
        window->show();
    }
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
    }

    QAction* action(const char* name) const {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    QListWidget* list(const char* name) const {
        return window->findChild<QListWidget*>(QString::fromLatin1(name));
    }
    void open_rows(const QList<std::tuple<QString, QString, std::int16_t>>& rows) {
        QByteArray bytes;
        for (const auto& [shif, code, col] : rows) {
            bytes += raw_record(shif, code, col);
        }
        const QString path = dir.filePath(QStringLiteral("r.dat"));
        ASSERT_TRUE(write_file(path, bytes));
        dialogs.paths.push_back(path);
        action("fl002")->trigger();
    }
    // The code items as a screen reader reads them: name, then description. With a screen
    // reader on, Qt drops the items it made when a list changes; offscreen none is on, so each
    // reading starts from a fresh interface of the list.
    QStringList code_items() const {
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(list("code_list"))));
        QAccessibleInterface* codes = QAccessible::queryAccessibleInterface(list("code_list"));
        QStringList out;
        for (int i = 0; i < codes->childCount(); ++i) {
            out.append(codes->child(i)->text(QAccessible::Name) + QStringLiteral(" | ") +
                       codes->child(i)->text(QAccessible::Description));
        }
        return out;
    }

    FakeDialogs dialogs;
    std::unique_ptr<MW> window;
    QTemporaryDir dir;
};

// The cipher and count lists cannot take the focus, so each code tells its row's other fields.
TEST_F(ProceduresScreenReader, EachCodeTellsTheCipherAndCountOfItsRow) {
    open_rows({{QStringLiteral("0012345"), QStringLiteral("12"), 3},
               {QStringLiteral("Завод  на реке"), QStringLiteral("7"), -4},
               {QStringLiteral("Б"), QStringLiteral("5"), 2}});
    EXPECT_EQ(code_items(), (QStringList{
                                QStringLiteral("12 | Шифр предприятия: 0012345, выбыло: 3"),
                                QStringLiteral("7 | Шифр предприятия: Завод на реке, выбыло: -4"),
                                QStringLiteral("5 | Шифр предприятия: Б, выбыло: 2"),
                            }));
    // The shown texts keep their padding.
    EXPECT_EQ(list("code_list")->item(0)->text(), QStringLiteral("12  "));

    QPushButton* up = window->findChild<QPushButton*>(QStringLiteral("btn_SortU"));
    up->click();
    EXPECT_EQ(code_items(), (QStringList{
                                QStringLiteral("5 | Шифр предприятия: Б, выбыло: 2"),
                                QStringLiteral("7 | Шифр предприятия: Завод на реке, выбыло: -4"),
                                QStringLiteral("12 | Шифр предприятия: 0012345, выбыло: 3"),
                            }));

    action("fl003")->trigger();
    EXPECT_EQ(code_items(), QStringList());
    open_rows({{QStringLiteral("B"), QStringLiteral("1"), 6}});
    EXPECT_EQ(code_items(), QStringList{QStringLiteral("1 | Шифр предприятия: B, выбыло: 6")});
}

// Every window of the program, filled as a user fills it, names its controls and items in
// plain words: no padding blanks, no line breaks.
TEST_F(ProceduresScreenReader, EveryWindowNamesItsControlsWithoutPaddingOrLineBreaks) {
    open_rows({{QStringLiteral("A1"), QStringLiteral("7"), 3},
               {QStringLiteral("Завод"), QStringLiteral("12"), 4},
               {QStringLiteral("B"), QStringLiteral("7"), 6}});
    EXPECT_ACCESSIBLE_NAMES_PLAIN(window.get());

    click_row(list("code_list"), 0);
    window->findChild<QPushButton*>(QStringLiteral("btn_Calc"))->click();
    ASSERT_NE(window->open_result(), nullptr);
    EXPECT_ACCESSIBLE_NAMES_PLAIN(window->open_result());

    action("an001")->trigger();
    ASSERT_NE(window->open_code_summary(), nullptr);
    EXPECT_ACCESSIBLE_NAMES_PLAIN(window->open_code_summary());

    action("fl001")->trigger();
    AddCreate* editor = window->open_editor();
    ASSERT_NE(editor, nullptr);
    type_text(editor->findChild<QLineEdit*>(QStringLiteral("txt_shif")), QStringLiteral("Завод"));
    type_text(editor->findChild<QLineEdit*>(QStringLiteral("txt_code")), QStringLiteral("12"));
    type_text(editor->findChild<QLineEdit*>(QStringLiteral("txt_col")), QStringLiteral("4"));
    editor->findChild<QPushButton*>(QStringLiteral("btn_add"))->click();
    EXPECT_ACCESSIBLE_NAMES_PLAIN(editor);
}

} // namespace
