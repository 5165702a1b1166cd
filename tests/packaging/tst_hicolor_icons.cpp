// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon as installed in the hicolor theme. The 32x32 image is the
// artwork itself; the whole multiples show each of its pixels as a hard-edged square,
// and 16 and 48 show what covering those squares with fewer or more pixels gives.
#include <QImage>
#include <QTest>

namespace {

QString iconPath(int size) {
    return QStringLiteral("%1/%2x%2/apps/nl.tavrik.schakelingen.png")
        .arg(qEnvironmentVariable("HICOLOR_DIR"))
        .arg(size);
}

QImage loadIcon(int size) { return QImage(iconPath(size)).convertToFormat(QImage::Format_RGBA8888); }

// Straight colour; fully clear pixels compare equal whatever colour they carry.
bool samePixel(QRgb a, QRgb b, int tolerance = 0) {
    if (qAlpha(a) == 0 && qAlpha(b) == 0)
        return true;
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// What a pixel covering the given art pixels in equal shares shows: their colours
// weighted by opacity, and their mean opacity.
QRgb mix(const QImage &art, const QList<QPoint> &cells) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (const QPoint &cell : cells) {
        const QRgb pixel = art.pixel(cell);
        red += qRed(pixel) * qAlpha(pixel);
        green += qGreen(pixel) * qAlpha(pixel);
        blue += qBlue(pixel) * qAlpha(pixel);
        alpha += qAlpha(pixel);
    }
    const auto count = static_cast<int>(cells.size());
    if (alpha == 0)
        return qRgba(0, 0, 0, 0);
    return qRgba((red + alpha / 2) / alpha, (green + alpha / 2) / alpha, (blue + alpha / 2) / alpha,
                 (alpha + count / 2) / count);
}

QString describe(QRgb pixel) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRed(pixel))
        .arg(qGreen(pixel))
        .arg(qBlue(pixel))
        .arg(qAlpha(pixel));
}

} // namespace

class TestHicolorIcons : public QObject {
    Q_OBJECT

private slots:
    void everySize_data();
    void everySize();
    void artworkAt32_data();
    void artworkAt32();
    void wholeMultiples_data();
    void wholeMultiples();
    void halfSize();
    void oneAndAHalf();
};

void TestHicolorIcons::everySize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestHicolorIcons::everySize() {
    QFETCH(int, size);
    const QImage icon(iconPath(size));
    QVERIFY2(!icon.isNull(), qPrintable(iconPath(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
}

// Pixels read off the artwork: the lamp, its base and the gate, on a clear ground.
void TestHicolorIcons::artworkAt32_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("clear corner") << QPoint(0, 0) << qRgba(0, 0, 0, 0);
    QTest::newRow("clear middle") << QPoint(16, 8) << qRgba(0, 0, 0, 0);
    QTest::newRow("bulb outline") << QPoint(21, 1) << qRgb(0, 0, 0);
    QTest::newRow("bulb highlight") << QPoint(19, 4) << qRgb(255, 255, 255);
    QTest::newRow("lit bulb") << QPoint(21, 4) << qRgb(255, 255, 0);
    QTest::newRow("screw base") << QPoint(21, 14) << qRgb(192, 192, 192);
    QTest::newRow("screw thread") << QPoint(21, 15) << qRgb(128, 128, 128);
    QTest::newRow("gate body") << QPoint(8, 22) << qRgb(255, 255, 255);
    QTest::newRow("input wire") << QPoint(0, 18) << qRgb(0, 0, 0);
}

void TestHicolorIcons::artworkAt32() {
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);
    const QRgb shown = loadIcon(32).pixel(pixel);
    QVERIFY2(samePixel(shown, colour), qPrintable(describe(shown)));
}

void TestHicolorIcons::wholeMultiples_data() {
    QTest::addColumn<int>("factor");
    for (int factor : {1, 2, 4, 8})
        QTest::addRow("%dx%d", 32 * factor, 32 * factor) << factor;
}

// Every pixel is one art pixel's colour, fully opaque or fully clear, in squares.
void TestHicolorIcons::wholeMultiples() {
    QFETCH(int, factor);
    const QImage art = loadIcon(32);
    const QImage icon = loadIcon(32 * factor);
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb shown = icon.pixel(x, y);
            QVERIFY2(qAlpha(shown) == 0 || qAlpha(shown) == 255, qPrintable(describe(shown)));
            QVERIFY2(samePixel(shown, art.pixel(x / factor, y / factor)),
                     qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(describe(shown))));
        }
    }
}

// Each pixel covers two by two art pixels.
void TestHicolorIcons::halfSize() {
    const QImage art = loadIcon(32);
    const QImage icon = loadIcon(16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb expected =
                mix(art, {{2 * x, 2 * y}, {2 * x + 1, 2 * y}, {2 * x, 2 * y + 1}, {2 * x + 1, 2 * y + 1}});
            QVERIFY2(samePixel(icon.pixel(x, y), expected, 1),
                     qPrintable(QStringLiteral("%1,%2 is %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(describe(icon.pixel(x, y)), describe(expected))));
        }
    }
}

// Three pixels span two art pixels: the outer ones lie inside one art pixel and show it
// unchanged; the middle one covers half of each neighbour.
void TestHicolorIcons::oneAndAHalf() {
    const QImage art = loadIcon(32);
    const QImage icon = loadIcon(48);
    auto spanned = [](int pixel) -> QList<int> {
        const int pair = 2 * (pixel / 3);
        switch (pixel % 3) {
        case 0:
            return {pair};
        case 1:
            return {pair, pair + 1};
        default:
            return {pair + 1};
        }
    };
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            QList<QPoint> cells;
            for (int row : spanned(y))
                for (int column : spanned(x))
                    cells.append({column, row});
            const QRgb expected = mix(art, cells);
            QVERIFY2(samePixel(icon.pixel(x, y), expected, 1),
                     qPrintable(QStringLiteral("%1,%2 is %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(describe(icon.pixel(x, y)), describe(expected))));
        }
    }
}

QTEST_MAIN(TestHicolorIcons)
#include "tst_hicolor_icons.moc"
