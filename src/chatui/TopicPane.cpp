/*
 * Holds the pane's lines plus the index of the one line that a topic reply overwrites, and tells
 * the listener after each change. Lines are only ever added at the end. Once more than kLineLimit
 * lines have been added, the next append first empties the pane, and the topic index is dropped
 * with it.
 */
#include "chatui/TopicPane.h"

#include "platform/StringTable.h"
#include "platform/TextBounds.h"

namespace tavlo {

namespace {

constexpr int kLimitsTextId = 489;
constexpr int kNoTopicTextId = 490;

// Strips one LF and then one CR, so "x\r\n" and "x\n" both become "x".
std::string_view withoutLineEnd(std::string_view text)
{
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

}  // namespace

void TopicPane::appendTopicLine(std::string_view text)
{
    // The test runs before adding, so the pane reaches 301 lines and the 302nd append starts it
    // over with a single line.
    if (addedSinceEmptied_ > kLineLimit) {
        lines_.clear();
        addedSinceEmptied_ = 0;
        topicLine_ = kNoTopicLine;
    }
    lines_.emplace_back(withoutLineEnd(text));
    ++addedSinceEmptied_;
    changed();
}

void TopicPane::clear()
{
    lines_.clear();
    addedSinceEmptied_ = 0;
    topicLine_ = kNoTopicLine;
    changed();
}

bool TopicPane::showLobbyInfo(const std::string& gameName, const std::string& topic, int minPlayers, int maxPlayers)
{
    std::string shownTopic = topic;
    std::string limitsFormat;
    // An empty topic is replaced by the stored no-topic text. If either string is missing, the
    // call fails before any line is added.
    if ((shownTopic.empty() && !loadString(kNoTopicTextId, shownTopic)) || !loadString(kLimitsTextId, limitsFormat))
        return false;
    char limits[256];
    formatBounded(limits, sizeof limits, limitsFormat.c_str(), minPlayers, maxPlayers);
    appendTopicLine(gameName);
    appendTopicLine(shownTopic);
    // The topic line is the middle one of the three, which is the newest line at this point.
    topicLine_ = lines_.size() - 1;
    appendTopicLine(limits);
    return true;
}

std::string TopicPane::applyTopic(std::string topic, const WordFilter& filter)
{
    filter.apply(topic, WordFilter::kMaskPass | WordFilter::kReplacePass);
    // A pane that was emptied has already reset the index to kNoTopicLine, so only an existing
    // line is overwritten.
    if (topicLine_ < lines_.size()) {
        lines_[topicLine_] = withoutLineEnd(topic);
        changed();
    } else {
        appendTopicLine(topic);
        topicLine_ = lines_.size() - 1;
    }
    return topic;
}

void TopicPane::changed()
{
    if (listener_)
        listener_->topicPaneChanged();
}

}  // namespace tavlo
