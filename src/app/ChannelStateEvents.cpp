/*
 * Handles server events about the current channel: join refusals, topic changes and replies, and
 * the advertisement period. A refusal listed in kJoinRefusals shows its table text and goes
 * through joinFailed. joinRefused shows the server's own line and then takes the same path.
 */
#include "app/EventHandlers.h"
#include "app/MainContext.h"
#include "chatui/NameKey.h"
#include "net/LineWords.h"

namespace tavlo {
namespace {

struct JoinRefusal {
    ServerEvent event;
    int textId;
};

// Maps each refusal event to the text shown. The two full-channel events share text 433.
constexpr JoinRefusal kJoinRefusals[] = {
    {ServerEvent::channelFull, 433},   {ServerEvent::channelFullToo, 433},    {ServerEvent::channelExists, 464},
    {ServerEvent::channelMissing, 465}, {ServerEvent::bannedFromChannel, 488},
};

// "me #channel :topic"
void topicReply(MainContext& context, std::string_view text)
{
    text = lineContent(text);
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return;
    // The colon is searched for after the first space, and at least one character must follow it.
    // For example "me #chat :hello" gives the topic "hello".
    const std::size_t colon = text.find(':', space + 1);
    if (colon == std::string_view::npos || colon + 1 >= text.size())
        return;
    // The topic pane applies the text with the word filter, and the connection stores the text
    // that comes back.
    std::string topic = context.topicPane().applyTopic(std::string(text.substr(colon + 1)), context.wordFilter());
    if (ServerConnection* connection = context.connection())
        connection->setTopic(topic);
}

// "minutes #channel"
void advertPeriod(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    const int minutes = leadingNumber(words.next());
    const std::string_view channel = words.next();
    const AppState& state = context.state;
    // The period counts only when it names the current channel, compared ignoring case, while
    // connected and in a channel. For example "30 #chat" while in #Chat starts a 30-minute period,
    // while in any other channel it passes 0.
    const bool current = state.connected && state.inChannel && !channel.empty() &&
                         equalsIgnoringCase(channel, context.currentChannel());
    context.listTimers().startAdvertising(current ? minutes : 0);
}

}  // namespace

EventOutcome handleChannelStateEvent(MainContext& context, ServerEvent event, std::string& text)
{
    // The table is checked before the switch, so a refusal event never reaches the default case.
    for (const auto& refusal : kJoinRefusals) {
        if (refusal.event == event) {
            context.showMessage(refusal.textId, StringId::ErrorCaption);
            context.membership().joinFailed();
            return EventOutcome::Done;
        }
    }
    switch (event) {
    case ServerEvent::joinRefused:
        context.output().appendMessage(ColourSlot::Info, text, false);
        context.membership().joinFailed();
        break;
    case ServerEvent::topicChanged:
        // A topic change stores the line content directly, without passing it through the topic
        // pane.
        if (ServerConnection* connection = context.connection())
            connection->setTopic(lineContent(text));
        context.refreshTitle();
        break;
    case ServerEvent::topicReply:
        topicReply(context, text);
        break;
    case ServerEvent::advertPeriod:
        advertPeriod(context, text);
        break;
    default:
        return EventOutcome::NotHandled;
    }
    return EventOutcome::Done;
}

}  // namespace tavlo
