// SPDX-License-Identifier: GPL-3.0-or-later
#include "TButtonLook.h"

#include <QPainter>

#include <array>
#include <span>

namespace {

// One ring of a frame: its top row and left column in one colour, its bottom row and
// right column (with the two far corners) in the other.
struct Ring {
    TColor topLeft;
    TColor bottomRight;
};

constexpr std::array<Ring, 2> kRaised = {{{clBtnHighlight, cl3DDkShadow}, {cl3DLight, clBtnShadow}}};
// The two rings of kRaised, moved one pixel inwards by the window-frame ring around them.
constexpr std::array<Ring, 3> kOutlinedRaised = {
    {{clWindowFrame, clWindowFrame}, {clBtnHighlight, cl3DDkShadow}, {cl3DLight, clBtnShadow}}};
constexpr std::array<Ring, 2> kOutlinedFlat = {{{clWindowFrame, clWindowFrame}, {clBtnShadow, clBtnShadow}}};

// The dotted focus rectangle lies on this ring (pixels 4 to size-5 in both directions).
constexpr int kFocusRingInset = 4;

// `rings` only refers to one of the constant arrays above, which outlive every Look.
struct Look {
    std::span<const Ring> rings;
    bool focusRectangle;
};

Look LookOf(TButtonState state) {
    switch (state) {
    case TButtonState::Normal:
        return {kRaised, false};
    case TButtonState::Focused:
        return {kOutlinedRaised, true};
    case TButtonState::Pressed:
        return {kOutlinedFlat, true};
    case TButtonState::InactiveFocused:
        return {kOutlinedRaised, false};
    }
    // Reached only by a value outside the enumeration, which is drawn as Normal.
    return {kRaised, false};
}

// Halves and rounds down for negative values too, where C++ division rounds towards zero: -3 gives
// -(4 / 2) = -2, not -1.
int FloorDiv2(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

void PaintRing(QPainter &painter, const QRect &r, const Ring &ring) {
    const QColor topLeft = ColourToQColor(ring.topLeft);
    const QColor bottomRight = ColourToQColor(ring.bottomRight);
    // The top strip stops one pixel short of the right edge and the left strip one short of the
    // bottom, which leaves those two corners to bottomRight. In a ring 10 wide the top strip
    // covers columns 0 to 8.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// Every other pixel of the ring, drawn last so it shows over the caption.
void PaintFocusRectangle(QPainter &painter, const QRect &r) {
    const QColor dot = ColourToQColor(clWindowText);
    auto plot = [&](int x, int y) {
        // Going by the parity of x + y keeps the dots alternating round the corners: from a dot at
        // (4, 4), both (5, 4) and (4, 5) stay blank.
        if ((x + y) % 2 == 0)
            painter.fillRect(QRect(x, y, 1, 1), dot);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        plot(x, r.top());
        plot(x, r.bottom());
    }
    // The corners were plotted with the rows, so the columns leave out their first and last pixel.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        plot(r.left(), y);
        plot(r.right(), y);
    }
}

} // namespace

// A text 30 wide in a button 75 wide starts at 1 + 44 / 2 = 23, or 24 when pressed. A text wider
// than the button starts left of it: in a width of 20, the -11 is halved to -6 and the start is
// -5.
QPoint ButtonCaptionOrigin(QSize size, int textWidth, int lineHeight, TButtonState state) {
    const int shift = (state == TButtonState::Pressed) ? 1 : 0;
    return {1 + FloorDiv2(size.width() - 1 - textWidth) + shift,
            1 + FloorDiv2(size.height() - 1 - lineHeight) + shift};
}

void PaintClassicButton(QPainter &painter, QSize size, TButtonState state, const TButtonCaption &caption) {
    const Look look = LookOf(state);
    QRect ring(QPoint(0, 0), size);
    for (const Ring &r : look.rings) {
        PaintRing(painter, ring, r);
        ring.adjust(1, 1, -1, -1);
    }
    // What the rings leave over is the face: three rings in a button of 75 by 25 leave 69 by 19.
    // It has to be filled before the caption, which lies on it.
    painter.fillRect(ring, ColourToQColor(clBtnFace));

    const QSize extent = caption.font.TextExtent(caption.text);
    caption.font.DrawText(painter, ButtonCaptionOrigin(size, extent.width(), extent.height(), state),
                          caption.text);

    if (look.focusRectangle)
        PaintFocusRectangle(
            painter, QRect(QPoint(0, 0), size)
                         .adjusted(kFocusRingInset, kFocusRingInset, -kFocusRingInset, -kFocusRingInset));
}
