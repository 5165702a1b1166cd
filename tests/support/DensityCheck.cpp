// SPDX-License-Identifier: GPL-3.0-or-later
#include "DensityCheck.h"

#include "SchematicGeometry.h"
#include "ShownWindow.h"

#include <QPoint>
#include <QtMath>

#include <algorithm>
#include <deque>

namespace {

// Picture pixel (x, y) shows at client pixel (x + 100, y + 25).
constexpr QPoint kPictureOrigin(100, 25);

struct Run {
    int first;
    int last;
};

QString At(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

} // namespace

DensityCheck::DensityCheck(QImage content, qreal factor)
    : content_(content.convertToFormat(QImage::Format_RGB32)), factor_(factor) {
    for (const QRect &button : ButtonRectsFromLayout())
        covers_.push_back(Device(button).toAlignedRect().adjusted(-1, -1, 1, 1));
}

QRectF DensityCheck::Device(const QRect &logical) const {
    return {logical.left() * factor_, logical.top() * factor_, logical.width() * factor_,
            logical.height() * factor_};
}

// Line art, outlines and the buttons' darkest edges; not the greys of the picture's
// fringe or of a button's shadow.
bool DensityCheck::Dark(int x, int y) const {
    const QRgb pixel = content_.pixel(x, y);
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128;
}

bool DensityCheck::Covered(int x, int y) const {
    return std::any_of(covers_.begin(), covers_.end(), [&](const QRect &r) { return r.contains(x, y); });
}

// The fill, followed from the shape's centre through pixels of its colour, must stay
// inside the shape and meet only dark pixels (or a button) where it ends; the outline
// must lie at the shape's edge, not further in than a line's width and a pixel.
QString DensityCheck::OutlineFault(const QRect &shape) const {
    const QRectF box = Device(shape);
    const QRect inside = box.toAlignedRect().adjusted(-1, -1, 1, 1) & content_.rect();
    const QPoint seed = box.center().toPoint();
    if (!inside.contains(seed) || Dark(seed.x(), seed.y()))
        return QStringLiteral("no fill at its centre %1").arg(At(seed));
    const QRgb fill = content_.pixel(seed);
    std::vector<bool> seen(std::size_t(content_.width()) * std::size_t(content_.height()), false);
    auto index = [&](QPoint p) {
        return std::size_t(p.y()) * std::size_t(content_.width()) + std::size_t(p.x());
    };
    std::deque<QPoint> queue{seed};
    seen[index(seed)] = true;
    QRect region(seed, seed);
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = p + step;
            if (!inside.contains(next))
                return QStringLiteral("fill runs out of the shape at %1").arg(At(next));
            if (seen[index(next)] || Covered(next.x(), next.y()))
                continue;
            if (content_.pixel(next) != fill) {
                if (!Dark(next.x(), next.y()))
                    return QStringLiteral("gap in the outline at %1").arg(At(next));
                continue;
            }
            seen[index(next)] = true;
            region |= QRect(next, next);
            queue.push_back(next);
        }
    }
    const int deepest = qCeil(factor_) + 1;
    const QRect outer = box.toAlignedRect();
    const bool coveredOnLeft = Covered(region.left() - 1, seed.y());
    if ((!coveredOnLeft && region.left() - outer.left() > deepest) || region.top() - outer.top() > deepest ||
        outer.right() - region.right() > deepest || outer.bottom() - region.bottom() > deepest)
        return QStringLiteral("outline not at the edge: fill %1,%2 to %3,%4 in %5,%6 to %7,%8")
            .arg(region.left())
            .arg(region.top())
            .arg(region.right())
            .arg(region.bottom())
            .arg(outer.left())
            .arg(outer.top())
            .arg(outer.right())
            .arg(outer.bottom());
    return {};
}

QStringList DensityCheck::OpenOutlines() const {
    QStringList faults;
    const auto shapes = ShapeRectsFromLayout();
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (const QString fault = OutlineFault(shapes[i]); !fault.isEmpty())
            faults << QStringLiteral("Shape%1: %2").arg(i + 1).arg(fault);
    return faults;
}

// A wire indicator's switch line and a gate's output wire leave the indicator to the
// right, a drawing's output line comes into the lamp from the left; each runs along the
// indicator's middle row (row 10 of 20, row 15 of 30). Looked at two pixels beside the
// indicator, the wire must be one dark stretch on that row, give or take a device pixel.
QString DensityCheck::WireFault(const QRect &shape, bool wireOnLeft) const {
    const int logicalColumn = wireOnLeft ? shape.left() - 2 : shape.right() + 3;
    const int x = qFloor((logicalColumn + 0.5) * factor_);
    const int middle = shape.top() + shape.height() / 2;
    const int from = qFloor(shape.top() * factor_), to = qCeil((shape.bottom() + 1) * factor_) - 1;
    std::vector<Run> runs;
    for (int y = from; y <= to; ++y)
        if (Dark(x, y)) {
            if (runs.empty() || runs.back().last != y - 1)
                runs.push_back({y, y});
            runs.back().last = y;
        }
    const int bandTop = qFloor(middle * factor_) - 1, bandBottom = qCeil((middle + 1) * factor_);
    if (runs.size() != 1 || runs[0].first < bandTop || runs[0].last > bandBottom) {
        QString found;
        for (const Run &run : runs)
            found += QStringLiteral(" %1-%2").arg(run.first).arg(run.last);
        return QStringLiteral("at device column %1 the wire should be within rows %2-%3; dark rows:%4")
            .arg(x)
            .arg(bandTop)
            .arg(bandBottom)
            .arg(found.isEmpty() ? QStringLiteral(" none") : found);
    }
    return {};
}

QStringList DensityCheck::IndicatorsOffWire() const {
    QStringList faults;
    const auto shapes = ShapeRectsFromLayout();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const bool lamp = shapes[i].width() == 30; // the lamps are the two large circles
        if (const QString fault = WireFault(shapes[i], lamp); !fault.isEmpty())
            faults << QStringLiteral("Shape%1: %2").arg(i + 1).arg(fault);
    }
    return faults;
}

QStringList DensityCheck::ButtonsAndLabelsAmiss() const {
    QStringList faults;
    auto light = [this](QPoint p) { return content_.rect().contains(p) && qGray(content_.pixel(p)) > 180; };
    // The device pixel at the middle of the logical pixel `p`.
    auto middleOf = [this](QPoint p) {
        return QPoint(qFloor((p.x() + 0.5) * factor_), qFloor((p.y() + 0.5) * factor_));
    };
    auto anyDark = [this](const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Dark(x, y))
                    return true;
        return false;
    };
    const auto buttons = ButtonRectsFromLayout();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QRect device = Device(buttons[i]).toAlignedRect() & content_.rect();
        const QRect caption = Device(buttons[i].adjusted(5, 5, -5, -5)).toAlignedRect() & content_.rect();
        // Inside the outermost ring, which is black on the focused button.
        const QPoint lit = middleOf(buttons[i].topLeft() + QPoint(1, 1));
        const QPoint shade = middleOf(buttons[i].bottomRight());
        if (!light(lit) || !Dark(shade.x(), shade.y()) || !anyDark(caption))
            faults << QStringLiteral("BitBtn%1: no raised button with a caption at %2,%3 to %4,%5")
                          .arg(i + 1)
                          .arg(device.left())
                          .arg(device.top())
                          .arg(device.right())
                          .arg(device.bottom());
    }
    const auto labels = LabelRectsFromLayout();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!anyDark(Device(labels[i]).toAlignedRect() & content_.rect()))
            faults << QStringLiteral("Label%1: no text in its place").arg(i + 1);
    return faults;
}

// Across each wire, at every pixel along it that is clear of its ends, of other wires,
// of junction dots and of the controls: the dark pixels across form one stretch.
QStringList DensityCheck::BrokenWires(std::set<int> &widths) const {
    constexpr int kClearance = 4; // logical pixels kept from anything that joins a wire
    std::vector<QRect> controls = ShapeRectsFromLayout();
    for (const QRect &button : ButtonRectsFromLayout())
        controls.push_back(button);
    auto rectOf = [](const schematic::WireSegment &w) {
        return w.axis == schematic::Axis::Row ? QRect(QPoint(w.first, w.line), QPoint(w.last, w.line))
                                              : QRect(QPoint(w.line, w.first), QPoint(w.line, w.last));
    };
    auto clear = [&](const schematic::WireSegment &self, QPoint picture) {
        const QRect near(picture - QPoint(kClearance, kClearance),
                         QSize(2 * kClearance + 1, 2 * kClearance + 1));
        for (const auto &other : schematic::kWires)
            if (&other != &self && rectOf(other).intersects(near))
                return false;
        for (const auto &dot : schematic::kJunctionDots)
            if (near.contains(dot.x, dot.y))
                return false;
        const QRect client = near.translated(kPictureOrigin);
        return std::none_of(controls.begin(), controls.end(),
                            [&](const QRect &c) { return c.intersects(client); });
    };
    QStringList faults;
    for (const auto &wire : schematic::kWires) {
        const bool row = wire.axis == schematic::Axis::Row;
        QStringList problems;
        for (int along = wire.first + kClearance; along <= wire.last - kClearance; ++along) {
            const QPoint picture = row ? QPoint(along, wire.line) : QPoint(wire.line, along);
            if (!clear(wire, picture))
                continue;
            const QPoint client = picture + kPictureOrigin;
            const int at = qFloor(((row ? client.x() : client.y()) + 0.5) * factor_);
            const int across = row ? client.y() : client.x();
            const int from = qFloor((across - 3) * factor_), to = qCeil((across + 4) * factor_);
            std::vector<Run> runs;
            for (int i = from; i <= to; ++i)
                if (row ? Dark(at, i) : Dark(i, at)) {
                    if (runs.empty() || runs.back().last != i - 1)
                        runs.push_back({i, i});
                    runs.back().last = i;
                }
            if (runs.size() == 1)
                widths.insert(runs[0].last - runs[0].first + 1);
            else if (problems.size() < 3)
                problems << QStringLiteral("%1 stretches at picture %2").arg(runs.size()).arg(At(picture));
        }
        if (!problems.isEmpty())
            faults << QStringLiteral("wire %1 %2 from %3 to %4: %5")
                          .arg(row ? QStringLiteral("row") : QStringLiteral("column"))
                          .arg(wire.line)
                          .arg(wire.first)
                          .arg(wire.last)
                          .arg(problems.join(QStringLiteral(", ")));
    }
    return faults;
}
