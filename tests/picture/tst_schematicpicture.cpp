// SPDX-License-Identifier: GPL-3.0-or-later
// The committed picture is the one the generator draws from the geometry, stored as the
// kind of image the window's transparency relies on.
#include "AssetPicture.h"
#include "SchematicPicture.h"

#include <QFile>
#include <QTest>

using namespace asset_picture;

class TestSchematicPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void assetMatchesTheGenerator();
    void assetIsStoredAs24BitRgb();
    void everyPixelIsGrey();
    void drawingStaysInsideItsArea();
    void bottomLeftPixelIsPureWhite();

private:
    QImage asset_;
};

void TestSchematicPicture::initTestCase() {
    asset_ = Load();
    QVERIFY2(!asset_.isNull(), SCHEMATIC_PNG);
    QCOMPARE(asset_.size(), QSize(865, 551));
}

void TestSchematicPicture::assetMatchesTheGenerator() {
    const QImage drawn = schematic::DrawSchematic().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), asset_.size());
    int differing = 0;
    QString first;
    for (int y = 0; y < asset_.height(); ++y)
        for (int x = 0; x < asset_.width(); ++x)
            if (asset_.pixel(x, y) != drawn.pixel(x, y) && differing++ == 0)
                first = QStringLiteral("%1: asset %2, generator %3")
                            .arg(At(x, y))
                            .arg(Level(asset_, x, y))
                            .arg(Level(drawn, x, y));
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ, first at %2; rebuild the asset with the "
                                       "regenerate_schematic target")
                            .arg(differing)
                            .arg(first)));
}

// Checked in the file itself: Qt reads both RGB and grey PNGs into the same format.
void TestSchematicPicture::assetIsStoredAs24BitRgb() {
    QFile file(QStringLiteral(SCHEMATIC_PNG));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(26);
    QCOMPARE(header.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(header.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(header.at(24)), 8); // bits per channel
    QCOMPARE(int(header.at(25)), 2); // colour type: RGB, no alpha, no palette
}

void TestSchematicPicture::everyPixelIsGrey() {
    const QImage raw(QStringLiteral(SCHEMATIC_PNG));
    QVERIFY(!raw.hasAlphaChannel());
    for (int y = 0; y < asset_.height(); ++y)
        for (int x = 0; x < asset_.width(); ++x) {
            const QRgb pixel = asset_.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qRed(pixel) != qBlue(pixel))
                QFAIL(qPrintable(QStringLiteral("%1 is not grey").arg(At(x, y))));
        }
}

// The window cuts the picture off at column 816 and row 536; nothing drawn may be lost.
void TestSchematicPicture::drawingStaysInsideItsArea() {
    for (int y = 0; y < asset_.height(); ++y)
        for (int x = 0; x < asset_.width(); ++x) {
            const bool inside = x >= 1 && x <= 753 && y >= 5 && y <= 463;
            if (!inside && !IsPureWhite(asset_, x, y))
                QFAIL(qPrintable(QStringLiteral("%1 is level %2, outside columns 1-753, rows 5-463")
                                     .arg(At(x, y))
                                     .arg(Level(asset_, x, y))));
        }
}

// It names the transparent colour: white must be it for the window colour to show.
void TestSchematicPicture::bottomLeftPixelIsPureWhite() { QVERIFY(IsPureWhite(asset_, 0, 550)); }

QTEST_GUILESS_MAIN(TestSchematicPicture)
#include "tst_schematicpicture.moc"
