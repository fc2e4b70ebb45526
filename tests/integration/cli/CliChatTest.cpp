#include "CliProcess.h"
#include "support/TestEnvironment.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace tavlo::test {
namespace {

constexpr const char* kHost = "127.0.0.6";
constexpr int kRetryPauseMs = 20;
constexpr int kStartAttempts = 3;

// tavlo-chatd and tavlo-cli clients, each client with its own registry holding the client's
// product record and a stored nickname, and its own runtime folder.
class CliChatTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // A chosen port may be taken by another test first; the server then fails to bind it
        // and is started again on other ports.
        for (int attempt = 0; attempt < kStartAttempts && !startServer(); ++attempt)
            server.kill();
        ASSERT_TRUE(chatdListening(readFile(path("chatd.log")), kHost, port)) << readFile(path("chatd.log"));
    }

    bool startServer()
    {
        const std::vector<int> ports = freePorts(kHost, 2);
        port = ports[0];
        if (!server.start({TAVLO_CHATD_PATH, "--listen", kHost, "--port", std::to_string(port), "--address-port",
                           std::to_string(ports[1])},
                          {}, path("chatd.log")))
            return false;
        const auto deadline = std::chrono::steady_clock::now() + CliProcess::kWait;
        while (std::chrono::steady_clock::now() < deadline) {
            if (chatdListening(readFile(path("chatd.log")), kHost, port))
                return true;
            if (!server.running())
                return false;
            ::poll(nullptr, 0, kRetryPauseMs);
        }
        return false;
    }

    void TearDown() override
    {
        clients.clear();
        server.kill();
        TestEnvironment::TearDown();
    }

    CliProcess& client(const std::string& nick)
    {
        CliProcess& started = launch(nick, true, {"--no-wait"});
        expect(started, "status: Connected.");
        return started;
    }

    // `storedNick`: the registry holds the nickname, so the client connects without offering the
    // account program.
    CliProcess& launch(const std::string& nick, bool storedNick, const std::vector<std::string>& options)
    {
        const std::string folder = path(nick);
        std::filesystem::create_directories(folder + "/run");
        const std::string registry = folder + "/registry.reg";
        writeFile(registry, "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo]\n"
                            "\"Name\"=\"Tavlo\"\n\"SKU\"=dword:000003f8\n\"Version\"=dword:0003012c\n"
                            "\"InstallPath\"=\"" + folder + "/tavlo\"\n\n" +
                            (storedNick ? "[HKEY_CLASSES_ROOT\\Tavlo\\Nick1\\Nick]\n@=\"" + nick + "\"\n" : ""));
        std::vector<std::string> arguments = {TAVLO_CLI_PATH, "--registry", registry, "--server",
                                              std::string(kHost) + ":" + std::to_string(port), "--nick", nick,
                                              "--password", "secret"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        auto process = std::make_unique<CliProcess>();
        EXPECT_TRUE(process->start(arguments,
                                   {{"HOME", folder}, {"XDG_RUNTIME_DIR", folder + "/run"},
                                    {"XDG_CONFIG_HOME", folder}, {"TAVLO_REGISTRY", registry}},
                                   folder + "/stderr.log"));
        clients.push_back(std::move(process));
        return *clients.back();
    }

    // Waits for a line containing `text`, failing with what the client printed.
    std::string expect(CliProcess& process, const std::string& text)
    {
        std::optional<std::string> line = process.waitFor(text);
        EXPECT_TRUE(line) << "no line with \"" << text << "\" in:\n" << process.transcript();
        return line.value_or("");
    }

    CliProcess& inChannel(const std::string& nick, const std::string& channel, bool create = false)
    {
        CliProcess& process = client(nick);
        process.send((create ? "/create " : "/join ") + channel);
        expect(process, "title: Quorvane Chat - Current channel is " + channel);
        // The names list fills the emptied user list.
        while (!HasFailure() && expect(process, "users reset: ").ends_with(" 0 listed")) {
        }
        return process;
    }

    CliProcess server;
    int port = 0;
    std::vector<std::unique_ptr<CliProcess>> clients;
};

TEST_F(CliChatTest, TwoClientsChatInAChannelAndQuitCleanly)
{
    CliProcess& anna = inChannel("anna", "Lobby");
    CliProcess& bob = inChannel("bob", "Lobby");
    expect(anna, "counters: users 2 channels 4");

    anna.send("hello bob");
    expect(bob, "display channel indent: anna       : hello bob");
    expect(anna, "display own indent: <anna> hello bob");
    bob.send("/say hi there");
    expect(anna, "display channel indent: bob        : hi there");

    anna.send("/show users");
    expect(anna, "users: 2 listed, 0 selected");
    expect(anna, "user 0 anna");
    expect(anna, "user 1 bob");

    anna.send("/quit");
    expect(anna, "status: Disconnecting.");
    EXPECT_EQ(anna.waitExit(), 0);
    expect(bob, "counters: users 1 channels 4");
    bob.closeInput();
    EXPECT_EQ(bob.waitExit(), 0);
}

TEST_F(CliChatTest, PrivateMessageGoesToTheTwoSelectedUsers)
{
    CliProcess& anna = inChannel("anna", "Lobby");
    CliProcess& bob = inChannel("bob", "Lobby");
    CliProcess& carol = inChannel("carol", "Lobby");
    expect(anna, "counters: users 3 channels 4");

    anna.send("/select bob carol");
    expect(anna, "users: 3 listed, 2 selected");
    anna.send("/say just between us");
    expect(bob, "just between us");
    expect(carol, "just between us");
    expect(anna, "display own indent: <private> just between us");

    // Only the selected users hear it: a later channel line reaches bob next, not the private one.
    anna.send("/select none");
    anna.send("/say everyone again");
    const std::string next = expect(bob, "anna");
    EXPECT_NE(next.find("everyone again"), std::string::npos) << bob.transcript();
}

TEST_F(CliChatTest, ActionIsShownToTheChannel)
{
    CliProcess& anna = inChannel("anna", "Lobby");
    CliProcess& bob = inChannel("bob", "Lobby");
    expect(anna, "counters: users 2 channels");

    anna.send("/action waves happily");
    EXPECT_NE(expect(bob, "waves happily").find("anna"), std::string::npos);
    expect(anna, "display ownaction indent:");
}

TEST_F(CliChatTest, AddressAnnouncementLandsOnTheReceiversClipboard)
{
    CliProcess& anna = inChannel("anna", "Lobby");
    CliProcess& bob = inChannel("bob", "Lobby");
    expect(anna, "counters: users 2 channels");

    // Without a selection the command is refused.
    anna.send("/ip 10.1.2.3");
    expect(anna, "box Error: You must select one or more users.");

    anna.send("/select bob");
    anna.send("/ip 10.1");
    expect(anna, "box Error: Invalid IP address");
    expect(anna, "dialog Setting your IP address...: default Cancel");
    anna.send("/ip 10.1.2.3");
    expect(anna, "display own indent: <private> I am hosting at 10.1.2.3");
    expect(bob, "clipboard: 10.1.2.3");
}

TEST_F(CliChatTest, KickAndBanKeepsTheUserOut)
{
    CliProcess& anna = inChannel("anna", "den", true);
    CliProcess& bob = inChannel("bob", "den");
    expect(anna, "counters: users 2 channels");

    // Only an operator is offered the kick.
    bob.send("/kick anna");
    expect(bob, "error: not in the popup of anna now");

    anna.send("/ban bob");
    expect(bob, "kick");
    expect(anna, "counters:");
    bob.send("/join den");
    expect(bob, "box Error:");
    bob.send("/show status");
    expect(bob, "state: connected yes, connecting no, channel none");
}

TEST_F(CliChatTest, OperatorIsGivenAndTaken)
{
    CliProcess& anna = inChannel("anna", "den", true);
    CliProcess& bob = inChannel("bob", "den");
    expect(anna, "counters: users 2 channels");

    bob.send("/show status");
    expect(bob, "operator no");
    anna.send("/op bob");
    expect(bob, ": @bob");
    bob.send("/show status");
    expect(bob, "operator yes");

    // Taken by the channel's creator, as the server relays it.
    server.send("raw bob :anna!anna@127.0.0.1 MODE #den -o bob");
    expect(bob, ": bob");
    bob.send("/show status");
    expect(bob, "operator no");
    bob.send("/kick anna");
    expect(bob, "error: not in the popup of anna now");
}

TEST_F(CliChatTest, ChannelListAndCountersFollowJoinsAndParts)
{
    CliProcess& anna = inChannel("anna", "Lobby");
    anna.send("/show channels");
    expect(anna, "counters: users 1 channels 4");
    anna.send("/open 0");
    expect(anna, ": Lobby users 1");

    CliProcess& bob = inChannel("bob", "Lobby");
    expect(anna, "counters: users 2 channels 4");
    anna.send("/show channels");
    expect(anna, "Lobby users 2");

    bob.send("/leave");
    expect(anna, "counters: users 1 channels 4");
    anna.send("/show channels");
    expect(anna, "Lobby users 1");
}

TEST_F(CliChatTest, WithoutAStoredNicknameTheRegistrationOfferGoesOnLoadingByDefault)
{
    CliProcess& anna = launch("anna", false, {"--no-wait"});
    expect(anna, "dialog Register now?: Quorvane Chat was unable to locate a UserName and Password for login.");
    expect(anna, "fields: run (Run Internet Registration applet), continue (Continue loading Quorvane Chat)");
    expect(anna, "status: Connected.");
}

TEST_F(CliChatTest, RunningTheAccountProgramQuitsTheClient)
{
    const std::string program = path("anna") + "/register";
    std::filesystem::create_directories(path("anna"));
    writeFile(program, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    CliProcess& anna = launch("anna", false, {});
    expect(anna, "fields: run");
    anna.send("again");
    expect(anna, "dialog Register now?: answer run or continue");
    anna.send("RUN");
    // Going on loading instead would keep the client running: its input stays open.
    EXPECT_EQ(anna.waitExit(), 0);
}

}  // namespace
}  // namespace tavlo::test
