// What a 20x20 switch button must look like in the classic unthemed drawing, checked
// pixel by pixel on a grab of it under a fixed colour scheme.
#pragma once

#include "TButtonLook.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace classic_look {

// A scheme in which every colour differs from every other, so that each pixel tells
// which colour the drawing meant. Installed as the application palette.
inline constexpr QRgb kFace = qRgb(212, 208, 200);       // clBtnFace
inline constexpr QRgb kHighlight = qRgb(255, 255, 255);  // clBtnHighlight
inline constexpr QRgb kLight = qRgb(232, 228, 220);      // cl3DLight
inline constexpr QRgb kShadow = qRgb(128, 128, 128);     // clBtnShadow
inline constexpr QRgb kDarkShadow = qRgb(64, 64, 64);    // cl3DDkShadow
inline constexpr QRgb kWindowText = qRgb(0, 0, 0);       // clWindowText and clWindowFrame
inline constexpr QRgb kRed = qRgb(255, 0, 0);            // clRed

// Empty when the program then paints every system colour it uses in the scheme's value.
QString InstallTestScheme();

struct Caption {
    QString text;
    QRgb colour;
    QFont font;
};

// Where the caption's text box must stand: width from the text's advance, height the
// font's line height, corner at 1 + (19 - extent) div 2, one further right and down
// when pressed.
QRect ExpectedCaptionBox(const Caption &caption, TButtonState state);

// Empty when `grab` is the drawing of `state` with `caption`; otherwise the first pixel
// that is wrong and what it should have been.
QString LookMismatch(const QImage &grab, TButtonState state, const Caption &caption);

// Pixels of `colour` inside the two outer rings, where only the face, the caption and
// the dotted rectangle can be.
QList<QPoint> CaptionPixels(const QImage &grab, QRgb colour);

// Whether the dotted focus rectangle, where drawn, covers this pixel.
bool IsFocusDot(QPoint pixel);

} // namespace classic_look
