// A control's font as the layout stores it: a face name, a height in pixels (negative:
// the character height without internal leading) and a colour.
#pragma once

#include "TChangeCallback.h"
#include "TColor.h"

#include <QFont>
#include <QString>

#include <utility>

class TFont {
  public:
    TFont() = default;
    TFont(QString name, int height, TColor color) : name_(std::move(name)), height_(height), color_(color) {}

    const QString &Name() const { return name_; }
    int Height() const { return height_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The Qt font to draw with; "MS Sans Serif" resolves to the built-in stand-in.
    QFont ToQFont() const;

    // Makes the built-in font the only one the program knows: the machine's font
    // configuration, folders and caches are never read. Called before the application
    // object exists, which would otherwise load them all.
    static void UseOnlyBuiltInFont();

    // Told of every change made through this object; not carried over to a copy.
    TChangeCallback OnChange;

  private:
    QString name_ = QStringLiteral("MS Sans Serif");
    int height_ = -11;
    TColor color_ = clWindowText;
};
