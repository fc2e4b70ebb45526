#pragma once

namespace tavlo {

// The Chat menu's channel and user commands, as the menu runs them.
class ChannelCommands {
public:
    virtual ~ChannelCommands() = default;
    virtual void joinChannel() = 0;
    virtual void createChannel() = 0;
    virtual void sendAction() = 0;
    virtual void announceAddress() = 0;
    virtual void squelchSelected() = 0;
    virtual void kickSelected(bool ban) = 0;
    virtual void toggleLogging() = 0;
    virtual bool logging() const = 0;
    // A join is being decided (its prompt may be open).
    virtual bool joinInProgress() const = 0;
};

}  // namespace tavlo
