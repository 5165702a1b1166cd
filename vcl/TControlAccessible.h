// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of a control that is not a window: its role, name and
// description, its rectangle on the screen, and whether its surface is shown.
#pragma once

#include "TSurfaceChildAccessible.h"

class TControl;

class TControlAccessible : public TSurfaceChildAccessible {
public:
    explicit TControlAccessible(const TControl &control) : control_(control) {}

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

protected:
    QWidget *Surface() const override;

private:
    const TControl &control_;
};
