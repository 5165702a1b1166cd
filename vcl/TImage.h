// A picture at its own size from the control's corner, clipped to the control, with the
// colour of its bottom-left pixel left undrawn so the window shows through.
#pragma once

#include "TControl.h"

#include <QImage>

class TImage : public TControl {
public:
    explicit TImage(QWidget *surface = nullptr);

    const QImage &Picture() const { return picture_; }
    void SetPicture(const QImage &picture);

    void Paint(QPainter &painter) const override;

private:
    QImage picture_;
    QImage masked_; // the picture with its transparent colour cleared, made once on load
};
