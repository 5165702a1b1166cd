// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlsSnapshot.h"

#include "PaintLog.h"
#include "TBitBtn.h"
#include "TClientSurface.h"
#include "TForm.h"
#include "TShape.h"

#include <QRegion>

// Copies what a form's shapes and buttons show, then compares two such copies entry by entry, so
// both must come from the same form with the same controls in the same order. Shape rectangles are
// merged into one region, where overlaps count once.
ControlsSnapshot::ControlsSnapshot(const TForm &form) {
    for (const auto &control : form.Surface()->Controls())
        if (const auto *shape = dynamic_cast<const TShape *>(control.get()))
            shapes_.push_back({shape->BoundsRect(), shape->Brush.Color()});
    for (const TBitBtn *button : form.Surface()->findChildren<TBitBtn *>())
        buttons_.push_back({button->geometry(), button->Caption(), button->Font.Color()});
}

qint64 ControlsSnapshot::ChangedPixels(const ControlsSnapshot &after) const {
    QRegion shapes;
    for (std::size_t i = 0; i < shapes_.size(); ++i)
        if (shapes_[i].fill != after.shapes_[i].fill)
            shapes += shapes_[i].bounds;
    qint64 buttons = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Button &was = buttons_[i];
        const Button &is = after.buttons_[i];
        // Cut out for unchanged buttons too, since they hide the shapes beneath them either way.
        shapes -= was.bounds;
        // A changed button counts whole: 75 by 25 adds 1875 pixels.
        if (was.caption != is.caption || was.captionColour != is.captionColour)
            buttons += qint64(was.bounds.width()) * was.bounds.height();
    }
    return AreaOf(shapes) + buttons;
}
