#pragma once

#include "update/UpdateHost.h"
#include "update/VersionCheck.h"

namespace tavlo {

class ChannelControl;
struct ClientParts;
class EventRoutes;
class GameControl;
class GameLink;
class SessionControl;

// The version checks of the client and the games: the server's answers reach the update logic,
// whose decisions (connect, join, host, refuse, quit) are carried out here. The advertisement
// banner the server selects arrives with them.
class VersionChecks : private UpdateHost {
public:
    VersionChecks(ClientParts& parts, SessionControl& session, ChannelControl& channel, GameControl& game,
                  GameLink& link);

    void route(EventRoutes& routes);
    VersionCheck& check() { return check_; }

private:
    void versionReply(const std::string& text);

    // UpdateHost.
    bool sendVersionCheck(std::int32_t sku, std::uint32_t version) override;
    bool isGameRunning(const std::string& serviceName) override;
    void disconnect() override;
    void closeConnection() override;
    void resetFailedJoin() override;
    void dropPendingRequest() override;
    void closeMainWindow() override;

    ClientParts& parts_;
    SessionControl& session_;
    ChannelControl& channel_;
    GameControl& game_;
    GameLink& link_;
    VersionCheck check_;
};

}  // namespace tavlo
