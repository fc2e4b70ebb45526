/*
 * Runs the account program on the slave side of a pseudo-terminal and reads the master side as the
 * screen, typing answers the way a user would. SetUp opens, grants and unlocks the master, then
 * starts the program on the path ptsname gives. waitFor collects output into screen until the text
 * shows or kWait passes, and type writes keystrokes to the master. TearDown closes the master.
 */
#include "FakeChatServer.h"
#include "RegisterRun.h"
#include "support/TestEnvironment.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::chrono::milliseconds kWait{10000};

// The program on a pseudo-terminal, the way a user runs it.
class RegisterTerminalTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        ASSERT_TRUE(server.listening());
        // O_NOCTTY keeps the terminal from becoming the test's own controlling terminal.
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(terminal, 0);
        ASSERT_EQ(::grantpt(terminal), 0);
        ASSERT_EQ(::unlockpt(terminal), 0);
        ASSERT_TRUE(run.startOnTerminal(::ptsname(terminal), {"--server", server.address()}));
    }

    void TearDown() override
    {
        if (terminal >= 0)
            ::close(terminal);
        TestEnvironment::TearDown();
    }

    // Reads what the terminal shows until `text` is part of it.
    bool waitFor(const std::string& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        // screen keeps everything read so far, so a text that already arrived satisfies a later
        // wait at once.
        while (screen.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd watched{terminal, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) != 1)
                return false;
            char chunk[256];
            const ssize_t got = ::read(terminal, chunk, sizeof chunk);
            // Once the slave side is closed, read returns 0 or an error, and the wait gives up.
            if (got <= 0)
                return false;
            screen.append(chunk, static_cast<std::size_t>(got));
        }
        return true;
    }

    void type(const std::string& text)
    {
        ASSERT_EQ(::write(terminal, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    FakeChatServer server;
    RegisterRun run;
    int terminal = -1;
    std::string screen;
};

TEST_F(RegisterTerminalTest, PasswordIsTypedTwiceWithoutEcho)
{
    ASSERT_TRUE(waitFor("Nickname: "));
    type("Anna\n");
    ASSERT_TRUE(waitFor("Password: "));
    type("secret\n");
    ASSERT_TRUE(waitFor("Password again: "));
    type("secret\n");
    // Served only after both passwords, since the program connects only after that.
    const std::optional<std::string> request = server.serveOnce(":srv 390 * Anna :Account registered\r\n");
    EXPECT_TRUE(waitFor("Anna is registered."));

    EXPECT_EQ(run.finish(), 0);
    ASSERT_TRUE(request);
    EXPECT_THAT(*request, HasSubstr("REGISTER Anna :secret\r\n"));
    EXPECT_THAT(screen, HasSubstr("Nickname: Anna"));
    // The terminal echoes the nickname but not the password, so "secret" must never show.
    EXPECT_THAT(screen, Not(HasSubstr("secret")));
}

TEST_F(RegisterTerminalTest, DifferingPasswordsAreRefusedWithoutConnecting)
{
    ASSERT_TRUE(waitFor("Nickname: "));
    type("Anna\n");
    ASSERT_TRUE(waitFor("Password: "));
    type("secret\n");
    ASSERT_TRUE(waitFor("Password again: "));
    type("secreT\n");
    EXPECT_TRUE(waitFor("The two passwords differ."));

    EXPECT_EQ(run.finish(), 1);
    // The differing passwords end the run before any connect, so nothing waits in the backlog.
    EXPECT_FALSE(server.connectionPending());
}

}  // namespace
}  // namespace tavlo::test
