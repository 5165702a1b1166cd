#include "TBrush.h"

void TBrush::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    OnChange();
}
