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
}

TForm::TForm() : surface_(new TClientSurface) {
    static const bool readerSeesWindow = (QAccessible::installFactory(TFormAccessible::Create), true);
    (void)readerSeesWindow;
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true); // the content fills a client area larger than itself
    setWidget(surface_);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(kScrollArrowStep);
        bar->setTracking(false); // dragging the thumb takes effect on release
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

void TForm::showEvent(QShowEvent *event) {
    if (!placed_ && !outer_.isEmpty() && windowHandle())
        placed_ = TDevicePlacement::PlaceFrame(*windowHandle(), outer_);
    QScrollArea::showEvent(event);
}

void TForm::setVisible(bool visible) {
    QScrollArea::setVisible(visible);
    if (visible && windowHandle())
        TDevicePlacement::Shown(*windowHandle());
}

// Keys that no button took (none take the focus but buttons) do nothing here: the
// scroll area would otherwise scroll on Page Up and the like.
void TForm::keyPressEvent(QKeyEvent *event) { event->accept(); }

void TForm::moveEvent(QMoveEvent *event) {
    QScrollArea::moveEvent(event);
    FitOuterSizeToFrame();
}

// The first time the window appears in a frame, and only then, the client area is
// shrunk so that frame and client together take the stored outer size; a size that
// someone has chosen since is left alone.
void TForm::FitOuterSizeToFrame() {
    if (frameFitted_ || !windowHandle() || windowState() != Qt::WindowNoState || outer_.isEmpty())
        return;
    // The window manager may have rounded the size to the resize step that Qt asked for
    // as the window appeared (one logical pixel; see TX11Window): that is still ours.
    const QSize offBy = TDevicePlacement::ClientGeometry(*windowHandle()).size() - outer_.size();
    const int step = std::max(1, int(std::lround(devicePixelRatioF())));
    if (std::abs(offBy.width()) >= step || std::abs(offBy.height()) >= step) {
        frameFitted_ = true;
        return;
    }
    if (TDevicePlacement::FrameMargins(*windowHandle()).isNull())
        return;
    frameFitted_ = true;
    TDevicePlacement::FitToFrame(*windowHandle(), outer_.size());
}
