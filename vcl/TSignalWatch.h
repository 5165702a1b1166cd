// SPDX-License-Identifier: GPL-3.0-or-later
// Turns SIGTERM, SIGHUP and SIGINT (the end of the session, a kill, Ctrl+C) into a call
// on the GUI thread, so the loop can end cleanly with exit code 0. The handler raises a
// flag and, where the descriptor limit leaves one to spare, a counter the event loop
// watches; without the counter the loop looks at the flag on a short timer. The handlers
// go in before anything else starts; a signal that comes before the loop runs waits in
// the flag. SIGQUIT keeps its default (end with a core dump, for debugging).
#pragma once

#include <QObject>

#include <functional>

class TSignalWatch : public QObject {
    Q_OBJECT

public:
    // Opens the counter if there is a descriptor for it and installs the handlers; the
    // first thing a program does.
    static void InstallHandlers();

    // Watches the counter, or the flag, from the event loop.
    TSignalWatch(QObject *parent, std::function<void()> onSignal);
    ~TSignalWatch() override;

private:
    void Drain();

    std::function<void()> onSignal_;
};
