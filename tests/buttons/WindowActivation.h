// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a top-level window and makes it the active one, as a click on it would.
#pragma once

#include <QTest>
#include <QWidget>

[[nodiscard]] inline bool ShowAndActivate(QWidget *window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
