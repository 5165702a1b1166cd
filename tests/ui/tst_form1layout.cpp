// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as built from its layout: where every control is, how they cover one
// another, how the window scrolls, and the look of shapes and labels.
#include "ShownWindow.h"
#include "TClientSurface.h"
#include "TColor.h"
#include "WindowTestMain.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace {

QColor PixelAt(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

QImage GrabContent(TForm1 &form) { return form.Surface()->grab().toImage(); }

// A shape drawn on its own into a transparent image.
QImage PaintAlone(const TShape &shape, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    shape.Paint(painter);
    return image;
}

// Every control of the window by name, with its rectangle.
QList<std::pair<QString, QRect>> ControlRects(const TForm1 &form) {
    QList<std::pair<QString, QRect>> rects;
    for (const auto &control : form.Surface()->Controls())
        rects.append({control->Name(), control->BoundsRect()});
    for (TBitBtn *button : ButtonsOf(form))
        rects.append({button->objectName(), button->geometry()});
    return rects;
}

} // namespace

class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    void fieldsHoldTheirControls_data();
    void fieldsHoldTheirControls();
    void windowProperties();
    void paintingOrderIsCreationOrder();
    void labelsSizeToTheirCaptions_data();
    void labelsSizeToTheirCaptions();
    void windowFontLineHeightIsThirteen();
    void wireIndicatorsShowBesideTheirButtons_data();
    void wireIndicatorsShowBesideTheirButtons();
    void shapesDrawOutlineAndFill();
    void circleCornersShowWhatLiesBelow_data();
    void circleCornersShowWhatLiesBelow();
    void scrollBarsFollowTheClientSize_data();
    void scrollBarsFollowTheClientSize();
    void scrollingMovesEverythingTogether();
    void mirroredApplicationLeavesTheWindowLeftToRight();
    void resizingMovesNoControl();
    void onlyButtonsTakeTheFocus();
    void darkDesktopSchemeFallsBackToLight();
};

void TestForm1Layout::fieldsHoldTheirControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Positions and sizes as the layout gives them (labels: left and top only).
    const std::pair<const char *, QRect> rows[] = {
        {"Image1", {100, 25, 817, 537}}, {"Shape1", {310, 145, 15, 20}},  {"Shape2", {310, 244, 15, 20}},
        {"Shape3", {247, 325, 15, 20}},  {"Shape4", {247, 374, 15, 20}},  {"Shape5", {247, 473, 15, 20}},
        {"Shape6", {428, 195, 20, 20}},  {"Shape7", {532, 159, 20, 20}},  {"Shape8", {532, 230, 20, 20}},
        {"Shape9", {638, 195, 20, 20}},  {"Shape10", {680, 190, 30, 30}}, {"Shape11", {627, 375, 20, 20}},
        {"Shape12", {715, 339, 20, 20}}, {"Shape13", {715, 410, 20, 20}}, {"Shape14", {800, 375, 20, 20}},
        {"Shape15", {360, 424, 20, 20}}, {"Shape16", {450, 388, 20, 20}}, {"Shape17", {450, 459, 20, 20}},
        {"Shape18", {538, 424, 20, 20}}, {"Shape19", {840, 370, 30, 30}}, {"BitBtn1", {294, 145, 20, 20}},
        {"BitBtn2", {294, 244, 20, 20}}, {"BitBtn3", {232, 325, 20, 20}}, {"BitBtn4", {232, 374, 20, 20}},
        {"BitBtn5", {232, 473, 20, 20}},
    };
    for (const auto &[name, rect] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << rect;
}

// Each field refers to the control built from its own row: a swapped binding would put
// an indicator on the wrong gate.
void TestForm1Layout::fieldsHoldTheirControls() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto form = CreateMainWindow();
    QRect actual;
    const auto shapes = ShapesOf(*form);
    const auto buttons = ButtonsOf(*form);
    if (name == QLatin1String("Image1")) {
        actual = form->Image1->BoundsRect();
    } else if (name.startsWith(QLatin1String("Shape"))) {
        const TShape *shape = shapes[std::size_t(name.mid(5).toInt() - 1)];
        QCOMPARE(shape->Name(), name);
        actual = shape->BoundsRect();
    } else {
        const TBitBtn *button = buttons[std::size_t(name.mid(6).toInt() - 1)];
        QCOMPARE(button->objectName(), name);
        QCOMPARE(button->TabOrder(), name.mid(6).toInt() - 1);
        QCOMPARE(button->Caption(), QStringLiteral("0"));
        actual = button->geometry();
    }
    QCOMPARE(actual, rect);
}

void TestForm1Layout::windowProperties() {
    auto form = CreateMainWindow();
    QCOMPARE(form->windowTitle(), QStringLiteral("Wisselschakeling - Kruisschakeling - Tavrik"));
    QCOMPARE(form->OuterBounds(), QRect(521, 288, 999, 675));
    // Without a window manager (as here) the client area takes the whole outer size.
    QCOMPARE(form->pos(), QPoint(521, 288));
    QCOMPARE(form->size(), QSize(999, 675));
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(form->windowIcon().availableSizes().contains(QSize(40, 35)));
    QVERIFY(!form->isVisible()); // hidden until the application shows it
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form->minimumSize(), QSize(0, 0));
}

void TestForm1Layout::paintingOrderIsCreationOrder() {
    auto form = CreateMainWindow();
    QStringList order;
    for (const auto &control : form->Surface()->Controls())
        order << control->Name();
    QStringList expected{QStringLiteral("Image1")};
    for (int i = 1; i <= 19; ++i)
        expected << QStringLiteral("Shape%1").arg(i);
    expected << QStringLiteral("Label1") << QStringLiteral("Label2");
    QCOMPARE(order, expected);

    // A label fills its own rectangle: nothing of the picture shows through it.
    const QImage content = GrabContent(*form);
    const QColor face = ColourToQColor(clBtnFace);
    const QRect label = form->Label2->BoundsRect();
    int facePixels = 0;
    for (int x = label.left(); x <= label.right(); ++x)
        facePixels += PixelAt(content, x, label.bottom()) == face ? 1 : 0;
    QCOMPARE(facePixels, label.width()); // the bottom row lies below the glyphs
}

void TestForm1Layout::labelsSizeToTheirCaptions_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("lineHeight");
    QTest::newRow("Label1") << "Label1"
                            << "Wisselschakeling en kruisschakeling met NAND  (NIET EN)- blokken" << 21 << 25;
    QTest::newRow("Label2")
        << "Label2"
        << "NAND-blok ; de uitgang is gelijk aan 0 enkel als alle ingangen gelijk zijn aan 1" << 16 << 19;
}

void TestForm1Layout::labelsSizeToTheirCaptions() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(int, lineHeight);
    auto form = CreateMainWindow();
    const TLabel *control = label == QLatin1String("Label1") ? form->Label1 : form->Label2;
    QCOMPARE(control->Caption(), caption);
    QCOMPARE(control->Font().ToQFont().pixelSize(), pixelSize);
    QCOMPARE(control->Height(), lineHeight);
    QCOMPARE(control->Width(), QFontMetrics(control->Font().ToQFont()).horizontalAdvance(caption));
    // The title line stays on the picture, whose right edge is column 916.
    QVERIFY2(control->BoundsRect().right() <= 916,
             qPrintable(QString::number(control->BoundsRect().right())));
    qInfo("%s extent: %d x %d", qPrintable(label), control->Width(), control->Height());
}

// Measured for the text "0", as the layout was made: with 13 nothing needs scaling.
void TestForm1Layout::windowFontLineHeightIsThirteen() {
    auto form = CreateMainWindow();
    const QFontMetrics metrics(form->Font().ToQFont());
    QCOMPARE(metrics.height(), 13);
    QCOMPARE(metrics.boundingRect(QStringLiteral("0")).height() <= 13, true);
    QCOMPARE(QFontMetrics(form->BitBtn1->Font.ToQFont()).height(), 13);
}

void TestForm1Layout::wireIndicatorsShowBesideTheirButtons_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("firstVisible");
    QTest::addColumn<int>("visibleColumns");
    QTest::newRow("Shape1") << 1 << 314 << 11;
    QTest::newRow("Shape2") << 2 << 314 << 11;
    QTest::newRow("Shape3") << 3 << 252 << 10;
    QTest::newRow("Shape4") << 4 << 252 << 10;
    QTest::newRow("Shape5") << 5 << 252 << 10;
}

// The button covers the indicator's left part over its full height; what shows is a
// strip with the outline on its top, right and bottom.
void TestForm1Layout::wireIndicatorsShowBesideTheirButtons() {
    QFETCH(int, shape);
    QFETCH(int, firstVisible);
    QFETCH(int, visibleColumns);
    auto form = CreateMainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage window = form->grab().toImage();
    const TShape *indicator = ShapesOf(*form)[std::size_t(shape - 1)];
    const int middle = indicator->Top() + 10;
    const QColor silver = ColourToQColor(clSilver);
    const QColor black = ColourToQColor(clBlack);
    // The strip: silver fill from the first visible column, black outline on the right.
    QCOMPARE(indicator->BoundsRect().right() - firstVisible + 1, visibleColumns);
    for (int x = firstVisible; x < indicator->BoundsRect().right(); ++x)
        QVERIFY2(PixelAt(window, x, middle) == silver, qPrintable(QString::number(x)));
    QCOMPARE(PixelAt(window, indicator->BoundsRect().right(), middle), black);
    QCOMPARE(PixelAt(window, firstVisible, indicator->Top()), black);
    QCOMPARE(PixelAt(window, firstVisible, indicator->BoundsRect().bottom()), black);
    // Left of the strip the button's own right edge shows, over the indicator's full height.
    const TBitBtn *button = ButtonsOf(*form)[std::size_t(shape - 1)];
    const QImage buttonImage = const_cast<TBitBtn *>(button)->grab().toImage();
    for (int y = 0; y < 20; ++y)
        QCOMPARE(PixelAt(window, firstVisible - 1, indicator->Top() + y), buttonImage.pixelColor(19, y));
}

// A shape alone, drawn into an image: the one-pixel outline and the fill inside it.
void TestForm1Layout::shapesDrawOutlineAndFill() {
    TShape rectangle;
    rectangle.SetBounds(2, 3, 15, 20);
    rectangle.Brush.SetColor(clRed);
    const QImage image = PaintAlone(rectangle, QSize(20, 26));
    int fill = 0, outline = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool ring = QRect(2, 3, 15, 20).contains(x, y) && !QRect(3, 4, 13, 18).contains(x, y);
            if (c == QColor(Qt::red) && QRect(3, 4, 13, 18).contains(x, y))
                ++fill;
            else if (c == QColor(Qt::black) && ring)
                ++outline;
            else if (c.alpha() != 0)
                ++other;
        }
    QCOMPARE(fill, 13 * 18);
    QCOMPARE(outline, 2 * 15 + 2 * 18);
    QCOMPARE(other, 0);

    TShape circle;
    circle.SetShape(TShapeType::stCircle);
    circle.SetBounds(0, 0, 20, 20);
    circle.Brush.SetColor(clYellow);
    const QImage disc = PaintAlone(circle, QSize(20, 20));
    // The outline touches the box's outermost ring at the middle of each side.
    for (const QPoint p : {QPoint(10, 0), QPoint(0, 10), QPoint(19, 10), QPoint(10, 19)})
        QVERIFY2(disc.pixelColor(p) == QColor(Qt::black),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    QCOMPARE(disc.pixelColor(10, 10), QColor(Qt::yellow));
    for (const QPoint p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19), QPoint(1, 1)})
        QCOMPARE(disc.pixelColor(p).alpha(), 0);
}

void TestForm1Layout::circleCornersShowWhatLiesBelow_data() {
    QTest::addColumn<int>("shape");
    for (int shape = 6; shape <= 19; ++shape) // every gate and lamp indicator
        QTest::addRow("Shape%d", shape) << shape;
}

void TestForm1Layout::circleCornersShowWhatLiesBelow() {
    QFETCH(int, shape);
    auto form = CreateMainWindow();
    const QImage content = GrabContent(*form);
    const TShape *circle = ShapesOf(*form)[std::size_t(shape - 1)];
    const QRect box = circle->BoundsRect();
    const QColor fill = ColourToQColor(circle->Brush.Color());
    QCOMPARE(PixelAt(content, box.center().x(), box.center().y()), fill);
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        // Where the picture is white, the window colour shows through it.
        QVERIFY(PixelAt(content, corner.x(), corner.y()) != fill);
        QVERIFY(PixelAt(content, corner.x(), corner.y()) != QColor(Qt::black));
    }
}

void TestForm1Layout::scrollBarsFollowTheClientSize_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("stored size") << QSize(999, 675) << false << false;
    QTest::newRow("exactly the content") << QSize(917, 562) << false << false;
    QTest::newRow("one column short") << QSize(916, 700) << true << false;
    QTest::newRow("one row short") << QSize(1000, 561) << false << true;
    QTest::newRow("both short") << QSize(600, 400) << true << true;
    // The horizontal bar takes room from the height, which brings in the vertical one.
    QTest::newRow("bar brings in the other") << QSize(900, 570) << true << true;
}

void TestForm1Layout::scrollBarsFollowTheClientSize() {
    QFETCH(QSize, client);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    auto form = CreateMainWindow();
    form->resize(client);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->horizontalScrollBar()->isVisible(), horizontal);
    QCOMPARE(form->verticalScrollBar()->isVisible(), vertical);
    for (QScrollBar *bar : {form->horizontalScrollBar(), form->verticalScrollBar()}) {
        QCOMPARE(bar->singleStep(), 8);
        QVERIFY(!bar->hasTracking());
        QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
        QCOMPARE(bar->contextMenuPolicy(), Qt::NoContextMenu);
    }
    if (horizontal) {
        QCOMPARE(form->horizontalScrollBar()->pageStep(), form->viewport()->width());
        QCOMPARE(form->horizontalScrollBar()->maximum(), 917 - form->viewport()->width());
    }
    if (vertical)
        QCOMPARE(form->verticalScrollBar()->maximum(), 562 - form->viewport()->height());
}

// Qt's -reverse argument sets this application-wide direction.
void TestForm1Layout::mirroredApplicationLeavesTheWindowLeftToRight() {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    auto form = CreateMainWindow();
    form->resize(600, 400);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The vertical bar along the right, the view at the content's left end, every
    // control where the layout puts it.
    QVERIFY(form->verticalScrollBar()->isVisible());
    QVERIFY(form->verticalScrollBar()->mapTo(form.get(), QPoint(0, 0)).x() >
            form->viewport()->geometry().right());
    QCOMPARE(form->Surface()->pos(), QPoint(0, 0));
    QCOMPARE(form->BitBtn1->mapTo(form.get(), QPoint(0, 0)), QPoint(294, 145));
    // The picture's speck at its pixel (1, 5) shows at client pixel (101, 30).
    const QImage shown = form->grab().toImage();
    QCOMPARE(shown.pixelColor(101, 30), QColor(Qt::black));
}

void TestForm1Layout::scrollingMovesEverythingTogether() {
    auto form = CreateMainWindow();
    form->resize(600, 400);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const auto before = ControlRects(*form);
    const QImage unscrolled = form->grab().toImage();
    form->horizontalScrollBar()->setValue(40);
    form->verticalScrollBar()->setValue(24);
    QCoreApplication::processEvents();
    // Controls keep their place in the content; the content moved as a whole.
    QCOMPARE(ControlRects(*form), before);
    QCOMPARE(form->Surface()->pos(), QPoint(-40, -24));
    QCOMPARE(form->BitBtn1->mapTo(form.get(), QPoint(0, 0)), QPoint(294 - 40, 145 - 24));
    const QImage scrolled = form->grab().toImage();
    // A wire indicator's visible strip still adjoins its button at the new place.
    QCOMPARE(scrolled.pixelColor(318 - 40, 155 - 24), unscrolled.pixelColor(318, 155));
    QCOMPARE(scrolled.pixelColor(324 - 40, 155 - 24), QColor(Qt::black));
}

void TestForm1Layout::resizingMovesNoControl() {
    auto form = CreateMainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const auto before = ControlRects(*form);
    form->resize(1500, 1000);
    QCoreApplication::processEvents();
    QCOMPARE(ControlRects(*form), before);
    QCOMPARE(form->Surface()->pos(), QPoint(0, 0));
    // The extra room shows the window colour.
    QCOMPARE(form->grab().toImage().pixelColor(1400, 900), ColourToQColor(clBtnFace));
}

void TestForm1Layout::onlyButtonsTakeTheFocus() {
    auto form = CreateMainWindow();
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const bool isButton = qobject_cast<TBitBtn *>(widget) != nullptr;
        QVERIFY2((widget->focusPolicy() != Qt::NoFocus) == isButton, widget->metaObject()->className());
    }
    QCOMPARE(form->focusPolicy(), Qt::NoFocus);
}

void TestForm1Layout::darkDesktopSchemeFallsBackToLight() {
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Button, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QGuiApplication::setPalette(dark);
    auto form = CreateMainWindow();
    const QImage content = GrabContent(*form);
    QGuiApplication::setPalette(original);

    QVERIFY(content.pixelColor(50, 600).lightness() > 200); // a light window colour
    QCOMPARE(ColourToQColor(clWindowText), original.color(QPalette::WindowText));
    // Label text drawn in the light scheme's window text colour: dark on light.
    const QRect label = form->Label1->BoundsRect();
    int dark_pixels = 0;
    for (int x = label.left(); x <= label.right(); ++x)
        for (int y = label.top(); y <= label.bottom(); ++y)
            dark_pixels += content.pixelColor(x, y).lightness() < 60 ? 1 : 0;
    QVERIFY(dark_pixels > 100);
}

SCHAKEL_WINDOW_TEST_MAIN(TestForm1Layout)
#include "tst_form1layout.moc"
