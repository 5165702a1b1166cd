// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveForm1.h"
#include "ShownWindow.h"
#include "WindowActivation.h"

#include <QApplication>
#include <QTest>

// Builds the main window and a spare one without showing either, and maps buttons to numbers
// counted from 1. Each OnClick is wrapped to record its number, and the focus queries turn a
// widget back into a number, with 0 for null or any other widget.
ActiveForm1::ActiveForm1() : form_(CreateMainWindow()), elsewhere_(std::make_unique<QWidget>()) {
    for (int n = 1; n <= int(ButtonsOf(*form_).size()); ++n) {
        TBitBtn *button = Button(n);
        // The old handler is copied into the lambda before the assignment replaces it, so the call
        // reaches that handler and not the wrapper again.
        button->OnClick = [this, n, handler = button->OnClick](TObject *sender) {
            clicks_.append(n);
            handler(sender);
        };
    }
    elsewhere_->setGeometry(50, 50, 120, 80);
}

ActiveForm1::~ActiveForm1() = default;

bool ActiveForm1::Activate() { return ShowAndActivate(form_.get()); }

bool ActiveForm1::ActivateElsewhere() { return ShowAndActivate(elsewhere_.get()); }

TBitBtn *ActiveForm1::Button(int number) const {
    return ButtonsOf(*form_).at(static_cast<std::size_t>(number - 1));
}

int ActiveForm1::NumberOf(const QWidget *widget) const {
    for (int n = 1; n <= int(ButtonsOf(*form_).size()); ++n)
        if (widget && widget == Button(n))
            return n;
    return 0;
}

int ActiveForm1::FocusedButton() const { return NumberOf(QApplication::focusWidget()); }

int ActiveForm1::WindowFocusButton() const { return NumberOf(form_->focusWidget()); }

QPoint ActiveForm1::CentreOf(int number) const {
    const TBitBtn *button = Button(number);
    return button->mapTo(form_.get(), button->rect().center());
}
