// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window's outer frame placed and sized in device pixels. Qt places windows
// in logical pixels, which at a scale factor above 1 cannot reach every device pixel (at
// 2, no odd one); the stored outer bounds are device pixels, so they go to the platform
// window directly where it is placed in device pixels (X11). Where the platform scales
// the window's buffer itself (a Wayland output's buffer scale), the platform window is
// placed in the compositor's logical pixels: there the bounds become the nearest whole
// ones, halves rounded up so that the window has no less room than stored.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWindow;

class TDevicePlacement {
public:
    // The outer bounds the platform window can take nearest to `outer`, in device
    // pixels: `outer` itself where it is placed in device pixels. `outer` without a
    // platform window.
    static QRect Reachable(const QWindow &window, const QRect &outer);

    // As the window is shown: the frame's corner at outer's corner, and the client area
    // the whole outer size (the frame is not known yet). False where the window has no
    // platform window.
    static bool PlaceFrame(QWindow &window, const QRect &outer);

    // Right after the window is shown: lets the window manager take any size (X11).
    static void Shown(QWindow &window);

    // Once the window is framed: the client area shrunk so that the frame (as
    // FrameMargins gave it) and client together take outer's size, the frame's corner at
    // outer's corner.
    static void FitToFrame(QWindow &window, const QRect &outer, const QMargins &frame);

    // The platform window's client rectangle and frame, in device pixels.
    static QRect ClientGeometry(const QWindow &window);
    static QMargins FrameMargins(const QWindow &window);
};
