/*
 * Tests the Larkspur message reader and writer. parseLarkspurMessage turns a received line of
 * sender, code and quoted value into a sender plus a LarkspurMessage alternative, or into nothing.
 * formatLarkspurMessage turns an alternative back into its line ending in \r\n, or into an empty
 * string when a field would not read back. kLarkspurCodes gives each alternative's four-character
 * code by its variant index. The tests list accepted and refused lines, read back one message of
 * each type, and check that the longest messages fit kMaxOptionStringLength.
 */
#include "lobby/OptionString.h"
#include "lobby/larkspur/LarkspurMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tavlo {

// Readable failures: the message as it would be sent, or the fields that would not format.
void PrintTo(const ReceivedLarkspurMessage& received, std::ostream* out)
{
    *out << received.sender << " [" << kLarkspurCodes[received.message.index()] << "] "
         << ::testing::PrintToString(formatLarkspurMessage(received.message));
}

namespace {

// One line to read, with the message it should give, or nullopt when the line must be refused.
struct ReadCase {
    std::string text;
    std::optional<ReceivedLarkspurMessage> expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

// Pairs a sender with a message, the way the reader returns them.
ReceivedLarkspurMessage from(const char* sender, LarkspurMessage message) { return {sender, std::move(message)}; }

// Thirteen bytes, one past the longest player name the reader accepts; kTwelve is that longest
// name.
const std::string kLongName(13, 'n');
const std::string kTwelve(12, 't');

class LarkspurReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LarkspurReadTest, GivesTheMessageOrNothing)
{
    EXPECT_EQ(parseLarkspurMessage(GetParam().text), GetParam().expected);
}

// The reader ignores a trailing \r\n or words after the closing quote. It reads leading zeros, so
// '00131072' is 1 << 17. It accepts a token of 10 in player lists and a space inside a player
// name.
INSTANTIATE_TEST_SUITE_P(WellFormed, LarkspurReadTest, ::testing::Values(
    ReadCase{"bob mRTJ = 'bob'", from("bob", JoinRequest{"bob"})},
    ReadCase{"ann mHRP = 'ann'\r\n", from("ann", HostReply{"ann"})},
    ReadCase{"ann mHIC = 'ann' trailing words", from("ann", HostIdentity{"ann"})},
    ReadCase{"bob mPLN = 'bob:bob:10:Al:3:" + kTwelve + ":9'",
             from("bob", PlayerList{"bob", {{"bob", 10}, {"Al", 3}, {kTwelve, 9}}})},
    ReadCase{"ann mPLN = 'ann:ann:0'", from("ann", PlayerList{"ann", {{"ann", 0}}})},
    ReadCase{"ann mOPT = '4294967295'", from("ann", OptionMask{0xFFFFFFFFu})},
    ReadCase{"ann mOPT = '00131072'", from("ann", OptionMask{1u << 17})},
    ReadCase{"ann mIOP = '25:1'", from("ann", OptionRowChange{25, true})},
    ReadCase{"ann mIOP = '0:0'", from("ann", OptionRowChange{0, false})},
    ReadCase{"ann mTMO = '45'", from("ann", TurnTimeout{45})},
    ReadCase{"bob mRTK = 'bob:Al:9'", from("bob", TokenRequest{"bob", "Al", 9})},
    ReadCase{"ann mSTK = 'bob:bob:0'", from("ann", TokenSet{"bob", "bob", 0})},
    ReadCase{"ann mTRR = 'Al:4'", from("ann", TokenRefusal{"Al", 4})},
    // The value starts at the first quote after the code, whatever stands between.
    ReadCase{"bob mRTJ xx 'bob'", from("bob", JoinRequest{"bob"})},
    ReadCase{"bob mPLN = 'bob:bob:10:Al Bo:10'", from("bob", PlayerList{"bob", {{"bob", 10}, {"Al Bo", 10}}})}));

// A code must stand between single spaces. '+' and values past 4294967295 are not numbers. Tokens
// run 0 to 9, with 10 allowed in lists; rows run 0 to 25 with a flag of 0 or 1. 50 and -15 are not
// timeouts, and a user name is at most 80 bytes. The length 21 keeps the embedded NUL, which the C
// string alone would cut off.
INSTANTIATE_TEST_SUITE_P(Refused, LarkspurReadTest, ::testing::Values(
    // No sender, no code, an unknown or misspelt code.
    ReadCase{"", std::nullopt},
    ReadCase{"bob", std::nullopt},
    ReadCase{"bob ", std::nullopt},
    ReadCase{" mRTJ = 'bob'", std::nullopt},
    ReadCase{"bob  mRTJ = 'bob'", std::nullopt},
    ReadCase{"bob mXYZ = 'bob'", std::nullopt},
    ReadCase{"bob MRTJ = 'bob'", std::nullopt},
    ReadCase{"bob mRTJX = 'bob'", std::nullopt},
    ReadCase{"bob mRTJ='bob'", std::nullopt},
    ReadCase{"bob PNAM='bob' ", std::nullopt},
    // Quotes missing or never closed.
    ReadCase{"bob mRTJ", std::nullopt},
    ReadCase{"bob mRTJ = bob", std::nullopt},
    ReadCase{"bob mRTJ = 'bob", std::nullopt},
    ReadCase{"bob mRTJ = '", std::nullopt},
    // Empty, missing and left-over fields.
    ReadCase{"bob mRTJ = ''", std::nullopt},
    ReadCase{"bob mRTJ = 'bob:x'", std::nullopt},
    ReadCase{"bob mRTK = 'bob:Al'", std::nullopt},
    ReadCase{"bob mRTK = 'bob:Al:'", std::nullopt},
    ReadCase{"bob mRTK = 'bob:Al:4:'", std::nullopt},
    ReadCase{"bob mRTK = 'bob::4'", std::nullopt},
    ReadCase{"ann mSTK = 'bob'", std::nullopt},
    ReadCase{"ann mTRR = 'Al'", std::nullopt},
    ReadCase{"ann mIOP = '3'", std::nullopt},
    ReadCase{"ann mOPT = ''", std::nullopt},
    ReadCase{"bob mPLN = 'bob'", std::nullopt},
    ReadCase{"bob mPLN = 'bob:bob'", std::nullopt},
    ReadCase{"bob mPLN = 'bob:bob:10:Al'", std::nullopt},
    // Numbers that are not numbers or out of their range.
    ReadCase{"bob mRTK = 'bob:Al:x'", std::nullopt},
    ReadCase{"bob mRTK = 'bob:Al:4x'", std::nullopt},
    ReadCase{"bob mRTK = 'bob:Al:-1'", std::nullopt},
    ReadCase{"bob mRTK = 'bob:Al:10'", std::nullopt},
    ReadCase{"ann mSTK = 'bob:Al:99999999999999999999'", std::nullopt},
    ReadCase{"ann mTRR = 'Al:10'", std::nullopt},
    ReadCase{"bob mPLN = 'bob:bob:11'", std::nullopt},
    ReadCase{"ann mIOP = '-1:1'", std::nullopt},
    ReadCase{"ann mIOP = '26:1'", std::nullopt},
    ReadCase{"ann mIOP = '3:2'", std::nullopt},
    ReadCase{"ann mOPT = '4294967296'", std::nullopt},
    ReadCase{"ann mOPT = '+5'", std::nullopt},
    ReadCase{"ann mTMO = '50'", std::nullopt},
    ReadCase{"ann mTMO = '-15'", std::nullopt},
    // Sites the readers could not take apart: too many players, a name too long, the user not
    // first, a player twice or named like the user.
    ReadCase{"bob mPLN = 'bob:bob:10:a:10:b:10:c:10:d:10:e:10'", std::nullopt},
    ReadCase{"bob mPLN = 'bob:bob:10:" + kLongName + ":10'", std::nullopt},
    ReadCase{"bob mPLN = 'bob:Al:10:bob:10'", std::nullopt},
    ReadCase{"bob mPLN = 'bob:Al Bo:10'", std::nullopt},
    ReadCase{"bob mPLN = 'bob:bob:10:Al:10:al:10'", std::nullopt},
    ReadCase{"bob mPLN = 'bob:bob:10:Bob:10'", std::nullopt},
    ReadCase{"bob mRTJ = '" + std::string(81, 'b') + "'", std::nullopt},
    ReadCase{std::string("bob mRTK = 'b\0b:Al:3'", 21), std::nullopt}));

// Every message read back equals the message written, which also keeps the writer's codes and
// the reader's in step.
TEST(LarkspurMessageTest, EachMessageReadsBackAsWritten)
{
    // One message of each type; 0x80020001 sets bits 31, 17 and 0.
    const LarkspurMessage messages[] = {
        JoinRequest{"bob"},
        HostReply{"ann"},
        PlayerList{"bob", {{"bob", 10}, {"Al", 0}, {"Bo", 9}}},
        OptionMask{0x80020001u},
        OptionRowChange{17, true},
        TurnTimeout{15},
        HostIdentity{"ann"},
        TokenRequest{"bob", "Al", 4},
        TokenSet{"bob", "Al", 4},
        TokenRefusal{"Al", 4},
    };
    for (const LarkspurMessage& message : messages) {
        const std::string text = formatLarkspurMessage(message);
        ASSERT_FALSE(text.empty()) << kLarkspurCodes[message.index()];
        EXPECT_EQ(text.substr(0, 4), kLarkspurCodes[message.index()]);
        // Each written line must start with its type's code and, behind the made-up sender 'x',
        // read back as an equal message.
        EXPECT_EQ(parseLarkspurMessage("x " + text), (ReceivedLarkspurMessage{"x", message})) << text;
    }
    // The exact forms: fields joined by ':', booleans written as 0 or 1, the full 32-bit mask in
    // decimal, and a closing \r\n.
    EXPECT_EQ(formatLarkspurMessage(PlayerList{"bob", {{"bob", 10}, {"Al", 3}}}), "mPLN = 'bob:bob:10:Al:3'\r\n");
    EXPECT_EQ(formatLarkspurMessage(OptionMask{4294967295u}), "mOPT = '4294967295'\r\n");
    EXPECT_EQ(formatLarkspurMessage(OptionRowChange{3, false}), "mIOP = '3:0'\r\n");
    EXPECT_EQ(formatLarkspurMessage(TokenRefusal{"Al", 4}), "mTRR = 'Al:4'\r\n");
}

TEST(LarkspurMessageTest, WhatTheReadersWouldRefuseIsNeverWritten)
{
    // Each of these breaks a reader rule. The names are empty, hold a quote, a colon, CR/LF or a
    // NUL. The rest have tokens outside 0 to 9, row 26, timeout 50, an empty list, or five further
    // players.
    const LarkspurMessage refused[] = {
        JoinRequest{""},
        JoinRequest{"b'ob"},
        HostReply{"an:n"},
        HostIdentity{"ann\r\nQUIT"},
        TokenSet{std::string("b\0b", 3), "Al", 4},
        TokenRequest{"bob", "A'l", 4},
        TokenSet{"bob", "Al", 10},
        TokenRefusal{"Al", -1},
        OptionRowChange{26, true},
        TurnTimeout{50},
        PlayerList{"bob", {}},
        PlayerList{"bob", {{"bob", 10}, {"Al:x", 10}}},
        PlayerList{"bob", {{"bob", 10}, {"a", 10}, {"b", 10}, {"c", 10}, {"d", 10}, {"e", 10}}},
    };
    // The writer must return an empty string rather than a line the reader would refuse.
    for (const LarkspurMessage& message : refused)
        EXPECT_EQ(formatLarkspurMessage(message), "") << kLarkspurCodes[message.index()];
}

TEST(LarkspurMessageTest, TheLongestMessagesFitTheOutboundLine)
{
    // The widest accepted fields: an 80-byte user twice, plus four distinct 12-byte players made
    // of eleven 'p' and a letter from a to d, each with token 10.
    const std::string user(80, 'u');
    const std::string player(12, 'p');
    PlayerList site{user, {{user, 10}}};
    for (char c = 'a'; c < 'e'; ++c)
        site.players.push_back({player.substr(1) + c, 10});
    for (const LarkspurMessage& message :
         {LarkspurMessage(site), LarkspurMessage(TokenSet{user, user, 9}), LarkspurMessage(TokenRequest{user, user, 9})}) {
        const std::string text = formatLarkspurMessage(message);
        ASSERT_FALSE(text.empty());
        // The check leaves out the two bytes of the closing \r\n.
        EXPECT_LE(text.size() - 2, kMaxOptionStringLength);
    }
}

}  // namespace
}  // namespace tavlo
