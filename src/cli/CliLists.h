#pragma once

namespace tavlo {

class ChannelList;
class CliOutput;
class UserList;

// The lists of the main window on request: each row on a line, then an end line.
//   user ROW DISPLAYNAME [selected] [squelched]
//   channels view MODE LABEL, channel ROW: TEXT [users N] [selected], counters
void printUsers(const UserList& users, CliOutput& out);
void printChannels(const ChannelList& channels, CliOutput& out);

}  // namespace tavlo
