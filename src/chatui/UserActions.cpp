/*
 * Carries out the user-list commands. Each command reads either the selection or the last-clicked
 * row from the UserList and checks its refusals in a fixed order. It then toggles a squelch
 * locally or sends a kick, ban or operator line through the sender. Refusals return as text ids in
 * the result and are not shown here. When a row-popup kick is sent, the list's rows are also
 * cleared with entries kept, so the next names reply refills them.
 */
#include "chatui/UserActions.h"

#include "chatui/NameKey.h"
#include "net/NicknameList.h"

namespace tavlo {
namespace {

constexpr int kSelectUsers = 319;
constexpr int kNoSelfSquelch = 375;
constexpr int kNoOperatorSquelch = 387;
constexpr int kSelectOneUser = 369;
constexpr int kOnlyOneKick = 368;
constexpr int kNoSelfKick = 357;
constexpr int kAlreadyOperator = 502;
constexpr int kOperatorLimitText = 503;
constexpr int kMaxOperators = 2;

}  // namespace

// The own nickname is tested before operator status, so an operator trying to squelch themselves
// gets the self text.
int UserActions::squelchOne(const UserActionContext& context, std::string_view name)
{
    if (sameName(name, context.ownNickname))
        return kNoSelfSquelch;
    if (users_.isOperator(name))
        return kNoOperatorSquelch;
    users_.toggleSquelch(name);
    return 0;
}

UserActionResult UserActions::kickOne(const UserActionContext& context, std::string_view name, bool ban)
{
    if (sameName(name, context.ownNickname))
        return {{kNoSelfKick}, false};
    // Outside a channel nothing is sent and no text is shown.
    if (!context.inChannel)
        return {};
    const std::string nickname(name);
    // refreshNames mirrors whether the sender got the line out.
    const bool sent = ban ? sender_.kickBan(nickname) : sender_.kick(nickname);
    return {{}, sent};
}

UserActionResult UserActions::squelchSelected(const UserActionContext& context)
{
    const std::vector<std::string> names = users_.selectedNames();
    if (names.empty())
        return {{kSelectUsers}, false};
    UserActionResult result;
    // Selected names carry their '@' or '+' marks, which are dropped before the checks. Each
    // refused name adds its own text id, and the remaining names are still toggled.
    for (const auto& name : names)
        if (const int refusal = squelchOne(context, withoutMarks(name)))
            result.messageIds.push_back(refusal);
    return result;
}

UserActionResult UserActions::kickSelected(const UserActionContext& context, bool ban)
{
    const std::vector<std::string> names = users_.selectedNames();
    if (names.empty())
        return {{kSelectOneUser}, false};
    // A kick takes exactly one selected user. Two or more are refused rather than kicking only the
    // first.
    if (names.size() > 1)
        return {{kOnlyOneKick}, false};
    return kickOne(context, withoutMarks(names.front()), ban);
}

UserActionResult UserActions::squelchClicked(const UserActionContext& context)
{
    // lastClicked looks the stored name up again, so a user who left after the click gives null
    // and the action does nothing.
    const UserEntry* clicked = users_.lastClicked();
    if (!clicked)
        return {};
    const std::string name = clicked->name;
    if (const int refusal = squelchOne(context, name))
        return {{refusal}, false};
    return {};
}

UserActionResult UserActions::kickClicked(const UserActionContext& context, bool ban)
{
    const UserEntry* clicked = users_.lastClicked();
    if (!clicked)
        return {};
    UserActionResult result = kickOne(context, clicked->name, ban);
    if (result.refreshNames)
        users_.clear(true);
    return result;
}

UserActionResult UserActions::makeOperatorClicked(const UserActionContext& context)
{
    const UserEntry* clicked = users_.lastClicked();
    if (!clicked)
        return {};
    if (clicked->isOperator())
        return {{kAlreadyOperator}, false};
    // The limit is measured against operators currently known to the list.
    if (users_.operatorCount() >= kMaxOperators)
        return {{kOperatorLimitText}, false};
    // Outside a channel the checks still run, but nothing is sent.
    if (context.inChannel)
        sender_.makeOperator(clicked->name);
    return {};
}

}  // namespace tavlo
