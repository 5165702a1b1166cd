// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuiltInAssets.h"

#include <QtGlobal>

// Registers the assets collection with Qt; the macro must be expanded outside any namespace.
void InitBuiltInAssets() { Q_INIT_RESOURCE(assets); }
