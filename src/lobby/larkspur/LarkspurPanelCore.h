#pragma once

#include "lobby/PanelCaptions.h"
#include "lobby/larkspur/LarkspurHost.h"
#include "lobby/larkspur/LarkspurMessages.h"
#include "lobby/larkspur/LarkspurPanelListener.h"
#include "lobby/larkspur/LarkspurSites.h"
#include "lobby/larkspur/LarkspurTokenButtons.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

// What the host's and the joiner's board-game panels share: the local user, the sites and
// tokens of the channel, the option mask, the captions and the messages they send.
class LarkspurPanelCore {
public:
    LarkspurPanelCore(LarkspurHost& host, std::string_view ownName, bool tournament);
    LarkspurPanelCore(const LarkspurPanelCore&) = delete;
    LarkspurPanelCore& operator=(const LarkspurPanelCore&) = delete;

    void setListener(LarkspurPanelListener* listener) { listener_ = listener; }
    // Loads the captions; a missing one is reported and gives false.
    bool loadCaptions(bool hostPanel);

    LarkspurHost& host() { return host_; }
    LarkspurSites& sites() { return sites_; }
    const LarkspurSites& sites() const { return sites_; }
    LarkspurTokenButtons& tokens() { return tokens_; }
    const LarkspurTokenButtons& tokens() const { return tokens_; }
    const std::string& caption(int stringId) const { return captions_.text(stringId); }
    const std::string& ownName() const { return ownName_; }
    bool tournament() const { return tournament_; }
    std::uint32_t gameOptions() const { return gameOptions_; }
    void setGameOptions(std::uint32_t mask) { gameOptions_ = mask; }

    // A received "sender payload" text read as a board-game message from a listed user other
    // than the local one; nothing otherwise.
    std::optional<ReceivedLarkspurMessage> receive(std::string_view text) const;
    // To the channel, or to one user. A message that cannot be formatted is not sent.
    void send(const LarkspurMessage& message);
    void sendTo(std::string_view user, const LarkspurMessage& message);
    // The player of the local site a press of an enabled token button is for; nothing (after
    // an error box for a wrong selection) otherwise.
    std::optional<std::string> tokenPressedFor(int token);
    // The saved settings: the own name only.
    std::string fullOptionString() const;

    void changed();

private:
    LarkspurHost& host_;
    LarkspurPanelListener* listener_ = nullptr;
    PanelCaptions captions_;
    LarkspurSites sites_;
    LarkspurTokenButtons tokens_;
    const std::string ownName_;
    const bool tournament_;
    std::uint32_t gameOptions_ = 0;
};

}  // namespace tavlo
