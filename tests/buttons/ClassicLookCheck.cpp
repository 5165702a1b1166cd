// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicLookCheck.h"

#include "TColor.h"

#include <QApplication>
#include <QPalette>

#include <array>
#include <string_view>

namespace classic_look {
namespace {

// Compares a button grab with a letter picture, one letter a pixel, after giving the application a
// palette whose colours can be told apart. InstallTestScheme has to succeed first, because
// LetterOf recognises a pixel only by its exact scheme colour. LookMismatch then picks the picture
// by state and caption, checks the size and walks the pixels. Both public functions report success
// as an empty string and failure as a text for the test log.
constexpr int kSide = 20;

// One letter a pixel: '.' face, 'W' highlight, 'l' 3D light, 's' shadow, 'd' dark
// shadow, 'k' window text (frame, focus dots, caption "0"), 'r' red (caption "1").
struct Legend {
    // The same letters are used in the reference rows, so a colour added to the pictures needs an
    // entry here as well, or a correct pixel would read as '?'.
    char letter;
    QRgb colour;
    // Used in the mismatch text, where a letter alone would say little.
    const char *name;
};

// The lookups take the first match, so letters and colours both have to be unique. Frame, focus
// dots and caption "0" share one black entry, and a mismatch among them cannot be told apart by
// colour, just by place.
constexpr std::array<Legend, 7> kLegend = {{
    {'.', kFace, "face"},
    {'W', kHighlight, "highlight"},
    {'l', kLight, "3D light"},
    {'s', kShadow, "shadow"},
    {'d', kDarkShadow, "dark shadow"},
    {'k', kWindowText, "window text"},
    {'r', kRed, "red"},
}};

// State and caption together form the key, and the table holds one entry for each pair. The views
// point at string literals, which live as long as the program, so a Reference can be handed around
// by pointer.
struct Reference {
    TButtonState state;
    std::string_view caption;
    // Indexed as rows[y][x] up to kSide - 1 both ways, so each row has to be exactly kSide letters
    // long. A shorter one would be read past its end.
    std::array<std::string_view, kSide> rows;
};

// Normal: raised, two rings. Focused: the window-frame outline around the raised rings
// and the dotted focus rectangle on ring 4. Pressed: outline, one flat shadow ring, the
// caption one pixel right and down, the dots. Inactive but last focused: outline, no dots.
// clang-format off
constexpr std::array<Reference, 8> kReferences = {{
    {TButtonState::Normal, "0", {{
        "WWWWWWWWWWWWWWWWWWWd",
        "Wlllllllllllllllllsd",
        "Wl................sd",
        "Wl................sd",
        "Wl................sd",
        "Wl................sd",
        "Wl.......kkk......sd",
        "Wl......k..k......sd",
        "Wl......k...k.....sd",
        "Wl......k...k.....sd",
        "Wl......k...k.....sd",
        "Wl......k...k.....sd",
        "Wl......k..k......sd",
        "Wl.......kkk......sd",
        "Wl................sd",
        "Wl................sd",
        "Wl................sd",
        "Wl................sd",
        "Wssssssssssssssssssd",
        "dddddddddddddddddddd",
    }}},
    {TButtonState::Normal, "1", {{
        "WWWWWWWWWWWWWWWWWWWd",
        "Wlllllllllllllllllsd",
        "Wl................sd",
        "Wl................sd",
        "Wl................sd",
        "Wl................sd",
        "Wl......rrr.......sd",
        "Wl........r.......sd",
        "Wl........r.......sd",
        "Wl........r.......sd",
        "Wl........r.......sd",
        "Wl........r.......sd",
        "Wl........r.......sd",
        "Wl......rrrr......sd",
        "Wl................sd",
        "Wl................sd",
        "Wl................sd",
        "Wl................sd",
        "Wssssssssssssssssssd",
        "dddddddddddddddddddd",
    }}},
    {TButtonState::Focused, "0", {{
        "kkkkkkkkkkkkkkkkkkkk",
        "kWWWWWWWWWWWWWWWWWdk",
        "kWlllllllllllllllsdk",
        "kWl..............sdk",
        "kWl.k.k.k.k.k.k..sdk",
        "kWl............k.sdk",
        "kWl.k....kkk.....sdk",
        "kWl.....k..k...k.sdk",
        "kWl.k...k...k....sdk",
        "kWl.....k...k..k.sdk",
        "kWl.k...k...k....sdk",
        "kWl.....k...k..k.sdk",
        "kWl.k...k..k.....sdk",
        "kWl......kkk...k.sdk",
        "kWl.k............sdk",
        "kWl..k.k.k.k.k.k.sdk",
        "kWl..............sdk",
        "kWssssssssssssssssdk",
        "kddddddddddddddddddk",
        "kkkkkkkkkkkkkkkkkkkk",
    }}},
    {TButtonState::Focused, "1", {{
        "kkkkkkkkkkkkkkkkkkkk",
        "kWWWWWWWWWWWWWWWWWdk",
        "kWlllllllllllllllsdk",
        "kWl..............sdk",
        "kWl.k.k.k.k.k.k..sdk",
        "kWl............k.sdk",
        "kWl.k...rrr......sdk",
        "kWl.......r....k.sdk",
        "kWl.k.....r......sdk",
        "kWl.......r....k.sdk",
        "kWl.k.....r......sdk",
        "kWl.......r....k.sdk",
        "kWl.k.....r......sdk",
        "kWl.....rrrr...k.sdk",
        "kWl.k............sdk",
        "kWl..k.k.k.k.k.k.sdk",
        "kWl..............sdk",
        "kWssssssssssssssssdk",
        "kddddddddddddddddddk",
        "kkkkkkkkkkkkkkkkkkkk",
    }}},
    {TButtonState::Pressed, "0", {{
        "kkkkkkkkkkkkkkkkkkkk",
        "kssssssssssssssssssk",
        "ks................sk",
        "ks................sk",
        "ks..k.k.k.k.k.k...sk",
        "ks.............k..sk",
        "ks..k.............sk",
        "ks........kkk..k..sk",
        "ks..k....k..k.....sk",
        "ks.......k...k.k..sk",
        "ks..k....k...k....sk",
        "ks.......k...k.k..sk",
        "ks..k....k...k....sk",
        "ks.......k..k..k..sk",
        "ks..k.....kkk.....sk",
        "ks...k.k.k.k.k.k..sk",
        "ks................sk",
        "ks................sk",
        "kssssssssssssssssssk",
        "kkkkkkkkkkkkkkkkkkkk",
    }}},
    {TButtonState::Pressed, "1", {{
        "kkkkkkkkkkkkkkkkkkkk",
        "kssssssssssssssssssk",
        "ks................sk",
        "ks................sk",
        "ks..k.k.k.k.k.k...sk",
        "ks.............k..sk",
        "ks..k.............sk",
        "ks.......rrr...k..sk",
        "ks..k......r......sk",
        "ks.........r...k..sk",
        "ks..k......r......sk",
        "ks.........r...k..sk",
        "ks..k......r......sk",
        "ks.........r...k..sk",
        "ks..k....rrrr.....sk",
        "ks...k.k.k.k.k.k..sk",
        "ks................sk",
        "ks................sk",
        "kssssssssssssssssssk",
        "kkkkkkkkkkkkkkkkkkkk",
    }}},
    {TButtonState::InactiveFocused, "0", {{
        "kkkkkkkkkkkkkkkkkkkk",
        "kWWWWWWWWWWWWWWWWWdk",
        "kWlllllllllllllllsdk",
        "kWl..............sdk",
        "kWl..............sdk",
        "kWl..............sdk",
        "kWl......kkk.....sdk",
        "kWl.....k..k.....sdk",
        "kWl.....k...k....sdk",
        "kWl.....k...k....sdk",
        "kWl.....k...k....sdk",
        "kWl.....k...k....sdk",
        "kWl.....k..k.....sdk",
        "kWl......kkk.....sdk",
        "kWl..............sdk",
        "kWl..............sdk",
        "kWl..............sdk",
        "kWssssssssssssssssdk",
        "kddddddddddddddddddk",
        "kkkkkkkkkkkkkkkkkkkk",
    }}},
    {TButtonState::InactiveFocused, "1", {{
        "kkkkkkkkkkkkkkkkkkkk",
        "kWWWWWWWWWWWWWWWWWdk",
        "kWlllllllllllllllsdk",
        "kWl..............sdk",
        "kWl..............sdk",
        "kWl..............sdk",
        "kWl.....rrr......sdk",
        "kWl.......r......sdk",
        "kWl.......r......sdk",
        "kWl.......r......sdk",
        "kWl.......r......sdk",
        "kWl.......r......sdk",
        "kWl.......r......sdk",
        "kWl.....rrrr.....sdk",
        "kWl..............sdk",
        "kWl..............sdk",
        "kWl..............sdk",
        "kWssssssssssssssssdk",
        "kddddddddddddddddddk",
        "kkkkkkkkkkkkkkkkkkkk",
    }}},
}};
// clang-format on

char LetterOf(QRgb pixel) {
    // The scheme's colours come from qRgb and carry alpha 0xFF, so the pixel's alpha is forced to
    // that before comparing. For example 0x00D4D0C8 becomes 0xFFD4D0C8, which is kFace (212, 208,
    // 200), and yields '.'.
    for (const Legend &legend : kLegend)
        if (legend.colour == (pixel | 0xFF000000U))
            return legend.letter;
    // A blended or foreign colour ends here. No reference row contains '?', so such a pixel counts
    // as a mismatch.
    return '?';
}

// Turns a letter into words for the message. '?' is in no legend entry and so gets the fallback
// text.
const char *NameOf(char letter) {
    for (const Legend &legend : kLegend)
        if (legend.letter == letter)
            return legend.name;
    return "no colour of the scheme";
}

// Returns a pointer into the static table, or null when the caption is neither "0" nor "1" or the
// state has no picture. The caller has to test for null before using the rows.
const Reference *ReferenceFor(TButtonState state, const QString &caption) {
    for (const Reference &reference : kReferences)
        if (reference.state == state &&
            caption == QLatin1String(reference.caption.data(), qsizetype(reference.caption.size())))
            return &reference;
    return nullptr;
}

// Draws a grab in the legend's letters, so that it can be read against the reference in the log.
// It follows the image's own size, and a pixel outside the scheme shows as '?'.
QString Picture(const QImage &image) {
    QString rows;
    for (int y = 0; y < image.height(); ++y) {
        // The line break comes before each row, so the picture starts on a fresh line under its
        // heading in the message.
        rows += QLatin1String("\n    ");
        for (int x = 0; x < image.width(); ++x)
            rows += QLatin1Char(LetterOf(image.pixel(x, y)));
    }
    return rows;
}

// Uses the same line break and indent as the overload for images, so that both pictures line up
// column by column.
QString Picture(const Reference &reference) {
    QString rows;
    for (std::string_view row : reference.rows)
        rows += QLatin1String("\n    ") + QLatin1String(row.data(), qsizetype(row.size()));
    return rows;
}

// Ties a system colour, as the drawing code names it, to the palette role that is set for it and
// the value it then has to resolve to.
struct SchemeEntry {
    TColor colour;
    QPalette::ColorRole role;
    QRgb value;
};

// clWindowText and clWindowFrame share the WindowText role, so their values have to be equal. With
// different ones the later entry would overwrite the earlier, and the check in InstallTestScheme
// would fail for clWindowText.
constexpr std::array<SchemeEntry, 7> kScheme = {{
    {clBtnFace, QPalette::Button, kFace},
    {clBtnHighlight, QPalette::Light, kHighlight},
    {cl3DLight, QPalette::Midlight, kLight},
    {clBtnShadow, QPalette::Dark, kShadow},
    {cl3DDkShadow, QPalette::Shadow, kDarkShadow},
    {clWindowText, QPalette::WindowText, kWindowText},
    {clWindowFrame, QPalette::WindowText, kWindowText},
}};

} // namespace

// Works in two passes: the whole palette is set and installed first, then each system colour is
// resolved and compared. Checking inside the first loop would look at colours before the palette
// is in force.
QString InstallTestScheme() {
    QPalette palette = QApplication::palette();
    // Window is not among the roles in kScheme, so it is set apart. It gets the face colour too.
    palette.setColor(QPalette::Window, kFace);
    // setColor without a colour group sets the active, inactive and disabled groups alike, so a
    // button in an inactive window is painted in the same values as in an active one.
    for (const SchemeEntry &entry : kScheme)
        palette.setColor(entry.role, QColor(entry.value));
    QApplication::setPalette(palette);
    // Resolves through ColourToQColor and not through the palette just built, so a role assigned
    // to the wrong system colour shows up here and not later as puzzling pixels. The first entry
    // that differs is reported.
    for (const SchemeEntry &entry : kScheme)
        if (ColourToQColor(entry.colour).rgb() != entry.value)
            return QStringLiteral("system colour 0x%1 resolves to %2, not to the scheme's %3")
                .arg(entry.colour, 0, 16)
                .arg(ColourToQColor(entry.colour).name(), QColor(entry.value).name());
    return {};
}

// The checks run from the general to the particular: a known picture, the right size, then the
// pixels. The size test has to come before the loops, as they index both the image and the rows up
// to 19.
QString LookMismatch(const QImage &grab, TButtonState state, const QString &caption) {
    const Reference *reference = ReferenceFor(state, caption);
    if (!reference)
        return QStringLiteral("no reference picture for the caption \"%1\"").arg(caption);
    // On a screen with a device pixel ratio of 2, a 20x20 button is grabbed as 40x40 pixels and is
    // turned down here.
    if (grab.size() != QSize(kSide, kSide))
        return QStringLiteral("grab is %1x%2, not 20x20").arg(grab.width()).arg(grab.height());
    // Brings grabs of any pixel format to plain 32-bit colour without transparency before pixels
    // are compared.
    const QImage image = grab.convertToFormat(QImage::Format_RGB32);
    // Goes row by row from the top, so the pixel reported is the topmost, and the leftmost in its
    // row. If a normal button shows "1" where "0" is expected, rows 0 to 5 agree and the first
    // difference is (8, 6): red 'r' shown, face '.' expected.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const char expected = reference->rows[std::size_t(y)][std::size_t(x)];
            const char shown = LetterOf(image.pixel(x, y));
            if (shown != expected)
                return QStringLiteral(
                           "(%1, %2) is %3 (%4), the reference has %5 (%6)\nshown:%7\nreference:%8")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(image.pixel(x, y)).name(), QLatin1String(NameOf(shown)))
                    .arg(QLatin1Char(expected))
                    .arg(QLatin1String(NameOf(expected)), Picture(image), Picture(*reference));
        }
    return {};
}

} // namespace classic_look
