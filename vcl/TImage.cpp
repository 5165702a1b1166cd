#include "TImage.h"

#include <QPainter>

#include <algorithm>

namespace {

// Exactly the pixels of the picture's bottom-left colour become fully transparent;
// every other pixel stays opaque in its own colour.
QImage MaskTransparentColour(const QImage &picture) {
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    if (masked.isNull())
        return masked;
    const QRgb key = masked.pixel(0, masked.height() - 1) | 0xFF000000U;
    for (int y = 0; y < masked.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            row[x] = ((row[x] | 0xFF000000U) == key) ? 0U : (row[x] | 0xFF000000U);
    }
    return masked;
}

} // namespace

TImage::TImage(QWidget *surface) : TControl(surface) {}

void TImage::SetPicture(const QImage &picture) {
    picture_ = picture;
    masked_ = MaskTransparentColour(picture);
    Invalidate();
}

void TImage::Paint(QPainter &painter) const {
    if (masked_.isNull())
        return;
    // Natural size, never scaled or centred; what lies past the control is cut off.
    const QRect source(0, 0, std::min(Width(), masked_.width()), std::min(Height(), masked_.height()));
    painter.drawImage(QPoint(Left(), Top()), masked_, source);
}
