#include "ClassicLookCheck.h"

#include "TColor.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <vector>

namespace classic_look {
namespace {

constexpr int kSide = 20;
constexpr int kFocusRing = 4; // the dotted rectangle runs over pixels 4 to 15

struct Ring {
    QRgb topLeft;     // top row and left column
    QRgb bottomRight; // bottom row and right column, with the two far corners
};

struct ExpectedLook {
    std::vector<Ring> rings; // outermost first; the face fills what they leave
    bool dotted;
};

constexpr Ring kOutline = {kWindowText, kWindowText};
constexpr Ring kRaisedOuter = {kHighlight, kDarkShadow};
constexpr Ring kRaisedInner = {kLight, kShadow};
constexpr Ring kFlatEdge = {kShadow, kShadow};

ExpectedLook ExpectedLookOf(TButtonState state) {
    switch (state) {
    case TButtonState::Normal:
        return {{kRaisedOuter, kRaisedInner}, false};
    case TButtonState::Focused:
        return {{kOutline, kRaisedOuter, kRaisedInner}, true};
    case TButtonState::Pressed:
        return {{kOutline, kFlatEdge}, true};
    case TButtonState::InactiveFocused:
        return {{kOutline, kRaisedOuter, kRaisedInner}, false};
    }
    return {};
}

struct SchemeEntry {
    TColor color;
    QPalette::ColorRole role;
    QRgb value;
};

constexpr std::array<SchemeEntry, 7> kScheme = {{
    {clBtnFace, QPalette::Button, kFace},
    {clBtnHighlight, QPalette::Light, kHighlight},
    {cl3DLight, QPalette::Midlight, kLight},
    {clBtnShadow, QPalette::Dark, kShadow},
    {cl3DDkShadow, QPalette::Shadow, kDarkShadow},
    {clWindowText, QPalette::WindowText, kWindowText},
    {clWindowFrame, QPalette::WindowText, kWindowText},
}};

// 0 for the outermost ring of pixels, 1 for the next, and so on.
int RingOf(int x, int y) { return std::min({x, y, kSide - 1 - x, kSide - 1 - y}); }

bool IsFocusDot(int x, int y) { return RingOf(x, y) == kFocusRing && (x + y) % 2 == 0; }

int FloorDiv2(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

QString Hex(QRgb colour) { return QColor(colour).name(); }

QString Wrong(const QImage &grab, int x, int y, QRgb expected, const char *what) {
    return QStringLiteral("(%1, %2) is %3, expected %4 (%5)")
        .arg(x)
        .arg(y)
        .arg(Hex(grab.pixel(x, y)), Hex(expected), QLatin1String(what));
}

// The caption alone, set at its box on a plain face: what the face must show.
QImage CaptionOnFace(const Caption &caption, TButtonState state) {
    QImage face(kSide, kSide, QImage::Format_RGB32);
    face.fill(kFace);
    QPainter painter(&face);
    painter.setFont(caption.font);
    painter.setPen(QColor(caption.colour));
    const QRect box = ExpectedCaptionBox(caption, state);
    painter.drawText(box.topLeft() + QPoint(0, QFontMetrics(caption.font).ascent()), caption.text);
    return face;
}

QString RingMismatch(const QImage &grab, const std::vector<Ring> &rings) {
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const auto ring = static_cast<std::size_t>(RingOf(x, y));
            if (ring >= rings.size())
                continue;
            const bool bottomRight = x == kSide - 1 - int(ring) || y == kSide - 1 - int(ring);
            const QRgb expected = bottomRight ? rings[ring].bottomRight : rings[ring].topLeft;
            if (grab.pixel(x, y) != expected)
                return Wrong(grab, x, y, expected,
                             bottomRight ? "frame, bottom or right" : "frame, top or left");
        }
    return {};
}

QString FaceMismatch(const QImage &grab, const ExpectedLook &look, TButtonState state,
                     const Caption &caption) {
    const QImage face = CaptionOnFace(caption, state);
    if (CaptionPixels(face, caption.colour).isEmpty())
        return QStringLiteral("the caption \"%1\" sets no pixel in this font").arg(caption.text);
    const QRect box = ExpectedCaptionBox(caption, state);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (RingOf(x, y) < int(look.rings.size()))
                continue;
            if (look.dotted && IsFocusDot(x, y)) {
                if (grab.pixel(x, y) != kWindowText)
                    return Wrong(grab, x, y, kWindowText, "dot of the focus rectangle");
                continue;
            }
            if (grab.pixel(x, y) == caption.colour && !box.contains(x, y))
                return Wrong(grab, x, y, kFace, "caption outside its centred box");
            if (grab.pixel(x, y) != face.pixel(x, y))
                return Wrong(grab, x, y, face.pixel(x, y),
                             IsFocusDot(x, y) ? "no focus rectangle in this state"
                                              : "face with the caption on it, no background box");
        }
    return {};
}

} // namespace

QString InstallTestScheme() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, kFace);
    for (const SchemeEntry &entry : kScheme)
        palette.setColor(entry.role, QColor(entry.value));
    QApplication::setPalette(palette);
    for (const SchemeEntry &entry : kScheme)
        if (ColorToQColor(entry.color).rgb() != entry.value)
            return QStringLiteral("system colour 0x%1 resolves to %2, not to the scheme's %3")
                .arg(entry.color, 0, 16)
                .arg(ColorToQColor(entry.color).name(), Hex(entry.value));
    return {};
}

QRect ExpectedCaptionBox(const Caption &caption, TButtonState state) {
    const QFontMetrics metrics(caption.font);
    const int w = metrics.horizontalAdvance(caption.text);
    const int h = metrics.height();
    const int shift = state == TButtonState::Pressed ? 1 : 0;
    return {1 + FloorDiv2(19 - w) + shift, 1 + FloorDiv2(19 - h) + shift, w, h};
}

QString LookMismatch(const QImage &grab, TButtonState state, const Caption &caption) {
    if (grab.size() != QSize(kSide, kSide))
        return QStringLiteral("grab is %1x%2, not 20x20").arg(grab.width()).arg(grab.height());
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    const ExpectedLook look = ExpectedLookOf(state);
    if (const QString ring = RingMismatch(image, look.rings); !ring.isEmpty())
        return ring;
    return FaceMismatch(image, look, state, caption);
}

QList<QPoint> CaptionPixels(const QImage &grab, QRgb colour) {
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (RingOf(x, y) >= 2 && image.pixel(x, y) == colour)
                pixels.append(QPoint(x, y));
    return pixels;
}

bool IsFocusDot(QPoint p) { return IsFocusDot(p.x(), p.y()); }

} // namespace classic_look
