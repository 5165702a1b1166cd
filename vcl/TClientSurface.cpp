// SPDX-License-Identifier: GPL-3.0-or-later
#include "TClientSurface.h"

#include "TAnnouncementAccessible.h"
#include "TClientSurfaceAccessible.h"
#include "TColor.h"
#include "TControl.h"

#include <QPaintEvent>
#include <QPainter>

TClientSurface::TClientSurface(QWidget *parent)
    : QWidget(parent),
      announcementId_(QAccessible::registerAccessibleInterface(new TAnnouncementAccessible(*this))) {
    static const bool readerSeesControls =
        (QAccessible::installFactory(TClientSurfaceAccessible::Create), true);
    (void)readerSeesControls;
    setAttribute(Qt::WA_OpaquePaintEvent); // the background is painted here, once
    setFocusPolicy(Qt::NoFocus);
}

// The controls, and with them their accessible objects, go before the surface's own.
TClientSurface::~TClientSurface() {
    controls_.clear();
    QAccessible::deleteAccessibleInterface(announcementId_);
}

TAnnouncementAccessible *TClientSurface::Announcement() const {
    return static_cast<TAnnouncementAccessible *>(QAccessible::accessibleInterface(announcementId_));
}

void TClientSurface::Announce(const QString &text) {
    TAnnouncementAccessible *notice = Announcement();
    if (notice->SetText(text)) {
        QAccessibleEvent renamed(notice, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void TClientSurface::AddControl(std::unique_ptr<TControl> control) {
    controls_.push_back(std::move(control));
}

// Each control is painted once per rectangle of the region to paint, with that one
// rectangle as its clip. Under a clip of several rectangles (the buttons cut holes in
// it) Qt's raster painter hands large picture blends to its thread pool and waits for
// them; where no thread can be created, that wait never ends. Under a single rectangle
// it blends on this thread.
void TClientSurface::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ColourToQColor(clBtnFace));
    for (const auto &control : controls_) {
        for (const QRect &part : event->region() & control->BoundsRect()) {
            painter.save();
            painter.setClipRect(part);
            control->Paint(painter);
            painter.restore();
        }
    }
}
