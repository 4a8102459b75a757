// SPDX-License-Identifier: GPL-3.0-or-later
// File faults through the real windows: the main window's Open and the editor's Save as name
// the file and the reason, keep what was shown and leave an earlier file byte for byte; damaged
// files are read by the reading rules without a complaint and stay as they were.
#include "helpers.h"
#include "main_window.h"
#include "register_editor.h"
#include "register_file.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_fault_table.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The number of records a register file of these bytes holds by the reading rules.
int rows_by_the_rules(const QByteArray& bytes) {
    int n = 0;
    while (n < register_rows && (n + 1) * wd_record_length <= bytes.size() &&
           record_from_bytes(QByteArrayView(bytes).sliced(n * wd_record_length)).col != 0) {
        ++n;
    }
    return n;
}

// «Открыть базу к.в.» of the main window; a failure leaves the window without a register.
class MainWindowOpen : public FileCommand {
public:
    void set_up() override {
        window = std::make_unique<MW>(dialogs);
        window->show();
    }
    void run(const QString& path) override {
        dialogs.paths.push_back(path);
        action("fl002")->trigger();
    }
    // Nothing was opened: no rows, Open still offered and Close not.
    void expect_unchanged() override {
        EXPECT_EQ(window->imax, 0);
        EXPECT_TRUE(codes().isEmpty());
        EXPECT_TRUE(action("fl002")->isEnabled());
        EXPECT_FALSE(action("fl003")->isEnabled());
    }
    QString file_name() const override { return QStringLiteral("r.dat"); }
    bool makes_a_missing_file() const override { return true; }

    QByteArray three_records() const override {
        return raw_record("A1", "7", 3) + raw_record("B2", "8", 4) + raw_record("C3", "9", 5);
    }
    void expect_three_records_shown() override { EXPECT_EQ(window->imax, 3); }
    QList<std::pair<const char*, QByteArray>> damaged_files() const override {
        const QByteArray no_end_record = random_bytes(26 * 20, 3).replace('\0', '\1');
        EXPECT_EQ(rows_by_the_rules(no_end_record), 20);
        return {{"truncated", raw_record("A1", "7", 3) + raw_record("B2", "8", 4).left(20)},
                {"random", random_bytes(26 * 25, 11)},
                {"random, short", random_bytes(100, 5)},
                {"no end record", no_end_record}};
    }
    // The register is open with the rows the rules find.
    void expect_shown_by_the_rules(const QByteArray& bytes) override {
        const int expected = rows_by_the_rules(bytes);
        EXPECT_EQ(window->imax, expected);
        EXPECT_EQ(codes().size(), expected);
        EXPECT_TRUE(action("fl003")->isEnabled());
    }
    void reset() override { action("fl003")->trigger(); } // Close, for the next file

private:
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    QStringList codes() const { return texts(window->findChild<QListWidget*>("code_list")); }

    std::unique_ptr<MW> window;
};

// «Сохранить как...» of the register editor holding one record added and the blank next one; a
// failure keeps the editor open with both.
class RegisterEditorSave : public FileCommand {
public:
    ~RegisterEditorSave() override {
        delete editor.data();
        QApplication::processEvents();
    }
    void set_up() override {
        editor = new AddCreate(dialogs);
        editor->show();
        type_text(box("txt_shif"), QStringLiteral("Завод"));
        type_text(box("txt_code"), "12");
        type_text(box("txt_col"), "3");
        QTest::mouseClick(editor->findChild<QPushButton*>("btn_add"), Qt::LeftButton);
    }
    void run(const QString& path) override {
        dialogs.paths.push_back(path);
        QTest::mouseClick(editor->findChild<QPushButton*>("btn_create"), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void expect_unchanged() override {
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->findChild<QLabel*>("l_recN")->text(), QStringLiteral(" 2 из  2"));
    }
    QString file_name() const override { return QStringLiteral("r.dat"); }
    QByteArray earlier_file() const override { return raw_record("old", "1", 1); }
    rlim_t full_disk_bytes() const override { return 30; } // one record, not the register's two

private:
    QLineEdit* box(const char* name) const { return editor->findChild<QLineEdit*>(name); }

    QPointer<AddCreate> editor;
};

FILE_FAULT_TABLE(MainWindowOpen, open_faults(), MainWindowOpen);
FILE_FAULT_TABLE(MainWindowOpenRecords, record_reading_faults(), MainWindowOpen);
FILE_FAULT_TABLE(RegisterEditorSave, save_faults(), RegisterEditorSave);

} // namespace
