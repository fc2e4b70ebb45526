/*
 * Builds the comma-joined recipient list of a private message from the selected user-list names.
 * It strips their status marks, enforces the recipient limit, and formats the text shown when too
 * many names are selected.
 */
#include "net/NicknameList.h"

#include "platform/StringTable.h"

#include <cstdio>

namespace tavlo {
namespace {

constexpr int kTooManyPeopleText = 313;

}  // namespace

std::string_view withoutMarks(std::string_view name)
{
    // Every leading mark is removed, so "@+bob" becomes "bob".
    while (!name.empty() && (name.front() == '@' || name.front() == '+'))
        name.remove_prefix(1);
    return name;
}

std::string targetList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty())
            list += ',';
        list += withoutMarks(name);
    }
    return list;
}

NicknameList::Result NicknameList::join(const std::vector<std::string>& selected, std::string& out)
{
    out.clear();
    if (selected.empty())
        return Result::none;
    // Six selected names give tooMany and leave out empty; five names join as "a,b,c,d,e".
    if (selected.size() > kMaxRecipients)
        return Result::tooMany;
    out = targetList(selected);
    return Result::ok;
}

bool NicknameList::tooManyMessage(std::string& out)
{
    std::string format;
    if (!loadString(kTooManyPeopleText, format))
        return false;
    char text[256];
    // The limit is cast to int for the format's argument.
    std::snprintf(text, sizeof text, format.c_str(), static_cast<int>(kMaxRecipients));
    out = text;
    return true;
}

}  // namespace tavlo
