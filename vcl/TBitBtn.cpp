#include "TBitBtn.h"

#include "TApplication.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TBitBtn::TBitBtn(QWidget *parent) : QWidget(parent) {
    // Not Qt's click focus, which any mouse button would give: only a left press takes
    // the focus, in HandleMousePress.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the drawing covers every pixel
    Font.OnChange = [this] { update(); };
}

void TBitBtn::SetCaption(const QString &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void TBitBtn::SetFont(const TFont &font) {
    Font = font;
    Font.OnChange = [this] { update(); };
    update();
}

void TBitBtn::Click() { RaiseEvent(OnClick, this); }

TButtonState TBitBtn::State() const {
    if (spaceDown_ || (mouseDown_ && mouseInside_))
        return TButtonState::Pressed;
    if (hasFocus())
        return TButtonState::Focused;
    if (window()->focusWidget() == this && !window()->isActiveWindow())
        return TButtonState::InactiveFocused;
    return TButtonState::Normal;
}

bool TBitBtn::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // Every key ends here: none reaches the form or its scroll bars.
        HandleKeyPress(*static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::KeyRelease:
        HandleKeyRelease(*static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double click is a new press
        HandleMousePress(*static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseMove:
        HandleMouseMove(*static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        HandleMouseRelease(*static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::FocusOut:
        CancelPress();
        update();
        break;
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TBitBtn::HandleKeyPress(const QKeyEvent &key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!alt && !ctrl)
            SelectNeighbour(key.key() == Qt::Key_Tab && !mods.testFlag(Qt::ShiftModifier));
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!alt)
            SelectNeighbour(true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!alt)
            SelectNeighbour(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods == Qt::NoModifier) // also on every automatic repeat
            Click();
        return true;
    case Qt::Key_Space:
        if (!key.isAutoRepeat() && !alt && !spaceDown_) {
            spaceDown_ = true;
            update();
        }
        return true;
    default:
        return false; // Escape and character keys do nothing
    }
}

bool TBitBtn::HandleKeyRelease(const QKeyEvent &key) {
    if (key.key() != Qt::Key_Space || key.isAutoRepeat() || !spaceDown_)
        return false;
    spaceDown_ = false;
    update();
    Click();
    return true;
}

void TBitBtn::HandleMousePress(const QMouseEvent &mouse) {
    // While another mouse button is held, presses anywhere come here because the
    // window keeps sending them to the button it went down on; only one on it counts.
    if (mouse.button() != Qt::LeftButton || !rect().contains(mouse.position().toPoint()))
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    mouseDown_ = true;
    mouseInside_ = true;
    update();
}

void TBitBtn::HandleMouseMove(const QMouseEvent &mouse) {
    if (!mouseDown_)
        return;
    const bool inside = rect().contains(mouse.position().toPoint());
    if (inside == mouseInside_)
        return;
    mouseInside_ = inside;
    update();
}

void TBitBtn::HandleMouseRelease(const QMouseEvent &mouse) {
    if (mouse.button() != Qt::LeftButton || !mouseDown_)
        return;
    const bool inside = rect().contains(mouse.position().toPoint());
    mouseDown_ = false;
    mouseInside_ = false;
    update();
    if (inside)
        Click();
}

void TBitBtn::CancelPress() {
    mouseDown_ = false;
    mouseInside_ = false;
    spaceDown_ = false;
}

QList<TBitBtn *> TBitBtn::InTabOrder(const QWidget *window) {
    QList<TBitBtn *> buttons = window->findChildren<TBitBtn *>();
    buttons.removeIf([window](const TBitBtn *b) { return !b->isVisibleTo(window) || !b->isEnabled(); });
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const TBitBtn *a, const TBitBtn *b) { return a->TabOrder() < b->TabOrder(); });
    return buttons;
}

// The next or previous button of the window in Tab order, wrapping at either end.
void TBitBtn::SelectNeighbour(bool forward) {
    const QList<TBitBtn *> buttons = InTabOrder(window());
    const auto self = buttons.indexOf(this);
    if (self < 0 || buttons.size() < 2)
        return;
    const auto count = buttons.size();
    const auto next = (self + (forward ? 1 : count - 1)) % count;
    buttons[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TBitBtn::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    PaintClassicButton(painter, size(), State(), {caption_, Font.ToQFont(), Font.Color()});
}
