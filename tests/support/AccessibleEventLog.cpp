// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEventLog.h"

#include <QAccessible>
#include <QMetaEnum>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Turns the accessibility events Qt raises into text lines. The constructor empties the list and
// installs Record as Qt's update handler, Record appends a line for events other than object
// destruction, and Take hands the lines over and leaves the list empty. The handler is a plain
// function without an object, so the lines are kept at file level and shared by all instances: use
// one log at a time.
QStringList lines;

QPlatformAccessibility *Platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

QString EventName(QAccessible::Event type) {
    switch (type) {
    case QAccessible::NameChanged:
        return QStringLiteral("NameChanged");
    case QAccessible::DescriptionChanged:
        return QStringLiteral("DescriptionChanged");
    case QAccessible::StateChanged:
        return QStringLiteral("StateChanged");
    case QAccessible::ObjectShow:
        return QStringLiteral("ObjectShow");
    default:
        return QStringLiteral("0x%1").arg(int(type), 0, 16);
    }
}

void Record(QAccessibleEvent *event) {
    if (event->type() == QAccessible::ObjectDestroyed)
        return; // its interface is going; nothing a reader reads
    QAccessibleInterface *accessible = event->accessibleInterface();
    const QString name = accessible ? accessible->text(QAccessible::Name) : QStringLiteral("?");
    QString what = accessible ? accessible->text(QAccessible::Description) : QString();
    if (event->type() == QAccessible::StateChanged) {
        const auto *change = static_cast<QAccessibleStateChangeEvent *>(event);
        // changedStates marks which flags changed, state holds the new value: a box just ticked
        // gives checked=1.
        what = change->changedStates().checked ? QStringLiteral("checked=%1").arg(accessible->state().checked)
                                               : QStringLiteral("other state");
    }
    lines << QStringLiteral("%1 %2: %3").arg(EventName(event->type()), name, what);
}

} // namespace

AccessibleEventLog::AccessibleEventLog() {
    lines.clear();
    QAccessible::installUpdateHandler(Record);
    // Widgets may skip raising events while accessibility is inactive, so it is switched on even
    // with no screen reader.
    if (QPlatformAccessibility *platform = Platform())
        platform->setActive(true);
}

AccessibleEventLog::~AccessibleEventLog() {
    if (QPlatformAccessibility *platform = Platform())
        platform->setActive(false);
    // Null removes Record; a handler installed before this log is not put back.
    QAccessible::installUpdateHandler(nullptr);
}

QStringList AccessibleEventLog::Take() { return std::exchange(lines, {}); }
