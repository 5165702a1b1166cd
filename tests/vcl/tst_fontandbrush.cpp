// SPDX-License-Identifier: GPL-3.0-or-later
// A control's font and brush tell their control when they change; a copy of one is a
// plain value that tells nobody, and outlives the control it was copied from.
#include "TBitBtn.h"
#include "TBrush.h"
#include "TFont.h"
#include "TShape.h"

#include <QTest>

#include <memory>

// Checks what copying and assigning do to OnChange, the callback a TFont or TBrush runs when its
// colour is set. Two tests copy from a live control, destroy it, then change the copies; the other
// two count calls through lambdas on standalone objects.
class TestFontAndBrush : public QObject {
    Q_OBJECT

private slots:
    void copyOfAButtonsFontOutlivesTheButton();
    void copyOfAShapesBrushOutlivesTheShape();
    void onlyTheOwnersMemberNotifies();
    void assigningKeepsTheOwnersNotice();
};

void TestFontAndBrush::copyOfAButtonsFontOutlivesTheButton() {
    auto button = std::make_unique<TBitBtn>();
    TFont copy = button->Font;
    TFont assigned;
    assigned = button->Font;
    // Destroyed before the colours are set, so a callback carried into either copy would run
    // against a dead control.
    button.reset();
    copy.SetColor(clRed);
    assigned.SetColor(clRed);
    QCOMPARE(copy.Color(), clRed);
    QCOMPARE(assigned.Color(), clRed);
}

void TestFontAndBrush::copyOfAShapesBrushOutlivesTheShape() {
    auto shape = std::make_unique<TShape>();
    TBrush copy = shape->Brush;
    TBrush assigned;
    assigned = shape->Brush;
    shape.reset();
    copy.SetColor(clRed);
    // A different colour from the other copy's shows that the two share no state.
    assigned.SetColor(clYellow);
    QCOMPARE(copy.Color(), clRed);
    QCOMPARE(assigned.Color(), clYellow);
}

void TestFontAndBrush::onlyTheOwnersMemberNotifies() {
    int fontNotices = 0;
    int brushNotices = 0;
    TFont font;
    font.OnChange = [&] { ++fontNotices; };
    TBrush brush;
    brush.OnChange = [&] { ++brushNotices; };

    TFont fontCopy = font;
    TBrush brushCopy = brush;
    fontCopy.SetColor(clRed);
    brushCopy.SetColor(clRed);
    QCOMPARE(fontNotices, 0);
    QCOMPARE(brushNotices, 0);

    // The originals must still notify, which proves the zeros above don't come from a callback
    // that never fires.
    font.SetColor(clRed);
    brush.SetColor(clRed);
    QCOMPARE(fontNotices, 1);
    QCOMPARE(brushNotices, 1);
}

void TestFontAndBrush::assigningKeepsTheOwnersNotice() {
    int fontNotices = 0;
    int brushNotices = 0;
    TFont font;
    font.OnChange = [&] { ++fontNotices; };
    TBrush brush;
    brush.OnChange = [&] { ++brushNotices; };

    // The temporaries have no OnChange, so a plain memberwise assignment would clear the target's.
    font = TFont(QStringLiteral("MS Sans Serif"), -16, clWindowText);
    brush = TBrush(clSilver);
    QCOMPARE(font.Height(), -16);
    QCOMPARE(brush.Color(), clSilver);
    font.SetColor(clRed);
    brush.SetColor(clRed);
    // Counts assignment and SetColor together: if both notified, this would be 2.
    QCOMPARE(fontNotices, 1);
    QCOMPARE(brushNotices, 1);
}

QTEST_MAIN(TestFontAndBrush)
#include "tst_fontandbrush.moc"
