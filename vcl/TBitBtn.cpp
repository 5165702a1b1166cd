// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBitBtn.h"

#include "TBitBtnAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TBitBtn::TBitBtn(QWidget *parent) : QAbstractButton(parent) {
    static const bool readerSeesButtons = (QAccessible::installFactory(TBitBtnAccessible::Create), true);
    (void)readerSeesButtons;
    // Not Qt's click focus, which any mouse button would give: only a left press on the
    // button takes the focus, in mousePressEvent.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the drawing covers every pixel
    Font.OnChange = [this] { update(); };
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent(OnClick, this); });
    if (parentWidget())
        tabOrder_ = int(parentWidget()->findChildren<TBitBtn *>(Qt::FindDirectChildrenOnly).size()) - 1;
}

void TBitBtn::SetFont(const TFont &font) {
    Font = font; // the button's own change callback stays
    update();
}

void TBitBtn::SetAccessibleChecked(bool checked) {
    if (checked == accessibleChecked_)
        return;
    accessibleChecked_ = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TBitBtn::SetTabOrder(int tabOrder) {
    tabOrder_ = tabOrder;
    ChainSiblingsInTabOrder();
}

void TBitBtn::ChainSiblingsInTabOrder() {
    if (!parentWidget())
        return;
    QList<TBitBtn *> siblings = parentWidget()->findChildren<TBitBtn *>(Qt::FindDirectChildrenOnly);
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const TBitBtn *a, const TBitBtn *b) { return a->TabOrder() < b->TabOrder(); });
    for (qsizetype i = 1; i < siblings.size(); ++i)
        QWidget::setTabOrder(siblings[i - 1], siblings[i]);
}

TButtonState TBitBtn::State() const {
    if (isDown() || spaceDown_)
        return TButtonState::Pressed;
    if (hasFocus())
        return TButtonState::Focused;
    if (window()->focusWidget() == this && !window()->isActiveWindow())
        return TButtonState::InactiveFocused;
    return TButtonState::Normal;
}

bool TBitBtn::event(QEvent *event) {
    // The look of the focused button differs between an active and an inactive window.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    const bool handled = QAbstractButton::event(event);
    // The style's polish of a button clears the attribute; the drawing still covers
    // every pixel, so the form need not paint beneath it.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

// Qt's button moves the focus on the arrows (not with Alt held). Enter clicks at once,
// also on every automatic repeat, but only without modifiers. Every key ends here: none
// reaches the form or its scroll bars.
void TBitBtn::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool alt = mods.testFlag(Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods == Qt::NoModifier)
            ClickKeepingHolds();
        break;
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && !alt && !spaceDown_) {
            spaceDown_ = true;
            update();
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!alt)
            QAbstractButton::keyPressEvent(event);
        break;
    default:
        break; // Escape and character keys do nothing
    }
    event->accept();
}

void TBitBtn::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && spaceDown_) {
        spaceDown_ = false;
        update();
        ClickKeepingHolds();
    }
    event->accept();
}

// Losing the focus ends a press for good. Qt's button only lets it up, and would take
// it up again if the pointer came back over the button with the mouse button still held.
void TBitBtn::focusOutEvent(QFocusEvent *event) {
    spaceDown_ = false;
    pressEnded_ = true;
    QAbstractButton::focusOutEvent(event);
}

// Space and the left mouse button are two holds, each clicking on its own release: a
// held mouse button stays down (and clicks when let go over the button) whatever the
// keys do. QAbstractButton::click() would end it, so the click is raised directly.
void TBitBtn::ClickKeepingHolds() { emit clicked(isChecked()); }

void TBitBtn::mousePressEvent(QMouseEvent *event) {
    // While another mouse button is held, presses anywhere come here because the
    // window keeps sending them to the button it went down on; only one on it counts.
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint())) {
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        pressEnded_ = false;
    }
    QAbstractButton::mousePressEvent(event);
}

void TBitBtn::mouseMoveEvent(QMouseEvent *event) {
    if (pressEnded_)
        event->ignore();
    else
        QAbstractButton::mouseMoveEvent(event);
}

void TBitBtn::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    PaintClassicButton(painter, size(), State(), {text(), Font});
}
