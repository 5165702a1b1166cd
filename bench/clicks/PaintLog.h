// SPDX-License-Identifier: GPL-3.0-or-later
// Records every paint event that any widget of the application gets: how many there
// were and how many pixels they asked to repaint, per widget.
#pragma once

#include <QObject>
#include <QString>

#include <map>

class QRegion;

class PaintLog : public QObject {
public:
    explicit PaintLog(QObject *application);

    void Clear();
    int Paints() const { return paints_; }
    qint64 Pixels() const;
    // "name=pixels" for every widget that painted, for a report of what went wrong.
    QString Describe() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::map<QString, qint64> pixelsByWidget_;
    int paints_ = 0;
};

// The number of pixels in `region`.
qint64 AreaOf(const QRegion &region);
