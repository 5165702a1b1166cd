// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader would be told, one line per accessibility event, in order. While
// a log exists Qt's accessibility is on, as when an assistive technology starts, and
// the log takes every update in place of the platform. One log at a time.
#pragma once

#include <QString>
#include <QStringList>

class AccessibleEventLog {
public:
    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog &) = delete;
    AccessibleEventLog &operator=(const AccessibleEventLog &) = delete;

    // The lines since the last call: "<event> <name>: <description>", and for a state
    // change "StateChanged <name>: checked=<0|1>" with the state after the change.
    QStringList Take();
};
