// SPDX-License-Identifier: GPL-3.0-or-later
// The caption check reads a caption as it is drawn: a mnemonic mark takes no room.
#include "ui/testing/caption_check.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Buttons laid out at their own size: each is as wide as its caption shown, the underlined
// letter without its "&" ("&&" draws one "&").
TEST(CaptionCheck, AMnemonicMarkTakesNoRoom) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    for (const QString& caption :
         {QStringLiteral("Сохранить как &CSV…"), QStringLiteral("Сравнить с &другой базой…"),
          QStringLiteral("Печать && &PDF")}) {
        auto* button = new QPushButton(caption, &window);
        button->setFixedSize(button->sizeHint());
        row->addWidget(button);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_CAPTIONS_FIT(&window);
}

} // namespace
