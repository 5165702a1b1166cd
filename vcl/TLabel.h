// SPDX-License-Identifier: GPL-3.0-or-later
// One line of text on an opaque background, sized to its caption.
#pragma once

#include "TControl.h"
#include "TFont.h"

#include <QString>

class TLabel : public TControl {
public:
    explicit TLabel(QWidget *surface = nullptr);

    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    const TFont &Font() const { return font_; }
    void SetFont(const TFont &font);

    void Paint(QPainter &painter) const override;

private:
    void AdjustSize(); // width = the caption's width, height = the font's line height

    QString caption_;
    TFont font_;
};
