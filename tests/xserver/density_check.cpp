// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a screenshot of the window's client area, its content unscrolled, against what
// the content must look like at a density factor: the shapes, the buttons, the labels
// and the picture's wires in place. Usage: density_check SHOT.png FACTOR
// Prints one line per fault and the wire widths it measured; exits 1 on a fault.
#include "DensityCheck.h"

#include <QImage>

#include <cstdio>
#include <set>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: density_check SHOT.png FACTOR\n");
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    bool isNumber = false;
    const qreal factor = QString::fromLocal8Bit(argv[2]).toDouble(&isNumber);
    if (shot.isNull() || !isNumber || factor < 1) {
        std::fprintf(stderr, "density_check: cannot read %s at factor %s\n", argv[1], argv[2]);
        return 2;
    }
    const DensityCheck check(shot, factor);
    std::set<int> widths;
    QStringList faults = check.OpenOutlines() + check.IndicatorsOffWire() + check.ButtonsAndLabelsAmiss() +
                         check.BrokenWires(widths);
    QString measured;
    for (int width : widths)
        measured += QStringLiteral(" %1").arg(width);
    if (widths.size() != 1)
        faults << QStringLiteral("wires are not all one width:%1").arg(measured);
    for (const QString &fault : faults)
        std::printf("%s\n", qPrintable(fault));
    std::printf("wire width%s\n", qPrintable(measured));
    return faults.isEmpty() ? 0 : 1;
}
