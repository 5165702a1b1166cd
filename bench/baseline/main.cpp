// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the toolkit sets: the plainest Qt Widgets program that opens one empty
// window, asked for in the same place and size as the main window (frame corner at
// 521,288, 999x675 before the window manager adds its frame).
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.move(521, 288);
    window.resize(999, 675);
    window.show();
    return application.exec();
}
