// SPDX-License-Identifier: GPL-3.0-or-later
// Events and the one place that raises them. What a handler throws stops there: it goes
// to the handler the application installs (its error box), and the program goes on.
#pragma once

#include "TObject.h"

#include <functional>

// An event handler: told which object raised the event, returns nothing.
using TNotifyEvent = std::function<void(TObject *Sender)>;

// Called inside the catch block, so it can rethrow to see the exception.
using TEventExceptionHandler = void (*)();

// Until one is installed (and again after a null one is), the exception's message is
// written to the standard error stream.
void SetEventExceptionHandler(TEventExceptionHandler handler);

// Runs an event's handler, if any; what it throws goes to the installed handler.
void RaiseEvent(const TNotifyEvent &handler, TObject *sender);
