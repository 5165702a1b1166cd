// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBrush.h"

// Stores the colour before calling OnChange, so the callback already reads the new one.
void TBrush::SetColor(TColor colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    OnChange();
}
