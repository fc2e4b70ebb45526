#pragma once

#include "platform/EventLoop.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace tavlo {

// Starts argv[0] (looked up in PATH when it has no slash) in its own process group with only
// the standard descriptors inherited, in workingDirectory when not empty. Returns the pid, or
// -1 with errno set.
pid_t startProcess(const std::vector<std::string>& argv, const std::string& workingDirectory = {});

// Splits a command line into words: separated by spaces, a double-quoted part (a path with
// spaces) kept together.
std::vector<std::string> splitCommandLine(const std::string& commandLine);

enum class WaitResult { Exited, TimedOut, Failed };

// Waits for the process while the loop keeps pumping; timeoutMs -1 waits without limit.
// exitCode gets the exit status (128 + signal number for a killed process).
WaitResult waitForProcess(pid_t pid, EventLoop& loop, Millis timeoutMs, int& exitCode);
// Whether the process still runs (reaps it when it has ended).
bool processRunning(pid_t pid);

}  // namespace tavlo
