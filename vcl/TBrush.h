// SPDX-License-Identifier: GPL-3.0-or-later
// The fill of a shape. A change of colour tells the owner, which repaints itself.
#pragma once

#include "TChangeCallback.h"
#include "TColor.h"

class TBrush {
public:
    explicit TBrush(TColor colour = clWhite) : colour_(colour) {}

    TColor Color() const { return colour_; }
    void SetColor(TColor colour);

    // Told of every change made through this object; not carried over to a copy.
    TChangeCallback OnChange;

private:
    TColor colour_;
};
