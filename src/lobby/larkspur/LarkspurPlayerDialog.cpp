/*
 * Keeps the state of the player-info dialog without a window. Typed names are bounded, and the
 * player type decides whether an AI file is also needed. pressNext checks the entry, appends it to
 * names_ and aiPaths_, and resets the fields for the next player. After count_ players the dialog
 * is closed, and every refusal is shown through ui_.
 */
#include "lobby/larkspur/LarkspurPlayerDialog.h"

#include "chatui/ErrorBox.h"
#include "chatui/NameKey.h"
#include "lobby/larkspur/LarkspurText.h"
#include "lobby/larkspur/LarkspurTokens.h"
#include "platform/TextBounds.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace tavlo {
namespace {

// The board-game messages separate fields with colons and close values with a quote.
constexpr std::string_view kCharactersNamesMayNotHold = "':";

}  // namespace

// The user holds one seat of the site, so at most kMaxSitePlayers - 1 further players are asked
// for; a negative count gives 0 and the dialog starts closed.
LarkspurPlayerDialog::LarkspurPlayerDialog(Ui& ui, int count, std::string_view ownName, std::string folder)
    : ui_(ui),
      count_(std::clamp(count, 0, kMaxSitePlayers - 1)),
      ownName_(boundedView(ownName, kMaxNickLength)),
      folder_(std::move(folder))
{
}

bool LarkspurPlayerDialog::nextEnabled() const
{
    // A human needs only a name; a computer player also needs a chosen AI file.
    return !closed() && !name_.empty() && (type_ == PlayerType::Human || !aiPath_.empty());
}

int LarkspurPlayerDialog::nextCaptionId() const
{
    // With count 3, the third player (current 2) shows Join.
    return current() + 1 >= count_ ? LarkspurText::Join : LarkspurText::Next;
}

void LarkspurPlayerDialog::setName(std::string_view text) { name_ = boundedText(text, kMaxPlayerNameLength); }

// Choosing the same type again keeps the chosen file.
void LarkspurPlayerDialog::setType(PlayerType type)
{
    if (type != type_)
        aiPath_.clear();
    type_ = type;
}

void LarkspurPlayerDialog::getAi()
{
    std::string path;
    // A disabled button, a cancelled chooser or an empty path leaves the current path unchanged.
    if (!getAiEnabled() || !ui_.chooseFile(LarkspurDialogText::GetAi, folder_,
                                           stringOrStandIn(LarkspurText::AiFileFilter), path) ||
        path.empty())
        return;
    if (path.size() > kMaxAiPathLength) {
        showErrorBox(ui_, LarkspurText::AiPathTooLong);
        return;
    }
    aiPath_ = std::move(path);
}

bool LarkspurPlayerDialog::nameRefused() const
{
    // Quotes and colons are checked first, so such a name gets the character box, not the taken
    // box.
    if (name_.find_first_of(kCharactersNamesMayNotHold) != std::string::npos) {
        showErrorBox(ui_, LarkspurText::NameCharacters);
        return true;
    }
    // Matches the site rule isValidMessage applies: no further player may share the user's name
    // or, ignoring case, an earlier player's.
    const bool taken = sameName(name_, ownName_) ||
                       std::any_of(names_.begin(), names_.end(),
                                   [this](const std::string& earlier) { return equalsIgnoringCase(earlier, name_); });
    if (taken) {
        ui_.messageBox(stringOrStandIn(LarkspurText::NameTaken), stringOrStandIn(LarkspurText::NameConflict),
                       MessageIcon::Exclamation, MessageButtons::Ok);
        return true;
    }
    return false;
}

void LarkspurPlayerDialog::pressNext()
{
    if (!nextEnabled() || nameRefused())
        return;
    // The moved-from strings are cleared because their contents are unspecified after the move.
    names_.push_back(std::move(name_));
    // A human gets "" so aiPaths_ stays index for index with names_.
    aiPaths_.push_back(type_ == PlayerType::Computer ? std::move(aiPath_) : std::string());
    name_.clear();
    aiPath_.clear();
    type_ = PlayerType::Human;
}

}  // namespace tavlo
