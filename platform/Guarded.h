#pragma once

#include "ErrorBoxApplication.h"

#include <utility>

// Wraps a handler of the program for connecting to a signal. An exception the handler throws
// is shown in the error box right there, instead of unwinding through Qt's signal and event
// delivery, whose frames are not written to be left by an exception.
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (...) {
            ErrorBoxApplication::showCurrentException();
        }
    };
}

// The same for a handler that is a member function of a window.
template <typename Window>
auto guarded(Window *window, void (Window::*handler)())
{
    return guarded([window, handler] { (window->*handler)(); });
}
