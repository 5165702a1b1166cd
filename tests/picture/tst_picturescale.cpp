// SPDX-License-Identifier: GPL-3.0-or-later
// The picture as rectangles: the built-in drawing is the schematic its geometry draws,
// and at any density the one-pixel line art keeps one width along each line, without
// gaps, as a teacher at 125 % or 150 % sees it.
#include "SchematicDrawing.h"
#include "SchematicPicture.h"
#include "TImage.h"

#include <QPainter>
#include <QTest>

#include <set>

namespace {

constexpr QRgb kPaper = 0xFFFFFFFFU;
constexpr QRgb kInk = 0xFF000000U;
constexpr QRgb kBackground = 0xFF10C020U;

// 14x12 of white with, in black: a row from column 1 to 12 on row 2, a column from row 4
// to 10 at column 3, and a diagonal of five pixels going down to the right from (6, 5).
QImage LineFixture() {
    QImage picture(14, 12, QImage::Format_RGB32);
    picture.fill(kPaper);
    for (int x = 1; x <= 12; ++x)
        picture.setPixel(x, 2, kInk);
    for (int y = 4; y <= 10; ++y)
        picture.setPixel(3, y, kInk);
    for (int i = 0; i < 5; ++i)
        picture.setPixel(6 + i, 5 + i, kInk);
    return picture;
}

// The control painted into an image of `factor` device pixels per pixel, as a window at
// that density paints it; the result is in device pixels.
QImage PaintAt(const TImage &image, qreal factor, QSize logicalSize) {
    QImage canvas((QSizeF(logicalSize) * factor).toSize(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(factor);
    canvas.fill(kBackground);
    QPainter painter(&canvas);
    image.Paint(painter);
    painter.end();
    canvas.setDevicePixelRatio(1);
    return canvas;
}

bool IsInk(const QImage &canvas, int x, int y) { return canvas.pixel(x, y) == kInk; }

// The ink rows at device column x between rows first..last, as a count; -1 when they
// are not one unbroken stretch.
int InkAcross(const QImage &canvas, int x, int first, int last, bool alongColumn) {
    int count = 0, stretches = 0;
    bool inside = false;
    for (int i = first; i <= last; ++i) {
        const bool ink = alongColumn ? IsInk(canvas, i, x) : IsInk(canvas, x, i);
        if (ink && !inside)
            ++stretches;
        inside = ink;
        count += ink ? 1 : 0;
    }
    return stretches == 1 ? count : -1;
}

// A line's thickness at every device step along it: one number if it is even and
// unbroken, several (or -1) if not.
std::set<int> Thicknesses(const QImage &canvas, int alongFirst, int alongLast, int acrossFirst,
                          int acrossLast, bool vertical) {
    std::set<int> seen;
    for (int along = alongFirst; along <= alongLast; ++along)
        seen.insert(InkAcross(canvas, along, acrossFirst, acrossLast, vertical));
    return seen;
}

// Ink pixels reachable from `start` through ink, corners included.
int ConnectedInk(const QImage &canvas, QPoint start, const QRect &area) {
    std::set<std::pair<int, int>> seen;
    std::vector<QPoint> todo{start};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!area.contains(p) || !IsInk(canvas, p.x(), p.y()) || !seen.insert({p.x(), p.y()}).second)
            continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                todo.push_back(p + QPoint(dx, dy));
    }
    return int(seen.size());
}

int InkIn(const QImage &canvas, const QRect &area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += IsInk(canvas, x, y) ? 1 : 0;
    return count;
}

QString Describe(const std::set<int> &values) {
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestPictureScale : public QObject {
    Q_OBJECT

private slots:
    void builtInDrawingIsTheGeometrysPicture();
    void linesKeepOneWidthWithoutGaps_data();
    void linesKeepOneWidthWithoutGaps();
    void wholeFactorsEnlargeEachPixelToABlock_data();
    void wholeFactorsEnlargeEachPixelToABlock();
};

void TestPictureScale::builtInDrawingIsTheGeometrysPicture() {
    TImage image;
    image.SetDrawing(kSchematicDrawing);
    const QImage expected = schematic::DrawSchematic().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = image.Picture();
    QCOMPARE(drawn.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y))
                QFAIL(
                    qPrintable(QStringLiteral("(%1, %2) differs; the drawing is out of date").arg(x).arg(y)));
}

void TestPictureScale::linesKeepOneWidthWithoutGaps_data() {
    QTest::addColumn<qreal>("factor");
    for (const qreal factor : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5})
        QTest::addRow("%g", factor) << factor;
}

void TestPictureScale::linesKeepOneWidthWithoutGaps() {
    QFETCH(qreal, factor);
    TImage image;
    image.SetBounds(0, 0, 14, 12);
    image.SetPicture(LineFixture());
    const QImage canvas = PaintAt(image, factor, QSize(14, 12));
    const auto device = [factor](qreal logical) { return int(logical * factor); };

    // The row: sampled across rows 1-3 of the picture, along the middle of its columns.
    const std::set<int> row = Thicknesses(canvas, device(1.5), device(12.5), device(1), device(4) - 1, false);
    QVERIFY2(row.size() == 1 && *row.begin() > 0, qPrintable(Describe(row)));
    const std::set<int> column =
        Thicknesses(canvas, device(4.5), device(10.5), device(2), device(5) - 1, true);
    QVERIFY2(column.size() == 1 && *column.begin() > 0, qPrintable(Describe(column)));
    QCOMPARE(*column.begin(), *row.begin());

    // The diagonal: one piece, however the steps fall.
    const QRect diagonal(device(5), device(4), device(12) - device(5), device(11) - device(4));
    const int ink = InkIn(canvas, diagonal);
    QVERIFY(ink > 0);
    QPoint first;
    for (int y = diagonal.top(); y <= diagonal.bottom() && first.isNull(); ++y)
        for (int x = diagonal.left(); x <= diagonal.right(); ++x)
            if (IsInk(canvas, x, y)) {
                first = QPoint(x, y);
                break;
            }
    QCOMPARE(ConnectedInk(canvas, first, diagonal), ink);
}

void TestPictureScale::wholeFactorsEnlargeEachPixelToABlock_data() {
    QTest::addColumn<int>("factor");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// Crisp: device pixel (x, y) shows picture pixel (x / factor, y / factor).
void TestPictureScale::wholeFactorsEnlargeEachPixelToABlock() {
    QFETCH(int, factor);
    const QImage fixture = LineFixture();
    TImage image;
    image.SetBounds(0, 0, 14, 12);
    image.SetPicture(fixture);
    const QImage canvas = PaintAt(image, factor, QSize(14, 12));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb picture = fixture.pixel(x / factor, y / factor);
            const QRgb expected = picture == kPaper ? kBackground : picture;
            QVERIFY2(canvas.pixel(x, y) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

QTEST_MAIN(TestPictureScale)
#include "tst_picturescale.moc"
