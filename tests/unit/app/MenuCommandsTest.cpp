/*
 * Drives the main context through its menu commands on the shared fixture, which feeds server
 * lines, records what the client sends, and scripts dialogs, boxes, sounds, fonts and help. The
 * tests check how each command's enabled flag, check mark and text follow the connection, the
 * pending listing and channel membership. They then check what running a command does: sending
 * protocol lines, toggling sounds and logging, opening the preferences and about dialogs,
 * announcing a hosting address and opening help files. Disabled commands and unknown ids are
 * expected to do nothing at all.
 */
#include "MainContextFixture.h"

#include "app/menu/MainMenu.h"
#include "settings/DisplayFont.h"
#include "settings/PreferencesDialog.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tavlo::test {
namespace {

using MenuCommandsTest = MainContextTest;
using Enabled = std::vector<std::pair<int, bool>>;

// Reads back the current enabled flag for each id in the expected list, keeping its order, so a
// whole table compares in one EXPECT_EQ and a failure prints every id with its state.
Enabled enabledStates(MainContext& context, const Enabled& expected)
{
    Enabled actual;
    for (const auto& [id, enabled] : expected)
        actual.emplace_back(id, context.menuCommand(id).enabled);
    return actual;
}

TEST_F(MenuCommandsTest, StatesFollowTheConnectionAndTheChannel)
{
    // Before any connection 231, 232 and 233 are off along with every channel command.
    const Enabled disconnected{{202, true},  {203, false}, {205, true},  {207, true},  {210, false},
                               {211, false}, {212, false}, {213, false}, {214, false}, {215, false},
                               {216, false}, {217, false}, {218, false}, {235, false}, {231, false},
                               {232, false}, {233, false}, {2201, true}, {2209, true}, {24310, true}};
    EXPECT_EQ(enabledStates(*context, disconnected), disconnected);

    connectAndLogIn();
    // The login asked for a listing, which is still out.
    const Enabled connected{{202, false}, {203, true},  {210, true},  {211, true},  {212, false},
                            {213, false}, {214, false}, {215, false}, {235, false}, {231, false}};
    EXPECT_EQ(enabledStates(*context, connected), connected);
    // A 321 start and a 323 end close the listing that the login asked for, and that turns
    // ListChannels back on.
    serverSays(":srv 321 anna Channel :x\r\n:srv 323 anna :End\r\n");
    EXPECT_TRUE(context->menuCommand(CommandId::ListChannels).enabled);

    // Joining as a plain member turns the channel commands on and 210 and 211 off; the operator
    // mode line below then enables both Kick and KickBan.
    enterChannelWith("#lobby", "anna bob");
    const Enabled member{{210, false}, {211, false}, {213, true}, {214, true}, {215, true},
                         {216, true},  {217, true},  {218, false}, {234, false}, {235, true}};
    EXPECT_EQ(enabledStates(*context, member), member);
    serverSays(":srv MODE #lobby +o anna\r\n");
    EXPECT_TRUE(context->menuCommand(CommandId::Kick).enabled);
    EXPECT_TRUE(context->menuCommand(CommandId::KickBan).enabled);
}

TEST_F(MenuCommandsTest, MenuAndToolBarTextsComeFromTheLayoutOrTheState)
{
    context->idle().skipStartupCheck();
    EXPECT_EQ(context->menuCommand(CommandId::Connect).text, "&Connect");
    EXPECT_EQ(context->menuCommand(CommandId::Sounds).text, "&Disable Sounds");
    EXPECT_EQ(context->menuCommand(CommandId::SoundDepth).text, "&Toggle to 8 bit sounds");

    // The first toggle goes through onMenuCommand and the second through the fixture's command
    // call; each flips its preference, and the menu text follows the new state.
    context->onMenuCommand(CommandId::Sounds);
    command(CommandId::SoundDepth);
    EXPECT_FALSE(preferences.sounds);
    EXPECT_EQ(preferences.soundDepth, 0);
    EXPECT_EQ(context->menuCommand(CommandId::Sounds).text, "&Enable Sounds");
    EXPECT_EQ(context->menuCommand(CommandId::SoundDepth).text, "&Toggle to 16 bit sounds");
    // Counted here so the next check sees only the sound played by switching sounds back on.
    const std::size_t played = ui.sounds.size();

    // Switching sounds on greets with the enable sound, in the width now chosen.
    command(CommandId::Sounds);
    EXPECT_TRUE(preferences.sounds);
    ASSERT_EQ(ui.sounds.size(), played + 1);
    // The depth was toggled to 0 above, so the 8-bit file is expected.
    EXPECT_EQ(ui.sounds.back(), "enable8.wav");
}

TEST_F(MenuCommandsTest, DisabledCommandsDoNothing)
{
    context->idle().skipStartupCheck();
    // All of these are disabled while idle, and 99999 is no command at all; none may prompt, show
    // a box, enter a channel or end the loop.
    for (int id : {CommandId::Disconnect, CommandId::JoinChannel, CommandId::LeaveChannel, CommandId::Action,
                   CommandId::HostIronvale, CommandId::HostDuskfall, CommandId::HostLarkspur, 99999})
        command(id);
    EXPECT_TRUE(ui.prompts.empty());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(context->channel().inChannel());
    EXPECT_FALSE(loop.quitRequested());
}

TEST_F(MenuCommandsTest, ConnectAsksForTheIdentityAndExitEndsTheLoop)
{
    context->idle().skipStartupCheck();
    command(CommandId::Connect);
    EXPECT_EQ(dialogs.runs, 1);

    // While connecting, Exit is refused; once the 376 end-of-MOTD line completes the login, Exit
    // asks the loop to quit with code 0.
    startConnecting();
    command(CommandId::Exit);
    EXPECT_FALSE(loop.quitRequested());
    serverSays(":srv 376 anna :End of MOTD\r\n");
    command(CommandId::Exit);
    EXPECT_TRUE(loop.quitRequested());
    EXPECT_EQ(loop.exitCode(), 0);
}

TEST_F(MenuCommandsTest, ChannelCommandsSendTheirLines)
{
    connectAndLogIn();
    // Answers the listing the login asked for, so ListChannels is enabled when it runs below.
    serverSays(":srv 321 anna Channel :x\r\n:srv 323 anna :End\r\n");
    enterChannelWith("#lobby", "anna bob");

    context->onMenuCommand(CommandId::ListChannels);
    command(CommandId::ListUsers);
    // The checks in this test rely on sentByClient returning only what was sent since its previous
    // call.
    EXPECT_EQ(sentByClient(), "NAMES #lobby\r\nLIST\r\n");

    ui.textAnswers = {"waves"};
    // The scripted answer becomes the action text, wrapped in 0x01 bytes; the literal is split in
    // two because a hex escape would otherwise swallow the following A.
    command(CommandId::Action);
    EXPECT_EQ(sentByClient(), "PRIVMSG #lobby :\x01" "ACTION waves\x01\r\n");

    // Disconnect sends QUIT and drops the session at once, without waiting for the server.
    command(CommandId::Disconnect);
    EXPECT_EQ(sentByClient(), "QUIT\r\n");
    EXPECT_FALSE(context->session().connected());
}

TEST_F(MenuCommandsTest, LoggingCommandTogglesItsCheckMarkAndTheLogFile)
{
    connectAndLogIn();
    enterChannel("#lobby");
    // Logging is switched on inside a channel; switching on writes a start line to tavlo.log, and
    // switching off appends an end line.
    command(CommandId::LogMessages);
    EXPECT_TRUE(context->menuCommand(CommandId::LogMessages).checked);
    EXPECT_TRUE(displayText().ends_with("Logging of messages is ON\n"));
    EXPECT_TRUE(readFile(path("tavlo.log")).starts_with("Logging started: "));

    command(CommandId::LogMessages);
    EXPECT_FALSE(context->menuCommand(CommandId::LogMessages).checked);
    EXPECT_TRUE(displayText().ends_with("Logging of messages is OFF\n"));
    EXPECT_NE(readFile(path("tavlo.log")).find("Logging ended: "), std::string::npos);
}

// Its height is -13, yet the display is expected to show -10 for it, so the display height is
// derived rather than copied from the preferences.
const FontChoice kChosenFont{"Courier New", -13, 10, 700, true};

TEST_F(MenuCommandsTest, PreferencesOkTakesTheDialogsValuesAndAppliesTheFont)
{
    bool heldWhileOpen = false;
    connectAndLogIn();
    enterGameChannel("#duel");
    // The scripted dialog records whether incoming lines are held while it is open, sets its check
    // boxes, picks a font through the scripted font answer and confirms with Ok.
    dialogs.preferences = [&](PreferencesDialog& dialog) {
        heldWhileOpen = context->linesHold().held();
        dialog.setFilterChecked(true);
        dialog.setSoundsChecked(false);
        dialog.setSixteenBitChecked(false);
        ui.fontAnswers.push_back(kChosenFont);
        dialog.chooseFont();
        return DialogAnswer::Ok;
    };
    command(CommandId::Preferences);
    // Lines are held only while the dialog is open and are released once it closes.
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_FALSE(context->linesHold().held());
    EXPECT_TRUE(preferences.filter);
    EXPECT_FALSE(preferences.sounds);
    EXPECT_EQ(preferences.soundDepth, 0);
    EXPECT_EQ(recordFont(preferences), kChosenFont);
    EXPECT_TRUE(context->output().filterEnabled());
    EXPECT_EQ(context->display().font(), (FontChoice{"Courier New", -10, 10, 700, true}));
}

TEST_F(MenuCommandsTest, PreferencesCancelAfterChoosingAFontChangesNothing)
{
    const PreferencesRecord before = preferences;
    const FontChoice shown = context->display().font();
    // A font chosen inside the dialog must reach neither the preferences nor the display unless
    // the dialog ends with Ok; Cancel also discards the filter box.
    dialogs.preferences = [&](PreferencesDialog& dialog) {
        dialog.setFilterChecked(true);
        ui.fontAnswers.push_back(kChosenFont);
        dialog.chooseFont();
        return DialogAnswer::Cancel;
    };
    command(CommandId::Preferences);
    EXPECT_EQ(recordFont(preferences), recordFont(before));
    EXPECT_EQ(preferences.filter, before.filter);
    EXPECT_EQ(context->display().font(), shown);
    EXPECT_FALSE(context->output().filterEnabled());
}

TEST_F(MenuCommandsTest, RightClickFontChoiceGoesStraightIntoThePreferences)
{
    const FontChoice seed = recordFont(preferences);
    // With no scripted font answer the chooser is cancelled, returns false and leaves the
    // preferences as they were.
    EXPECT_FALSE(context->chooseDisplayFont());
    EXPECT_EQ(recordFont(preferences), seed);

    ui.fontAnswers.push_back(kChosenFont);
    EXPECT_TRUE(context->chooseDisplayFont());
    // Both calls opened the chooser, and the second was seeded with the font already held in the
    // preferences.
    ASSERT_EQ(ui.fontSeeds.size(), 2u);
    EXPECT_EQ(ui.fontSeeds[1], seed);
    EXPECT_EQ(recordFont(preferences), kChosenFont);
    EXPECT_EQ(context->display().font().height, -10);
}

TEST_F(MenuCommandsTest, AddressAnnouncementSendsHostAndEchoesIt)
{
    connectAndLogIn();
    // The @ and + prefixes mark bob and carl in the names; selecting both makes them the
    // recipients.
    enterChannelWith("#lobby", "anna @bob +carl dora");
    selectUser("bob");
    selectUser("carl");
    dialogs.addresses = {"10.1.2.3"};
    command(CommandId::SendAddress);
    // In the list's order, where "+carl" comes before "@bob".
    EXPECT_EQ(sentByClient(), "HOST carl,bob :10.1.2.3\r\n");
    EXPECT_TRUE(displayText().ends_with("<private> I am hosting at 10.1.2.3\n"));

    // The other side of an announcement.
    serverSays(":dora!h HOST anna :10.9.8.7\r\n");
    EXPECT_TRUE(displayText().ends_with("<dora> I am hosting a game, my IP address is 10.9.8.7\n"));
    // Receiving an announcement also puts the address on the clipboard.
    EXPECT_EQ(ui.clipboard, "10.9.8.7");
}

TEST_F(MenuCommandsTest, RefusedAddressThenCancelSendsNothing)
{
    connectAndLogIn();
    enterChannelWith("#lobby", "anna bob");
    selectUser("bob");
    const std::string shown = displayText();
    // Only one address is scripted, so after 1.2.3 is refused with a box, the second run of the
    // address dialog gets no answer and nothing is sent or shown.
    dialogs.addresses = {"1.2.3"};
    command(CommandId::SendAddress);
    EXPECT_EQ(dialogs.addressRuns, 2);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Invalid IP address");
    EXPECT_EQ(sentByClient(), "");
    EXPECT_EQ(displayText(), shown);
}

TEST_F(MenuCommandsTest, HelpCommandsOpenTheirFilesThroughTheHelpEngine)
{
    context->idle().skipStartupCheck();
    // Each game help command opens its own file at its contents; HelpOnHelp asks the client's own
    // file for its help-on-help page.
    for (int id : {CommandId::HelpContents, CommandId::HelpOnHelp, CommandId::HelpIronvale, CommandId::HelpDuskfall,
                   CommandId::HelpLarkspur})
        command(id);
    using Opened = ScriptedHelp::Opened;
    const std::vector<Opened> expected{{"tavlo.hlp", HelpRequest::Contents, ""},
                                       {"tavlo.hlp", HelpRequest::HelpOnHelp, ""},
                                       {"tavloiv.hlp", HelpRequest::Contents, ""},
                                       {"tavlodf.hlp", HelpRequest::Contents, ""},
                                       {"tavlolk.hlp", HelpRequest::Contents, ""}};
    EXPECT_EQ(help.opened, expected);
    EXPECT_TRUE(context->helpCommands().helpOpened());
}

TEST_F(MenuCommandsTest, PreferencesHelpButtonSearchesTheClientsHelp)
{
    // The dialog's Help button searches the client's help file by the partial key Preferences,
    // even though the dialog is then cancelled.
    dialogs.preferences = [](PreferencesDialog& dialog) {
        dialog.help();
        return DialogAnswer::Cancel;
    };
    command(CommandId::Preferences);
    ASSERT_EQ(help.opened.size(), 1u);
    EXPECT_EQ(help.opened[0], (ScriptedHelp::Opened{"tavlo.hlp", HelpRequest::PartialKey, "Preferences"}));
    EXPECT_TRUE(context->helpCommands().helpOpened());
}

TEST_F(MenuCommandsTest, AboutBoxShowsTheVersionAndHoldsLobbyLines)
{
    context->idle().skipStartupCheck();
    // The first About runs while idle and the second in a game channel; lines are held only during
    // the second, and the version text is the same both times.
    command(CommandId::About);
    connectAndLogIn();
    enterGameChannel("#duel");
    command(CommandId::About);
    EXPECT_EQ(dialogs.aboutVersions, (std::vector<std::string>{"Quorvane Chat Version 3.300",
                                                              "Quorvane Chat Version 3.300"}));
    EXPECT_EQ(dialogs.heldDuringAbout, (std::vector<bool>{false, true}));
    EXPECT_FALSE(context->linesHold().held());
}

}  // namespace
}  // namespace tavlo::test
