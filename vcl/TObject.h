// Root of the form controls, so that every event can name the object that raised it.
#pragma once

#include <functional>

class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};

// An event handler: told which object raised the event, returns nothing.
using TNotifyEvent = std::function<void(TObject *Sender)>;
