// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintLog.h"

#include <QPaintEvent>
#include <QRegion>
#include <QStringList>
#include <QWidget>

// Tallies paint events through a filter on the application object, which sees them before the
// widgets do. Each event adds the area of its region to a total kept under the widget's name;
// Pixels and Describe read those totals, and Clear empties them for a new measurement.
qint64 AreaOf(const QRegion &region) {
    qint64 area = 0;
    for (const QRect &rect : region) // the rectangles of a region never overlap
        area += qint64(rect.width()) * rect.height();
    return area;
}

PaintLog::PaintLog(QObject *application) : QObject(application) { application->installEventFilter(this); }

void PaintLog::Clear() {
    pixelsByWidget_.clear();
    paints_ = 0;
}

qint64 PaintLog::Pixels() const {
    qint64 pixels = 0;
    for (const auto &entry : pixelsByWidget_)
        pixels += entry.second;
    return pixels;
}

QString PaintLog::Describe() const {
    QStringList parts;
    for (const auto &[name, pixels] : pixelsByWidget_)
        parts << QStringLiteral("%1=%2").arg(name).arg(pixels);
    return parts.join(QLatin1Char(' '));
}

bool PaintLog::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // Widgets without an object name share one entry under their class name.
        const QString name = watched->objectName().isEmpty()
                                 ? QString::fromLatin1(watched->metaObject()->className())
                                 : watched->objectName();
        pixelsByWidget_[name] += AreaOf(static_cast<QPaintEvent *>(event)->region());
        ++paints_;
    }
    // False passes the event on, so the widget still paints.
    return false;
}
