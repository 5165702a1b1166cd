// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDeviceGrid.h"

#include <QPainter>
#include <QtMath>

// Turns logical pixels into device pixels. Enter reads the origin before it replaces the painter's
// transform, which would otherwise lose it, and Cover adds that origin before scaling.
TDeviceGrid TDeviceGrid::Enter(QPainter &painter) {
    const qreal factor = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QPointF origin = painter.worldTransform().map(QPointF(0, 0));
    painter.setWorldTransform(QTransform::fromScale(1 / factor, 1 / factor));
    return {factor, origin};
}

QRect TDeviceGrid::Cover(const QRect &logical) const {
    const auto edge = [this](qreal at) { return qRound(at * factor_); };
    // The small subtraction keeps a factor a hair above 2 from giving 3. At factor 1.5 and origin
    // 0, a block is 2 wide and pixels 1 to 2 cover device pixels 2 to 4.
    const int block = qCeil(factor_ - 1e-9);
    return {QPoint(edge(origin_.x() + logical.left()), edge(origin_.y() + logical.top())),
            QPoint(edge(origin_.x() + logical.right()) + block - 1,
                   edge(origin_.y() + logical.bottom()) + block - 1)};
}
