// SPDX-License-Identifier: GPL-3.0-or-later
// The only X11-specific code of the layer; it does nothing on other platforms.
//
// Start-up: whether a server listens, to tell start-up failures apart (no X protocol).
//
// Placement in device pixels: Qt asks X11 window managers for a resize step of one
// logical pixel, which at a scale factor of 1.5 or more is two device pixels, so they
// round the client area to an even size. These calls drop that step and configure the
// window in device pixels themselves.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QWindow;

class TX11Display {
public:
    // Whether a local X server accepts connections on `display` (":1", "unix:1.0"). A
    // display on another host gives false: it cannot be told apart from here.
    static bool Listens(const QString &display);

    // True when the window is an X11 window and these calls take effect.
    static bool Applies(const QWindow &window);

    // Removes the resize step from the window's size hints, so any size is allowed.
    static void AllowEverySize(const QWindow &window);

    // The frame the window manager declares (_NET_FRAME_EXTENTS), in device pixels; none
    // before it has framed the window. Steadier than Qt's own reckoning, which while the
    // window is being reparented can come out far off.
    static std::optional<QMargins> FrameExtents(const QWindow &window);

    // Asks the window manager for the frame's corner and the client size, in device
    // pixels (the window's size hints give the corner as the frame's).
    static void Configure(const QWindow &window, QPoint frameCorner, QSize client);
};
