#include "TX11Display.h"

#include <QRegularExpression>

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
    const int offset = abstract ? 1 : 0;
    if (path.size() + offset >= int(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset + path.size()));
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::close(fd);
    return connected;
}

} // namespace

bool TX11Display::Listens(const QString &display) {
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch())
        return false;
    const QByteArray path = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
    return Connects(path, true) || Connects(path, false);
}
