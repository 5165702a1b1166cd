// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's changeable controls show at one moment: the fill of every shape and
// the caption and caption colour of every button, each with its rectangle.
#pragma once

#include "TColor.h"

#include <QRect>
#include <QString>

#include <vector>

class TForm;

class ControlsSnapshot {
public:
    explicit ControlsSnapshot(const TForm &form);

    // The pixels that have to be repainted to go from this snapshot to `after`: the
    // rectangles of the shapes whose fill changed, less what the buttons (windows of
    // their own, above the shapes) cover, plus every button that changed.
    qint64 ChangedPixels(const ControlsSnapshot &after) const;

private:
    struct Shape {
        QRect bounds;
        TColor fill;
    };
    struct Button {
        QRect bounds;
        QString caption;
        TColor captionColour;
    };

    std::vector<Shape> shapes_;
    std::vector<Button> buttons_;
};
