// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace {

constexpr auto kStandInResource = ":/assets/WindowFont.ttf";
constexpr auto kStandInName = "MS Sans Serif";

std::span<const TFont::PreparedText> preparedTexts;

// The font file where the executable holds it. An uncompressed resource is handed over
// in place, as FreeType reads it there: a copy would keep the whole file (0.7 MB) on
// the heap, and in memory twice, for the program's life.
QByteArray StandInFontData() {
    const QResource resource(QString::fromLatin1(kStandInResource));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

// The layout names the desktop font "MS Sans Serif"; it resolves to the font built into
// the executable, whatever fonts this machine has.
QString StandInFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFontFromData(StandInFontData());
        // The file names itself both "DejaVu Sans" (with a condensed style) and "DejaVu
        // Sans Condensed"; the longer name is the one that selects this face.
        QString best;
        for (const QString &name : QFontDatabase::applicationFontFamilies(id))
            if (name.size() > best.size())
                best = name;
        return best;
    }();
    return family;
}

} // namespace

// Everything the program draws, the error boxes included, uses the built-in font, so an
// empty configuration in memory loses nothing and saves reading /etc/fonts and the font
// caches at start-up. Fontconfig keeps its own reference to the current configuration.
void TFont::UseOnlyBuiltInFont() {
    FcConfig *empty = FcConfigCreate();
    if (!empty)
        return;
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty);
}

QFont TFont::BuiltInDefault(QFont font) {
    if (!StandInFamily().isEmpty())
        font.setFamilies({StandInFamily()});
    return font;
}

void TFont::SetColor(TColor colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    OnChange();
}

QFont TFont::ToQFont() const {
    QFont font(name_ == QLatin1String("MS Sans Serif") && !StandInFamily().isEmpty() ? StandInFamily()
                                                                                     : name_);
    // The layout's heights are pixel sizes of the em square, as with a bitmap font; the
    // stand-in is drawn without smoothing so captions keep their exact colour.
    font.setPixelSize(std::abs(height_));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void TFont::UsePreparedTexts(std::span<const PreparedText> texts) { preparedTexts = texts; }

// The empty text, which has no ink, is prepared with any text of the same size.
const TFont::PreparedText *TFont::Prepared(const QString &text) const {
    if (name_ != QLatin1String(kStandInName))
        return nullptr;
    for (const PreparedText &prepared : preparedTexts)
        if (prepared.pixelSize == std::abs(height_) &&
            (text.isEmpty() || text == QLatin1String(prepared.text.data(), qsizetype(prepared.text.size()))))
            return &prepared;
    return nullptr;
}

QSize TFont::TextExtent(const QString &text) const {
    if (const PreparedText *prepared = Prepared(text))
        return text.isEmpty() ? QSize(0, prepared->extent.height()) : prepared->extent;
    const QFontMetrics metrics(ToQFont());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void TFont::DrawText(QPainter &painter, QPoint topLeft, const QString &text) const {
    const PreparedText *prepared = Prepared(text);
    if (!prepared || !painter.device() || painter.device()->devicePixelRatio() != 1.0) {
        DrawLiveText(painter, topLeft, text);
        return;
    }
    if (text.isEmpty())
        return;
    // All the ink in one call with one brush: filled one by one, each of its rectangles
    // (about 500 a label) set the colour up again, which was half the cost of a label.
    painter.save();
    painter.translate(topLeft);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColourToQColor(colour_));
    painter.drawRects(prepared->ink.data(), int(prepared->ink.size()));
    painter.restore();
}

void TFont::DrawLiveText(QPainter &painter, QPoint topLeft, const QString &text) const {
    const QFont font = ToQFont();
    painter.setFont(font);
    painter.setPen(ColourToQColor(colour_));
    painter.drawText(topLeft + QPoint(0, QFontMetrics(font).ascent()), text);
}
