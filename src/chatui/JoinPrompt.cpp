/*
 * Decides which channel a join goes to. choose takes the rejoin's saved channel first, then the
 * list selection, then a name typed through askName. It adds the leading '#' and rejects the
 * channel already joined. Each refusal shows an error box through showError and leaves proceed
 * false.
 */
#include "chatui/JoinPrompt.h"

#include "chatui/NameKey.h"
#include "platform/StringTable.h"

namespace tavlo {
namespace {

constexpr int kEnterChannelName = 306;
constexpr int kBadChannelName = 337;
constexpr int kOneChannelAtATime = 340;
constexpr int kAlreadyInChannel = 352;

}  // namespace

bool isAcceptableChannelName(std::string_view name)
{
    // Bytes are counted, so a multi-byte UTF-8 character costs each of its bytes. An empty name
    // passes here, but askName rejects it on its own.
    if (name.size() > JoinPrompt::kMaxTypedLength)
        return false;
    for (char c : name)
        if (c == ' ' || c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

void JoinPrompt::showError(int textId)
{
    std::string text, caption;
    if (!loadString(textId, text) || !loadString(StringId::ErrorCaption, caption)) {
        errors_.stringResourcesMissing();
        return;
    }
    ui_.messageBox(text, caption, MessageIcon::Exclamation, MessageButtons::Ok);
}

bool JoinPrompt::askName(int promptId, std::string& name)
{
    std::string title, prompt;
    if (!loadString(promptId, title) || !loadString(kEnterChannelName, prompt)) {
        errors_.stringResourcesMissing();
        return false;
    }
    for (;;) {
        name.clear();
        // Cancel and an empty entry both end the loop with false. A bad name shows the refusal and
        // asks again with an empty box.
        if (!ui_.askText(title, prompt, name, kMaxTypedLength) || name.empty())
            return false;
        if (isAcceptableChannelName(name))
            return true;
        showError(kBadChannelName);
    }
}

JoinChoice JoinPrompt::choose(int promptId, bool rejoin, const std::string& savedChannel,
                              const std::vector<std::string>& selectedChannels, bool fromListClick,
                              const std::string& currentChannel)
{
    JoinChoice choice;
    if (rejoin) {
        choice.channel = savedChannel;
        choice.clearListSelection = true;
    } else if (selectedChannels.size() > 1) {
        showError(kOneChannelAtATime);
        return choice;
    } else if (selectedChannels.size() == 1) {
        choice.channel = selectedChannels.front();
    } else if (fromListClick || !askName(promptId, choice.channel)) {
        return choice;
    }
    if (choice.channel.empty())
        return choice;
    if (choice.channel.front() != '#')
        choice.channel.insert(choice.channel.begin(), '#');
    // The comparison ignores case and comes after the '#' is added, so typing lobby while in
    // #Lobby is refused.
    if (equalsIgnoringCase(choice.channel, currentChannel)) {
        showError(kAlreadyInChannel);
        return choice;
    }
    choice.proceed = true;
    return choice;
}

}  // namespace tavlo
