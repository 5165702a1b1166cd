// SPDX-License-Identifier: GPL-3.0-or-later
#include "TColor.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {

struct SystemColourEntry {
    TColor colour;
    QPalette::ColorRole role; // where the desktop keeps it
    QRgb light;               // the standard light scheme's value
};

// The system colours the program paints with. The frame of a focused button is black
// in the usual scheme, like window text.
constexpr std::array<SystemColourEntry, 7> kSystemColours = {{
    {clWindowFrame, QPalette::WindowText, qRgb(0, 0, 0)},
    {clWindowText, QPalette::WindowText, qRgb(0, 0, 0)},
    {clBtnFace, QPalette::Button, qRgb(240, 240, 240)},
    {clBtnShadow, QPalette::Dark, qRgb(160, 160, 160)},
    {clBtnHighlight, QPalette::Light, qRgb(255, 255, 255)},
    {cl3DDkShadow, QPalette::Shadow, qRgb(105, 105, 105)},
    {cl3DLight, QPalette::Midlight, qRgb(227, 227, 227)},
}};

const SystemColourEntry *FindSystemColour(TColor colour) {
    for (const auto &entry : kSystemColours)
        if (entry.colour == colour)
            return &entry;
    return nullptr;
}

QColor PlainColour(TColor colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

bool DesktopSchemeIsDark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor ColourToQColor(TColor colour) {
    if (!IsSystemColour(colour))
        return PlainColour(colour);
    const SystemColourEntry *entry = FindSystemColour(colour);
    if (!entry)
        return QColor(Qt::black);
    if (DesktopSchemeIsDark())
        return QColor(entry->light);
    return QGuiApplication::palette().color(QPalette::Active, entry->role);
}
