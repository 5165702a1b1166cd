// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the layout and the handlers name them: 0x00BBGGRR for a plain colour,
// 0x80000000 + n for system colour n of the desktop's colour scheme.
#pragma once

#include <QColor>

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindowFrame = clSystemColor + 6;
inline constexpr TColor clWindowText = clSystemColor + 8;
inline constexpr TColor clBtnFace = clSystemColor + 15;
inline constexpr TColor clBtnShadow = clSystemColor + 16;
inline constexpr TColor clBtnHighlight = clSystemColor + 20;
inline constexpr TColor cl3DDkShadow = clSystemColor + 21;
inline constexpr TColor cl3DLight = clSystemColor + 22;

constexpr bool IsSystemColour(TColor colour) { return (colour & clSystemColor) != 0; }

// The colour to paint with: plain colours as they are, system colours from the
// desktop's palette, or from the standard light scheme where the desktop's is dark.
QColor ColourToQColor(TColor colour);

// Whether the desktop's palette is dark (light text on a dark window), in which case
// the standard light scheme is used so that the black line art stays readable.
bool DesktopSchemeIsDark();
