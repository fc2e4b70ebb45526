#pragma once

#include <string>
#include <vector>

namespace tavlo {

class InstalledProducts;

// The commands of the main menu and the tool bar.
namespace CommandId {
constexpr int Connect = 202;
constexpr int Disconnect = 203;
constexpr int Preferences = 205;
constexpr int Sounds = 207;
constexpr int SoundDepth = 208;
constexpr int CreateChannel = 210;
constexpr int JoinChannel = 211;
constexpr int ListChannels = 212;
constexpr int ListUsers = 213;
constexpr int LeaveChannel = 214;
constexpr int Action = 215;
constexpr int SendAddress = 216;
constexpr int Squelch = 217;
constexpr int Kick = 218;
constexpr int HostIronvale = 231;
constexpr int HostDuskfall = 232;
constexpr int HostLarkspur = 233;
constexpr int KickBan = 234;
constexpr int LogMessages = 235;
constexpr int HelpContents = 2201;
constexpr int HelpOnHelp = 2202;
constexpr int About = 2209;
constexpr int HelpIronvale = 2210;
constexpr int HelpDuskfall = 2211;
constexpr int HelpLarkspur = 2212;
constexpr int Exit = 24310;
}  // namespace CommandId

constexpr int kMainMenuId = 100;
constexpr int kToolBarTitleId = 463;

// One entry of a drop-down menu; command 0 is a separator.
struct MenuItem {
    int commandId = 0;
    std::string text;
};

struct MenuDefinition {
    std::string title;
    std::vector<MenuItem> items;
};

// The main menu (resource 100): a game that is not installed loses its host command and its
// help command.
std::vector<MenuDefinition> mainMenu(const InstalledProducts& installed);
// The text the menu resource gives a command; empty for a command not in the menu.
std::string menuItemText(int commandId);
// The status-bar hint of a command (the string with the command's id); empty when it has none.
std::string menuHint(int commandId);

enum class ToolBarItemKind { Button, Separator, Gap };

struct ToolBarItem {
    ToolBarItemKind kind = ToolBarItemKind::Button;
    int bitmapId = 0;
    int commandId = 0;
    // Of a separator: its width in pixels, 0 for the tool bar's own width.
    int width = 0;
    bool operator==(const ToolBarItem&) const = default;
};

// The tool bar in its order: the host buttons only for installed games.
std::vector<ToolBarItem> toolBarItems(const InstalledProducts& installed);

}  // namespace tavlo
