// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the schematic picture, drawn from its geometry, to the PNG file it is given.
// The build's regenerate_schematic target runs it into assets/schematic.png.
#include "SchematicPicture.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fputs("usage: make_schematic <out.png>\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!schematic::DrawSchematic().save(path, "PNG")) {
        std::fprintf(stderr, "make_schematic: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
