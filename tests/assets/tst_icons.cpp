// SPDX-License-Identifier: GPL-3.0-or-later
// The two icons: the committed files are what make_icons writes now, each holds the one
// image the program promises in a layout every .ico reader accepts, and Qt decodes the
// built-in resources to exactly the drawn rows.
#include "BuiltInAssets.h"
#include "IconArtwork.h"

#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <optional>

// Checks the icon files from three sides: against a fresh run of the generator, field by field
// through a small parser of its own, and through Qt's decoder against the artwork. initTestCase
// fills a temporary directory with newly generated files, which the first test compares with the
// committed ones. The layout and mask tests go through readFile and parseIco to an IcoFields,
// while the decoding tests open the built-in resources. The macro lets a design pointer travel
// through a test data column.
Q_DECLARE_METATYPE(const IconDesign *)

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers must rule
// out emptiness themselves; parseIco does so by its size check.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString committedPath(const QString &fileName) { return QStringLiteral(ASSET_SOURCE_DIR "/") + fileName; }

// Bytes in one bitmap row, rounded up to a multiple of four. 40 pixels at 24 bits are 960 bits, so
// 991 / 32 = 30 words or 120 bytes; at 1 bit they are 71 / 32 = 2 words or 8 bytes.
int strideOf(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The fields of a single-image .ico file, read straight from its bytes, so that the
// checks below do not lean on the encoder they are checking.
struct IcoFields {
    // The entry fields come from the icon directory, the later ones from the bitmap header. Size
    // and depth appear in both places and are kept apart so that a test can check each.
    quint16 reserved = 0, type = 0, imageCount = 0;
    int entryWidth = 0, entryHeight = 0, entryColourCount = 0;
    quint16 entryPlanes = 0, entryBitCount = 0;
    quint32 entryBytes = 0, entryOffset = 0;
    quint32 headerSize = 0, compression = 0;
    qint32 width = 0, doubledHeight = 0;
    quint16 planes = 0, bitCount = 0;
    int paletteEntries = 0;
    QByteArray palette, colourBitmap, mask;

    // The stored height counts the colour bitmap and the mask together: 70 means an icon 35 rows
    // high.
    int height() const { return doubledHeight / 2; }
    int colourStride() const { return strideOf(width, bitCount); }
    int maskStride() const { return strideOf(width, 1); }

    // Both bitmaps are stored bottom row first; y counts from the top.
    qsizetype bottomUpRow(int y) const { return height() - 1 - y; }

    // Eight pixels share a byte, the leftmost in the highest bit. For x = 10 that is byte 1,
    // shifted right by 7 - 2 = 5. A set bit means the pixel is transparent.
    bool masked(int x, int y) const {
        const auto byte = static_cast<quint8>(mask[bottomUpRow(y) * maskStride() + x / 8]);
        return (byte >> (7 - x % 8) & 1) != 0;
    }

    // At 24 bits a pixel is three bytes in the order blue, green, red. At 4 bits two pixels share
    // a byte, the left one in the high half, and the value picks a four-byte palette entry in the
    // same colour order: from 0x3A an even x takes entry 3 at offset 12, an odd x entry 10 at
    // offset 40. parseIco lets no other depth through.
    QRgb colourAt(int x, int y) const {
        const char *row = colourBitmap.constData() + bottomUpRow(y) * colourStride();
        const char *bgr = row + 3 * x;
        if (bitCount == 4) {
            const auto pair = static_cast<quint8>(row[x / 2]);
            bgr = palette.constData() + 4 * (x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
        return qRgb(static_cast<quint8>(bgr[2]), static_cast<quint8>(bgr[1]), static_cast<quint8>(bgr[0]));
    }
};

// Does no bounds check, so the caller must have compared the size first. The offset need not be
// aligned for T.
template <typename T> T littleEndianAt(const QByteArray &bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Empty when the file is too short for what its own headers announce.
std::optional<IcoFields> parseIco(const QByteArray &bytes) {
    // The 6-byte file header and one 16-byte directory entry, 22 bytes together.
    constexpr qsizetype kHeadersEnd = 6 + 16;
    if (bytes.size() < kHeadersEnd)
        return std::nullopt;
    IcoFields ico;
    ico.reserved = littleEndianAt<quint16>(bytes, 0);
    ico.type = littleEndianAt<quint16>(bytes, 2);
    ico.imageCount = littleEndianAt<quint16>(bytes, 4);
    ico.entryWidth = static_cast<quint8>(bytes[6]);
    ico.entryHeight = static_cast<quint8>(bytes[7]);
    ico.entryColourCount = static_cast<quint8>(bytes[8]);
    ico.entryPlanes = littleEndianAt<quint16>(bytes, 10);
    ico.entryBitCount = littleEndianAt<quint16>(bytes, 12);
    ico.entryBytes = littleEndianAt<quint32>(bytes, 14);
    ico.entryOffset = littleEndianAt<quint32>(bytes, 18);

    const qsizetype header = ico.entryOffset;
    // The fields read below lie within the 40 bytes of the bitmap header, whose place is known
    // only from the entry.
    if (bytes.size() < header + 40)
        return std::nullopt;
    ico.headerSize = littleEndianAt<quint32>(bytes, header);
    ico.width = littleEndianAt<qint32>(bytes, header + 4);
    ico.doubledHeight = littleEndianAt<qint32>(bytes, header + 8);
    ico.planes = littleEndianAt<quint16>(bytes, header + 12);
    ico.bitCount = littleEndianAt<quint16>(bytes, header + 14);
    ico.compression = littleEndianAt<quint32>(bytes, header + 16);
    const auto coloursUsed = static_cast<int>(littleEndianAt<quint32>(bytes, header + 32));
    // A count of 0 means a full palette at up to 8 bits, so 4 bits give 16 entries, and no palette
    // at 24 bits.
    ico.paletteEntries = coloursUsed != 0 ? coloursUsed : ico.bitCount <= 8 ? 1 << ico.bitCount : 0;
    if (ico.width <= 0 || ico.doubledHeight <= 0 || (ico.bitCount != 4 && ico.bitCount != 24))
        return std::nullopt;

    // Palette, colour rows and mask follow the header without gaps. For the 32x32 icon at 4 bits
    // with its header at 22, the palette starts at 62, the colours at 62 + 64 = 126, the mask at
    // 126 + 16 * 32 = 638, and the end is 638 + 4 * 32 = 766. Bytes beyond the end are accepted
    // here; fileHoldsOneImageAsPromised is what rejects them.
    const qsizetype paletteStart = header + ico.headerSize;
    const qsizetype colourStart = paletteStart + 4 * ico.paletteEntries;
    const qsizetype maskStart = colourStart + ico.colourStride() * ico.height();
    const qsizetype end = maskStart + ico.maskStride() * ico.height();
    if (bytes.size() < end)
        return std::nullopt;
    ico.palette = bytes.mid(paletteStart, colourStart - paletteStart);
    ico.colourBitmap = bytes.mid(colourStart, maskStart - colourStart);
    ico.mask = bytes.mid(maskStart, end - maskStart);
    return ico;
}

// What a reader of the file should show at each pixel: the ink's colour, or nothing.
QRgb expectedPixel(const IconDesign &design, int x, int y) {
    const Ink *ink = design.inkOf(design.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    return ink->opaque ? qRgb(ink->colour.red, ink->colour.green, ink->colour.blue) : qRgba(0, 0, 0, 0);
}

// A fully transparent pixel matches whatever colour a decoder leaves under alpha 0.
bool samePixel(QRgb actual, QRgb expected) {
    return qAlpha(expected) == 0 ? qAlpha(actual) == 0 : actual == expected;
}

// Gives the first mismatch in row order as a message, or an empty string when the image matches.
// The bounds come from the design, so the caller compares the sizes beforehand.
QString firstPixelDifference(const QImage &image, const IconDesign &design) {
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x)
            if (!samePixel(image.pixel(x, y), expectedPixel(design, x, y)))
                return QStringLiteral("pixel (%1, %2) is #%3, drawn as #%4")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expectedPixel(design, x, y), 8, 16, QLatin1Char('0'));
    return {};
}

bool isWhite(QRgb pixel) { return (pixel & RGB_MASK) == 0xFFFFFF; }
// Red and blue must each stay below half of green, so (40, 128, 60) counts as green but (64, 128,
// 0) does not, as 64 is not less than 64.
bool isGreen(QRgb pixel) {
    return qGreen(pixel) >= 96 && qRed(pixel) < qGreen(pixel) / 2 && qBlue(pixel) < qGreen(pixel) / 2;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void committedFilesAreWhatTheGeneratorWrites_data();
    void committedFilesAreWhatTheGeneratorWrites();

    void fileHoldsOneImageAsPromised_data();
    void fileHoldsOneImageAsPromised();
    void maskedPixelsAreBlack_data();
    void maskedPixelsAreBlack();
    void windowIconIsOpaqueEverywhere();

    void qtDecodesTheDrawnRows_data();
    void qtDecodesTheDrawnRows();
    void windowIconIsGreenOnWhite();

private:
    void addFileRows();

    // Filled once by initTestCase and removed with its contents when the test object is destroyed.
    QTemporaryDir generated_;
};

void TestIcons::initTestCase() {
    InitBuiltInAssets();
    QVERIFY(generated_.isValid());
    // QProcess::execute returns a negative number when the generator cannot start or crashes, so
    // comparing with 0 covers that too. A failure here keeps the test functions from running.
    QCOMPARE(QProcess::execute(QStringLiteral(MAKE_ICONS_EXE), {generated_.path()}), 0);
}

void TestIcons::addFileRows() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("window icon") << "window.ico";
    QTest::newRow("application icon") << "mainicon.ico";
}

void TestIcons::committedFilesAreWhatTheGeneratorWrites_data() { addFileRows(); }

void TestIcons::committedFilesAreWhatTheGeneratorWrites() {
    QFETCH(QString, fileName);
    const QByteArray committed = readFile(committedPath(fileName));
    const QByteArray fresh = readFile(generated_.filePath(fileName));
    // Without this, two unreadable files would both be empty and compare as equal.
    QVERIFY(!fresh.isEmpty());
    QVERIFY2(committed == fresh,
             "assets/ is out of date with the artwork: build the regenerate_icons target");
}

void TestIcons::fileHoldsOneImageAsPromised_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("paletteEntries");
    QTest::newRow("window icon: 40x35, true colour") << "window.ico" << 40 << 35 << 24 << 0;
    QTest::newRow("application icon: 32x32, 16 colours") << "mainicon.ico" << 32 << 32 << 4 << 16;
}

void TestIcons::fileHoldsOneImageAsPromised() {
    QFETCH(QString, fileName);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bitCount);
    QFETCH(int, paletteEntries);
    const QByteArray bytes = readFile(committedPath(fileName));
    const std::optional<IcoFields> ico = parseIco(bytes);
    QVERIFY(ico.has_value());

    QCOMPARE(ico->reserved, 0);
    QCOMPARE(ico->type, 1); // icon, not cursor
    QCOMPARE(ico->imageCount, 1);

    QCOMPARE(ico->entryWidth, width);
    QCOMPARE(ico->entryHeight, height);
    // True colour has no palette, so its count is 0 here as well as in the bitmap header.
    QCOMPARE(ico->entryColourCount, paletteEntries);
    QCOMPARE(ico->entryPlanes, 1);
    QCOMPARE(ico->entryBitCount, bitCount);
    QCOMPARE(ico->entryOffset, 6U + 16U);
    // The image must end exactly at the end of the file, which leaves no room for trailing bytes.
    QCOMPARE(qsizetype(ico->entryOffset + ico->entryBytes), bytes.size());

    QCOMPARE(ico->headerSize, 40U);
    QCOMPARE(ico->width, width);
    QCOMPARE(ico->doubledHeight, 2 * height); // the colour bitmap and the mask
    QCOMPARE(ico->planes, 1);
    QCOMPARE(ico->bitCount, bitCount);
    // 0 means uncompressed, which the fixed row sizes in parseIco rely on.
    QCOMPARE(ico->compression, 0U);
    QCOMPARE(ico->paletteEntries, paletteEntries);

    // 35 * (120 + 8) + 40 = 4520 bytes for the window icon, and 40 + 64 + 32 * (16 + 4) = 744 for
    // the application icon.
    const int rowBytes = strideOf(width, bitCount) + strideOf(width, 1);
    QCOMPARE(ico->entryBytes, quint32(40 + 4 * paletteEntries + height * rowBytes));
}

void TestIcons::maskedPixelsAreBlack_data() { addFileRows(); }

// The desktop draws an icon as screen AND mask, then XOR colour: a masked pixel that is
// not black would tint whatever lies beneath it.
void TestIcons::maskedPixelsAreBlack() {
    QFETCH(QString, fileName);
    const std::optional<IcoFields> ico = parseIco(readFile(committedPath(fileName)));
    QVERIFY(ico.has_value());
    // Only masked pixels are compared. The window icon should have none, as
    // windowIconIsOpaqueEverywhere checks, so this loop matters for the application icon.
    for (int y = 0; y < ico->height(); ++y)
        for (int x = 0; x < ico->width; ++x)
            if (ico->masked(x, y))
                QCOMPARE(ico->colourAt(x, y), qRgb(0, 0, 0));
}

void TestIcons::windowIconIsOpaqueEverywhere() {
    const std::optional<IcoFields> ico = parseIco(readFile(committedPath(QStringLiteral("window.ico"))));
    QVERIFY(ico.has_value());
    // Compares whole bytes, so the padding bits at the end of each mask row must be 0 too: 35 rows
    // of 8 bytes, of which 40 bits a row belong to pixels.
    QCOMPARE(ico->mask, QByteArray(ico->mask.size(), '\0'));
}

void TestIcons::qtDecodesTheDrawnRows_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<const IconDesign *>("design");
    QTest::addColumn<QSize>("size");
    QTest::newRow("window icon") << ":/assets/window.ico" << &WindowIcon << QSize(40, 35);
    QTest::newRow("application icon") << ":/assets/mainicon.ico" << &MainIcon << QSize(32, 32);
}

void TestIcons::qtDecodesTheDrawnRows() {
    QFETCH(QString, resource);
    QFETCH(const IconDesign *, design);
    QFETCH(QSize, size);
    // The artwork is held to the written-out size first, so the pixel comparison at the end cannot
    // pass over a design of the wrong size.
    QCOMPARE(QSize(design->width(), design->height()), size);

    // A reader is used instead of QImage alone because it also reports the format, the number of
    // images and the reason for a failure. These are asked for before read() moves through the
    // data.
    QImageReader reader(resource);
    QCOMPARE(reader.format(), QByteArray("ico"));
    QCOMPARE(reader.imageCount(), 1);
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    const QString difference = firstPixelDifference(image, *design);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A green mark that leaves a white margin all round, so it reads against any title bar.
void TestIcons::windowIconIsGreenOnWhite() {
    const QImage image(QStringLiteral(":/assets/window.ico"));
    QCOMPARE(image.size(), QSize(40, 35));
    int green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool onEdge = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            QCOMPARE(qAlpha(pixel), 255);
            // A pixel has to be pure white or green, so a blended shade that is neither fails, and
            // on the outermost rows and columns only white passes.
            QVERIFY2(isWhite(pixel) || (isGreen(pixel) && !onEdge), qPrintable(QString::number(pixel, 16)));
            green += isGreen(pixel) ? 1 : 0;
        }
    }
    // At least a fifth of the area, 280 of 1400 pixels, must be green, so a blank white icon
    // fails.
    QVERIFY(green >= image.width() * image.height() / 5);
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
