#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;
}

TLabel::TLabel(QWidget *surface) : TControl(surface) {}

void TLabel::SetCaption(const QString &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    AdjustSize();
}

void TLabel::SetFont(const TFont &font) {
    font_ = font;
    font_.OnChange = [this] { Invalidate(); };
    AdjustSize();
}

void TLabel::AdjustSize() {
    const QFontMetrics metrics(font_.ToQFont());
    const QRect extent = metrics.boundingRect(QRect(), kTextFlags, caption_);
    SetBounds(Left(), Top(), extent.width(), metrics.height());
    Invalidate();
}

void TLabel::Paint(QPainter &painter) const {
    painter.fillRect(BoundsRect(), ColorToQColor(clBtnFace));
    painter.setFont(font_.ToQFont());
    painter.setPen(ColorToQColor(font_.Color()));
    painter.drawText(BoundsRect(), kTextFlags, caption_);
}
