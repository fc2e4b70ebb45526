#include "chatui/PauseBuffer.h"

#include "platform/TextBounds.h"

namespace tavlo {

void PauseBuffer::push(std::string_view text, bool indent)
{
    Entry& slot = slots_[next_];
    slot.text.assign(text.substr(0, utf8CutLength(text, kTextLimit)));
    slot.indent = indent;
    next_ = (next_ + 1) % kSlots;
    // One slot always stays free so that a full ring is told apart from an empty one.
    if (next_ == oldest_) {
        slots_[oldest_] = Entry{};
        oldest_ = (oldest_ + 1) % kSlots;
    }
}

std::vector<PauseBuffer::Entry> PauseBuffer::takeAll()
{
    std::vector<Entry> entries;
    entries.reserve(size());
    for (std::size_t index = oldest_; index != next_; index = (index + 1) % kSlots)
        entries.push_back(std::move(slots_[index]));
    clear();
    return entries;
}

void PauseBuffer::clear()
{
    for (Entry& slot : slots_)
        slot = Entry{};
    next_ = 0;
    oldest_ = 0;
}

}  // namespace tavlo
