/*
 * Integration tests that run the register command against a live chatd test server and check what
 * it leaves in the nickname slots, the last selection and the registry. startServer must run
 * first, since serverAddress and the configured port read the server's port. runRegister takes
 * command-line arguments and stdin text such as "Anna\nsecret\n", which is a nickname line
 * followed by a password line. The tests read the result back through storedSlot and
 * NicknameStore, and the first test also asks the server whether the stored pair logs in. The
 * parameterized suite seeds slots 1 and 2 before each run to pin down which slot the new account
 * takes.
 */
#include "ChatdFixture.h"
#include "RegisterFixture.h"
#include "net/PasswordEncoding.h"
#include "settings/RegistryKey.h"

#include <gmock/gmock.h>

namespace tavlo::test {
namespace {

using ::testing::HasSubstr;

class RegisterWithChatdTest : public RegisterFixture<chatd::test::ChatdFixture> {
protected:
    // Gives "host:port" for the --server option, built from the test server's fixed host and the
    // port it got when started, so startServer must already have run.
    std::string serverAddress() const
    {
        return std::string(chatd::test::ChatdServer::kHost) + ":" + std::to_string(server.port());
    }

    // Seeds a slot with the nickname and an encoded "old" password; an empty nickname leaves the
    // slot as it is, which is how a case models a free slot.
    void storeSlot(int slot, const std::string& nickname)
    {
        if (!nickname.empty()) {
            ASSERT_TRUE(NicknameStore().writeSlot(slot, {nickname, encodePassword("old")}));
        }
    }
};

TEST_F(RegisterWithChatdTest, AccountGoesToTheConfiguredServerAndTheClientCanLogInWithWhatIsStored)
{
    startServer();
    RegistryKey config;
    // This test passes no --server argument, so the address can only come from these configuration
    // values.
    ASSERT_TRUE(config.createUnderRoot("SOFTWARE\\Quorvane\\Tavlo\\Config", "", 0));
    ASSERT_TRUE(config.writeText("ServerHost", chatd::test::ChatdServer::kHost));
    ASSERT_TRUE(config.writeUnsigned("ServerPort", static_cast<std::uint32_t>(server.port())));

    const RegisterResult result = runRegister({}, "Anna\nsecret\n");

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(result.output, HasSubstr("Anna is registered."));
    const NicknameSlot slot = storedSlot(1);
    EXPECT_EQ(slot.nickname, "Anna");
    EXPECT_EQ(slot.password, encodePassword("secret"));
    // The last selection is zero-based: slot 1 is recorded as 0.
    EXPECT_EQ(NicknameStore().readLastSelection(), 0);
    EXPECT_TRUE(server.loggedIn(slot.nickname, slot.password));
}

TEST_F(RegisterWithChatdTest, SecondRegistrationOfTheNicknameIsRefusedAndTheRegistryKept)
{
    startServer();
    ASSERT_EQ(runRegister({"--server", serverAddress()}, "Anna\nsecret\n").exitCode, 0);
    const std::string registryBefore = readFile(registryPath());
    writeFile(path("password"), "other\n");

    // The nickname differs from the registered "Anna" only in letter case, and the test still
    // expects a refusal that quotes it as given.
    const RegisterResult again =
        runRegister({"--server", serverAddress(), "--nick", "ANNA", "--password-file", path("password")});

    EXPECT_EQ(again.exitCode, 1);
    EXPECT_THAT(again.errors, HasSubstr("ANNA is already registered."));
    // The registry file is compared byte for byte, so a refused registration may not rewrite it,
    // not even with the same values.
    EXPECT_EQ(readFile(registryPath()), registryBefore);
}

// Which slot a new account takes, given what the two slots hold ("" for a free slot).
struct SlotCase {
    const char* name;
    const char* first;
    const char* second;
    int expectedSlot;
    const char* replaced;
};

// Makes gtest name a failing case by its name field instead of dumping the struct's bytes.
void PrintTo(const SlotCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlotChoiceTest : public RegisterWithChatdTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotChoiceTest, AnotherStoredNicknameIsReplacedOnlyWhenBothSlotsAreTaken)
{
    const SlotCase& c = GetParam();
    startServer();
    storeSlot(1, c.first);
    storeSlot(2, c.second);

    const RegisterResult result = runRegister({"--server", serverAddress()}, "Anna\nsecret\n");

    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(storedSlot(c.expectedSlot).nickname, "Anna");
    EXPECT_EQ(storedSlot(c.expectedSlot).password, encodePassword("secret"));
    // 3 - expectedSlot is the other slot, which must keep what the case put there; for FirstTaken,
    // slot 2 is expected, so slot 1 must still hold "Bob".
    EXPECT_EQ(storedSlot(3 - c.expectedSlot).nickname, c.expectedSlot == 1 ? c.second : c.first);
    EXPECT_EQ(NicknameStore().readLastSelection(), c.expectedSlot - 1);
    // An empty replaced means no nickname may be reported as replaced, so the output must not
    // mention a stored nickname at all.
    if (*c.replaced)
        EXPECT_THAT(result.output, HasSubstr(std::string("stored nickname ") + c.replaced + "."));
    else
        EXPECT_THAT(result.output, ::testing::Not(HasSubstr("stored nickname")));
}

// SameNicknameInSecond puts Anna in slot 2 although slot 1 is free, because slot 2 already holds
// "anna". BothTaken overwrites slot 1 and reports "Bob". The lambda names each instance after its
// case.
INSTANTIATE_TEST_SUITE_P(Slots, SlotChoiceTest,
                         ::testing::Values(SlotCase{"FirstFree", "", "Bob", 1, ""},
                                           SlotCase{"FirstTaken", "Bob", "", 2, ""},
                                           SlotCase{"SameNicknameInSecond", "", "anna", 2, ""},
                                           SlotCase{"BothTaken", "Bob", "Carl", 1, "Bob"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlo::test
