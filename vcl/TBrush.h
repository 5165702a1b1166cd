// The fill of a shape. A change of colour tells the owner, which repaints itself.
#pragma once

#include "TChangeCallback.h"
#include "TColor.h"


class TBrush {
public:
    explicit TBrush(TColor color = clWhite) : color_(color) {}

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Told of every change made through this object; not carried over to a copy.
    TChangeCallback OnChange;

private:
    TColor color_;
};
