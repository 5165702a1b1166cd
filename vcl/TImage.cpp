// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

#include "TDeviceGrid.h"

#include <QPainter>

#include <algorithm>
#include <map>

namespace {

// Whether two rectangles share a pixel. QRect::intersects is a library call, and this
// test runs for every rectangle of the picture on every repaint.
constexpr bool Overlap(const QRect &a, const QRect &b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

struct Run {
    int left;
    int right; // inclusive
    QRgb colour;
};

// The row's stretches of one colour, the transparent colour left out.
std::vector<Run> RunsOfRow(const QImage &picture, int y, QRgb transparent) {
    std::vector<Run> runs;
    const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
    for (int x = 0; x < picture.width();) {
        const QRgb colour = row[x] | 0xFF000000U;
        int right = x;
        while (right + 1 < picture.width() && (row[right + 1] | 0xFF000000U) == colour)
            ++right;
        if (colour != transparent)
            runs.push_back({x, right, colour});
        x = right + 1;
    }
    return runs;
}

// Lighter colours first; grey levels tie-broken by value, so the order is fixed.
bool DrawnBefore(QRgb a, QRgb b) {
    if (qGray(a) != qGray(b))
        return qGray(a) > qGray(b);
    return a < b;
}

struct ColouredRect {
    QRgb colour;
    QRect rect;
};

} // namespace

TImage::TImage(QWidget *surface) : TControl(surface) {}

// Each row's runs continue the rectangle above them when it has the same colour and the
// same columns; the others close. Rows of the line art repeat, so this stays near the
// number of strokes rather than of pixels.
TImage::OwnedDrawing TImage::SplitIntoRects(const QImage &image) {
    OwnedDrawing drawing;
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return drawing;
    drawing.size = picture.size();
    drawing.transparentColour = picture.pixel(0, picture.height() - 1) | 0xFF000000U;

    std::vector<ColouredRect> finished;
    std::vector<ColouredRect> open; // reaching the row above, left to right
    for (int y = 0; y < picture.height(); ++y) {
        std::vector<ColouredRect> next;
        std::vector<bool> continued(open.size(), false);
        std::size_t above = 0;
        for (const Run &run : RunsOfRow(picture, y, drawing.transparentColour)) {
            while (above < open.size() && open[above].rect.left() < run.left)
                ++above;
            if (above < open.size() && open[above].rect.left() == run.left &&
                open[above].rect.right() == run.right && open[above].colour == run.colour) {
                next.push_back(open[above]);
                next.back().rect.setBottom(y);
                continued[above] = true;
            } else {
                next.push_back({run.colour, QRect(QPoint(run.left, y), QPoint(run.right, y))});
            }
        }
        for (std::size_t i = 0; i < open.size(); ++i)
            if (!continued[i])
                finished.push_back(open[i]);
        open = std::move(next);
    }
    finished.insert(finished.end(), open.begin(), open.end());

    std::map<QRgb, std::vector<QRect>, decltype(&DrawnBefore)> byColour(&DrawnBefore);
    for (const ColouredRect &piece : finished)
        byColour[piece.colour].push_back(piece.rect);
    for (auto &[colour, rects] : byColour) {
        std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) {
            return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
        });
        drawing.colours.push_back(colour);
        drawing.rects.push_back(std::move(rects));
    }
    return drawing;
}

void TImage::SetPicture(const QImage &picture) {
    owned_ = SplitIntoRects(picture);
    ownedViews_.clear();
    for (std::size_t i = 0; i < owned_.colours.size(); ++i)
        ownedViews_.push_back({owned_.colours[i], owned_.rects[i]});
    drawing_ = {owned_.size, owned_.transparentColour, ownedViews_};
    Invalidate();
}

void TImage::SetDrawing(const Drawing &drawing) {
    owned_ = {};
    ownedViews_.clear();
    drawing_ = drawing;
    Invalidate();
}

QImage TImage::Picture() const {
    if (drawing_.size.isEmpty())
        return {};
    QImage picture(drawing_.size, QImage::Format_RGB32);
    picture.fill(drawing_.transparentColour);
    QPainter painter(&picture);
    for (const ColourRects &colour : drawing_.colours)
        for (const QRect &rect : colour.rects)
            painter.fillRect(rect, QColor::fromRgb(colour.colour));
    return picture;
}

// Natural size, never scaled or centred; what lies past the control is cut off.
void TImage::Paint(QPainter &painter) const {
    painter.save();
    painter.setClipRect(BoundsRect(), Qt::IntersectClip);
    // Only the rectangles that reach the area being painted: a click repaints a few
    // indicators, not the whole picture. A scaled block may reach one pixel further.
    const QRect painted =
        painter.clipBoundingRect().toAlignedRect().translated(-Left(), -Top()).adjusted(-1, -1, 1, 1);
    const qreal scale = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (scale == 1.0) {
        for (const ColourRects &colour : drawing_.colours) {
            const QColor fill = QColor::fromRgb(colour.colour);
            for (const QRect &rect : colour.rects)
                if (Overlap(rect, painted))
                    painter.fillRect(rect.translated(Left(), Top()), fill);
        }
    } else {
        PaintAtDeviceScale(painter, painted);
    }
    painter.restore();
}

// Drawn in device pixels, each picture pixel a block (TDeviceGrid).
void TImage::PaintAtDeviceScale(QPainter &painter, const QRect &painted) const {
    const TDeviceGrid grid = TDeviceGrid::Enter(painter);
    for (const ColourRects &colour : drawing_.colours) {
        const QColor fill = QColor::fromRgb(colour.colour);
        for (const QRect &rect : colour.rects)
            if (Overlap(rect, painted))
                painter.fillRect(grid.Cover(rect.translated(Left(), Top())), fill);
    }
}
