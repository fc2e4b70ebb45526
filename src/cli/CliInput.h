#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace tavlo {

class EventLoop;

// The lines typed on a descriptor (standard input), read when the loop says it is readable and
// kept in order until they are taken. A line longer than kMaxLineLength is cut there and the
// rest up to its line end dropped, so a peer that never ends its line cannot grow the buffer.
class CliInput {
public:
    static constexpr std::size_t kMaxLineLength = 4096;

    CliInput(EventLoop& loop, int fd);
    ~CliInput();
    CliInput(const CliInput&) = delete;
    CliInput& operator=(const CliInput&) = delete;

    // The input ended (end of file or a read error) and a last unfinished line was queued.
    bool ended() const { return ended_; }
    bool empty() const { return lines_.empty(); }
    const std::deque<std::string>& lines() const { return lines_; }
    std::optional<std::string> takeFirst();
    // Removes and returns the first line for which `accept` holds.
    std::optional<std::string> takeFirst(const std::function<bool(const std::string&)>& accept);

    // Handles a chunk as if it had been read (for the tests of the splitting).
    void feed(const char* data, std::size_t size);
    void finish();

private:
    void onReadable();

    EventLoop& loop_;
    int fd_;
    std::deque<std::string> lines_;
    std::string partial_;
    bool discarding_ = false;
    // The descriptor's flags before it was made non-blocking, restored at the end.
    int savedFlags_ = -1;
    bool ended_ = false;
};

}  // namespace tavlo
