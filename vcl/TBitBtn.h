// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that is a window of its own: caption, font colour, Tab order and a click
// event. Qt's button tracks the left mouse button (pressed while held over it, a click
// when let go over it) and moves the focus on Tab and the arrows. Ours are the drawing,
// Enter, that only a left press on it takes the focus, and Space: Qt's button shares
// one pressed state between Space and the mouse, where here each is a hold of its own
// that clicks on its own release.
#pragma once

#include "TButtonLook.h"
#include "TFont.h"
#include "TNotifyEvent.h"

#include <QAbstractButton>
#include <QAccessible>

class TBitBtn : public QAbstractButton, public TObject {
    Q_OBJECT

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    int TabOrder() const { return tabOrder_; }
    // Places the button at `tabOrder` among its sibling buttons in the window's focus
    // chain, which Tab, the arrows and the first activation follow.
    void SetTabOrder(int tabOrder);
    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void SetName(const QString &name) { setObjectName(name); }
    // Takes the face, height and colour of `font`; a later colour change repaints.
    void SetFont(const TFont &font);

    TFont Font;
    TNotifyEvent OnClick;

    // Raises OnClick once, as a mouse or key click does.
    void Click() { ClickKeepingHolds(); }

    TButtonState State() const;

    // What a screen reader is told besides the accessible name: the role, and for a
    // check box whether it is checked, which a change tells at once. Kept apart from
    // Qt's checked state, which a click would flip before the handler has run.
    QAccessible::Role AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    bool AccessibleChecked() const { return accessibleChecked_; }
    void SetAccessibleChecked(bool checked);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ChainSiblingsInTabOrder();
    void ClickKeepingHolds();

    int tabOrder_ = 0;
    bool spaceDown_ = false;
    bool pressEnded_ = false; // the focus went while the left button was held on it
    QAccessible::Role accessibleRole_ = QAccessible::Button;
    bool accessibleChecked_ = false;
};
