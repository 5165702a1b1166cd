// SPDX-License-Identifier: GPL-3.0-or-later
// The classic, unthemed push-button drawing: a pure function of the button's state, the
// scheme's colours and its caption. Frames are data: a list of rings, outermost first.
#pragma once

#include "TColor.h"
#include "TFont.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QPainter;

enum class TButtonState {
    Normal,          // no keyboard focus
    Focused,         // has the focus in the active window
    Pressed,         // left mouse button or Space held on it
    InactiveFocused, // had the focus last; its window is not active
};

struct TButtonCaption {
    QString text;
    const TFont &font; // face, size and colour
};

// Top-left corner of the caption in a button of `size`, for a text of width w and a
// font line height h: centred as 1 + (size - 1 - extent) div 2, one further right and
// down when pressed.
QPoint ButtonCaptionOrigin(QSize size, int textWidth, int lineHeight, TButtonState state);

void PaintClassicButton(QPainter &painter, QSize size, TButtonState state, const TButtonCaption &caption);
