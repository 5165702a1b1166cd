// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBitBtnAccessible.h"

#include "TBitBtn.h"

// Answers a screen reader from the live button. Role, checked state and caption are read through
// Button() at each call, so no copy kept here can go stale. Create makes the object when Qt asks
// for one, and doAction sends the click action to the button's own Click().
TBitBtnAccessible::TBitBtnAccessible(TBitBtn *button) : QAccessibleWidget(button, QAccessible::Button) {}

QAccessibleInterface *TBitBtnAccessible::Create(const QString &className, QObject *object) {
    auto *button = qobject_cast<TBitBtn *>(object);
    // For an object of a derived class Qt asks with that class's name first; the null lets it go
    // on to other factories and to the base class.
    if (className != QLatin1String(TBitBtn::staticMetaObject.className()) || !button)
        return nullptr;
    return new TBitBtnAccessible(button);
}

TBitBtn &TBitBtnAccessible::Button() const { return *static_cast<TBitBtn *>(widget()); }

QAccessible::Role TBitBtnAccessible::role() const { return Button().AccessibleRole(); }

QAccessible::State TBitBtnAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::CheckBox) {
        state.checkable = true;
        state.checked = Button().AccessibleChecked();
    }
    return state;
}

// Without a name of its own the button is called by its caption.
QString TBitBtnAccessible::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        text = Button().Caption();
    return text;
}

QString TBitBtnAccessible::ClickAction() const {
    return role() == QAccessible::CheckBox ? toggleAction() : pressAction();
}

QStringList TBitBtnAccessible::actionNames() const {
    return QStringList{ClickAction()} + QAccessibleWidget::actionNames();
}

void TBitBtnAccessible::doAction(const QString &actionName) {
    // The name follows the role at the time of the call, so for a check box only the toggle action
    // clicks here.
    if (actionName == ClickAction())
        Button().Click();
    else
        QAccessibleWidget::doAction(actionName);
}
