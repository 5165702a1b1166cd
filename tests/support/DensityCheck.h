// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's content must look like at any density factor, checked on an image of
// it in device pixels (the content's top-left corner at the image's, unscrolled): every
// shape outline closed, every indicator on its wire, every wire unbroken and all of them
// one width. Button areas count as covered: a screenshot shows the buttons over the
// wire indicators' left columns.
#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

#include <set>
#include <vector>

class DensityCheck {
public:
    DensityCheck(QImage content, qreal factor);

    // One line per shape whose fill is not enclosed by dark outline on every side.
    QStringList OpenOutlines() const;
    // One line per indicator whose wire does not leave it along its middle row.
    QStringList IndicatorsOffWire() const;
    // One line per button whose raised edges (light top-left, dark bottom-right) or
    // caption are not in its place, and per label with no text in its place.
    QStringList ButtonsAndLabelsAmiss() const;
    // One line per wire with a gap or a place where it is not one line; the widths
    // measured across all wires go to `widths` (one width: one entry).
    QStringList BrokenWires(std::set<int> &widths) const;

private:
    bool Dark(int x, int y) const;
    bool Covered(int x, int y) const;
    QRectF Device(const QRect &logical) const;
    QString OutlineFault(const QRect &shape) const;
    QString WireFault(const QRect &shape, bool wireOnLeft) const;

    QImage content_;
    qreal factor_;
    std::vector<QRect> covers_; // device pixels under the buttons
};
