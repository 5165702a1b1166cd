// SPDX-License-Identifier: GPL-3.0-or-later
// The client area's content: fills itself with the window colour, then paints the
// form's controls that are not windows, in creation order, each clipped to its own
// rectangle. The buttons are child widgets of it and so lie above all of that.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "TControl.h"

class TAnnouncementAccessible;

class TClientSurface : public QWidget {
    Q_OBJECT

public:
    explicit TClientSurface(QWidget *parent = nullptr);
    ~TClientSurface() override;

    // Takes ownership; the control is painted after every control added before it.
    void AddControl(std::unique_ptr<TControl> control);
    const std::vector<std::unique_ptr<TControl>> &Controls() const { return controls_; }

    // Tells a screen reader `text` wherever its focus is: the surface's notice takes the
    // text and is shown anew.
    void Announce(const QString &text);
    TAnnouncementAccessible *Announcement() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<std::unique_ptr<TControl>> controls_;
    QAccessible::Id announcementId_;
};
