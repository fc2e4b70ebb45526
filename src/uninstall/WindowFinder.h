#pragma once

#include <string>

namespace tavlo {

// Tells whether a top-level window of the given class and title is showing.
class WindowFinder {
public:
    virtual ~WindowFinder() = default;
    virtual bool windowExists(const std::string& className, const std::string& title) = 0;
};

}  // namespace tavlo
