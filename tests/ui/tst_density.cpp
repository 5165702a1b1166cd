// At twice the screen density the whole content scales together, the picture with it,
// so every indicator stays on its wire.
#include "ShownWindow.h"
#include "TClientSurface.h"
#include "WindowTestMain.h"

#include <QFontMetrics>
#include <QTest>

class TestDensity : public QObject {
    Q_OBJECT

private slots:
    void contentScalesTogether();
};

void TestDensity::contentScalesTogether() {
    auto form = CreateMainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->devicePixelRatio(), 2.0);
    // The layout is unchanged in logical pixels, and so is the window font.
    QCOMPARE(form->BitBtn1->geometry(), QRect(294, 145, 20, 20));
    QCOMPARE(QFontMetrics(form->Font().ToQFont()).height(), 13);

    const QImage content = form->Surface()->grab(QRect(0, 0, 917, 562)).toImage();
    QCOMPARE(content.size(), QSize(2 * 917, 2 * 562));
    auto physical = [&](int x, int y) { return content.pixelColor(2 * x, 2 * y); };
    // The switch 1 line leaves Shape1's right column at client row 155 and runs right.
    QCOMPARE(physical(324, 155), QColor(Qt::black));
    QCOMPARE(physical(340, 155), QColor(Qt::black));
    QCOMPARE(physical(318, 155), ColourToQColor(clSilver));
    // A gate indicator in place, its corner showing the window colour beneath.
    QCOMPARE(physical(438, 205), ColourToQColor(clRed));
    QCOMPARE(physical(428, 195), ColourToQColor(clBtnFace));
}

SCHAKEL_WINDOW_TEST_MAIN(TestDensity)
#include "tst_density.moc"
