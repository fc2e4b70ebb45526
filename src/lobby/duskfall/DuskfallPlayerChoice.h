#pragma once

#include "lobby/LobbyHost.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

class OptionWriter;

// The country and colour the local player chose, shared by the host and the joiner panel, and
// the marks that players' SIDE and COLR put on their entries in the channel's user list.
class DuskfallPlayerChoice {
public:
    DuskfallPlayerChoice(LobbyHost& host, std::string_view ownName);

    const std::string& ownName() const { return ownName_; }
    int country() const { return country_; }
    int colour() const { return colour_; }

    // The side list shows the country without telling anyone (a saved string being re-applied).
    // An index that names no country changes nothing.
    void setCountry(std::int32_t index);
    // A country picked in the side list: the own entry shows it and SIDE is sent. False for an
    // index that names no country.
    bool chooseCountry(int index);
    // A colour accepted: the own entry shows it and COLR is sent.
    void chooseColour(int value);
    // The own entry's side icon, name colour and country tag.
    void paintOwnEntry();

    // A received SIDE or COLR marks the sender's entry.
    void markSide(std::string_view sender, std::int32_t side);
    void markColour(std::string_view sender, std::int32_t value);

    // PNAM, SIDE and COLR, the items every full string starts with.
    void writeTo(OptionWriter& writer) const;

private:
    LobbyHost& host_;
    std::string ownName_;
    int country_ = 0;
    int colour_;
};

}  // namespace tavlo
