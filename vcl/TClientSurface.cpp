#include "TClientSurface.h"

#include "TColor.h"
#include "TControl.h"

#include <QPaintEvent>
#include <QPainter>

TClientSurface::TClientSurface(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent); // the background is painted here, once
    setFocusPolicy(Qt::NoFocus);
}

TClientSurface::~TClientSurface() = default;

void TClientSurface::AddControl(std::unique_ptr<TControl> control) { controls_.push_back(std::move(control)); }

void TClientSurface::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, ColorToQColor(clBtnFace));
    for (const auto &control : controls_) {
        const QRect bounds = control->BoundsRect();
        if (!bounds.intersects(dirty))
            continue;
        painter.save();
        painter.setClipRect(bounds, Qt::IntersectClip);
        control->Paint(painter);
        painter.restore();
    }
}
