/*
 * Runs the account program against a FakeChatServer and checks its exit codes and error text for
 * input refused locally, command-line problems and each kind of server reply. Refusals and usage
 * cases assert that no connection is pending, so the program never connected. Server-answer cases
 * start the program, serve one reply, then reap it and inspect the request it sent. The cases
 * expect exit 1 when the account itself is refused and 2 for usage, connection and protocol
 * problems.
 */
#include "FakeChatServer.h"
#include "RegisterFixture.h"
#include "net/PasswordEncoding.h"
#include "support/TestEnvironment.h"

#include <gmock/gmock.h>

namespace tavlo::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class RegisterAnswersTest : public RegisterFixture<TestEnvironment> {
protected:
    void SetUp() override
    {
        RegisterFixture::SetUp();
        ASSERT_TRUE(server.listening());
    }

    FakeChatServer server;
};

// Input that is refused before any connection is made.
struct EarlyRefusal {
    const char* name;
    const char* answers;
    const char* message;
};

// Lets gtest print the case's name instead of its raw bytes.
void PrintTo(const EarlyRefusal& c, std::ostream* os)
{
    *os << c.name;
}

class EarlyRefusalTest : public RegisterAnswersTest, public ::testing::WithParamInterface<EarlyRefusal> {};

TEST_P(EarlyRefusalTest, IsRefusedWithoutConnecting)
{
    const EarlyRefusal& c = GetParam();
    // The answers are piped to standard input: a nickname line, then a password line.
    const RegisterResult result = runRegister({"--server", server.address()}, c.answers);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasSubstr(c.message));
    EXPECT_FALSE(server.connectionPending());
    // An empty nickname in slot 1 shows that nothing was stored.
    EXPECT_EQ(storedSlot(1).nickname, "");
}

constexpr const char* kNicknameRule =
    "Invalid nick. It must only be letters and numbers, start with a letter and be <= 9 characters.";
constexpr const char* kPasswordRule = "The password must be 1 to 8 characters long";

INSTANTIATE_TEST_SUITE_P(
    Input, EarlyRefusalTest,
    ::testing::Values(EarlyRefusal{"NicknameStartsWithDigit", "9lives\nsecret\n", kNicknameRule},
                      EarlyRefusal{"NicknameWithUnderscore", "an_na\nsecret\n", kNicknameRule},
                      EarlyRefusal{"NicknameTooLong", "Annabelle1\nsecret\n", kNicknameRule},
                      EarlyRefusal{"EmptyNickname", "\nsecret\n", kNicknameRule},
                      EarlyRefusal{"PasswordTooLong", "Anna\n123456789\n", kPasswordRule},
                      EarlyRefusal{"EmptyPassword", "Anna\n\n", kPasswordRule},
                      EarlyRefusal{"ControlCharacterInPassword", "Anna\nse\rcret\n", kPasswordRule}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegisterAnswersTest, EndlessNicknameLineIsCutAndRefused)
{
    // 100000 bytes with no line end must still end in the nickname refusal rather than a hang.
    const RegisterResult result = runRegister({"--server", server.address()}, std::string(100000, 'a'));

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasSubstr(kNicknameRule));
}

TEST_F(RegisterAnswersTest, UnreachableServerIsAConnectionProblem)
{
    const std::string address = server.address();
    // Closing the listener before the run makes the connect be refused; the address is kept for
    // the expected message.
    server.close();

    const RegisterResult result = runRegister({"--server", address}, "Anna\nsecret\n");

    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.errors, HasSubstr("Cannot reach the chat server " + address + " (connection refused)."));
    EXPECT_EQ(storedSlot(1).nickname, "");
}

// Usage problems: exit 2, nothing sent.
struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* answers;
    const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class UsageTest : public RegisterAnswersTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageTest, IsReportedWithoutConnecting)
{
    const UsageCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    // The fake server's address goes after each case's own arguments.
    arguments.insert(arguments.end(), {"--server", server.address()});

    const RegisterResult result = runRegister(arguments, c.answers);

    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.errors, HasSubstr(c.message));
    EXPECT_FALSE(server.connectionPending());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, UsageTest,
    ::testing::Values(UsageCase{"UnknownArgument", {"--colour"}, "", "unknown argument --colour"},
                      UsageCase{"NickWithoutValue", {"--nick"}, "", "--nick needs a value"},
                      UsageCase{"NoAnswers", {}, "", "No nickname was given."},
                      UsageCase{"NoPassword", {}, "Anna\n", "No password was given."},
                      UsageCase{"MissingPasswordFile",
                                {"--nick", "Anna", "--password-file", "/nonexistent/password"},
                                "",
                                "Cannot read the password file /nonexistent/password"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the server answers to REGISTER, and what the program makes of it.
struct ServerAnswer {
    const char* name;
    std::string reply;
    int exitCode;
    const char* message;
};

void PrintTo(const ServerAnswer& c, std::ostream* os)
{
    *os << c.name;
}

class ServerAnswerTest : public RegisterAnswersTest, public ::testing::WithParamInterface<ServerAnswer> {};

TEST_P(ServerAnswerTest, IsReportedAndNothingIsStored)
{
    const ServerAnswer& c = GetParam();
    RegisterRun run;
    // finish waits for the exit, and the program needs the server's answer to get there, so the
    // reply is served between start and finish.
    start(run, {"--server", server.address()}, "Anna\nsecret\n");
    const std::optional<std::string> request = server.serveOnce(c.reply);
    const RegisterResult result = finish(run);

    ASSERT_TRUE(request);
    // The password travels as the trailing parameter of the first line.
    EXPECT_THAT(*request, StartsWith("REGISTER Anna :secret\r\n"));
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_THAT(result.errors, HasSubstr(c.message));
    EXPECT_EQ(storedSlot(1).nickname, "");
}

// A reason's escape byte is shown as '?'. Lines that never end are not answers, and neither are
// NOTICE or 001. A 2000-byte line without an end is "could not be understood".
INSTANTIATE_TEST_SUITE_P(
    Replies, ServerAnswerTest,
    ::testing::Values(
        ServerAnswer{"Taken", ":srv 433 * Anna :Nickname is already registered\r\n", 1, "Anna is already registered."},
        ServerAnswer{"Erroneous", ":srv 432 * Anna :Erroneous nickname\r\n", 1, "Anna is not accepted by the chat server."},
        ServerAnswer{"Refused", ":srv 391 * Anna :No more accounts can be registered\r\n", 1,
                     "refused the registration: No more accounts can be registered"},
        ServerAnswer{"UnknownCommand", ":srv 421 * REGISTER :Unknown command\r\n", 2,
                     "could not take the request: Unknown command"},
        ServerAnswer{"Closing", "ERROR :Closing Link: *[127.0.0.1] (No more connections)\r\n", 2,
                     "ended the connection: Closing Link: *[127.0.0.1] (No more connections)"},
        ServerAnswer{"ControlCharactersInReason", ":srv 391 * Anna :bad\x1b[2Jtext\r\n", 1, "bad?[2Jtext"},
        ServerAnswer{"NoAnswer", "", 2, "closed the connection without an answer."},
        ServerAnswer{"NoticesOnly", "NOTICE * :hello\r\n:srv 001\r\n", 2, "closed the connection without an answer."},
        ServerAnswer{"OverlongLine", std::string(2000, 'x'), 2, "could not be understood."},
        ServerAnswer{"UnendedSuccess", ":srv 390 * Anna :Account registered", 2,
                     "closed the connection without an answer."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegisterAnswersTest, NoiseAndPingBeforeTheAnswerAreHandled)
{
    RegisterRun run;
    start(run, {"--server", server.address()}, "Anna\nsecret\n");
    // Blank lines, a lone colon, a prefix-only line, a PING and an unknown numeric come before the
    // success, which ends with a bare newline.
    const std::optional<std::string> request =
        server.serveOnce("\r\n:\r\n   \n:srv\r\nPING :tok\r\n:srv 999\r\n:srv 390 * Anna :Account registered\n");
    const RegisterResult result = finish(run);

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_TRUE(request);
    // The PING token is echoed, and QUIT follows the success.
    EXPECT_THAT(*request, HasSubstr("\r\nPONG :tok\r\n"));
    EXPECT_THAT(*request, HasSubstr("\r\nQUIT\r\n"));
    EXPECT_EQ(storedSlot(1).nickname, "Anna");
    // The password is stored in its encoded form, not as typed.
    EXPECT_EQ(storedSlot(1).password, encodePassword("secret"));
}

}  // namespace
}  // namespace tavlo::test
