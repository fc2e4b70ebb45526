#pragma once

#include "chatui/WordFilter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// Implemented by the view that draws the topic pane.
class TopicPaneListener {
public:
    virtual ~TopicPaneListener() = default;
    virtual void topicPaneChanged() = 0;
};

// The small read-only pane above the message display: the channel's topic, below the lobby
// information in a game channel, and server notices. It empties itself once more than 300 lines
// were added.
class TopicPane {
public:
    static constexpr std::size_t kLineLimit = 300;

    void setListener(TopicPaneListener* listener) { listener_ = listener; }

    // Adds a line at the end; its trailing line end (CR LF or LF) is not kept.
    void appendTopicLine(std::string_view text);
    void clear();

    // The three lines of a game channel: the game's name, the topic (or "There is no topic for
    // this channel") and the player limits. False when a text of the string table is missing;
    // the caller reports it.
    bool showLobbyInfo(const std::string& gameName, const std::string& topic, int minPlayers, int maxPlayers);
    // A topic reply: the topic is always filtered (both passes), then replaces the pane's topic
    // line: the one of the newest lobby block, else the one an earlier reply added. Without
    // either (a chat channel) the topic becomes the pane's last line. Returns the filtered
    // topic, which becomes the channel's.
    std::string applyTopic(std::string topic, const WordFilter& filter);

    std::size_t lineCount() const { return lines_.size(); }
    const std::string& line(std::size_t index) const { return lines_[index]; }

private:
    void changed();

    static constexpr std::size_t kNoTopicLine = static_cast<std::size_t>(-1);

    std::vector<std::string> lines_;
    // Index of the line a topic reply replaces; kNoTopicLine until a lobby block or a topic
    // reply writes one, and again once the pane is emptied.
    std::size_t topicLine_ = kNoTopicLine;
    std::size_t addedSinceEmptied_ = 0;
    TopicPaneListener* listener_ = nullptr;
};

}  // namespace tavlo
