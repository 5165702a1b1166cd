// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the schematic picture from its geometry (SchematicGeometry.h).
#pragma once

#include <QImage>

namespace schematic {

// The picture, 865x551 at 24 bits per pixel, every pixel grey: black line art on white
// with its faint fringe, specks and worn pixels.
QImage DrawSchematic();

} // namespace schematic
