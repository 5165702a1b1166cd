#include "TBrush.h"

void TBrush::SetColor(TColor colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    OnChange();
}
