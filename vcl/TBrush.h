// The fill of a shape. A change of colour tells the owner, which repaints itself.
#pragma once

#include "TColor.h"

#include <functional>

class TBrush {
public:
    explicit TBrush(TColor color = clWhite) : color_(color) {}

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    std::function<void()> OnChange;

private:
    TColor color_;
};
