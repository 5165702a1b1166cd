#include "TImage.h"

#include <QPainter>

#include <algorithm>

namespace {

// Exactly the pixels of the picture's bottom-left colour become fully transparent;
// every other pixel stays opaque in its own colour. The mask is written in one pass
// from the picture as it is (no converted copy of an opaque picture first), and as
// every pixel is either opaque or all zero, the premultiplied format, which the
// painter draws without converting, holds the same bits.
QImage MaskTransparentColour(const QImage &picture, QRgb key) {
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage source = picture.convertToFormat(format);
    if (source.isNull())
        return source;
    QImage masked(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb opaque = in[x] | 0xFF000000U;
            out[x] = opaque == key ? 0U : opaque;
        }
    }
    return masked;
}

} // namespace

TImage::TImage(QWidget *surface) : TControl(surface) {}

void TImage::SetPicture(const QImage &picture) {
    transparentColour_ = picture.isNull() ? 0U : (picture.pixel(0, picture.height() - 1) | 0xFF000000U);
    masked_ = MaskTransparentColour(picture, transparentColour_);
    Invalidate();
}

QImage TImage::Picture() const {
    QImage picture = masked_.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < masked_.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(masked_.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < masked_.width(); ++x)
            if (qAlpha(in[x]) == 0)
                out[x] = transparentColour_;
    }
    return picture;
}

void TImage::Paint(QPainter &painter) const {
    if (masked_.isNull())
        return;
    // Natural size, never scaled or centred; what lies past the control is cut off.
    const QRect source(0, 0, std::min(Width(), masked_.width()), std::min(Height(), masked_.height()));
    painter.drawImage(QPoint(Left(), Top()), masked_, source);
}
