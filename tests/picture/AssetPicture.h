// SPDX-License-Identifier: GPL-3.0-or-later
// The committed schematic picture as the tests read it: its grey levels and pure white.
#pragma once

#include <QImage>
#include <QString>

namespace asset_picture {

inline QImage Load() { return QImage(QStringLiteral(SCHEMATIC_PNG)).convertToFormat(QImage::Format_RGB32); }

inline int Level(const QImage &picture, int x, int y) { return qRed(picture.pixel(x, y)); }

inline bool IsPureWhite(const QImage &picture, int x, int y) {
    return picture.pixel(x, y) == qRgb(255, 255, 255);
}

inline QString At(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

} // namespace asset_picture
