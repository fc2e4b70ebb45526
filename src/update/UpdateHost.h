#pragma once

#include <cstdint>
#include <string>

namespace tavlo {

// What the version check needs from the rest of the client: the game link, the connection and
// the main window's pending join or hosting request.
class UpdateHost {
public:
    virtual ~UpdateHost() = default;

    // Sends "verchk" for the product through the chat connection; false when it could not be sent.
    virtual bool sendVersionCheck(std::int32_t sku, std::uint32_t version) = 0;

    // Whether the game's link service answers (the game is running).
    virtual bool isGameRunning(const std::string& serviceName) = 0;
    // Leaves the chat server before a download.
    virtual void disconnect() = 0;
    // Closes the connection after a required client update was refused.
    virtual void closeConnection() = 0;
    // Resets the join of a game channel the way a failed join does.
    virtual void resetFailedJoin() = 0;
    // Forgets the remembered join or hosting request.
    virtual void dropPendingRequest() = 0;
    // Closes the main window, which ends the program.
    virtual void closeMainWindow() = 0;
};

}  // namespace tavlo
