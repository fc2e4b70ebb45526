/*
 * Registers the handlers that rebuild the channel list from a listing. The start event begins a
 * listing, each chat or game entry line is parsed word by word into the list, and the end event
 * closes the listing and clears ChannelState's outstanding LIST flag, which lets another refresh
 * be requested.
 */
#include "app/channel/ChannelEvents.h"
#include "app/channel/ChannelState.h"
#include "app/common/ClientParts.h"
#include "app/common/EventRoutes.h"
#include "chatui/ChannelList.h"
#include "net/LineWords.h"

namespace tavlo {

void routeChannelListEvents(EventRoutes& routes, ClientParts& parts, ChannelState& channel)
{
    ChannelList& channels = parts.channels;
    routes.route(ServerEvent::listStart, 0, [&channels](std::string&) {
        channels.beginListing();
        return EventOutcome::Done;
    });
    // "  count :name"
    routes.route(ServerEvent::channelListEntry, 2, [&channels](std::string& text) {
        // In the entry form above, the first word is the count and the second is the name, with
        // its colon removed by withoutColon.
        LineWords words(lineContent(text));
        const int count = leadingNumber(words.next());
        channels.addChatChannel(withoutColon(words.next()), count);
        return EventOutcome::Done;
    });
    // "name users reserved product flags :topic"; games the client does not know are left out.
    routes.route(ServerEvent::gameChannelListEntry, 4, [&channels](std::string& text) {
        LineWords words(lineContent(text));
        const std::string_view name = words.next();
        const int users = leadingNumber(words.next());
        // The reserved field is skipped, and the topic after the flags is not read.
        words.next();
        const int product = leadingNumber(words.next());
        const int flags = leadingNumber(words.next());
        channels.addGameChannel(name, users, product, flags);
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::listEnd, 0, [&channels, &channel](std::string&) {
        channels.endListing();
        // Clearing listOutstanding here lets the next requestList set up another LIST.
        channel.listEnded();
        return EventOutcome::Done;
    });
}

}  // namespace tavlo
