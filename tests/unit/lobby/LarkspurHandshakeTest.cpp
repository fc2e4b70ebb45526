/*
 * Drives whole lobby conversations through LarkspurChannel, where each user's client holds a panel
 * and a fake window, and the channel records every message in its transcript. SetUp makes ann the
 * host with Cat and lets bob join with Al and Bo. Each test then presses tokens, option rows, the
 * timeout or start, and calls deliver before it checks what every site sees. Tokens are written as
 * user or user/player, followed by a token number or '-' for none. buttons() shows each free
 * token's digit and a dot for a held one.
 */
#include "LarkspurChannel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

// The channel's messages that start with `code`.
int countOf(const Lines& transcript, const std::string& code)
{
    // A transcript line reads 'sender: code = ...' when it goes to everyone and 'sender ->
    // recipient: code = ...' when it goes to one user, so searching for ': ' plus the code counts
    // both forms.
    return static_cast<int>(std::count_if(transcript.begin(), transcript.end(), [&](const std::string& line) {
        return line.find(": " + code) != std::string::npos;
    }));
}

class LarkspurHandshakeTest : public ::testing::Test {
protected:
    // ann hosts with Cat at her site; bob joins with Al and Bo.
    void SetUp() override
    {
        channel.enter("ann", {"Cat"});
        channel.deliver();
        channel.enter("bob", {"Al", "Bo"});
        channel.deliver();
    }

    // `user` selects `player` in its list and presses `token`.
    void take(const std::string& user, const std::string& player, int token)
    {
        // The host presses on its host panel. A joiner presses on its join panel, which only sends
        // a request to the host.
        LarkspurClient& client = channel[user];
        client.host.selected = {player};
        if (client.hostPanel)
            client.hostPanel->pressToken(token);
        else
            client.joinPanel->pressToken(token);
        // Clearing the selection keeps this user's next press from reusing the same player.
        client.host.selected.clear();
    }

    LarkspurChannel channel;
};

TEST_F(LarkspurHandshakeTest, AJoinerIsLetInAndEverySiteIsKnownEverywhere)
{
    // The joiner announces itself to everyone and the host answers it alone. The joiner's site
    // list then goes to everyone. Last, the host sends only to the joiner its own site, the
    // options (none set), the timeout of 120 and its identity.
    EXPECT_EQ(channel.transcript, (Lines{
        "bob: mRTJ = 'bob'",
        "ann -> bob: mHRP = 'ann'",
        "bob: mPLN = 'bob:bob:10:Al:10:Bo:10'",
        "ann -> bob: mPLN = 'ann:ann:10:Cat:10'",
        "ann -> bob: mOPT = '0'",
        "ann -> bob: mTMO = '120'",
        "ann -> bob: mHIC = 'ann'",
    }));
    EXPECT_TRUE(channel["bob"].joinPanel->hostRequested());
    // Both sites list the same five entries in the same order, each marked '-' for no token.
    EXPECT_EQ(channel["ann"].host.tokens(), "ann:- ann/Cat:- bob:- bob/Al:- bob/Bo:-");
    EXPECT_EQ(channel["bob"].host.tokens(), "ann:- ann/Cat:- bob:- bob/Al:- bob/Bo:-");

    // A third joiner hears of both sites from the host, and bob hears of the third one's.
    channel.transcript.clear();
    channel.enter("carl", {"Dee"});
    channel.deliver();
    // bob's list went out before carl was there, so carl receives it relayed by the host. carl's
    // own list is sent to everyone, so bob learns Dee.
    EXPECT_EQ(channel.transcript, (Lines{
        "carl: mRTJ = 'carl'",
        "ann -> carl: mHRP = 'ann'",
        "carl: mPLN = 'carl:carl:10:Dee:10'",
        "ann -> carl: mPLN = 'ann:ann:10:Cat:10'",
        "ann -> carl: mPLN = 'bob:bob:10:Al:10:Bo:10'",
        "ann -> carl: mOPT = '0'",
        "ann -> carl: mTMO = '120'",
        "ann -> carl: mHIC = 'ann'",
    }));
    const std::string everyone = "ann:- ann/Cat:- bob:- bob/Al:- bob/Bo:- carl:- carl/Dee:-";
    for (const char* name : {"ann", "bob", "carl"})
        EXPECT_EQ(channel[name].host.tokens(), everyone) << name;
}

TEST_F(LarkspurHandshakeTest, ALateJoinerLearnsTheTokensHeldBeforeTheOptions)
{
    // ann takes token 3 for her own marked entry, and bob's Al asks for 5. The deliver lets the
    // host grant bob's request.
    take("ann", "@ann", 3);
    take("bob", "Al", 5);
    channel.deliver();
    // Row 18 and timeout choice 2 are set before carl arrives, so carl can only learn them from
    // the host's replay.
    channel["ann"].hostPanel->pressOptionRow(18);
    channel["ann"].hostPanel->selectTimeout(2);
    channel.deliver();
    channel.transcript.clear();

    LarkspurClient& carl = channel.enter("carl");
    channel.deliver();
    // The relayed lists carry each player's token, with 10 for none. The options arrive as the
    // mask 262144, which is 1 << 18 for row 18, and the timeout arrives as 45.
    EXPECT_EQ(channel.transcript, (Lines{
        "carl: mRTJ = 'carl'",
        "ann -> carl: mHRP = 'ann'",
        "carl: mPLN = 'carl:carl:10'",
        "ann -> carl: mPLN = 'ann:ann:3:Cat:10'",
        "ann -> carl: mPLN = 'bob:bob:10:Al:5:Bo:10'",
        "ann -> carl: mOPT = '262144'",
        "ann -> carl: mTMO = '45'",
        "ann -> carl: mHIC = 'ann'",
    }));
    EXPECT_EQ(carl.host.tokens(), "ann:3 ann/Cat:- bob:- bob/Al:5 bob/Bo:- carl:-");
    // Tokens 3 and 5 are held, so their places show dots.
    EXPECT_EQ(carl.buttons(), "012.4.6789");
    EXPECT_TRUE(carl.joinPanel->rowSet(18));
    EXPECT_EQ(carl.joinPanel->timeoutText(), "45");
}

TEST_F(LarkspurHandshakeTest, TwoJoinersRacingForOneTokenEndWithOneSetAndOneRefusal)
{
    channel.enter("carl");
    channel.deliver();
    channel.transcript.clear();

    // Both users ask for token 4 before any delivery. The host handles bob's request first and
    // sends the grant to everyone, then answers carl alone with a refusal.
    take("bob", "Bo", 4);
    take("carl", "carl", 4);
    channel.deliver();
    EXPECT_EQ(channel.transcript, (Lines{
        "bob -> ann: mRTK = 'bob:Bo:4'",
        "carl -> ann: mRTK = 'carl:carl:4'",
        "ann: mSTK = 'bob:Bo:4'",
        "ann -> carl: mTRR = 'carl:4'",
    }));
    EXPECT_EQ(countOf(channel.transcript, "mSTK"), 1);
    EXPECT_EQ(countOf(channel.transcript, "mTRR"), 1);
    for (const char* name : {"ann", "bob", "carl"}) {
        EXPECT_EQ(channel[name].host.tokens(), "ann:- ann/Cat:- bob:- bob/Al:- bob/Bo:4 carl:-") << name;
        // Every site shows only token 4 as held.
        EXPECT_EQ(channel[name].buttons(), "0123.56789") << name;
    }
}

TEST_F(LarkspurHandshakeTest, ATokenChangingHandsFreesTheOldOneEverywhere)
{
    take("bob", "bob", 3);
    channel.deliver();
    for (const char* name : {"ann", "bob"})
        EXPECT_EQ(channel[name].buttons(), "012.456789") << name;

    // Taking 5 for the same player frees 3 at both sites.
    take("bob", "@bob", 5);
    channel.deliver();
    for (const char* name : {"ann", "bob"}) {
        EXPECT_EQ(channel[name].buttons(), "01234.6789") << name;
        EXPECT_EQ(channel[name].host.tokens(), "ann:- ann/Cat:- bob:5 bob/Al:- bob/Bo:-") << name;
    }

    // A token taken from its holder is refused; the holder gives it up by taking another.
    take("ann", "Cat", 5);
    // Cat asking for 5 while bob holds it changes nothing. Asking for 7 succeeds, and the host's
    // grant reaches bob.
    channel.deliver();
    EXPECT_EQ(channel["ann"].host.tokens(), "ann:- ann/Cat:- bob:5 bob/Al:- bob/Bo:-");
    take("ann", "Cat", 7);
    channel.deliver();
    EXPECT_EQ(channel["bob"].host.tokens(), "ann:- ann/Cat:7 bob:5 bob/Al:- bob/Bo:-");
    // bob's buttons now show 5 and 7 as held.
    EXPECT_EQ(channel["bob"].buttons(), "01234.6.89");
}

TEST_F(LarkspurHandshakeTest, ASiteLeavesWithItsPlayersAndTheirTokensBecomeFree)
{
    channel.enter("carl");
    channel.deliver();
    take("bob", "Al", 1);
    take("bob", "Bo", 2);
    take("carl", "carl", 8);
    channel.deliver();
    // Al takes 1, Bo takes 2 and carl takes 8, so carl sees dots at places 1, 2 and 8.
    EXPECT_EQ(channel["carl"].buttons(), "0..34567.9");

    // Leaving takes effect without a deliver: bob, Al and Bo drop from every list, and tokens 1
    // and 2 come back.
    channel.leave("bob");
    for (const char* name : {"ann", "carl"}) {
        EXPECT_EQ(channel[name].host.tokens(), "ann:- ann/Cat:- carl:8") << name;
        EXPECT_EQ(channel[name].buttons(), "01234567.9") << name;
    }
}

TEST_F(LarkspurHandshakeTest, TheStartNeedsATokenForEveryPlayerAndACardDeck)
{
    LarkspurHostPanel& host = *channel["ann"].hostPanel;
    FakeLarkspurHost& window = channel["ann"].host;
    take("ann", "ann", 0);
    take("ann", "Cat", 1);
    take("bob", "bob", 2);
    take("bob", "Al", 3);
    channel.deliver();

    // Bo has no token yet.
    host.pressOptionRow(0);
    // Row 18 is pressed here and again below, which turns it off. Only row 0 is left on when the
    // deck check runs.
    host.pressOptionRow(18);
    channel.deliver();
    window.clearRecords();
    // Bo still has no token, so the start fails on the token check first.
    host.pressStart();
    EXPECT_EQ(window.boxes, (Lines{"Error: Temp string: all users must set tokens"}));

    take("bob", "Bo", 4);
    channel.deliver();
    host.pressOptionRow(18);
    channel.deliver();
    window.clearRecords();
    host.pressStart();
    // Every player now holds a token and only row 0 is on, so the start fails on the deck check
    // and still sends nothing.
    EXPECT_EQ(window.boxes, (Lines{"Error: Temp string: at least one card deck must be selected"}));
    EXPECT_TRUE(window.sent.empty());

    // With row 25 on, the start goes out as STARTG and the controls lock. Token 5 is held by no
    // one, yet it shows the same picture (366) as a held token.
    host.pressOptionRow(25);
    window.clearRecords();
    host.pressStart();
    EXPECT_TRUE(window.boxes.empty());
    EXPECT_EQ(window.sent, (Lines{"STARTG"}));
    EXPECT_FALSE(host.controlsEnabled());
    EXPECT_EQ(host.tokenBitmap(5), 366);

    // Nothing changes what the game starts with any more.
    window.clearRecords();
    // After the start, a token press, a row, a timeout choice and a second start all send nothing.
    // Both panels keep the mask 1 | 1 << 25 set earlier.
    take("ann", "Cat", 9);
    host.pressOptionRow(1);
    host.selectTimeout(0);
    host.pressStart();
    channel.deliver();
    EXPECT_TRUE(window.sent.empty());
    EXPECT_EQ(host.gameOptions(), 1u | 1u << 25);
    EXPECT_EQ(channel["bob"].joinPanel->gameOptions(), 1u | 1u << 25);
}

}  // namespace
}  // namespace tavlo::test
