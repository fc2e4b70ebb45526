#pragma once

#include "platform/Ui.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// "Set Larkspur player info" without its window: asks for the name and type of each further
// player at this site, one after the other, and for a computer player its AI file.
//
// Names end up inside board-game messages and as sub-entries of the user's entry, so a name that
// holds a quote or a colon, or that the list could not tell apart from an earlier player or the
// user, is refused with a box; the entry stays for correcting. An AI path is taken whole or not
// at all: a path cut to fit would name another file.
class LarkspurPlayerDialog {
public:
    enum class PlayerType { Human, Computer };

    // Asks for `count` further players (kept between 0 and the players a site may add) of the
    // site of `ownName`; the file chooser starts in `folder`.
    LarkspurPlayerDialog(Ui& ui, int count, std::string_view ownName, std::string folder);

    int count() const { return count_; }
    // The player being asked, from 0.
    int current() const { return static_cast<int>(names_.size()); }
    const std::string& name() const { return name_; }
    PlayerType type() const { return type_; }
    const std::string& aiPath() const { return aiPath_; }
    bool getAiEnabled() const { return type_ == PlayerType::Computer; }
    bool nextEnabled() const;
    // The string id of button 104's caption: "Next >>", or "Join!" on the last player.
    int nextCaptionId() const;
    bool closed() const { return current() >= count_; }

    // Typing; longer text is cut to the name's bound without splitting a character.
    void setName(std::string_view text);
    // Another type forgets the chosen file.
    void setType(PlayerType type);
    // "Get AI": the file-open dialog.
    void getAi();
    // Button 104: takes the player and asks for the next one, or closes after the last.
    void pressNext();

    // The players taken, in order, with their AI paths ("" for a human player).
    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::string>& aiPaths() const { return aiPaths_; }

private:
    bool nameRefused() const;

    Ui& ui_;
    const int count_;
    const std::string ownName_;
    const std::string folder_;
    std::string name_;
    PlayerType type_ = PlayerType::Human;
    std::string aiPath_;
    std::vector<std::string> names_;
    std::vector<std::string> aiPaths_;
};

}  // namespace tavlo
