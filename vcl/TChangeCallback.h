// SPDX-License-Identifier: GPL-3.0-or-later
// The change callback of a font or brush that a control owns. It belongs to the member
// it was set on: a copy of the font or brush starts without one (it is a plain value,
// and may outlive the control), and assigning a value to the member keeps the member's.
#pragma once

#include <functional>
#include <utility>

class TChangeCallback {
public:
    TChangeCallback() = default;
    TChangeCallback(const TChangeCallback &) {}
    TChangeCallback &operator=(const TChangeCallback &) { return *this; }
    ~TChangeCallback() = default;

    TChangeCallback &operator=(std::function<void()> callback) {
        callback_ = std::move(callback);
        return *this;
    }

    void operator()() const {
        if (callback_)
            callback_();
    }

private:
    std::function<void()> callback_;
};
