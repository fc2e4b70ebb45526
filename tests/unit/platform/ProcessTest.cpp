/*
 * Tests process control: startProcess launches an argument vector, with an optional working
 * directory, and returns a pid or -1. waitForProcess reaps a pid while pumping a ManualLoop up to
 * a time limit and reports the exit code. processRunning probes a pid without reaping it.
 * splitCommandLine tokenizes a quoted command line. The fixture keeps each started pid in child,
 * so TearDown can kill and reap any child a failed test left running.
 */
#include "platform/ManualLoop.h"
#include "platform/Process.h"

#include "support/TestEnvironment.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavlo {
namespace {

// Ten-second bound for waits that are expected to end, so a broken wait fails the test instead of
// hanging it.
constexpr Millis kExitLimitMs = 10000;

class ProcessTest : public test::TestEnvironment {
protected:
    // Stops a test's child that is still running, so none outlives the test.
    void TearDown() override
    {
        // The wait reaps the killed child; its result and code are not checked.
        if (child > 0 && processRunning(child)) {
            ::kill(child, SIGKILL);
            int code = 0;
            waitForProcess(child, loop, kExitLimitMs, code);
        }
        test::TestEnvironment::TearDown();
    }

    ManualLoop loop;
    // -1 means no child was started.
    pid_t child = -1;
};

// The folder name contains a space, so it must reach the child as one working directory. The
// output of pwd proves the child started there, and exit status 7 comes back as the code.
TEST_F(ProcessTest, RunsInItsWorkingDirectoryAndReportsTheExitCode)
{
    const std::string folder = path("work dir");
    writeFile(path("work dir/marker"), "");
    child = startProcess({"/bin/sh", "-c", "pwd > out.txt; exit 7"}, folder);
    ASSERT_GT(child, 0);
    int code = -1;
    ASSERT_EQ(waitForProcess(child, loop, kExitLimitMs, code), WaitResult::Exited);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(readFile(folder + "/out.txt"), folder + "\n");
}

TEST_F(ProcessTest, LooksUpAProgramWithoutSlashInPath)
{
    // A program name with no slash has to be found through PATH.
    child = startProcess({"sh", "-c", "exit 3"});
    ASSERT_GT(child, 0);
    int code = -1;
    ASSERT_EQ(waitForProcess(child, loop, kExitLimitMs, code), WaitResult::Exited);
    EXPECT_EQ(code, 3);
}

// A 50 ms wait on a sleeping child returns TimedOut but still dispatches the message posted
// beforehand. After SIGKILL the code is reported as 128 plus the signal number, the way shells
// report signal deaths.
TEST_F(ProcessTest, AWaitTimesOutWhileTheLoopKeepsPumpingAndAKilledProcessReportsItsSignal)
{
    child = startProcess({"/bin/sh", "-c", "exec sleep 30"});
    ASSERT_GT(child, 0);
    int handled = 0;
    loop.setMessageHandler([&](unsigned, std::uintptr_t, std::intptr_t) { ++handled; });
    loop.post(1);
    int code = -1;
    EXPECT_EQ(waitForProcess(child, loop, 50, code), WaitResult::TimedOut);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(processRunning(child));

    ::kill(child, SIGKILL);
    ASSERT_EQ(waitForProcess(child, loop, kExitLimitMs, code), WaitResult::Exited);
    EXPECT_EQ(code, 128 + SIGKILL);
    EXPECT_FALSE(processRunning(child));
}

TEST_F(ProcessTest, ExitSeenByProcessRunningIsStillReportedByTheWait)
{
    child = startProcess({"/bin/sh", "-c", "exit 5"});
    ASSERT_GT(child, 0);
    // Blocks until the child has ended, leaving it to be reaped.
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    // processRunning must report an ended but unreaped child as not running without reaping it,
    // because the following wait must still collect code 5. The second wait fails since the pid is
    // already gone.
    ASSERT_FALSE(processRunning(child));
    int code = -1;
    EXPECT_EQ(waitForProcess(child, loop, kExitLimitMs, code), WaitResult::Exited);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(waitForProcess(child, loop, kExitLimitMs, code), WaitResult::Failed) << "reported once";
}

TEST_F(ProcessTest, ChildGetsItsOwnGroupAndNoInheritedDescriptors)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);  // deliberately inheritable
    child = startProcess({"/bin/sh", "-c", "exec sleep 30"});
    ASSERT_GT(child, 0);
    // A process whose group id equals its pid leads its own process group.
    EXPECT_EQ(::getpgid(child), child);

    // With our write end closed, the read end sees the hang-up only if the child has no copy.
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    // A zero timeout makes poll report the current state without waiting.
    ASSERT_EQ(::poll(&p, 1, 0), 1);
    EXPECT_TRUE(p.revents & POLLHUP);
    ::close(fds[0]);
}

// A missing program yields -1 with errno ENOENT, so the exec failure reaches the caller. A missing
// working folder and an empty argument list also yield -1, and waiting on pid -1 fails at once.
TEST_F(ProcessTest, StartFailuresAreReported)
{
    errno = 0;
    EXPECT_EQ(startProcess({path("no-such-program")}), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(startProcess({"/bin/sh", "-c", "exit 0"}, path("no-such-folder")), -1);
    EXPECT_EQ(startProcess({}), -1);
    int code = 0;
    EXPECT_EQ(waitForProcess(-1, loop, 10, code), WaitResult::Failed);
}

// Runs of spaces and tabs separate words. Double quotes group text, spaces included, and are
// dropped even inside a word ("a\"b c\"d" gives "ab cd"). An empty pair yields an empty word, and
// an unclosed quote runs to the end of the line.
TEST(SplitCommandLineTest, SplitsOnSpacesAndKeepsQuotedPartsTogether)
{
    const struct {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"fetchup host /file", {"fetchup", "host", "/file"}},
        {"  a   b\tc  ", {"a", "b", "c"}},
        {"\"/games/Iron Vale/ironvale\" -tavlo", {"/games/Iron Vale/ironvale", "-tavlo"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"x \"\" y", {"x", "", "y"}},
        {"open \"never closed", {"open", "never closed"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitCommandLine(c.line), c.words) << c.line;
}

}  // namespace
}  // namespace tavlo
