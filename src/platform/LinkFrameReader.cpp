/*
 * Buffers incoming bytes and hands out whole frames. append adds data, and next parses from start_
 * and moves it past each frame. Consumed bytes are dropped on the following append, or at once
 * when the buffer is fully read.
 */
#include "platform/LinkFrameReader.h"

namespace tavlo {

void LinkFrameReader::append(std::string_view bytes)
{
    // Drop what was consumed before growing, so the buffer holds at most one partial frame
    // plus the latest read.
    if (start_ > 0) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(bytes);
}

LinkFrameReader::Status LinkFrameReader::next(LinkFrame& frame)
{
    // pending views buffer_, so it is used only before buffer_ changes.
    const std::string_view pending = std::string_view(buffer_).substr(start_);
    if (pending.size() < kLinkHeaderBytes)
        return Status::NeedMore;
    std::size_t length = 0;
    for (std::size_t i = 0; i < 4; ++i)
        length = (length << 8) | static_cast<unsigned char>(pending[i]);
    const auto kind = static_cast<std::uint8_t>(pending[4]);
    // Checked before the body arrives, so a huge claimed length is refused without waiting for it
    // or storing it.
    if (length > kMaxLinkBodyBytes || !isKnownLinkFrameKind(kind))
        return Status::Malformed;
    // E.g. a header announcing 10 bytes with only 7 following reports NeedMore and leaves start_
    // unchanged.
    if (pending.size() - kLinkHeaderBytes < length)
        return Status::NeedMore;
    frame.kind = static_cast<LinkFrameKind>(kind);
    frame.body.assign(pending.substr(kLinkHeaderBytes, length));
    start_ += kLinkHeaderBytes + length;
    // Fully drained, the buffer is reset at once instead of on the next append.
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    return Status::Frame;
}

}  // namespace tavlo
