#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo {

// The bytes received from the chat server that no line has taken yet. A line ends only at
// CR LF; a lone CR or LF is part of the line. Taking lines out costs time linear in the bytes,
// however many lines a burst holds: consumed bytes are skipped by an offset and dropped in
// bulk. A peer that sends more than kMaxUnterminated bytes without a line end loses that
// line: its bytes are discarded up to and including the next CR LF.
class ReceiveBuffer {
public:
    static constexpr std::size_t kMaxUnterminated = 64 * 1024;

    // False when memory ran out; the bytes are then lost.
    bool appendReceived(const char* bytes, std::size_t count);
    // The next complete line, CR LF included, valid until the next call of any member.
    bool nextLine(std::string_view& line);

    // Unconsumed bytes (those of a line being discarded are not counted).
    std::size_t size() const { return buffer_.size() - head_; }
    void clear();

private:
    // Drops what was consumed when that is at least half of what is held.
    void compact();
    // Moves tailStart_ past the last CR LF among the bytes from `from` on.
    void noteLineEnds(std::size_t from);
    // Discards the unterminated tail and starts skipping to the next line end.
    void dropOverlongTail();
    // Skips the bytes of a discarded line; returns where its next line starts in `data`.
    std::size_t skipDiscarded(std::string_view data);

    std::string buffer_;
    std::size_t head_ = 0;       // first unconsumed byte
    std::size_t scan_ = 0;       // no CR LF starts between head_ and here
    std::size_t tailStart_ = 0;  // just after the last CR LF held
    std::string line_;           // the line most recently taken out
    bool discarding_ = false;
    bool discardEndsInCr_ = false;
};

}  // namespace tavlo
