// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAccessible.h"

#include "TForm.h"

// A reader announces a window by its title when it becomes active; Qt's scroll area
// would be an anonymous pane.
TFormAccessible::TFormAccessible(TForm *form) : QAccessibleWidget(form, QAccessible::Window) {}

QAccessibleInterface *TFormAccessible::Create(const QString &className, QObject *object) {
    auto *form = qobject_cast<TForm *>(object);
    if (className != QLatin1String(TForm::staticMetaObject.className()) || !form)
        return nullptr;
    return new TFormAccessible(form);
}
