// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two icons, as data.
#pragma once

#include "IconDesign.h"

// The window's own icon, shown in its title bar: 40x35 pixels at 24 bits per pixel,
// every pixel opaque, a green monogram on white.
extern const IconDesign WindowIcon;

// The program's icon for its file and taskbar entry: 32x32 pixels in 16 colours.
extern const IconDesign MainIcon;
