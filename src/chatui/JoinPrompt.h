#pragma once

#include "net/ErrorReporter.h"
#include "platform/Ui.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// Whether a typed channel name may be joined: at most 16 characters, no space, no comma and no
// control character (which would end the command line early).
bool isAcceptableChannelName(std::string_view name);

// Where a join of the channel list or the Chat menu goes: the saved channel of a rejoin, the one
// selected channel, or a typed name, with a `#` in front.
struct JoinChoice {
    bool proceed = false;
    std::string channel;  // with its `#`
    bool clearListSelection = false;
};

class JoinPrompt {
public:
    static constexpr std::size_t kMaxTypedLength = 16;

    JoinPrompt(Ui& ui, ErrorReporter& errors) : ui_(ui), errors_(errors) {}

    // `promptId`: the title of the text box (join or create). Refusals are shown here.
    JoinChoice choose(int promptId, bool rejoin, const std::string& savedChannel,
                      const std::vector<std::string>& selectedChannels, bool fromListClick,
                      const std::string& currentChannel);

private:
    // False when the prompt was cancelled or a text is missing.
    bool askName(int promptId, std::string& name);
    void showError(int textId);

    Ui& ui_;
    ErrorReporter& errors_;
};

}  // namespace tavlo
