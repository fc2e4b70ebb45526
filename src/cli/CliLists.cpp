/*
 * Prints the main window's user and channel lists as plain lines, each list closed by its own end
 * line so a reader knows where it stops.
 */
#include "cli/CliLists.h"

#include "chatui/ChannelList.h"
#include "chatui/UserList.h"
#include "cli/CliOutput.h"

#include <algorithm>
#include <string>

namespace tavlo {

void printUsers(const UserList& users, CliOutput& out)
{
    out.line("users: " + std::to_string(users.rowCount()) + " listed, " + std::to_string(users.selectedCount()) +
             " selected");
    for (int row = 0; row < users.rowCount(); ++row) {
        const UserEntry* entry = users.entryAt(row);
        // A row without an entry is skipped, so fewer user lines than the listed count can follow.
        if (!entry)
            continue;
        std::string text = "user " + std::to_string(row) + " " + entry->displayString();
        if (entry->selected)
            text += " selected";
        if (users.isSquelched(entry->name))
            text += " squelched";
        out.line(text);
    }
    out.line("users end");
}

void printChannels(const ChannelList& channels, CliOutput& out)
{
    out.line("channels: view " + std::to_string(channels.viewMode()) + " " + channels.label());
    const std::vector<std::string>& selected = channels.selectedChannels();
    for (int row = 0; row < channels.rowCount(); ++row) {
        const ChannelRow shown = channels.rowAt(row);
        std::string text = "channel " + std::to_string(row) + ": " + channels.rowText(row);
        // Only channel rows with an entry get a user count and a selected mark, the mark found by
        // a linear search of the selected channel names.
        if (shown.kind == ChannelRowKind::Channel && shown.entry) {
            text += " users " + std::to_string(shown.entry->userCount);
            if (std::find(selected.begin(), selected.end(), shown.entry->channelName) != selected.end())
                text += " selected";
        }
        out.line(text);
    }
    out.line("counters: users " + std::to_string(channels.totalUsers()) + " channels " +
             std::to_string(channels.channelCount()));
    out.line("channels end");
}

}  // namespace tavlo
