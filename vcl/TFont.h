// SPDX-License-Identifier: GPL-3.0-or-later
// A control's font as the layout stores it: a face name, a height in pixels (negative:
// the character height without internal leading) and a colour.
#pragma once

#include "TChangeCallback.h"
#include "TColor.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>
#include <string_view>
#include <utility>

class QPainter;

class TFont {
public:
    TFont() = default;
    TFont(QString name, int height, TColor colour)
        : name_(std::move(name)), height_(height), colour_(colour) {}

    const QString &Name() const { return name_; }
    int Height() const { return height_; }
    TColor Color() const { return colour_; }
    void SetColor(TColor colour);

    // The Qt font to draw with; "MS Sans Serif" resolves to the built-in stand-in.
    QFont ToQFont() const;

    // A line of text as this font draws it: its advance width and the font's line
    // height, and the text drawn in the font's colour with its line's top-left corner at
    // `topLeft`. A prepared text (below) needs neither the font nor the text engine.
    QSize TextExtent(const QString &text) const;
    void DrawText(QPainter &painter, QPoint topLeft, const QString &text) const;

    // A line of fixed text in the built-in font, rendered ahead of time: its extent and
    // the rectangles its ink covers, from its line's top-left corner. The font is drawn
    // unsmoothed, so the ink is exact; it is used where the painter's density factor is
    // 1, and Qt draws the text live at any other.
    struct PreparedText {
        int pixelSize;
        std::string_view text; // Latin-1
        QSize extent;
        std::span<const QRect> ink;
    };
    // The prepared texts to use from now on; they are not copied.
    static void UsePreparedTexts(std::span<const PreparedText> texts);

    // Makes the built-in font the only one the program knows: the machine's font
    // configuration, folders and caches are never read. Called before the application
    // object exists, which would otherwise load them all.
    static void UseOnlyBuiltInFont();
    // The application's default font in the built-in face, for what Qt draws with it:
    // message boxes and, on Wayland, the title bar. `font` gives the size.
    static QFont BuiltInDefault(QFont font);

    // Told of every change made through this object; not carried over to a copy.
    TChangeCallback OnChange;

private:
    const PreparedText *Prepared(const QString &text) const;
    void DrawLiveText(QPainter &painter, QPoint topLeft, const QString &text) const;

    QString name_ = QStringLiteral("MS Sans Serif");
    int height_ = -11;
    TColor colour_ = clWindowText;
};
