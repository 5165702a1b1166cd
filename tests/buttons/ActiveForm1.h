// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the program builds it, shown and active, with every click of its
// switch buttons logged by button number before the window's own handler runs.
#pragma once

#include "TForm1.h"

#include <QList>
#include <QPoint>
#include <QWindow>

#include <memory>

class ActiveForm1 {
public:
    ActiveForm1();
    ~ActiveForm1();

    [[nodiscard]] bool Activate();
    // Shows and activates another top-level window.
    [[nodiscard]] bool ActivateElsewhere();

    TForm1 &Form() const { return *form_; }
    QWindow *Window() const { return form_->windowHandle(); }
    TBitBtn *Button(int number) const;
    // Number of the button with the application's focus, 0 when none has it.
    int FocusedButton() const;
    // Number of the button the window would give the focus back to, 0 when none.
    int WindowFocusButton() const;
    const QList<int> &Clicks() const { return clicks_; }

    // Centre of button `number` in the window's coordinates.
    QPoint CentreOf(int number) const;

private:
    int NumberOf(const QWidget *widget) const;

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QWidget> elsewhere_;
    QList<int> clicks_;
};
