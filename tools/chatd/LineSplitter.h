#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace chatd {

// Cuts received bytes into lines ending in LF (a CR before it is dropped). Holds at most
// kMaxLine bytes of an unfinished line: a longer one is discarded up to its line end and
// counted, so a peer that never ends a line cannot make the buffer grow.
class LineSplitter {
public:
    static constexpr std::size_t kMaxLine = 512;

    // Appends bytes and moves every finished line into lines.
    void feed(std::string_view bytes, std::vector<std::string>& lines);
    // Lines dropped for being too long since the last call.
    int takeOverlong();

private:
    std::string partial_;
    bool discarding_ = false;
    int overlong_ = 0;
};

}  // namespace chatd
