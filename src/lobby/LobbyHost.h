#pragma once

#include "platform/Ui.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// What a lobby panel asks of the window that shows it: the `gameopt` and start commands, the
// channel's user list, the chat controls, boxes, the game's folder and its product record. The panels never write protocol text.
class LobbyHost {
public:
    virtual ~LobbyHost() = default;

    // `gameopt` with an option string to the current channel, or to one user.
    virtual void sendOptions(const std::string& options) = 0;
    virtual void sendOptionsTo(const std::string& nickname, const std::string& options) = 0;
    // The start request for the current channel.
    virtual void sendStartRequest() = 0;

    // The channel's user list.
    virtual int userCount() const = 0;
    virtual bool isOperator(std::string_view nickname) const = 0;
    virtual void setUserBitmap(std::string_view nickname, int bitmapId) = 0;
    // Colour as 0x00BBGGRR.
    virtual void setUserColour(std::string_view nickname, std::uint32_t colour) = 0;
    // The short tag shown with the entry ("" for none).
    virtual void setUserShortText(std::string_view nickname, const std::string& text) = 0;

    // The main window's tool bar, typing area and lists stop taking input, as when a game starts.
    virtual void disableChatControls() = 0;

    // A box shown the way every box is shown while a lobby is open: server lines wait until it
    // closes. Returns the answer.
    virtual int box(const std::string& text, const std::string& caption, MessageIcon icon,
                    MessageButtons buttons) = 0;
    // The box for a text missing where the panel formats its own.
    virtual void stringResourcesMissing() = 0;

    // The folder of the channel's game program; "" when the game is not installed.
    virtual std::string gameFolder() const = 0;
    // The registry key of the installed product `sku` (below the machine-wide root); false when
    // the product is not installed.
    virtual bool findProductKey(std::int32_t sku, std::string& registryKey) const = 0;
};

}  // namespace tavlo
