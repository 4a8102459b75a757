// SPDX-License-Identifier: GPL-3.0-or-later
// The one message of a file that could not be opened, read or written.
#include "record_file.h"
#include "ui/dialogs.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Passes a FileError for each operation to show_file_error and checks what the FakeDialogs
// recorded. The operation picks the first line of the text; the path and the reason follow on
// lines of their own, parted by \r\n.
TEST(FileErrorMessage, IsTheErrorsTextUnderErrorWithTheExclamationAndOk) {
    const struct {
        FileOp op;
        const char* text;
    } cases[] = {
        {FileOp::Open, "Не удалось открыть файл\r\n/нет/база.dat\r\nНет такого файла или каталога"},
        {FileOp::Read,
         "Не удалось прочитать файл\r\n/нет/база.dat\r\nНет такого файла или каталога"},
        {FileOp::Write,
         "Не удалось записать файл\r\n/нет/база.dat\r\nНет такого файла или каталога"},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so the count of one below covers this call alone.
        FakeDialogs dialogs;
        show_file_error(dialogs, nullptr,
                        FileError{c.op, QStringLiteral("/нет/база.dat"),
                                  QStringLiteral("Нет такого файла или каталога")});
        // Ends the test if nothing was recorded, since front() needs a list that is not empty.
        ASSERT_EQ(dialogs.messages().size(), 1);
        const FakeDialogs::Call m = dialogs.messages().front();
        EXPECT_EQ(m.text, QString::fromUtf8(c.text));
        EXPECT_EQ(m.title, QStringLiteral("Ошибка"));
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
    }
}

} // namespace
