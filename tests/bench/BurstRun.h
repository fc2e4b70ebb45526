#pragma once

#include "BurstText.h"

#include <string>

namespace tavlo::bench {

struct RunSetup {
    std::string program;     // tavlo-cli
    std::string folder;      // a fresh folder for this run
    std::string host;        // loopback address to listen on
    std::string outputPath;  // the client's standard output
    bool verbose = false;    // echo the client's lines to standard error
};

inline constexpr const char* kBenchNickname = "benchuser";
inline constexpr const char* kBenchChannel = "#bench";

struct RunResult {
    bool ok = false;
    std::string failure;
    double seconds = 0;
    long rssBeforeKiB = -1;
    long peakKiB = -1;           // the client's VmHWM at the end of the burst
    bool peakOfBurstOnly = false;  // the peak was started over just before the burst
    int exitStatus = -1;
};

// Starts a client against a fake server on loopback, logs it in and into kBenchChannel, then
// writes the burst followed by a PING and times from the first byte written to the PONG: the
// client answers the PING only after it has handled every line before it.
RunResult runBurst(const RunSetup& setup, const Burst& burst);

}  // namespace tavlo::bench
