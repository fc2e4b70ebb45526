#pragma once

#include <string>
#include <sys/types.h>

namespace tavlo::test {

// Waits up to timeoutMs for the child to end, kills it when it does not, and reaps it. Returns
// its exit status, or -1 when it was killed or did not exit normally.
int reapChild(pid_t pid, int timeoutMs);

// A port of `host` that nothing is bound to just now (0 when none is found).
int freePort(const std::string& host);

}  // namespace tavlo::test
