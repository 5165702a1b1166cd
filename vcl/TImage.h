// A picture at its own size from the control's corner, clipped to the control, with the
// colour of its bottom-left pixel left undrawn so the window shows through.
#pragma once

#include "TControl.h"

#include <QImage>

class TImage : public TControl {
public:
    explicit TImage(QWidget *surface = nullptr);

    // The picture as it was set. Only the masked copy is kept, so this is rebuilt from it.
    QImage Picture() const;
    void SetPicture(const QImage &picture);

    void Paint(QPainter &painter) const override;

private:
    QImage masked_; // the picture with its transparent colour cleared, made once on load
    QRgb transparentColour_ = 0;
};
