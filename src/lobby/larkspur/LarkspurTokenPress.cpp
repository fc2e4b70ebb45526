#include "lobby/larkspur/LarkspurTokenPress.h"

#include "chatui/NameKey.h"
#include "lobby/LobbyActions.h"
#include "lobby/larkspur/LarkspurText.h"

namespace tavlo {
namespace {

// A user's row starts with its status marks; a further player's row is its bare name, which
// may itself start with one of those characters.
std::string_view withoutStatusMarks(std::string_view text)
{
    while (!text.empty() && (text.front() == '@' || text.front() == '+'))
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<std::string> selectedOwnPlayer(LarkspurHost& host, const LarkspurSites& sites, std::string_view ownName)
{
    const std::vector<std::string> selected = host.selectedEntryTexts();
    if (selected.size() != 1) {
        showLobbyError(host, selected.empty() ? LarkspurText::SelectAPlayer : LarkspurText::OnePlayerAtATime);
        return std::nullopt;
    }
    const std::string& text = selected.front();
    if (sameName(withoutStatusMarks(text), ownName) && sites.isAtSite(ownName, ownName))
        return std::string(ownName);
    if (sites.isAtSite(ownName, text))
        return text;
    showLobbyError(host, LarkspurText::NotYourSite);
    return std::nullopt;
}

}  // namespace tavlo
