#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// Holds the texts that arrive while channel messages are paused: a ring of 250 slots that keeps
// the newest 249 texts, each cut to 200 characters.
class PauseBuffer {
public:
    static constexpr std::size_t kSlots = 250;
    static constexpr std::size_t kTextLimit = 200;

    struct Entry {
        std::string text;
        bool indent = false;
    };

    void push(std::string_view text, bool indent);
    // The held texts, oldest first; the buffer is empty afterwards.
    std::vector<Entry> takeAll();
    void clear();

    std::size_t size() const { return (next_ + kSlots - oldest_) % kSlots; }
    bool empty() const { return next_ == oldest_; }

private:
    std::array<Entry, kSlots> slots_{};
    std::size_t next_ = 0;
    std::size_t oldest_ = 0;
};

}  // namespace tavlo
