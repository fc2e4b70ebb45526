#pragma once

#include "support/ChildProcess.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tavlo::test {

// A child program with a pipe to its standard input and one from its standard output, read line
// by line with bounded waits. Killed when it is destroyed while still running.
class CliProcess {
public:
    static constexpr std::chrono::seconds kWait{10};

    ~CliProcess();

    // `environment` entries replace or add to this process's environment.
    bool start(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
               const std::string& errorLog);
    void send(const std::string& line);
    void closeInput();
    // The next output line containing `text`; the lines before it are passed over. Empty when it
    // does not come within kWait or the output ends.
    std::optional<std::string> waitFor(const std::string& text);
    // Every line read so far, for failure messages.
    std::string transcript() const;
    // The exit status once the program ended within kWait; -1 when it had to be killed.
    int waitExit();
    bool running();
    void kill();

private:
    std::optional<std::string> nextLine(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    std::vector<std::string> seen_;
};

}  // namespace tavlo::test
