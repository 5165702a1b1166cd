// SPDX-License-Identifier: GPL-3.0-or-later
#include "TX11Display.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A local server listens on the socket file and, on Linux, on the abstract name of the
// same path; either answers.
bool Connects(const QByteArray &path, bool abstract) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a null byte; the zeroed address already holds it, so the path
    // is just moved along by one.
    const int offset = abstract ? 1 : 0;
    // The comparison keeps one byte free for the terminating null of a file path.
    if (path.size() + offset >= int(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The length must be exact, because every byte counted belongs to an abstract name and
    // trailing zeros would make it a different one. For display 1 the path has 17 characters, 18
    // with the leading null.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset + path.size()));
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::close(fd);
    return connected;
}

// WM_NORMAL_HINTS: 18 cardinals, the first the flags; PResizeInc marks the step.
constexpr std::size_t kSizeHintsLength = 18;
constexpr std::uint32_t kResizeIncrementFlag = 1U << 6;

// Null without an application or on a platform other than X11, which is how the calls below come
// to do nothing. The connection belongs to Qt and must not be closed here.
xcb_connection_t *Connection() {
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// winId() creates the native window if there is none, so callers test handle() first.
xcb_window_t NativeId(const QWindow &window) { return static_cast<xcb_window_t>(window.winId()); }

xcb_atom_t FrameExtentsAtom(xcb_connection_t *connection) {
    // Asked of the server once and kept for the life of the process, a failed lookup included. The
    // length leaves out the terminating null, which is not part of the name.
    static const xcb_atom_t atom = [connection] {
        constexpr char kName[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }();
    return atom;
}

} // namespace

bool TX11Display::Listens(const QString &display) {
    // Takes the display number and drops the screen: ":1" and "unix:1.0" both give 1, while
    // "localhost:10.0" does not match.
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch())
        return false;
    const QByteArray path = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
    return Connects(path, true) || Connects(path, false);
}

bool TX11Display::Applies(const QWindow &window) { return Connection() && window.handle(); }

void TX11Display::AllowEverySize(const QWindow &window) {
    xcb_connection_t *connection = Connection();
    if (!connection || !window.handle())
        return;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, NativeId(window), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0,
                         kSizeHintsLength);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return;
    std::array<std::uint32_t, kSizeHintsLength> hints{};
    // The property is written back whole, so one with another format or length than 18 values of 4
    // bytes, 72 in all, is left as it is.
    const bool complete = reply->format == 32 && xcb_get_property_value_length(reply) ==
                                                     int(sizeof(std::uint32_t) * kSizeHintsLength);
    if (complete) {
        const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        // Copied out because the values lie inside the reply, which is freed next.
        std::copy(values, values + kSizeHintsLength, hints.begin());
    }
    std::free(reply);
    if (!complete || (hints[0] & kResizeIncrementFlag) == 0)
        return;
    // Clearing the flag is enough: the step values stay in the array but no longer count. Flags of
    // 0x50 become 0x10, and the other hints are kept.
    hints[0] &= ~kResizeIncrementFlag;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, NativeId(window), XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, kSizeHintsLength, hints.data());
    // xcb only queues requests; the flush sends this one now.
    xcb_flush(connection);
}

std::optional<QMargins> TX11Display::FrameExtents(const QWindow &window) {
    xcb_connection_t *connection = Connection();
    if (!connection || !window.handle() || FrameExtentsAtom(connection) == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, NativeId(window), FrameExtentsAtom(connection),
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    std::optional<QMargins> extents;
    // A property that is not set comes back with format 0, so the result stays empty rather than a
    // frame of zeros.
    if (reply && reply->format == 32 &&
        xcb_get_property_value_length(reply) == int(4 * sizeof(std::uint32_t))) {
        const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        // QMargins takes left, top, right, bottom, hence the swapped indices: 1, 2, 30, 4 becomes
        // QMargins(1, 30, 2, 4).
        extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
    }
    std::free(reply);
    return extents;
}

void TX11Display::Configure(const QWindow &window, QPoint frameCorner, QSize client) {
    xcb_connection_t *connection = Connection();
    if (!connection || !window.handle())
        return;
    // The values must follow the order of the mask bits: x, y, width, height. A negative corner,
    // on a screen to the left for instance, keeps its bit pattern in the cast and is read as
    // signed by the server.
    const std::array<std::uint32_t, 4> values = {
        static_cast<std::uint32_t>(frameCorner.x()), static_cast<std::uint32_t>(frameCorner.y()),
        static_cast<std::uint32_t>(client.width()), static_cast<std::uint32_t>(client.height())};
    xcb_configure_window(connection, NativeId(window),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(connection);
}
