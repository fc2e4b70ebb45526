#pragma once

#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tavlo::test {

// The account program as a child: its answers written to a pipe on its standard input, its
// standard output and error kept in files of the test's folder.
class RegisterRun {
public:
    ~RegisterRun();

    bool start(const std::string& folder, const std::vector<std::string>& arguments, const std::string& answers);
    // With a terminal (the slave side of a pseudo-terminal) as standard input, output and error.
    bool startOnTerminal(const std::string& terminalPath, const std::vector<std::string>& arguments);
    // Waits (bounded) for the exit; the exit status, or -1 when it had to be killed.
    int finish();

    const std::string& outputPath() const { return outputPath_; }
    const std::string& errorPath() const { return errorPath_; }

private:
    bool spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t& actions,
               const posix_spawnattr_t* attributes);

    pid_t pid_ = -1;
    std::string outputPath_, errorPath_;
};

}  // namespace tavlo::test
