// SPDX-License-Identifier: GPL-3.0-or-later
// The main function of a test that shows the window: it registers the built-in
// resources first, as the program's entry routine does, then runs the test.
#pragma once

#include "BuiltInAssets.h"

#include <QApplication>
#include <QTest>

#define SCHAKEL_WINDOW_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[]) {                                                                       \
        InitBuiltInAssets();                                                                                 \
        QApplication application(argc, argv);                                                                \
        TestObject test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
