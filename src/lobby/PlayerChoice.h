#pragma once

#include "lobby/LobbyHost.h"
#include "lobby/PlayerRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

class OptionReader;
class OptionWriter;

// The side and colour the local player chose, shared by a game's host and joiner panel, and
// the marks that players' SIDE and COLR put on their entries in the channel's user list.
class PlayerChoice {
public:
    // Starts on the first side and the game's first colour.
    PlayerChoice(LobbyHost& host, std::string_view ownName, const PlayerRules& rules);

    const std::string& ownName() const { return ownName_; }
    int side() const { return side_; }
    int colour() const { return colour_; }
    const ColourValues& colours() const { return rules_.colours; }

    // The side shows without telling anyone (a saved string being re-applied). A value that
    // names no side changes nothing.
    void setSide(std::int32_t side);
    // A side picked: the own entry shows it and SIDE is sent. False for a value that names no
    // side.
    bool chooseSide(std::int32_t side);
    // A colour accepted: the own entry shows it and COLR is sent.
    void chooseColour(int colour);
    // The own entry's side marks and name colour.
    void paintOwnEntry();

    // A received SIDE or COLR marks the sender's entry.
    void markSide(std::string_view sender, std::int32_t side);
    void markColour(std::string_view sender, std::int32_t colour);

    // PNAM, SIDE and COLR, the items every full string starts with.
    void writeTo(OptionWriter& writer) const;
    // The same items of a saved string, read by position: the side shows at once; the colour,
    // when it is one of the game's, is returned for the panel to take by its own rule.
    std::optional<std::int32_t> readSaved(OptionReader& reader);

private:
    LobbyHost& host_;
    const PlayerRules& rules_;
    std::string ownName_;
    int side_ = 0;
    int colour_;
};

}  // namespace tavlo
