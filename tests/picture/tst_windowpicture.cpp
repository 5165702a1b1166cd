// SPDX-License-Identifier: GPL-3.0-or-later
// How the window shows the schematic picture: at its own size from client pixel
// (100, 25), cut off at the picture control's edges, with its white left undrawn so the
// window colour shows, under the indicators that must land on its wires. The transparent
// colour itself is checked on TImage alone with small fixture pictures.
#include "ShownWindow.h"
#include "TClientSurface.h"
#include "TColor.h"
#include "TImage.h"
#include "WindowTestMain.h"

#include <QPainter>
#include <QTest>

#include <memory>

namespace {

constexpr QPoint kPictureOrigin(100, 25);

QRgb WindowColour() { return ColourToQColor(clBtnFace).rgb(); }

QString At(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

QString Rgb(QRgb rgb) { return QStringLiteral("#%1").arg(rgb & 0xFFFFFFU, 6, 16, QLatin1Char('0')); }

// The window as the application creates it, shown so that its controls paint.
std::unique_ptr<TForm1> ShowMainWindow() {
    auto form = CreateMainWindow();
    form->show();
    return form;
}

QImage GrabClientArea(TForm1 &form) {
    return form.Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixel for pixel; QImage's own comparison also weighs metadata such as the colour space.
bool SamePixels(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFFU) != (b.pixel(x, y) & 0xFFFFFFU))
                return false;
    return true;
}

// Everything the window draws over the picture: shapes, labels and the buttons.
QList<QRect> CoveringRects(const TForm1 &form) {
    QList<QRect> rects;
    for (const auto &control : form.Surface()->Controls())
        if (control.get() != form.Image1)
            rects << control->BoundsRect();
    for (const TBitBtn *button : ButtonsOf(form))
        rects << button->geometry();
    return rects;
}

bool Covered(const QList<QRect> &rects, QPoint client) {
    for (const QRect &rect : rects)
        if (rect.contains(client))
            return true;
    return false;
}

// A picture control on its own, painted over a background of one colour.
QImage PaintPictureControl(const TImage &image, QSize clientSize, QRgb background = WindowColour()) {
    QImage canvas(clientSize, QImage::Format_RGB32);
    canvas.fill(background);
    QPainter painter(&canvas);
    image.Paint(painter);
    return canvas;
}

bool InsideCircle(const QRect &box, QPoint p) {
    const double cx = box.left() + (box.width() - 1) / 2.0;
    const double cy = box.top() + (box.height() - 1) / 2.0;
    const double r = box.width() / 2.0;
    return (p.x() - cx) * (p.x() - cx) + (p.y() - cy) * (p.y() - cy) < r * r;
}

} // namespace

class TestWindowPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { form_.reset(); }

    void pictureShowsWhereNothingCoversIt();
    void switch1JunctionDotIsCentredOnItsPixel();
    void a1BoxLeftColumnIsOnClientColumn379();
    void switch1LineStartsUnderShape1RightColumn();
    void outputLineEndsInsideItsLamp_data();
    void outputLineEndsInsideItsLamp();
    void whiteShowsTheWindowColourAndFringeDoesNot();
    void nothingPastThePictureControlIsShown();

    void transparentColourIsTheBottomLeftPixel_data();
    void transparentColourIsTheBottomLeftPixel();
    void pictureIsClippedToTheControl();

private:
    std::unique_ptr<TForm1> form_;
    QImage client_;
    QImage picture_;
};

// One window for the checks that only look at it.
void TestWindowPicture::initTestCase() {
    form_ = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    picture_ = form_->Image1->Picture().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(SamePixels(picture_, QImage(QStringLiteral(SCHEMATIC_PNG))),
             "Image1 shows the committed schematic");
    QCOMPARE(form_->Image1->BoundsRect(), QRect(100, 25, 817, 537));
    client_ = GrabClientArea(*form_);
    QVERIFY(client_.width() >= 917 && client_.height() >= 562);
}

// Client pixel (x + 100, y + 25) shows picture pixel (x, y) unless that is pure white or
// a control lies over it.
void TestWindowPicture::pictureShowsWhereNothingCoversIt() {
    const QList<QRect> covering = CoveringRects(*form_);
    for (int y = 0; y <= 536; ++y)
        for (int x = 0; x <= 816; ++x) {
            const QPoint client = QPoint(x, y) + kPictureOrigin;
            if (Covered(covering, client))
                continue;
            const QRgb pixel = picture_.pixel(x, y);
            const QRgb expected = pixel == qRgb(255, 255, 255) ? WindowColour() : pixel;
            if (client_.pixel(client) != expected)
                QFAIL(qPrintable(QStringLiteral("client %1 shows %2, expected %3")
                                     .arg(At(client), Rgb(client_.pixel(client)), Rgb(expected))));
        }
}

void TestWindowPicture::switch1JunctionDotIsCentredOnItsPixel() {
    // Rows -3..+3 of the dot: its black columns from the centre.
    static constexpr int kHalfWidths[7][2] = {{-2, 2}, {-3, 3}, {-3, 3}, {-4, 3}, {-3, 3}, {-3, 3}, {-2, 2}};
    const QPoint centre(368, 156);
    for (int row = 0; row < 7; ++row)
        for (int dx = kHalfWidths[row][0]; dx <= kHalfWidths[row][1]; ++dx) {
            const QPoint p = centre + QPoint(dx, row - 3);
            QVERIFY2(client_.pixel(p) == qRgb(0, 0, 0), qPrintable(At(p)));
        }
    // The centre row is the widest; the through-wire runs on the row above it.
    QVERIFY(client_.pixel(centre + QPoint(-5, 0)) != qRgb(0, 0, 0));
    QVERIFY(client_.pixel(centre + QPoint(4, 0)) != qRgb(0, 0, 0));
    QCOMPARE(client_.pixel(centre + QPoint(-6, -1)), qRgb(0, 0, 0));
}

void TestWindowPicture::a1BoxLeftColumnIsOnClientColumn379() {
    for (int y = 186; y <= 224; ++y)
        QVERIFY2(client_.pixel(379, y) == qRgb(0, 0, 0), qPrintable(At(QPoint(379, y))));
    QVERIFY(client_.pixel(379, 185) != qRgb(0, 0, 0));
    QVERIFY(client_.pixel(379, 225) != qRgb(0, 0, 0));
    QVERIFY(client_.pixel(380, 205) != qRgb(0, 0, 0)); // inside the box
}

// The indicator sits on the line's free end with no background between them.
void TestWindowPicture::switch1LineStartsUnderShape1RightColumn() {
    QCOMPARE(form_->Shape1->BoundsRect().right(), 324);
    QVERIFY(form_->Shape1->BoundsRect().contains(324, 155));
    QCOMPARE(picture_.pixel(QPoint(324, 155) - kPictureOrigin), qRgb(0, 0, 0));
    QVERIFY(picture_.pixel(QPoint(323, 155) - kPictureOrigin) !=
            qRgb(0, 0, 0)); // nothing before the free end
    for (int y = 145; y <= 164; ++y)
        QVERIFY2(client_.pixel(324, y) == qRgb(0, 0, 0), qPrintable(At(QPoint(324, y))));
    QCOMPARE(client_.pixel(325, 155), qRgb(0, 0, 0));
    QCOMPARE(client_.pixel(323, 155), ColourToQColor(clSilver).rgb()); // the indicator's fill
}

void TestWindowPicture::outputLineEndsInsideItsLamp_data() {
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QPoint>("lineEnd");
    QTest::newRow("Shape10") << "Shape10" << QPoint(688, 205);
    QTest::newRow("Shape19") << "Shape19" << QPoint(853, 385);
}

// Image1 alone draws the line up to its end; in the window the lamp covers that end and
// the line runs right up to the lamp.
void TestWindowPicture::outputLineEndsInsideItsLamp() {
    QFETCH(QString, lamp);
    QFETCH(QPoint, lineEnd);
    const TShape *shape = lamp == QLatin1String("Shape10") ? form_->Shape10 : form_->Shape19;
    const QRect box = shape->BoundsRect();
    QVERIFY(InsideCircle(box, lineEnd));

    const QImage alone = PaintPictureControl(*form_->Image1, client_.size());
    for (int x = box.left() - 3; x <= lineEnd.x(); ++x)
        QVERIFY2(alone.pixel(x, lineEnd.y()) == qRgb(0, 0, 0), qPrintable(At(QPoint(x, lineEnd.y()))));
    QVERIFY(alone.pixel(lineEnd + QPoint(1, 0)) != qRgb(0, 0, 0));

    QCOMPARE(client_.pixel(lineEnd), ColourToQColor(clSilver).rgb());
    QCOMPARE(client_.pixel(box.left() - 1, lineEnd.y()), qRgb(0, 0, 0));
}

void TestWindowPicture::whiteShowsTheWindowColourAndFringeDoesNot() {
    const QPoint white(5, 5);
    const QPoint fringe(300, 129); // the seam above the switch 1 line
    QCOMPARE(picture_.pixel(white), qRgb(255, 255, 255));
    QCOMPARE(picture_.pixel(fringe), qRgb(254, 254, 254));
    QCOMPARE(client_.pixel(white + kPictureOrigin), WindowColour());
    QCOMPARE(client_.pixel(fringe + kPictureOrigin), qRgb(254, 254, 254));
    QVERIFY(WindowColour() != qRgb(254, 254, 254));
}

// In a window larger than the content, only the window colour lies right of and below
// the picture control.
void TestWindowPicture::nothingPastThePictureControlIsShown() {
    const auto form = ShowMainWindow();
    form->resize(1100, 700);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage client = GrabClientArea(*form);
    QVERIFY(client.width() >= 1100 && client.height() >= 700);
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if ((x >= 917 || y >= 562) && client.pixel(x, y) != WindowColour())
                QFAIL(qPrintable(At(QPoint(x, y)) + QStringLiteral(" is ") + Rgb(client.pixel(x, y))));
}

void TestWindowPicture::transparentColourIsTheBottomLeftPixel_data() {
    QTest::addColumn<QRgb>("bottomLeft");
    QTest::newRow("white, as in the schematic") << qRgb(255, 255, 255);
    QTest::newRow("near-white 254") << qRgb(254, 254, 254);
    QTest::newRow("red") << qRgb(255, 0, 0);
    QTest::newRow("black") << qRgb(0, 0, 0);
}

// A 4x3 fixture of white, near-white, red and black, with the given bottom-left pixel:
// exactly that colour is left undrawn, every other colour, white included, is opaque.
void TestWindowPicture::transparentColourIsTheBottomLeftPixel() {
    QFETCH(QRgb, bottomLeft);
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(254, 254, 254), qRgb(255, 0, 0), qRgb(0, 0, 0)};
    QImage fixture(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            fixture.setPixel(x, y, colours[(x + y) % 4]);
    fixture.setPixel(0, 2, bottomLeft);

    TImage image;
    image.SetBounds(2, 1, 4, 3);
    image.SetPicture(fixture);
    const QRgb background = qRgb(10, 200, 30);
    const QImage canvas = PaintPictureControl(image, QSize(8, 5), background);

    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb pixel = fixture.pixel(x, y);
            const QRgb expected = pixel == bottomLeft ? background : pixel;
            QVERIFY2(canvas.pixel(x + 2, y + 1) == expected, qPrintable(At(QPoint(x, y))));
        }
    // Only the masked copy is kept; the picture it gives back is the one that was set.
    QCOMPARE(image.Picture(), fixture);
}

// The picture keeps its own size: what lies past the control's rectangle is not drawn.
void TestWindowPicture::pictureIsClippedToTheControl() {
    QImage fixture(6, 5, QImage::Format_RGB32);
    fixture.fill(qRgb(0, 0, 0));
    fixture.setPixel(0, 4, qRgb(255, 255, 255));

    TImage image;
    image.SetBounds(1, 1, 4, 3);
    image.SetPicture(fixture);
    const QRgb background = qRgb(10, 200, 30);
    const QImage canvas = PaintPictureControl(image, QSize(9, 8), background);

    const QRect control(1, 1, 4, 3);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb expected = control.contains(x, y) ? qRgb(0, 0, 0) : background;
            QVERIFY2(canvas.pixel(x, y) == expected, qPrintable(At(QPoint(x, y))));
        }
}

SCHAKEL_WINDOW_TEST_MAIN(TestWindowPicture)
#include "tst_windowpicture.moc"
