// Turns SIGTERM, SIGHUP and SIGINT (the end of the session, a kill, Ctrl+C) into a call
// on the GUI thread, through a pipe that the signal handler writes and the event loop
// watches, so the loop can end cleanly with exit code 0.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class TSignalWatch : public QObject {
    Q_OBJECT

public:
    TSignalWatch(QObject *parent, std::function<void()> onSignal);
    ~TSignalWatch() override;

private:
    void Drain();

    std::function<void()> onSignal_;
    QSocketNotifier *notifier_ = nullptr;
};
