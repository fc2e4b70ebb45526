#pragma once

#include "Outcome.h"

#include <functional>
#include <string>

namespace tavlo::account {

// What the user typed into the account window.
struct WindowAnswers {
    std::string nickname;
    std::string password;
    std::string passwordAgain;

    bool operator==(const WindowAnswers&) const = default;
};

// One press of "Create account": the whole registration with the window's answers.
using AccountTry = std::function<Outcome(const WindowAnswers&)>;

enum class WindowEnd {
    NotShown,   // built without a window
    Cancelled,  // closed before a try succeeded
    Created,    // a try succeeded
};

// Asks for the answers in a window on the display. A refused try is shown in the window, which
// stays for another; the successful one is shown and ends it.
WindowEnd registerInWindow(const AccountTry& attempt);

}  // namespace tavlo::account
