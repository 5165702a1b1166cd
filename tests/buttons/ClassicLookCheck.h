// SPDX-License-Identifier: GPL-3.0-or-later
// What a 20x20 switch button must look like in the classic unthemed drawing: one
// reference picture per state and caption, pixel for pixel, under a fixed colour scheme,
// compared with a grab of the button as Qt's own widget tests compare with reference
// images.
#pragma once

#include "TButtonLook.h"

#include <QImage>
#include <QString>

namespace classic_look {

// A scheme in which every colour differs from every other, so that each pixel tells
// which colour the drawing meant. Installed as the application palette.
inline constexpr QRgb kFace = qRgb(212, 208, 200);      // clBtnFace
inline constexpr QRgb kHighlight = qRgb(255, 255, 255); // clBtnHighlight
inline constexpr QRgb kLight = qRgb(232, 228, 220);     // cl3DLight
inline constexpr QRgb kShadow = qRgb(128, 128, 128);    // clBtnShadow
inline constexpr QRgb kDarkShadow = qRgb(64, 64, 64);   // cl3DDkShadow
inline constexpr QRgb kWindowText = qRgb(0, 0, 0);      // clWindowText and clWindowFrame
inline constexpr QRgb kRed = qRgb(255, 0, 0);           // clRed

// Empty when the program then paints every system colour it uses in the scheme's value.
QString InstallTestScheme();

// Empty when `grab` shows the reference picture of `state` with `caption` ("0" in
// window text or "1" in red); otherwise the first pixel that differs, and both pictures.
QString LookMismatch(const QImage &grab, TButtonState state, const QString &caption);

} // namespace classic_look
