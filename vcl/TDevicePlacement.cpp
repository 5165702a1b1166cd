// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDevicePlacement.h"

#include "TX11Display.h"

#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace {

int Nearest(qreal units) { return int(std::lround(units)); }

// The nearest logical point; Qt keeps its own idea of the window in these units.
QPoint LogicalPoint(const QWindow &window, QPoint device) {
    const qreal ratio = window.devicePixelRatio();
    return {Nearest(device.x() / ratio), Nearest(device.y() / ratio)};
}

// Device pixels per unit of the platform window's geometry: 1 where Qt scales (X11), the
// buffer scale where the platform does.
qreal PlatformRatio(const QWindow &window) { return window.handle()->devicePixelRatio(); }

// Corner and size each taken through `convert`.
template <class Convert> QRect EachField(const QRect &rect, Convert convert) {
    return {convert(rect.x()), convert(rect.y()), convert(rect.width()), convert(rect.height())};
}

QRect PlatformUnits(const QWindow &window, const QRect &device) {
    const qreal ratio = PlatformRatio(window);
    return EachField(device, [ratio](int value) { return Nearest(value / ratio); });
}

QRect DeviceUnits(const QWindow &window, const QRect &platform) {
    const qreal ratio = PlatformRatio(window);
    return EachField(platform, [ratio](int value) { return Nearest(value * ratio); });
}

// The platform window's rectangle has the frame's corner as its corner once the window
// is positioned by its frame, which setFramePosition() makes it.
void SetPlatformGeometry(QWindow &window, QPoint frameCorner, QSize client) {
    window.setFramePosition(LogicalPoint(window, frameCorner));
    window.handle()->setGeometry(PlatformUnits(window, QRect(frameCorner, client)));
}

} // namespace

QRect TDevicePlacement::Reachable(const QWindow &window, const QRect &outer) {
    return window.handle() ? DeviceUnits(window, PlatformUnits(window, outer)) : outer;
}

bool TDevicePlacement::PlaceFrame(QWindow &window, const QRect &outer) {
    if (!window.handle())
        return false;
    SetPlatformGeometry(window, outer.topLeft(), outer.size());
    return true;
}

void TDevicePlacement::Shown(QWindow &window) { TX11Display::AllowEverySize(window); }

// Qt's own request would bring back the resize step first (see TX11Display), so on X11
// the request goes out directly; the window is still positioned by its frame, as
// PlaceFrame made it.
void TDevicePlacement::FitToFrame(QWindow &window, const QRect &outer, const QMargins &frame) {
    if (!window.handle())
        return;
    const QSize client = outer.size().shrunkBy(frame);
    if (TX11Display::Applies(window)) {
        TX11Display::AllowEverySize(window);
        TX11Display::Configure(window, outer.topLeft(), client);
    } else {
        SetPlatformGeometry(window, outer.topLeft(), client);
    }
}

QRect TDevicePlacement::ClientGeometry(const QWindow &window) {
    return window.handle() ? DeviceUnits(window, window.handle()->geometry()) : QRect();
}

QMargins TDevicePlacement::FrameMargins(const QWindow &window) {
    if (!window.handle())
        return {};
    if (TX11Display::Applies(window))
        return TX11Display::FrameExtents(window).value_or(QMargins());
    return window.handle()->frameMargins() * PlatformRatio(window);
}
