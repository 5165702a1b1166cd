// SPDX-License-Identifier: GPL-3.0-or-later
// The shown window at the density factor this test runs at (QT_SCALE_FACTOR; CTest runs
// it at 1, 1.25, 1.5, 1.75 and 2): the frame keeps its place and size in device pixels
// while the content scales as a whole, every outline closed, every indicator on its
// wire, every wire one width without gaps.
#include "DensityCheck.h"
#include "ShownWindow.h"
#include "TClientSurface.h"
#include "WindowTestMain.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <set>

namespace {

// The platform window's rectangle with its frame, as the windowing system has it.
QRect FrameInDevicePixels(QWindow &window) {
    const QPlatformWindow *platform = window.handle();
    return platform->geometry().marginsAdded(platform->frameMargins());
}

QString Lines(const QStringList &faults) { return faults.join(QLatin1Char('\n')); }

} // namespace

class TestDensity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameKeepsItsDevicePixels();
    void contentScalesAsAWhole();
    void outlinesClosed();
    void indicatorsOnTheirWires();
    void buttonsAndLabelsInPlace();
    void wiresOneWidthWithoutGaps();

private:
    std::unique_ptr<TForm1> form_;
    QImage content_; // the whole content in device pixels, buttons included
    qreal factor_ = 1;
};

void TestDensity::initTestCase() {
    factor_ = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    form_ = CreateMainWindow();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->devicePixelRatio(), factor_);
    content_ = form_->Surface()->grab(QRect(0, 0, 917, 562)).toImage();
    content_.setDevicePixelRatio(1);
}

void TestDensity::frameKeepsItsDevicePixels() {
    QCOMPARE(FrameInDevicePixels(*form_->windowHandle()), QRect(521, 288, 999, 675));
}

void TestDensity::contentScalesAsAWhole() {
    // The layout is unchanged in logical pixels, and so is the window font.
    QCOMPARE(form_->BitBtn1->geometry(), QRect(294, 145, 20, 20));
    QCOMPARE(QFontMetrics(form_->Font().ToQFont()).height(), 13);
    QCOMPARE(content_.size(), (QSizeF(917, 562) * factor_).toSize());
    // 999x675 device pixels hold the 917x562 content only at factor 1; above, it scrolls.
    const bool scrolls = factor_ > 1;
    QCOMPARE(form_->horizontalScrollBar()->isVisible(), scrolls);
    QCOMPARE(form_->verticalScrollBar()->isVisible(), scrolls);
}

void TestDensity::outlinesClosed() {
    const QStringList faults = DensityCheck(content_, factor_).OpenOutlines();
    QVERIFY2(faults.isEmpty(), qPrintable(Lines(faults)));
}

void TestDensity::indicatorsOnTheirWires() {
    const QStringList faults = DensityCheck(content_, factor_).IndicatorsOffWire();
    QVERIFY2(faults.isEmpty(), qPrintable(Lines(faults)));
}

void TestDensity::buttonsAndLabelsInPlace() {
    const QStringList faults = DensityCheck(content_, factor_).ButtonsAndLabelsAmiss();
    QVERIFY2(faults.isEmpty(), qPrintable(Lines(faults)));
}

void TestDensity::wiresOneWidthWithoutGaps() {
    std::set<int> widths;
    const QStringList faults = DensityCheck(content_, factor_).BrokenWires(widths);
    QVERIFY2(faults.isEmpty(), qPrintable(Lines(faults)));
    QString measured;
    for (int width : widths)
        measured += QStringLiteral(" %1").arg(width);
    qInfo("wire widths in device pixels:%s", qPrintable(measured));
    QCOMPARE(widths.size(), std::size_t(1));
}

SCHAKEL_WINDOW_TEST_MAIN(TestDensity)
#include "tst_density.moc"
