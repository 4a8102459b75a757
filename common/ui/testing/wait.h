// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// How long a test waits for something another process or the event loop does: long enough for
// a machine busy with other builds, so only a real fault runs it out.
inline constexpr int generous_wait_ms = 60000;

// Processes events until `condition` holds, for at most `timeout_ms`; true when it held. Use it
// as ASSERT_TRUE(wait_until(...)): Qt's QTRY_ macros report to Qt's test log only, so under
// GoogleTest a wait that runs out would end the case as passed.
template <class Condition> bool wait_until(Condition condition, int timeout_ms = generous_wait_ms) {
    return QTest::qWaitFor(condition, timeout_ms);
}
