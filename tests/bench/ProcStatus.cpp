/*
 * Reads and resets memory figures of a running process through its /proc files.
 */
#include "ProcStatus.h"

#include <fstream>
#include <string>

namespace tavlo::bench {

long procStatusKiB(pid_t pid, std::string_view field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

bool resetPeakMemory(pid_t pid)
{
    // "5" in clear_refs resets VmHWM to the current resident size.
    std::ofstream clear("/proc/" + std::to_string(pid) + "/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace tavlo::bench
