#include "CliChatFixture.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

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
