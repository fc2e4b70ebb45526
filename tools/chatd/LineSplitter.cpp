/*
 * Splits a byte stream into lines with a bounded buffer: feed keeps the unfinished tail in
 * partial_ across calls, and takeOverlong reports how many lines were thrown away.
 */
#include "LineSplitter.h"

namespace chatd {

void LineSplitter::feed(std::string_view bytes, std::vector<std::string>& lines)
{
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view piece = bytes.substr(0, end);
        if (!discarding_) {
            // A line may hold up to 512 bytes, a trailing CR included. For example, with 500 bytes
            // held, a 20-byte piece makes 520, and the whole line is dropped and counted once.
            if (partial_.size() + piece.size() > kMaxLine) {
                discarding_ = true;
                ++overlong_;
                partial_.clear();
            } else {
                partial_.append(piece);
            }
        }
        if (end == std::string_view::npos)
            return;
        if (!discarding_) {
            if (!partial_.empty() && partial_.back() == '\r')
                partial_.pop_back();
            // Empty lines are passed on too. The clear below gives the moved-from string a known
            // empty state.
            lines.push_back(std::move(partial_));
        }
        partial_.clear();
        discarding_ = false;
        bytes.remove_prefix(end + 1);
    }
}

int LineSplitter::takeOverlong()
{
    int count = overlong_;
    overlong_ = 0;
    return count;
}

}  // namespace chatd
