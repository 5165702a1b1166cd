// SPDX-License-Identifier: GPL-3.0-or-later
// One icon design as the image the program shows, pixel for pixel at its own size: what
// the window and the application use as their icons, built from the rows in the
// executable, so no icon file is read and no image plugin loaded.
#pragma once

#include "IconDesign.h"

#include <QImage>

// Opaque inks in their colour, transparent ones fully clear.
QImage IconImage(const IconDesign &design);
