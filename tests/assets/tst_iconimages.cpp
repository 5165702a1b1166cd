// SPDX-License-Identifier: GPL-3.0-or-later
// The icons the program shows are built from the artwork's rows; they are the images Qt
// reads from the committed .ico files, pixel for pixel, clear where those are clear.
#include "BuiltInAssets.h"
#include "IconArtwork.h"
#include "IconImage.h"

#include <QTest>

// Compares the image that IconImage builds from a design with what Qt decodes from the matching
// .ico resource. The data function pairs a resource path with a design, and the test function runs
// once for each pair. InitBuiltInAssets is called once, before the first resource is opened.
class TestIconImages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitBuiltInAssets(); }
    void shownIconIsTheIcoFile_data();
    void shownIconIsTheIcoFile();
};

void TestIconImages::shownIconIsTheIcoFile_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<const IconDesign *>("design");
    QTest::newRow("window icon") << ":/assets/window.ico" << &WindowIcon;
    QTest::newRow("application icon") << ":/assets/mainicon.ico" << &MainIcon;
}

void TestIconImages::shownIconIsTheIcoFile() {
    QFETCH(QString, resource);
    QFETCH(const IconDesign *, design);
    // Converting an image that failed to load gives a null image again, so the check below still
    // catches it.
    const QImage file = QImage(resource, "ICO").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!file.isNull());
    const QImage shown = IconImage(*design);
    // The sizes are compared first because the loop takes its bounds from the file but reads both
    // images.
    QCOMPARE(shown.size(), file.size());
    int clear = 0;
    for (int y = 0; y < file.height(); ++y)
        for (int x = 0; x < file.width(); ++x) {
            const QRgb expected = file.pixel(x, y), actual = shown.pixel(x, y);
            const bool same = qAlpha(expected) == 0 ? qAlpha(actual) == 0 : actual == expected;
            QVERIFY2(same, qPrintable(QStringLiteral("(%1, %2): #%3, the file has #%4")
                                          .arg(x)
                                          .arg(y)
                                          .arg(actual, 8, 16, QLatin1Char('0'))
                                          .arg(expected, 8, 16, QLatin1Char('0'))));
            // Counted for the log only; nothing is asserted about it.
            clear += qAlpha(actual) == 0 ? 1 : 0;
        }
    qInfo("%d clear pixels", clear);
}

QTEST_MAIN(TestIconImages)
#include "tst_iconimages.moc"
