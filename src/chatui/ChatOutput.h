#pragma once

#include "chatui/ColourSlots.h"
#include "chatui/MessageDisplay.h"
#include "chatui/PauseBuffer.h"
#include "chatui/WordFilter.h"
#include "settings/ChannelLog.h"

#include <string_view>

namespace tavlo {

// The one way chat text reaches the message display: callers pick the colour with
// setDisplayColour, then call appendMessage. While paused, texts wait in the pause buffer.
class ChatOutput {
public:
    ChatOutput(MessageDisplay& display, const WordFilter& filter, ChannelLog& log);

    void setDisplayColour(ColourSlot colour) { display_.setColour(colour); }
    ColourSlot displayColour() const { return display_.colour(); }

    // The preference "Filter incoming text for bad language".
    void setFilterEnabled(bool enabled) { filterEnabled_ = enabled; }
    bool filterEnabled() const { return filterEnabled_; }
    const WordFilter& filter() const { return filter_; }

    void appendMessage(std::string_view text, bool indent);
    // Sets the colour and appends in one step.
    void appendMessage(ColourSlot colour, std::string_view text, bool indent);

    bool paused() const { return paused_; }
    // Starts holding texts back, with an empty pause buffer.
    void pause();
    // Shows the held texts in arrival order and stops holding texts back.
    void resume();
    std::size_t heldCount() const { return pauseBuffer_.size(); }

    MessageDisplay& display() { return display_; }
    ChannelLog& log() { return log_; }

private:
    MessageDisplay& display_;
    const WordFilter& filter_;
    ChannelLog& log_;
    PauseBuffer pauseBuffer_;
    bool paused_ = false;
    bool filterEnabled_ = false;
};

}  // namespace tavlo
