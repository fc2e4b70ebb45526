/*
 * Keeps the services this program registered, keyed by name, and steers its own checks and
 * connections around them so the program never dials itself.
 */
#include "platform/LocalLink.h"

#include "platform/LinkEndpoint.h"

#include <unistd.h>

namespace tavlo {

LocalLink::LocalLink(EventLoop& loop) : loop_(loop) {}

LinkRegisterResult LocalLink::registerService(const std::string& name, LinkServiceHandlers handlers)
{
    // A name this instance already serves is refused as Failed before any file is touched.
    if (services_.count(name) != 0)
        return LinkRegisterResult::Failed;
    auto service = std::make_unique<LinkService>(loop_, std::move(handlers));
    const LinkRegisterResult result = service->open(name);
    // Only a registered service is kept; any other is destroyed on return.
    if (result == LinkRegisterResult::Registered)
        services_[name] = std::move(service);
    return result;
}

void LocalLink::unregisterService(const std::string& name)
{
    // Destroying the LinkService closes its conversations without handlers and removes its socket
    // file.
    services_.erase(name);
}

LinkService* LocalLink::service(const std::string& name)
{
    const auto it = services_.find(name);
    return it == services_.end() ? nullptr : it->second.get();
}

bool LocalLink::isServiceRunning(const std::string& name) const
{
    // A name served here reports false, so only another server counts.
    if (services_.count(name) != 0)
        return false;
    int fd = -1;
    if (dialService(name, fd) != DialResult::Connected)
        return false;
    ::close(fd);
    return true;
}

LinkConnectResult LocalLink::connect(LinkConversation& conversation, const std::string& service,
                                     std::string_view topic, Millis timeoutMs)
{
    // Connecting to a name served here is refused without dialing.
    if (services_.count(service) != 0)
        return LinkConnectResult::Refused;
    return conversation.connect(service, topic, timeoutMs);
}

}  // namespace tavlo
