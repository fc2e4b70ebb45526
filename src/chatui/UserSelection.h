#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavlo {

// The users selected in the user list, as the list shows them (with an '@' or '+' mark).
class UserSelection {
public:
    virtual ~UserSelection() = default;

    virtual std::size_t selectedCount() const = 0;
    // False when a selected entry cannot be read.
    virtual bool selectedNames(std::vector<std::string>& names) const = 0;
};

}  // namespace tavlo
