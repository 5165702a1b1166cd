// SPDX-License-Identifier: GPL-3.0-or-later
// The form as a screen reader sees it: a window, called by its caption, holding the
// client area and the scroll bars.
#pragma once

#include <QAccessibleWidget>

class TForm;

class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(TForm *form);

    // For QAccessible::installFactory.
    static QAccessibleInterface *Create(const QString &className, QObject *object);
};
