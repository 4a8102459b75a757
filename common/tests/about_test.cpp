// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"
#include "ui/testing/fake_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(About, ExactMessageThroughTheSeam) {
    FakeDialogs dialogs;
    show_about(dialogs, nullptr);
    // Stops the test here when nothing was recorded, since front() needs a non-empty list.
    ASSERT_EQ(dialogs.calls.size(), 1);
    const auto& call = dialogs.calls.front();
    EXPECT_EQ(call.kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(call.text,
              QStringLiteral("Данная работа - часть прикладного пакета под названием\r") +
                  QString(39, ' ') +
                  QStringLiteral("'Квадрига'.\r"
                                 "Выполнили студенты группы ЭС-41\r"
                                 "кафедры статистики и эконометрики\r"
                                 "Экономического университета."));
    EXPECT_EQ(call.title, QStringLiteral("Об авторах"));
    EXPECT_EQ(call.icon, MsgIcon::Information);
    EXPECT_EQ(call.buttons, MsgButtons::Ok);
    // The lines are parted by single CRs only.
    EXPECT_FALSE(call.text.contains('\n'));
}

} // namespace
