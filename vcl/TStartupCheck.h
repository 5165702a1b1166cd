// SPDX-License-Identifier: GPL-3.0-or-later
// What the program checks before and while Qt starts, so that a start that cannot work
// ends with exit code 1 and one line that names the real cause, never a hang or a core.
#pragma once

#include <QString>
#include <QStringList>

class TStartupCheck {
public:
    // A QT_SCALE_FACTOR that is not a number from 0.5 to 8 would leave no window or one
    // far off the screen (a negative one crashes Qt): it is removed, with one warning.
    static void IgnoreBadScaleFactor();

    // Whether the descriptor limit leaves one beyond what the program needs; under a limit
    // as tight as a plain Qt window's it does not.
    static bool HasDescriptorToSpare();

    // Empty when the process may have the threads and descriptors the program needs,
    // else the reason it may not. Below them Qt hangs or aborts instead of failing.
    static QString ResourceShortage();

    // Why the platform did not come up, from Qt's fatal message and the messages Qt
    // gave before it.
    static QString PlatformFailure(const QString &fatal, const QStringList &earlier);
};
