#pragma once

namespace tavlo::account {

// What the program's exit status tells the caller.
enum ExitCode {
    kExitSuccess = 0,
    // The nickname or password was refused, by our own rule or by the server.
    kExitRefused = 1,
    // A bad command line, missing answers, no server, or nowhere to store the result.
    kExitProblem = 2,
};

}  // namespace tavlo::account
