#pragma once

#include "platform/EventLoop.h"
#include "platform/LinkConversation.h"
#include "platform/LinkService.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tavlo {

// One program's instance of the local link: the service names it serves and the
// conversations it opens. It never talks to itself: its own services look absent to it, so a
// program that has registered its name can still ask whether another copy runs.
class LocalLink {
public:
    explicit LocalLink(EventLoop& loop);

    LinkRegisterResult registerService(const std::string& name, LinkServiceHandlers handlers);
    void unregisterService(const std::string& name);
    // The serving side of a name this instance registered, or null.
    LinkService* service(const std::string& name);

    // Whether another process (or instance) serves the name. Only the socket is tried, so a
    // busy server still counts as running.
    bool isServiceRunning(const std::string& name) const;
    LinkConnectResult connect(LinkConversation& conversation, const std::string& service, std::string_view topic,
                              Millis timeoutMs);

private:
    EventLoop& loop_;
    std::map<std::string, std::unique_ptr<LinkService>> services_;
};

}  // namespace tavlo
