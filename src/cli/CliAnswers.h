#pragma once

#include <deque>
#include <optional>
#include <string>

namespace tavlo {

class CliInput;
class EventLoop;

// Where the modal calls of tavlo-cli get their answers: first what the running command gave
// as its arguments, then the queued answer lines. When none is queued it waits for one in a
// nested pump of the loop (input and server traffic keep being handled), unless the input has
// ended or the program runs with --no-wait; then there is no answer and the caller takes its
// default.
class CliAnswers {
public:
    CliAnswers(EventLoop& loop, CliInput& input, bool wait) : loop_(loop), input_(input), wait_(wait) {}

    void preset(std::deque<std::string> answers) { preset_ = std::move(answers); }
    void clearPreset() { preset_.clear(); }

    // `usePreset`: false for the boxes a command may run into on its way, which its arguments
    // do not answer.
    std::optional<std::string> next(bool usePreset = true);

    // A dialog or prompt is waiting for its answer: command lines stay queued meanwhile.
    bool modalOpen() const { return depth_ > 0; }

private:
    std::optional<std::string> takeQueued();

    EventLoop& loop_;
    CliInput& input_;
    bool wait_;
    std::deque<std::string> preset_;
    int depth_ = 0;
};

}  // namespace tavlo
