/*
 * Tests menuCommandState, which maps a command id and a MenuState of flags to whether the item is
 * enabled, whether it is checked and which text ids it shows. It returns nothing for an unknown
 * id. Also tests bannerBitmap, which turns a text into a bitmap id.
 */
#include "chatui/Banner.h"
#include "chatui/MenuStates.h"

#include <gtest/gtest.h>

#include <string>

namespace tavlo {
namespace {

// Connected and in a channel: the base that the channel-related states change one flag of.
MenuState inChannel()
{
    MenuState state;
    state.connected = true;
    state.inChannel = true;
    return state;
}

TEST(MenuStates, CommandsFollowTheConnectionAndChannelState)
{
    // A default MenuState, with no flag set, serves as the offline state.
    const MenuState offline;
    MenuState connecting;
    connecting.connecting = true;
    MenuState playing;
    playing.playing = true;
    MenuState connected;
    connected.connected = true;
    MenuState joining = inChannel();
    joining.joining = true;
    MenuState rejoining = inChannel();
    rejoining.rejoining = true;
    MenuState op = inChannel();
    op.channelOperator = true;
    // listing copies connected, so listOutstanding is the only flag that differs.
    MenuState listing = connected;
    listing.listOutstanding = true;
    MenuState naming = inChannel();
    naming.namesOutstanding = true;

    const struct {
        int command;
        MenuState state;
        bool enabled;
    } cases[] = {
        {202, offline, true},     {202, connecting, false},  {202, playing, false},   {202, connected, false},
        {203, connected, true},   {203, rejoining, false},   {203, offline, false},   {205, offline, true},
        {210, connected, true},   {211, inChannel(), false}, {211, offline, false},   {212, connected, true},
        {212, listing, false},    {213, inChannel(), true},  {213, naming, false},    {213, joining, false},
        {214, inChannel(), true}, {214, rejoining, false},   {215, inChannel(), true}, {216, joining, false},
        {217, connected, false},  {218, inChannel(), false}, {218, op, true},         {234, op, true},
        {235, inChannel(), true}, {235, connected, false},   {24310, offline, true},  {24310, connecting, false},
    };
    for (const auto& c : cases) {
        auto state = menuCommandState(c.command, c.state);
        // ASSERT stops the row before the dereference below when a command is unknown.
        ASSERT_TRUE(state) << c.command;
        EXPECT_EQ(state->enabled, c.enabled) << c.command;
    }
    // 2201 is not a known command, so no state is returned.
    EXPECT_FALSE(menuCommandState(2201, offline));
}

TEST(MenuStates, HostingNeedsEveryOneOfItsConditions)
{
    // ready sets exactly the four flags the hosting commands need.
    MenuState ready;
    ready.connected = true;
    ready.clientConfirmed = true;
    ready.anyGameInstalled = true;
    ready.linkRegistered = true;
    // All three of 231, 232 and 233 are enabled in ready.
    for (int command : {231, 232, 233})
        ASSERT_TRUE(menuCommandState(command, ready)->enabled) << command;

    const struct {
        const char* name;
        void (*change)(MenuState&);
    } missing[] = {
        {"not connected", [](MenuState& s) { s.connected = false; }},
        {"in a game channel", [](MenuState& s) { s.inGameChannel = true; }},
        {"rejoining after a game", [](MenuState& s) { s.rejoining = true; }},
        {"client version not checked", [](MenuState& s) { s.clientConfirmed = false; }},
        {"no game installed", [](MenuState& s) { s.anyGameInstalled = false; }},
        {"no game link", [](MenuState& s) { s.linkRegistered = false; }},
        {"joining", [](MenuState& s) { s.joining = true; }},
    };
    // Each row changes one flag of a copy of ready, and that one change alone must disable 231.
    for (const auto& c : missing) {
        MenuState state = ready;
        c.change(state);
        EXPECT_FALSE(menuCommandState(231, state)->enabled) << c.name;
    }
    // Being in a chat channel does not stop hosting: the channel is left for the game's.
    MenuState chatting = ready;
    chatting.inChannel = true;
    EXPECT_TRUE(menuCommandState(231, chatting)->enabled);
}

TEST(MenuStates, TextsAndCheckMarkFollowTheSettings)
{
    MenuState state = inChannel();
    state.logging = true;
    // Only the logging flag differs between the two blocks for 235 and 207. The first text id of
    // 207 changes with logging, from 364 to 363.
    EXPECT_TRUE(menuCommandState(235, state)->checked);
    EXPECT_EQ(menuCommandState(207, state)->textIds, (std::array<int, 2>{364, 0}));
    EXPECT_EQ(menuCommandState(208, state)->textIds, (std::array<int, 2>{367, 365}));

    state.logging = false;
    state.soundsOn = false;
    state.sixteenBitSounds = false;
    EXPECT_FALSE(menuCommandState(235, state)->checked);
    EXPECT_EQ(menuCommandState(207, state)->textIds, (std::array<int, 2>{363, 0}));
    // For 208 the second text id changes with the sound flags, from 365 to 366.
    EXPECT_EQ(menuCommandState(208, state)->textIds, (std::array<int, 2>{367, 366}));
}

TEST(Banner, OnlyNumbersOneToFourSelectABitmap)
{
    const struct {
        std::string text;
        int bitmap;
    } cases[] = {
        {"1", 340}, {"4", 343}, {" 2", 341}, {"3 extra", 342}, {"0", 0}, {"5", 0}, {"", 0},
        {"-1", 0},  {"x", 0},   {"00004", 343},  {"40000000000000000000001", 0},
    };
    // The text is read as a leading number. Only 1 to 4 give a bitmap, 340 to 343; everything else
    // gives 0. A leading space, trailing text and leading zeros are accepted, so " 2" gives 341
    // and "00004" gives 343. A number too large for any integer gives 0 rather than wrapping.
    for (const auto& c : cases)
        EXPECT_EQ(bannerBitmap(c.text), c.bitmap) << c.text;
}

}  // namespace
}  // namespace tavlo
