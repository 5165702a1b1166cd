// SPDX-License-Identifier: GPL-3.0-or-later
// A button as a screen reader sees it: the role the button is given (a check box is
// checkable and tells whether it is checked), and one action that clicks it.
#pragma once

#include <QAccessibleWidget>

class TBitBtn;

class TBitBtnAccessible : public QAccessibleWidget {
public:
    explicit TBitBtnAccessible(TBitBtn *button);

    // For QAccessible::installFactory.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TBitBtn &Button() const;
    QString ClickAction() const;
};
