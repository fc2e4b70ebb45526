/*
 * Lobby-only texts fall back to one shared empty string when an entry has no extras, so plain chat
 * entries allocate nothing until ensureExtras runs. Row text is assembled from the marks, the name
 * and those texts.
 */
#include "chatui/UserEntry.h"

namespace tavlo {
namespace {

const std::string kNoText;

}  // namespace

const std::string& UserEntry::shortText() const
{
    return extras ? extras->shortText : kNoText;
}

const std::string& UserEntry::extraText() const
{
    return extras ? extras->extraText : kNoText;
}

std::string UserEntry::displayString() const
{
    std::string text;
    text.reserve(name.size() + 2);
    if (isOperator())
        text += '@';
    if (isVoiced())
        text += '+';
    text += name;
    return text;
}

std::string UserEntry::rowText() const
{
    // An operator with voice, short tag "T" and extra text "E" reads "@+name T  E".
    std::string text = displayString();
    if (!shortText().empty())
        text += " " + shortText();
    if (!extraText().empty())
        text += "  " + extraText();
    return text;
}

UserEntryExtras& UserEntry::ensureExtras()
{
    if (!extras)
        extras = std::make_unique<UserEntryExtras>();
    return *extras;
}

}  // namespace tavlo
