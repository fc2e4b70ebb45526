/*
 * Collects received socket bytes and hands out complete CR LF lines one at a time. buffer_ holds
 * the unread data from head_ on. scan_ marks where the search for the next line end resumes, and
 * tailStart_ marks where the last unterminated part begins. An unterminated tail longer than
 * kMaxUnterminated is cut off, and the rest of that line is skipped in later chunks until its CR
 * LF arrives. A returned line is copied into line_, so its view stays valid until the next call of
 * nextLine.
 */
#include "net/ReceiveBuffer.h"

#include <new>

namespace tavlo {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void ReceiveBuffer::clear()
{
    buffer_.clear();
    head_ = scan_ = tailStart_ = 0;
    discarding_ = discardEndsInCr_ = false;
}

bool ReceiveBuffer::appendReceived(const char* bytes, std::size_t count)
{
    if (bytes == nullptr || count == 0)
        return true;
    std::string_view data(bytes, count);
    if (discarding_) {
        // The discarded line may end inside this chunk; only the bytes after its CR LF are kept.
        data.remove_prefix(skipDiscarded(data));
        if (data.empty())
            return true;
    }
    // Bytes already read are dropped before appending, once they make up at least half the buffer.
    compact();
    const std::size_t oldSize = buffer_.size();
    try {
        buffer_.append(data);
    } catch (const std::bad_alloc&) {
        // If allocation fails, the chunk is lost and the buffer keeps its old content.
        return false;
    }
    // A CR at the end of the previous chunk may pair with an LF at the start of this one.
    noteLineEnds(oldSize > head_ ? oldSize - 1 : head_);
    // Only the bytes after the last complete line count toward the limit, so many complete lines
    // in one chunk never cause a drop.
    if (buffer_.size() - tailStart_ > kMaxUnterminated)
        dropOverlongTail();
    return true;
}

bool ReceiveBuffer::nextLine(std::string_view& line)
{
    if (size() <= 1)
        return false;
    const std::string_view held(buffer_);
    const std::size_t end = held.find(kLineEnd, scan_);
    if (end == std::string_view::npos) {
        // The next search starts at the last byte, which may be a CR whose LF has not arrived yet.
        scan_ = buffer_.size() - 1;
        return false;
    }
    // The line handed out includes its CR LF.
    line_.assign(held.substr(head_, end + 2 - head_));
    head_ = scan_ = end + 2;
    // Once everything has been read, the buffer is emptied so that all offsets restart at zero.
    if (head_ == buffer_.size()) {
        buffer_.clear();
        head_ = scan_ = tailStart_ = 0;
    }
    line = line_;
    return true;
}

void ReceiveBuffer::compact()
{
    if (head_ == 0 || head_ < buffer_.size() - head_)
        return;
    buffer_.erase(0, head_);
    scan_ -= head_;
    tailStart_ -= head_;
    head_ = 0;
}

void ReceiveBuffer::noteLineEnds(std::size_t from)
{
    // Only the last CR LF in the new data matters, because that is where the unterminated tail
    // starts.
    const std::size_t last = std::string_view(buffer_).substr(from).rfind(kLineEnd);
    if (last != std::string_view::npos)
        tailStart_ = from + last + 2;
}

void ReceiveBuffer::dropOverlongTail()
{
    // A trailing CR is remembered, so that an LF at the start of the next chunk ends the discarded
    // line.
    discardEndsInCr_ = buffer_.back() == '\r';
    discarding_ = true;
    // Keeps the complete lines that are still unread; scan_ is pulled back so it does not point
    // past the new end.
    buffer_.resize(tailStart_);
    if (scan_ > tailStart_)
        scan_ = tailStart_;
}

std::size_t ReceiveBuffer::skipDiscarded(std::string_view data)
{
    // data is never empty here, because appendReceived returns early on a zero count.
    if (discardEndsInCr_ && data.front() == '\n') {
        discarding_ = discardEndsInCr_ = false;
        return 1;
    }
    const std::size_t end = data.find(kLineEnd);
    if (end == std::string_view::npos) {
        discardEndsInCr_ = data.back() == '\r';
        return data.size();
    }
    discarding_ = discardEndsInCr_ = false;
    return end + 2;
}

}  // namespace tavlo
