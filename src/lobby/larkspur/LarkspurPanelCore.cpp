/*
 * Implements the state shared by the host's and the joiner's panels. The constructor binds the
 * site view and token buttons to the host's user list. Received texts are parsed and then filtered
 * by sender. Outgoing messages are formatted and handed to the host only when formatting gives
 * text. The saved settings hold just the own name.
 */
#include "lobby/larkspur/LarkspurPanelCore.h"

#include "chatui/NameKey.h"
#include "lobby/OptionString.h"
#include "lobby/larkspur/LarkspurText.h"
#include "lobby/larkspur/LarkspurTokenPress.h"

namespace tavlo {
namespace {

// The one item of the saved settings.
constexpr std::string_view kNameCode = "PNAM";

}  // namespace

// tokens_ is built from sites_, which works because sites_ is declared first and so is already
// constructed. The own name is cut to kMaxNickLength.
LarkspurPanelCore::LarkspurPanelCore(LarkspurHost& host, std::string_view ownName, bool tournament)
    : host_(host),
      sites_(host.userList()),
      tokens_(sites_),
      ownName_(boundedView(ownName, kMaxNickLength)),
      tournament_(tournament)
{
}

// A failed load is reported to the host before false is returned.
bool LarkspurPanelCore::loadCaptions(bool hostPanel)
{
    if (loadLarkspurCaptions(captions_, hostPanel))
        return true;
    host_.stringResourcesMissing();
    return false;
}

std::optional<ReceivedLarkspurMessage> LarkspurPanelCore::receive(std::string_view text) const
{
    auto received = parseLarkspurMessage(text);
    // Drops texts the local user sent and texts from users absent from the list, as well as
    // anything unparsable or invalid.
    if (!received || sameName(received->sender, ownName_) || !sites_.isListed(received->sender))
        return std::nullopt;
    return received;
}

void LarkspurPanelCore::send(const LarkspurMessage& message)
{
    // Empty text means the message was invalid or too long.
    if (const std::string text = formatLarkspurMessage(message); !text.empty())
        host_.sendOptions(text);
}

void LarkspurPanelCore::sendTo(std::string_view user, const LarkspurMessage& message)
{
    // An empty user name also sends nothing.
    if (const std::string text = formatLarkspurMessage(message); !text.empty() && !user.empty())
        host_.sendOptionsTo(std::string(user), text);
}

std::optional<std::string> LarkspurPanelCore::tokenPressedFor(int token)
{
    // A press on a disabled token button is ignored; otherwise selectedOwnPlayer picks the player.
    if (!tokens_.enabled(token))
        return std::nullopt;
    return selectedOwnPlayer(host_, sites_, ownName_);
}

std::string LarkspurPanelCore::fullOptionString() const
{
    OptionWriter writer;
    // The name is the only entry, written quoted under PNAM.
    writer.addQuoted(kNameCode, ownName_);
    return writer.text();
}

void LarkspurPanelCore::changed()
{
    // Without a listener a change goes unreported.
    if (listener_)
        listener_->panelChanged();
}

}  // namespace tavlo
