/*
 * Builds the main menu and the tool bar from fixed tables, and drops each game's host and help
 * commands when that game's product is not installed. kMenus holds the full menu text.
 * kGameCommands ties each product sku to its host command, its help command and its host bitmap,
 * and removedCommand checks these against InstalledProducts. mainMenu filters item by item and
 * then tidies the separators. menuItemText reads the unfiltered table, so it still answers for a
 * command that a menu build dropped.
 */
#include "app/menu/MainMenu.h"

#include "platform/StringTable.h"
#include "update/InstalledProducts.h"

#include <algorithm>
#include <initializer_list>

namespace tavlo {
namespace {

// Command id 0 marks a separator; every CommandId value is above it, so it cannot clash with a
// real command.
constexpr int kSeparator = 0;
// Pixel width of the separator that follows each installed game's host button.
constexpr int kHostSeparatorWidth = 12;

struct FixedItem {
    int commandId;
    const char* text;
};

struct FixedMenu {
    const char* title;
    std::initializer_list<FixedItem> items;
};

// The menu resource. The sound commands carry no text of their own: it names their state.
const FixedMenu kMenus[] = {
    {"&Server",
     {{CommandId::Connect, "&Connect"},
      {CommandId::Disconnect, "&Disconnect"},
      {kSeparator, ""},
      {CommandId::Preferences, "&Preferences"},
      {CommandId::Sounds, ""},
      {CommandId::SoundDepth, ""},
      {kSeparator, ""},
      {CommandId::Exit, "E&xit\tAlt+F4"}}},
    {"&Chat",
     {{CommandId::CreateChannel, "&Create a channel"},
      {CommandId::JoinChannel, "&Join a channel"},
      {CommandId::ListChannels, "&List channels"},
      {CommandId::ListUsers, "List &users"},
      {CommandId::LeaveChannel, "L&eave a channel"},
      {kSeparator, ""},
      {CommandId::Action, "&Action"},
      {CommandId::SendAddress, "Send your &IP address"},
      {kSeparator, ""},
      {CommandId::HostIronvale, "Host an I&ronvale game"},
      {CommandId::HostDuskfall, "Host a D&uskfall game"},
      {CommandId::HostLarkspur, "Host a Lar&kspur game"},
      {kSeparator, ""},
      {CommandId::Squelch, "&Squelch a user (Toggle)"},
      {CommandId::Kick, "&Kick a user out"},
      {CommandId::KickBan, "Kick and &ban a user"},
      {kSeparator, ""},
      {CommandId::LogMessages, "Log Channel &Messages"}}},
    {"&Help",
     {{CommandId::HelpContents, "&Contents"},
      {CommandId::HelpOnHelp, "Using &help"},
      {CommandId::About, "&About..."},
      {kSeparator, ""},
      {CommandId::HelpIronvale, "&Ironvale game options"},
      {CommandId::HelpDuskfall, "&Duskfall game options"},
      {CommandId::HelpLarkspur, "&Larkspur game options"}}},
};

// One game's entries: the sku that installed.find must find, the two menu commands that depend on
// it, and the bitmap of its tool-bar button.
struct GameCommands {
    int sku;
    int hostCommand;
    int helpCommand;
    int hostBitmap;
};

const GameCommands kGameCommands[] = {
    {ProductSku::Ironvale, CommandId::HostIronvale, CommandId::HelpIronvale, 316},
    {ProductSku::Duskfall, CommandId::HostDuskfall, CommandId::HelpDuskfall, 317},
    {ProductSku::Larkspur, CommandId::HostLarkspur, CommandId::HelpLarkspur, 318},
};

// True only for a host or help command whose game's sku is not found, so every other command,
// separators included, is kept. For example, HostDuskfall is removed when the Duskfall sku is
// missing.
bool removedCommand(int commandId, const InstalledProducts& installed)
{
    return std::any_of(std::begin(kGameCommands), std::end(kGameCommands), [&](const GameCommands& game) {
        return (commandId == game.hostCommand || commandId == game.helpCommand) && !installed.find(game.sku);
    });
}

ToolBarItem button(int bitmapId, int commandId) { return {ToolBarItemKind::Button, bitmapId, commandId, 0}; }

ToolBarItem separator(int width = 0) { return {ToolBarItemKind::Separator, 0, 0, width}; }

}  // namespace

// Example: in the Chat menu with no game installed, the three host commands are skipped, and the
// separator after them is dropped because the last kept item is already a separator. In the Help
// menu the separator after About would end the menu and is popped at the end.
std::vector<MenuDefinition> mainMenu(const InstalledProducts& installed)
{
    std::vector<MenuDefinition> menus;
    for (const auto& fixed : kMenus) {
        // The reference is used only while this menu is being filled, before the next emplace_back
        // can move the vector's storage.
        MenuDefinition& menu = menus.emplace_back();
        menu.title = fixed.title;
        for (const auto& item : fixed.items) {
            // Removal is tested first, so a separator is judged against the items actually kept.
            if (removedCommand(item.commandId, installed))
                continue;
            // A separator left leading or doubled by a removal is dropped with it.
            if (item.commandId == kSeparator && (menu.items.empty() || menu.items.back().commandId == kSeparator))
                continue;
            menu.items.push_back({item.commandId, item.text});
        }
        // A trailing separator can only come from removals at the end of the menu, which the loop
        // cannot foresee.
        if (!menu.items.empty() && menu.items.back().commandId == kSeparator)
            menu.items.pop_back();
    }
    return menus;
}

// Returns the first match in the full table. The sound commands return an empty string because the
// table gives them no text; their wording comes from the menu state instead.
std::string menuItemText(int commandId)
{
    if (commandId == kSeparator)
        return {};
    for (const auto& menu : kMenus)
        for (const auto& item : menu.items)
            if (item.commandId == commandId)
                return item.text;
    return {};
}

// When loadString fails, the result is empty and not whatever it wrote into hint.
std::string menuHint(int commandId)
{
    std::string hint;
    return loadString(commandId, hint) ? hint : std::string();
}

// Seventeen fixed items end with a Gap. Each installed game adds its host button and a separator
// of kHostSeparatorWidth, and the help button always comes last. With one game installed that
// makes 20 items; with none, 18.
std::vector<ToolBarItem> toolBarItems(const InstalledProducts& installed)
{
    std::vector<ToolBarItem> items{
        button(300, CommandId::Connect),       button(302, CommandId::Disconnect),   separator(),
        button(310, CommandId::CreateChannel), button(304, CommandId::JoinChannel),  button(305, CommandId::LeaveChannel),
        button(306, CommandId::ListChannels),  separator(),                          button(307, CommandId::ListUsers),
        button(311, CommandId::Squelch),       button(312, CommandId::Kick),         separator(),
        button(301, CommandId::Action),        button(309, CommandId::SendAddress),  separator(),
        button(308, CommandId::Preferences),   {ToolBarItemKind::Gap, 0, 0, 0},
    };
    for (const auto& game : kGameCommands) {
        if (!installed.find(game.sku))
            continue;
        items.push_back(button(game.hostBitmap, game.hostCommand));
        items.push_back(separator(kHostSeparatorWidth));
    }
    items.push_back(button(303, CommandId::HelpContents));
    return items;
}

}  // namespace tavlo
