#pragma once

#include <string>

namespace tavlo {

// What the main window's user list asks of the window that owns it. Lobby lists have none.
class UserListHost {
public:
    virtual ~UserListHost() = default;
    virtual std::string ownNickname() const = 0;
    // A mode change gave or took the user's own operator status.
    virtual void ownOperatorChanged(bool isOperator) = 0;
    // The last user selected for private messages left (the notice of the message display).
    virtual void selectionEmptied() = 0;
};

}  // namespace tavlo
