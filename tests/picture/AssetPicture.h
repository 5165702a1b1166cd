// The committed schematic picture as the tests read it, with the grey-level classes the
// picture promises: ink (line art), pen strokes worn or not, fringe and pure white.
#pragma once

#include <QImage>
#include <QString>

namespace asset_picture {

inline QImage Load() { return QImage(QStringLiteral(SCHEMATIC_PNG)).convertToFormat(QImage::Format_RGB32); }

inline int Level(const QImage &picture, int x, int y) { return qRed(picture.pixel(x, y)); }

// Line art: black, give or take a little.
inline bool IsInk(const QImage &picture, int x, int y) { return Level(picture, x, y) <= 10; }

// Line art or its worn grey stretch: what carries a wire from one end to the other.
inline bool IsStroke(const QImage &picture, int x, int y) { return Level(picture, x, y) <= 116; }

inline bool IsPureWhite(const QImage &picture, int x, int y) {
    return picture.pixel(x, y) == qRgb(255, 255, 255);
}

inline QString At(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

} // namespace asset_picture
