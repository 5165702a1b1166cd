// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSurfaceChildAccessible.h"

#include <QWidget>

// Answers window and parent queries through the surface, so a described object needs no widget of
// its own.
QWindow *TSurfaceChildAccessible::window() const { return Surface()->window()->windowHandle(); }

QAccessibleInterface *TSurfaceChildAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(Surface());
}
