#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavlo {

// Standard output of tavlo-cli: one line per call, line ends inside a text shown as "\n", each
// line flushed at once so that a reader on a pipe sees it while the program waits.
class CliOutput {
public:
    void line(std::string_view text);
    // Told of every line written (the /wait command watches for its text).
    void setObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

    // CR and LF (and CR LF) as the two characters "\n"; a trailing line end is dropped.
    static std::string escape(std::string_view text);

private:
    std::function<void(const std::string&)> observer_;
};

}  // namespace tavlo
