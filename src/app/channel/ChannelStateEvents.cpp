/*
 * Registers handlers for server events about joining a channel and about its topic and advert
 * period. Each refused join shows a text and resets the channel through joinFailed; topic events
 * pass the topic text to the connection; the advert-period event starts the channel's advertising
 * countdown. The handlers capture parts, channel and session by reference, so those must outlive
 * the routes.
 */
#include "app/channel/ChannelEvents.h"
#include "app/channel/ChannelState.h"
#include "app/common/ClientParts.h"
#include "app/common/EventRoutes.h"
#include "app/common/SessionControl.h"
#include "app/frontend/MessageOperations.h"
#include "chatui/ChatOutput.h"
#include "chatui/NameKey.h"
#include "chatui/TopicPane.h"
#include "net/ErrorReporter.h"
#include "net/LineWords.h"
#include "net/ServerConnection.h"

namespace tavlo {
namespace {

struct JoinRefusal {
    ServerEvent event;
    int textId;
};

// Maps each refused-join event to the text id shown under the error caption; two events share one
// id.
constexpr JoinRefusal kJoinRefusals[] = {
    {ServerEvent::channelFull, 433},    {ServerEvent::channelFullToo, 433},    {ServerEvent::channelExists, 464},
    {ServerEvent::channelMissing, 465}, {ServerEvent::bannedFromChannel, 488},
};

// "me #channel :topic"
void topicReply(ClientParts& parts, SessionControl& session, std::string_view text)
{
    // Drops the first word by taking everything after the first space, then needs a colon followed
    // by at least one character. For example, "me #c :hi" has its space at 2 and its colon at 6,
    // so the topic is "hi".
    text = lineContent(text);
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return;
    const std::size_t colon = text.find(':', space + 1);
    if (colon == std::string_view::npos || colon + 1 >= text.size())
        return;
    // The pane's applyTopic, given the output's filter, returns the string that the connection
    // then keeps.
    const std::string topic = parts.topic.applyTopic(std::string(text.substr(colon + 1)), parts.output.filter());
    if (ServerConnection* connection = session.connection())
        connection->setTopic(topic);
}

// "minutes #channel": the countdown runs only for the current channel.
void advertPeriod(ChannelState& channel, SessionControl& session, std::string_view text)
{
    LineWords words(lineContent(text));
    const int minutes = leadingNumber(words.next());
    const std::string_view name = words.next();
    // A disconnected session, no channel, or a different channel name (compared ignoring case) all
    // pass 0 minutes to startAdvertising.
    const bool current = session.connected() && channel.inChannel() && equalsIgnoringCase(name, session.currentChannel());
    channel.startAdvertising(current ? minutes : 0);
}

}  // namespace

void routeChannelStateEvents(EventRoutes& routes, ClientParts& parts, ChannelState& channel, SessionControl& session)
{
    for (const auto& refusal : kJoinRefusals) {
        // textId is copied into each handler, so every route keeps its own id.
        routes.route(refusal.event, 0, [&parts, &channel, textId = refusal.textId](std::string&) {
            parts.messages.showMessage(textId, StringId::ErrorCaption);
            channel.joinFailed();
            return EventOutcome::Done;
        });
    }
    routes.route(ServerEvent::joinRefused, 0, [&parts, &channel](std::string& text) {
        parts.output.appendMessage(ColourSlot::Info, text, false);
        channel.joinFailed();
        return EventOutcome::Done;
    });
    // Unlike topicReply, this passes the whole line content to the connection without the pane or
    // the filter.
    routes.route(ServerEvent::topicChanged, 0, [&channel, &session](std::string& text) {
        if (ServerConnection* connection = session.connection())
            connection->setTopic(lineContent(text));
        channel.refreshTitle();
        return EventOutcome::Done;
    });
    // minWords 2 only skips lines too short to hold both words; topicReply still needs a colon and
    // non-empty text after it.
    routes.route(ServerEvent::topicReply, 2, [&parts, &session](std::string& text) {
        topicReply(parts, session, text);
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::advertPeriod, 2, [&channel, &session](std::string& text) {
        advertPeriod(channel, session, text);
        return EventOutcome::Done;
    });
}

}  // namespace tavlo
