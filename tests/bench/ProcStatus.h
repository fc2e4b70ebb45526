#pragma once

#include <string_view>
#include <sys/types.h>

namespace tavlo::bench {

// A "kB" field of /proc/PID/status (VmHWM, VmRSS) in KiB; -1 when it cannot be read.
long procStatusKiB(pid_t pid, std::string_view field);
// Starts the process's peak resident size over from its current size; false when refused.
bool resetPeakMemory(pid_t pid);

}  // namespace tavlo::bench
