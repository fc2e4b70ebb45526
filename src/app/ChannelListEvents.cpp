/*
 * Handles the server's channel listing. listStart begins a listing in the channel list, each chat
 * or game entry line is split into words and added, and listEnd closes the listing and clears
 * listOutstanding. Events of other groups return NotHandled.
 */
#include "app/EventHandlers.h"
#include "app/MainContext.h"
#include "net/LineWords.h"

namespace tavlo {
namespace {

// "  count :name"
void channelListEntry(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    // For example "  12 :#lobby" gives a count of 12 and the name "#lobby".
    const int count = leadingNumber(words.next());
    const std::string_view name = withoutColon(words.next());
    context.channels().addChatChannel(name, count);
}

// "name users reserved product flags :topic"; games the client does not know are left out.
void gameChannelListEntry(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    const std::string_view name = words.next();
    const int users = leadingNumber(words.next());
    // The reserved word is skipped.
    words.next();
    const int product = leadingNumber(words.next());
    const int flags = leadingNumber(words.next());
    context.channels().addGameChannel(name, users, product, flags);
}

}  // namespace

EventOutcome handleChannelListEvent(MainContext& context, ServerEvent event, std::string& text)
{
    switch (event) {
    case ServerEvent::listStart:
        context.channels().beginListing();
        break;
    case ServerEvent::channelListEntry:
        channelListEntry(context, text);
        break;
    case ServerEvent::gameChannelListEntry:
        gameChannelListEntry(context, text);
        break;
    case ServerEvent::listEnd:
        context.channels().endListing();
        context.state.listOutstanding = false;
        break;
    default:
        return EventOutcome::NotHandled;
    }
    return EventOutcome::Done;
}

}  // namespace tavlo
