// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork and the window font built into the executable as Qt resources.
#pragma once

// Registers the resources. Needed once, before anything loads from ":/assets/": the
// resources live in a static library, whose registration would otherwise not be linked.
void InitBuiltInAssets();
