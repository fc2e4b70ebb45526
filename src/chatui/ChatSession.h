#pragma once

#include <string>

namespace tavlo {

// What the channel view needs of the application and its server connection: the state that
// decides whether text may be sent, and the command operations that send it.
class ChatSession {
public:
    virtual ~ChatSession() = default;

    virtual bool connected() const = 0;
    virtual bool inChannel() const = 0;
    virtual std::string nickname() const = 0;

    // The command operations; false when the line could not be sent (already reported).
    virtual bool say(const std::string& text) = 0;
    virtual bool sayTo(const std::string& nicknames, const std::string& text) = 0;
    virtual bool action(const std::string& text) = 0;

    // Holds back and lets through again the connection's socket notifications.
    virtual void suspendNotifications() = 0;
    virtual void enableNotifications() = 0;
};

}  // namespace tavlo
