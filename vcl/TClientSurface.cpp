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
    static const bool readerSeesControls = (QAccessible::installFactory(TClientSurfaceAccessible::Create), true);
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
