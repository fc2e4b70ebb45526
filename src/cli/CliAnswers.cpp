/*
 * Answers come from the preset arguments first, then the first queued answer line, otherwise from
 * a nested loop pump that waits for one.
 */
#include "cli/CliAnswers.h"

#include "cli/CliCommands.h"
#include "cli/CliInput.h"
#include "platform/EventLoop.h"

namespace tavlo {

std::optional<std::string> CliAnswers::next(bool usePreset)
{
    if (usePreset && !preset_.empty()) {
        std::string answer = std::move(preset_.front());
        preset_.pop_front();
        return answer;
    }
    if (auto answer = takeQueued())
        return answer;
    if (!wait_ || input_.ended())
        return std::nullopt;
    const auto answerQueued = [this] {
        for (const std::string& line : input_.lines())
            if (isAnswerLine(line))
                return true;
        // Ended input also ends the pump, which otherwise has no timeout, and takeQueued then
        // returns nothing.
        return input_.ended();
    };
    // Raising depth_ for the pump makes modalOpen() true, so command lines stay queued, also in
    // nested waits.
    ++depth_;
    loop_.pumpUntil(answerQueued, -1);
    --depth_;
    return takeQueued();
}

std::optional<std::string> CliAnswers::takeQueued()
{
    if (auto line = input_.takeFirst([](const std::string& queued) { return isAnswerLine(queued); }))
        return answerOf(*line);
    return std::nullopt;
}

}  // namespace tavlo
