#pragma once

#include <cstddef>
#include <string>
#include <vector>
#include <sys/types.h>

namespace tavlo::test {

// Waits up to timeoutMs for the child to end, kills it when it does not, and reaps it. Returns
// its exit status, or -1 when it was killed or did not exit normally.
int reapChild(pid_t pid, int timeoutMs);

// `count` distinct ports of `host` that nothing is bound to just now (0 for one not found).
// Another process may still take one before it is used: a server started on them must be
// checked to have bound them itself (chatdListening).
std::vector<int> freePorts(const std::string& host, std::size_t count);

// Whether the chat server's log says it listens on host:port: only then are the ports its own.
bool chatdListening(const std::string& logText, const std::string& host, int port);

}  // namespace tavlo::test
