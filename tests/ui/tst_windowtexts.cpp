// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed texts drawn from ink prepared at build time are what Qt draws live
// with the built-in font, pixel for pixel and in every colour they are shown in, with
// the same extent; at any other density factor the text is drawn live.
#include "BuiltInAssets.h"
#include "TFont.h"
#include "WindowTexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace {

constexpr int kMargin = 4;

QString TextOf(const TFont::PreparedText &prepared) {
    return QString::fromLatin1(prepared.text.data(), qsizetype(prepared.text.size()));
}

// The text on the window colour, its line's corner `kMargin` pixels in, at `factor`.
QImage Drawn(const TFont &font, const QString &text, QSize extent, qreal factor = 1) {
    QImage canvas(((extent + QSize(2 * kMargin, 2 * kMargin)) * factor), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(factor);
    canvas.fill(ColourToQColor(clBtnFace));
    QPainter painter(&canvas);
    font.DrawText(painter, QPoint(kMargin, kMargin), text);
    painter.end();
    return canvas;
}

int DifferingPixels(const QImage &a, const QImage &b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

} // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitBuiltInAssets(); }
    void cleanup() { TFont::UsePreparedTexts(kWindowTexts); }
    void preparedInkIsLiveText_data();
    void preparedInkIsLiveText();
    void otherFactorsDrawLive_data() { preparedInkIsLiveText_data(); }
    void otherFactorsDrawLive();
};

void TestWindowTexts::preparedInkIsLiveText_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<TColor>("colour");
    QVERIFY(!kWindowTexts.empty());
    for (std::size_t i = 0; i < kWindowTexts.size(); ++i)
        for (const TColor colour : {clWindowText, clRed})
            QTest::addRow("%dpx \"%.12s\" %s", kWindowTexts[i].pixelSize, kWindowTexts[i].text.data(),
                          colour == clRed ? "red" : "black")
                << int(i) << colour;
}

void TestWindowTexts::preparedInkIsLiveText() {
    QFETCH(int, index);
    QFETCH(TColor, colour);
    const TFont::PreparedText &prepared = kWindowTexts[std::size_t(index)];
    const TFont font(QStringLiteral("MS Sans Serif"), -prepared.pixelSize, colour);
    const QString text = TextOf(prepared);

    TFont::UsePreparedTexts(kWindowTexts);
    QCOMPARE(font.TextExtent(text), prepared.extent);
    const QImage fromInk = Drawn(font, text, prepared.extent);

    TFont::UsePreparedTexts({});
    const QFontMetrics metrics(font.ToQFont());
    QCOMPARE(prepared.extent, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QImage live = Drawn(font, text, prepared.extent);
    QVERIFY2(live != QImage(live.size(), live.format()), "live text shows");
    QCOMPARE(DifferingPixels(fromInk, live), 0);
}

// Prepared ink is for factor 1 only: at 1.5 the text is Qt's, at the density's size.
void TestWindowTexts::otherFactorsDrawLive() {
    QFETCH(int, index);
    QFETCH(TColor, colour);
    const TFont::PreparedText &prepared = kWindowTexts[std::size_t(index)];
    const TFont font(QStringLiteral("MS Sans Serif"), -prepared.pixelSize, colour);
    const QString text = TextOf(prepared);
    TFont::UsePreparedTexts(kWindowTexts);
    const QImage withInk = Drawn(font, text, prepared.extent, 1.5);
    TFont::UsePreparedTexts({});
    const QImage live = Drawn(font, text, prepared.extent, 1.5);
    QCOMPARE(DifferingPixels(withInk, live), 0);
}

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
