// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNotifyEvent.h"

#include <cstdio>
#include <exception>

namespace {

// Runs an event's handler inside a catch-all and passes whatever it throws to a replaceable
// function pointer, called while the exception is still current, so the default here can rethrow
// it to read its message.
void WriteMessageToStderr() {
    try {
        throw;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fputs("Unknown exception\n", stderr);
    }
}

TEventExceptionHandler exceptionHandler = WriteMessageToStderr;

} // namespace

void SetEventExceptionHandler(TEventExceptionHandler handler) {
    exceptionHandler = handler ? handler : WriteMessageToStderr;
}

void RaiseEvent(const TNotifyEvent &handler, TObject *sender) {
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (...) {
        exceptionHandler();
    }
}
