#pragma once

#include <functional>
#include <string>

namespace tavlo {

// The texts of the dialog's window.
namespace CreateGameDialogText {
inline constexpr const char* ChannelName = "Channel Name";
inline constexpr const char* Description = "Game Description";
inline constexpr const char* Players = "Number of players:";
inline constexpr const char* Min = "Min";
inline constexpr const char* Max = "Max";
inline constexpr const char* Ok = "OK";
inline constexpr const char* Cancel = "Cancel";
}  // namespace CreateGameDialogText

// What the user asks the server to create: a game channel with its limits and description.
struct GameChannelRequest {
    static constexpr std::size_t kNameLimit = 16;
    static constexpr std::size_t kDescriptionLimit = 70;

    std::string channelName;
    std::string description;
    int minPlayers = 0;
    int maxPlayers = 0;
    int gameType = 0;
    // Players at this computer and the tournament flag: the board game's dialog sets them.
    int sitePlayers = 1;
    int tournament = 0;
};

// The creation dialog of a strategy game's channel without its window: the channel name, the
// description and the player limits as edit texts. OK checks the minimum, the maximum and the
// description, in that order; the first refusal is shown, the offending number goes back to its
// last accepted value and the dialog stays open. The view draws the texts and forwards edits
// and presses.
class CreateGameDialog {
public:
    // `showError` shows the text of a string id in an "Error" box. False from create() when a
    // text of the dialog is missing from the string table (already reported).
    CreateGameDialog(int gameType, const std::string& gameName, const std::string& nickname, int productMinimum,
                     int productMaximum, std::function<void(int textId)> showError);

    bool valid() const { return valid_; }
    const std::string& title() const { return title_; }

    const std::string& channelName() const { return channelName_; }
    const std::string& description() const { return description_; }
    const std::string& minText() const { return minText_; }
    const std::string& maxText() const { return maxText_; }
    void setChannelName(std::string text) { channelName_ = std::move(text); }
    // A description over kDescriptionLimit bytes is refused on OK.
    void setDescription(std::string text) { description_ = std::move(text); }
    void setMinText(std::string text) { minText_ = std::move(text); }
    void setMaxText(std::string text) { maxText_ = std::move(text); }

    // True when the request is complete and the dialog closes with OK.
    bool ok();
    const GameChannelRequest& request() const { return request_; }

private:
    // A number field read as decimal digits (at most 127 characters); false when it is none.
    static bool readNumber(const std::string& text, int& value);

    std::function<void(int)> showError_;
    GameChannelRequest request_;
    int productMinimum_;
    int productMaximum_;
    int acceptedMin_;
    int acceptedMax_;
    bool valid_ = true;
    std::string title_;
    std::string channelName_;
    std::string description_;
    std::string minText_;
    std::string maxText_;
};

}  // namespace tavlo
