// The main function of a test that shows the window: it registers the built-in
// resources first, as the program's entry routine does, then runs the test in an
// application object set up as QtTest's own main function sets it up.
#pragma once

#include "BuiltInAssets.h"

#include <QApplication>
#include <QTest>

#define SCHAKEL_WINDOW_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[]) {                                                                       \
        InitBuiltInAssets();                                                                                 \
        QApplication application(argc, argv);                                                                \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                     \
        TestObject test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
