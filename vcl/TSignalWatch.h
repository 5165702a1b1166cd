// Turns SIGTERM, SIGHUP and SIGINT (the end of the session, a kill, Ctrl+C) into a call
// on the GUI thread, through a counter that the signal handler raises and the event loop
// watches, so the loop can end cleanly with exit code 0. The handlers go in before
// anything else starts; a signal that comes before the loop runs waits in the counter.
// SIGQUIT keeps its default (end with a core dump, for debugging).
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class TSignalWatch : public QObject {
    Q_OBJECT

public:
    // Opens the counter and installs the handlers; the first thing a program does.
    static void InstallHandlers();

    // Watches the counter from the event loop; the handlers must be installed.
    TSignalWatch(QObject *parent, std::function<void()> onSignal);
    ~TSignalWatch() override;

private:
    void Drain();

    std::function<void()> onSignal_;
    QSocketNotifier *notifier_ = nullptr;
};
