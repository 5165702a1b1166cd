#include "TFont.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace {

constexpr auto kStandInResource = ":/assets/WindowFont.ttf";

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

void TFont::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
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
