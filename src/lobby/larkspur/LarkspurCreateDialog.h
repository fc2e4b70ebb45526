#pragma once

#include "lobby/larkspur/SpinRange.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo {

// What the create dialog hands to the channel creation.
struct LarkspurChannelRequest {
    std::string channelName;
    int minPlayers = 0;
    int maxPlayers = 0;
    int sitePlayers = 0;
    bool tournament = false;
    std::string topic;
    bool operator==(const LarkspurChannelRequest&) const = default;
};

// "Create a Larkspur game channel" without its window. The players at this site always leave
// room for at least one player from elsewhere, and a tournament allows only the user at a site.
// Numbers are kept inside their ranges whatever is typed, so the request never carries a count
// the server would have to refuse.
class LarkspurCreateDialog {
public:
    static constexpr int kMinPlayers = 2;
    static constexpr SpinRange kMaxPlayersRange{kMinPlayers, 6};
    static constexpr std::size_t kMaxTopicLength = 254;

    // The channel is named after the user.
    explicit LarkspurCreateDialog(std::string_view nickname);

    const std::string& channelName() const { return channelName_; }
    bool tournament() const { return tournament_; }
    int maxPlayers() const { return maxPlayers_; }
    int sitePlayers() const { return sitePlayers_; }
    const SpinRange& sitePlayersRange() const { return siteRange_; }
    const std::string& topic() const { return topic_; }

    void setTournament(bool checked);
    void setMaxPlayers(int value);
    void setSitePlayers(int value) { sitePlayers_ = siteRange_.clamp(value); }
    // Longer text is cut to kMaxTopicLength bytes without splitting a character.
    void setTopic(std::string_view text);

    // "Create".
    LarkspurChannelRequest request() const;

private:
    void setSiteRange(SpinRange range);

    std::string channelName_;
    std::string topic_;
    bool tournament_ = false;
    int maxPlayers_ = kMaxPlayersRange.maximum;
    SpinRange siteRange_;
    int sitePlayers_ = 1;
};

}  // namespace tavlo
