// SPDX-License-Identifier: GPL-3.0-or-later
// Root of the form controls, so that every event can name the object that raised it.
#pragma once

class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};
