#pragma once

#include <string>
#include <vector>

namespace tavlo::account {

// The whole program: reads the command line and the answers, creates the account on the chat
// server and stores it for Tavlo. Returns the exit status (ExitCode.h).
int runRegistration(const std::vector<std::string>& arguments);

}  // namespace tavlo::account
