// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/accessible_names.h"
#include "ui/testing/fake_dialogs.h"
#include "viewer_window.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The viewer on the worked statement names its controls in plain words.
TEST(ViewerScreenReader, NamesItsControlsWithoutPaddingOrLineBreaks) {
    FakeDialogs dialogs;
    const QString statement = QStringLiteral(KV_FIXTURES "/Справка.txt");
    ASSERT_TRUE(QFile::exists(statement));
    auto viewer = std::make_unique<Viewer>(dialogs, statement, QStringLiteral("xdg-open"));
    viewer->show();
    QCoreApplication::processEvents();
    EXPECT_ACCESSIBLE_NAMES_PLAIN(viewer.get());
}

} // namespace
