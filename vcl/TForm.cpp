#include "TForm.h"

#include "TBitBtn.h"
#include "TClientSurface.h"
#include "TControl.h"
#include "TFormAccessible.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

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

void TForm::SetOuterBounds(int left, int top, int width, int height) {
    outer_ = QRect(left, top, width, height);
    // Until the window manager has framed the window its frame is unknown: place the
    // frame's corner and give the client area the whole outer size (which is what it
    // keeps where there is no window manager).
    move(left, top);
    resize(width, height);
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
    if (size() != outer_.size()) {
        frameFitted_ = true;
        return;
    }
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    frameFitted_ = true;
    resize(outer_.width() - frame.left() - frame.right(), outer_.height() - frame.top() - frame.bottom());
}
