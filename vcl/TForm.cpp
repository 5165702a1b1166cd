// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm.h"

#include "TBitBtn.h"
#include "TClientSurface.h"
#include "TControl.h"
#include "TDevicePlacement.h"
#include "TFormAccessible.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kScrollArrowStep = 8;
constexpr int kMostRefits = 3;
} // namespace

TForm::TForm() : surface_(new TClientSurface) {
    static const bool readerSeesWindow = (QAccessible::installFactory(TFormAccessible::Create), true);
    (void)readerSeesWindow;
    setFrameShape(QFrame::NoFrame);
    // The layout is made left to right; Qt's -reverse would mirror the scroll area (its
    // bar on the left, the view scrolled to the right end).
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true); // the content fills a client area larger than itself
    setWidget(surface_);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(kScrollArrowStep);
        bar->setTracking(false);                      // dragging the thumb takes effect on release
        bar->setContextMenuPolicy(Qt::NoContextMenu); // Qt's own menu is not ours to show
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

TForm::~TForm() = default;

QWidget *TForm::SurfaceWidget() const { return surface_; }

void TForm::AdoptControl(std::unique_ptr<TControl> control) { surface_->AddControl(std::move(control)); }

TBitBtn *TForm::CreateButton() { return new TBitBtn(surface_); }

// The outer bounds are device pixels: at any scale factor the frame takes the same
// place and size on the screen, and only the content scales. Until the window is shown
// Qt holds the nearest logical bounds; showing it places the platform window exactly.
void TForm::SetOuterBounds(int left, int top, int width, int height) {
    outer_ = QRect(left, top, width, height);
    const qreal ratio = devicePixelRatioF();
    auto logical = [ratio](int device) { return int(std::lround(device / ratio)); };
    // Until the window manager has framed the window its frame is unknown: place the
    // frame's corner and give the client area the whole outer size (which is what it
    // keeps where there is no window manager).
    move(logical(left), logical(top));
    resize(logical(width), logical(height));
    laidOut_ = QRect(pos(), size());
    boundsBeforeWindow_ = !testAttribute(Qt::WA_WState_Created);
}

void TForm::UpdateContentExtent() {
    QRect extent;
    for (const auto &control : surface_->Controls())
        extent |= control->BoundsRect();
    for (const QWidget *child : surface_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        extent |= child->geometry();
    surface_->setMinimumSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
}

void TForm::DoCreate() { RaiseEvent(OnCreate, this); }

void TForm::ShowWithCommand(int showCommand) {
    constexpr int kShowMaximized = 3;
    constexpr int kShowMinNoActive = 7;
    if (showCommand == kShowMaximized) {
        showMaximized();
    } else if (showCommand == kShowMinNoActive) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        showMinimized();
    } else {
        show();
    }
}

// The platform window takes the stored bounds in device pixels before it first appears,
// unless someone has moved or resized the window since they were set.
void TForm::showEvent(QShowEvent *event) {
    if (!placed_ && !outer_.isEmpty() && windowHandle() && QRect(pos(), size()) == laidOut_)
        placed_ = PlacedByQt() || TDevicePlacement::PlaceFrame(*windowHandle(), outer_);
    QScrollArea::showEvent(event);
}

// Bounds set before the window existed are the frame's to Qt as well: it creates the
// window positioned by its frame. Where the logical bounds come out exact in device
// pixels (at factor 1 always) the window already stands where PlaceFrame would put it,
// and asking again would only cost waits on the X server before the map.
bool TForm::PlacedByQt() const {
    return boundsBeforeWindow_ && TDevicePlacement::ClientGeometry(*windowHandle()) == Reachable();
}

// Where there is no window manager, Qt sets the nearest logical bounds again as it shows
// the window; the stored ones are put back, and fitted to a frame already known.
void TForm::setVisible(bool visible) {
    QScrollArea::setVisible(visible);
    if (!visible || !windowHandle())
        return;
    // The frame is asked for last: each question waits for the X server's answer.
    const QRect client = TDevicePlacement::ClientGeometry(*windowHandle());
    const QRect reachable = Reachable();
    if (placed_ && windowState() == Qt::WindowNoState && client != reachable &&
        client != reachable - TDevicePlacement::FrameMargins(*windowHandle())) {
        TDevicePlacement::PlaceFrame(*windowHandle(), outer_);
        frameFitted_ = false;
        FitOuterSizeToFrame();
    }
    TDevicePlacement::Shown(*windowHandle());
}

// Where the platform window cannot take every device pixel (a Wayland output's buffer
// scale), the nearest bounds it can take stand for the stored ones.
QRect TForm::Reachable() const { return TDevicePlacement::Reachable(*windowHandle(), outer_); }

// Keys that no button took (none take the focus but buttons) do nothing here: the
// scroll area would otherwise scroll on Page Up and the like.
void TForm::keyPressEvent(QKeyEvent *event) { event->accept(); }

void TForm::moveEvent(QMoveEvent *event) {
    QScrollArea::moveEvent(event);
    FitOuterSizeToFrame();
}

void TForm::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    FitOuterSizeToFrame();
}

// The first time the window appears in a frame, and only then, the client area is
// shrunk so that frame and client together take the stored outer size; a size that
// someone has chosen since is left alone. The window manager may round a size to the
// resize step that Qt asked for as the window appeared (one logical pixel, see
// TX11Display): a size less than a step off is still ours, and is asked for again a few
// times if it comes back rounded. A window manager frames a window as it maps it, so
// the moves and resizes Qt reports while showing the window, before the map, have no
// frame to ask the X server about.
void TForm::FitOuterSizeToFrame() {
    if (!windowHandle() || windowState() != Qt::WindowNoState || outer_.isEmpty())
        return;
    if (!frameFitted_ && !isVisible())
        return;
    const QMargins frame = TDevicePlacement::FrameMargins(*windowHandle());
    const QSize reachable = Reachable().size();
    const QSize wanted = frameFitted_ ? reachable.shrunkBy(frame) : reachable;
    const QSize offBy = TDevicePlacement::ClientGeometry(*windowHandle()).size() - wanted;
    const int step = std::max(1, int(std::lround(devicePixelRatioF())));
    const bool ours = std::abs(offBy.width()) < step && std::abs(offBy.height()) < step;
    if (frameFitted_) {
        if (ours && !offBy.isNull() && refits_ < kMostRefits) {
            ++refits_;
            TDevicePlacement::FitToFrame(*windowHandle(), outer_, frame);
        }
        return;
    }
    if (!ours) {
        frameFitted_ = true;
        refits_ = kMostRefits;
        return;
    }
    if (frame.isNull())
        return;
    frameFitted_ = true;
    TDevicePlacement::FitToFrame(*windowHandle(), outer_, frame);
}
