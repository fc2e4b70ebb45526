#pragma once

#include "platform/LinkFrame.h"

#include <string>
#include <string_view>

namespace tavlo {

// Cuts the byte stream of a conversation into frames. A header that announces a body above
// the bound, or an unknown kind, is refused as soon as the header is complete, so a peer never
// makes us reserve what it merely claims to send.
class LinkFrameReader {
public:
    enum class Status { Frame, NeedMore, Malformed };

    void append(std::string_view bytes);
    // Takes the next complete frame off the stream. After Malformed the stream is unusable.
    Status next(LinkFrame& frame);
    std::size_t buffered() const { return buffer_.size() - start_; }

private:
    std::string buffer_;
    std::size_t start_ = 0;
};

}  // namespace tavlo
