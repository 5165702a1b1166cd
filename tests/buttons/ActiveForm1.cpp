#include "ActiveForm1.h"
#include "WindowActivation.h"

#include <QApplication>
#include <QTest>

#include <array>

namespace {
constexpr std::array kButtons = {&TForm1::BitBtn1, &TForm1::BitBtn2, &TForm1::BitBtn3, &TForm1::BitBtn4,
                                 &TForm1::BitBtn5};
}

ActiveForm1::ActiveForm1() : form_(std::make_unique<TForm1>()), elsewhere_(std::make_unique<QWidget>()) {
    form_->DoCreate();
    for (int n = 1; n <= int(kButtons.size()); ++n) {
        TBitBtn *button = Button(n);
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
    return (*form_).*kButtons.at(static_cast<std::size_t>(number - 1));
}

int ActiveForm1::NumberOf(const QWidget *widget) const {
    for (int n = 1; n <= int(kButtons.size()); ++n)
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

classic_look::Caption ActiveForm1::CaptionOf(int number) const {
    const TBitBtn *button = Button(number);
    const QRgb colour = button->Font.Color() == clRed ? classic_look::kRed : classic_look::kWindowText;
    return {button->Caption(), colour, button->Font.ToQFont()};
}
