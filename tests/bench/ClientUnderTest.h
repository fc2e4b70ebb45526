#pragma once

#include <string>
#include <sys/types.h>

namespace tavlo::bench {

struct ClientSetup {
    std::string program;
    std::string folder;      // the client's own registry, home and runtime folder
    std::string server;      // HOST:PORT
    std::string nickname;
    std::string outputPath;  // where its standard output goes
};

// One tavlo-cli run with a registry of its own holding the client's product record and a stored
// nickname: typed lines go to its standard input, its output to a file.
class ClientUnderTest {
public:
    ClientUnderTest() = default;
    ~ClientUnderTest();
    ClientUnderTest(const ClientUnderTest&) = delete;
    ClientUnderTest& operator=(const ClientUnderTest&) = delete;

    bool start(const ClientSetup& setup);
    bool type(const std::string& line);
    // Ends the input, which ends the run; the exit status, or -1 when it had to be killed.
    int finish();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
};

}  // namespace tavlo::bench
