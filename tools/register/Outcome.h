#pragma once

#include "ExitCode.h"

#include <string>

namespace tavlo::account {

// How a step of the registration ended: the exit status it leads to and the text that tells the
// user (empty for a step that passed on its way).
struct Outcome {
    int exitCode = kExitSuccess;
    std::string message;

    bool passed() const { return exitCode == kExitSuccess; }
};

}  // namespace tavlo::account
