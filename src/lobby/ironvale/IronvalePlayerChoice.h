#pragma once

#include "lobby/LobbyHost.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

class OptionWriter;

// The side and colour the local player chose, shared by the host and the joiner panel, and the
// marks that players' SIDE and COLR put on their entries in the channel's user list.
class IronvalePlayerChoice {
public:
    IronvalePlayerChoice(LobbyHost& host, std::string_view ownName);

    const std::string& ownName() const { return ownName_; }
    int side() const { return side_; }
    int colour() const { return colour_; }

    // The radio is checked without telling anyone (a saved string being re-applied).
    void setSide(int side);
    // A side radio pressed: the own entry shows it and SIDE is sent.
    void chooseSide(int side);
    // A colour accepted: the own entry shows it and COLR is sent.
    void chooseColour(int index);
    // The own entry's side icon and name colour.
    void paintOwnEntry();

    // A received SIDE or COLR marks the sender's entry.
    void markSide(std::string_view sender, std::int32_t side);
    void markColour(std::string_view sender, std::int32_t index);

    // PNAM, SIDE and COLR, the items every full string starts with.
    void writeTo(OptionWriter& writer) const;

private:
    LobbyHost& host_;
    std::string ownName_;
    int side_ = 0;
    int colour_ = 0;
};

}  // namespace tavlo
