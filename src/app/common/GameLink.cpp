#include "app/common/GameLink.h"

namespace tavlo {

GameLink::GameLink(EventLoop& loop) : link_(loop)
{
    LinkServiceHandlers handlers;
    handlers.acceptTopic = [](std::string_view topic) { return topic == kTopic; };
    // The conversation with a running game is not served yet: its pokes are refused.
    handlers.poke = [](LinkConversationId, const LinkPoke&) { return LinkAnswer::NotProcessed; };
    registered_ = link_.registerService(kServiceName, std::move(handlers)) == LinkRegisterResult::Registered;
}

bool GameLink::isGameRunning(const std::string& serviceName) const
{
    return !serviceName.empty() && link_.isServiceRunning(serviceName);
}

}  // namespace tavlo
