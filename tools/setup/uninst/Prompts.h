#pragma once

#include "Removal.h"

#include <X11/Xlib.h>

#include <functional>
#include <string>

// The setup uninstaller's three windows: the question, the removal and an error.
namespace tavlo::setup {

// The display named by DISPLAY, or null when there is none. A lost connection later ends the
// program with a message rather than leaving it waiting.
Display* openDisplay();

// Asks whether to remove the product; true for Yes.
bool confirmRemoval(Display* display, const std::string& product);

// Shows the removal window at once, with OK unavailable, then runs `remove`, which is to call
// the step it is given now and then so that the window keeps answering; then shows the outcome
// and waits until the user closes the window.
void showRemoval(Display* display, const std::string& product,
                 const std::function<RemovalResult(const std::function<void()>& step)>& remove);

// Shows an error until the user closes it.
void showError(Display* display, const std::string& message);

}  // namespace tavlo::setup
