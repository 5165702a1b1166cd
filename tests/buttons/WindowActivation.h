// Shows a top-level window and makes it the active one, as a click on it would.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

[[nodiscard]] inline bool ShowAndActivate(QWidget *window) {
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}
