// SPDX-License-Identifier: GPL-3.0-or-later
// make_hicolor_icons <themedir> <name> <size>...: draws the application icon at each
// size and writes it as <themedir>/<size>x<size>/apps/<name>.png, the layout of the
// desktop's hicolor icon theme. Each size is drawn from the artwork itself.
#include "IconArtwork.h"
#include "IconRaster.h"

#include <QDir>
#include <QImage>

#include <iostream>

namespace {

bool writePng(const IconRaster &raster, const QString &path) {
    QImage image(raster.rgba.data(), raster.size, raster.size, 4 * raster.size, QImage::Format_RGBA8888);
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::cerr << "usage: make_hicolor_icons <themedir> <name> <size>...\n";
        return 2;
    }
    const QString themeDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || size < 1 || size > 1024) {
            std::cerr << "make_hicolor_icons: not an icon size: " << argv[i] << '\n';
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
        const QString path = QStringLiteral("%1/%2.png").arg(dir, name);
        if (!QDir().mkpath(dir) || !writePng(RenderIcon(MainIcon, size), path)) {
            std::cerr << "make_hicolor_icons: cannot write " << path.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
