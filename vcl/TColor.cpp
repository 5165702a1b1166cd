#include "TColor.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {

struct SystemColorEntry {
    TColor color;
    QPalette::ColorRole role; // where the desktop keeps it
    QRgb light;               // the standard light scheme's value
};

// The system colours the program paints with. The frame of a focused button is black
// in the usual scheme, like window text.
constexpr std::array<SystemColorEntry, 7> kSystemColors = {{
    {clWindowFrame, QPalette::WindowText, qRgb(0, 0, 0)},
    {clWindowText, QPalette::WindowText, qRgb(0, 0, 0)},
    {clBtnFace, QPalette::Button, qRgb(240, 240, 240)},
    {clBtnShadow, QPalette::Dark, qRgb(160, 160, 160)},
    {clBtnHighlight, QPalette::Light, qRgb(255, 255, 255)},
    {cl3DDkShadow, QPalette::Shadow, qRgb(105, 105, 105)},
    {cl3DLight, QPalette::Midlight, qRgb(227, 227, 227)},
}};

const SystemColorEntry *FindSystemColor(TColor color) {
    for (const auto &entry : kSystemColors)
        if (entry.color == color)
            return &entry;
    return nullptr;
}

QColor PlainColor(TColor color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace

bool DesktopSchemeIsDark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor ColorToQColor(TColor color) {
    if (!IsSystemColor(color))
        return PlainColor(color);
    const SystemColorEntry *entry = FindSystemColor(color);
    if (!entry)
        return QColor(Qt::black);
    if (DesktopSchemeIsDark())
        return QColor(entry->light);
    return QGuiApplication::palette().color(QPalette::Active, entry->role);
}
