/*
 * Runs the nickname choice against the NicknameStore. open() copies both slots into slots_, builds
 * the list entries and points identity_ at the identity being edited. The view then calls select()
 * and the setters, which change selection_ and the text fields; showSelection() refreshes those
 * fields from the selection. ok() clamps and encodes, writes the selection and the slot back, and
 * fills the identity through identity_. chooseIdentity() repeats this modal run until a valid
 * nickname or Cancel, and clears identity_ afterwards.
 */
#include "settings/ConnectionInfoDialog.h"

#include "net/ErrorReporter.h"
#include "net/PasswordEncoding.h"
#include "platform/StringTable.h"
#include "platform/TextBounds.h"

#include <algorithm>
#include <cstdio>

namespace tavlo {
namespace {

constexpr int kInvalidNicknameId = 338;
constexpr int kHelpTopicId = 461;
constexpr int kPlaceholderFormatId = 528;  // "NickName%d"
constexpr int kGuestId = 529;

}  // namespace

ConnectionInfoDialog::ConnectionInfoDialog(NicknameStore& store, Ui& ui, HelpOpener openHelp)
    : store_(store), ui_(ui), openHelp_(std::move(openHelp))
{
}

bool ConnectionInfoDialog::chooseIdentity(ConnectionInfoView& view, LoginIdentity& identity)
{
    // The run edits a copy; the caller's identity changes only once a nickname passes the check.
    LoginIdentity edited = identity;
    bool chosen = false;
    for (;;) {
        // The store is read again on each pass, so after a refusal the list shows what ok() just
        // wrote.
        open(edited);
        if (view.runModal(*this) != DialogAnswer::Ok)
            break;
        // The choice is already stored at this point, so a run after a refusal shows it again.
        if (isValidNickname(edited.nickname)) {
            identity = edited;
            chosen = true;
            break;
        }
        ui_.messageBox(stringOrStandIn(kInvalidNicknameId), stringOrStandIn(StringId::ErrorCaption),
                       MessageIcon::Exclamation, MessageButtons::Ok);
    }
    // identity_ pointed at the local copy, which dies on return; clearing it makes a later ok()
    // without open() skip the identity.
    identity_ = nullptr;
    return chosen;
}

void ConnectionInfoDialog::open(LoginIdentity& identity)
{
    identity_ = &identity;
    // Without the format text, placeholder() produces empty text.
    if (!loadString(kPlaceholderFormatId, placeholderFormat_))
        placeholderFormat_.clear();
    selection_ = store_.readLastSelection();
    entries_.clear();
    // Store slots are numbered from 1 and kept at index slot - 1.
    for (int slot = 1; slot <= NicknameStore::kSlotCount; ++slot) {
        NicknameSlot& stored = slots_[slot - 1];
        stored = {};
        // A slot whose key cannot be opened stays empty and adds no list entry.
        if (!store_.readSlot(slot, stored))
            continue;
        // An empty stored nickname is shown as its placeholder; with the format noted above, slot
        // 2 gives "NickName2".
        entries_.push_back(stored.nickname.empty() ? placeholder(slot) : stored.nickname);
    }
    // Guest is always the last entry.
    entries_.push_back(stringOrStandIn(kGuestId));
    showSelection();
}

void ConnectionInfoDialog::select(int index)
{
    // For example, 5 becomes 2 (Guest) and -1 becomes 0.
    selection_ = std::clamp(index, 0, NicknameStore::kGuestSelection);
    showSelection();
}

void ConnectionInfoDialog::setNicknameText(const std::string& text)
{
    nickname_ = boundedText(text, kNicknameLimit);
}

void ConnectionInfoDialog::setPasswordText(const std::string& text)
{
    password_ = boundedText(text, kPasswordLimit);
}

int ConnectionInfoDialog::ok()
{
    // Both texts are cut to 80 bytes so the identity keeps its length rule.
    const std::string nickname = boundedText(nickname_, LoginIdentity::kMaxLength);
    const std::string typed = boundedText(password_, LoginIdentity::kMaxLength);
    // Clamped again because selection_ indexes slots_ below and the store's selection range.
    selection_ = std::clamp(selection_, 0, NicknameStore::kGuestSelection);
    const bool guest = selection_ == NicknameStore::kGuestSelection;
    // A remembered password is shown in its encoded form; encoding it again would change it.
    const bool alreadyEncoded = !guest && typed == slots_[selection_].password;
    const std::string password = alreadyEncoded ? typed : encodePassword(typed);
    if (identity_) {
        identity_->nickname = nickname;
        identity_->password = password;
    }
    store_.writeLastSelection(selection_);
    if (!guest) {
        // Selection 0 is store slot 1.
        const int slot = selection_ + 1;
        // An untouched placeholder in a slot that never held a nickname is not worth storing.
        if (nickname != placeholder(slot) || !slots_[selection_].nickname.empty())
            store_.writeSlot(slot, {nickname, remember_ ? password : std::string()});
    }
    return DialogAnswer::Ok;
}

bool ConnectionInfoDialog::help()
{
    return openHelpTopic(kHelpTopicId, ui_, openHelp_);
}

std::string ConnectionInfoDialog::placeholder(int slot) const
{
    // The buffer holds 80 characters plus the terminator; a longer formatted text is cut by
    // snprintf.
    char text[LoginIdentity::kMaxLength + 1];
    std::snprintf(text, sizeof text, placeholderFormat_.c_str(), slot);
    return text;
}

void ConnectionInfoDialog::showSelection()
{
    const auto index = static_cast<std::size_t>(selection_);
    // A selection with no list entry shows an empty nickname.
    nickname_ = index < entries_.size() ? entries_[index] : std::string();
    if (selection_ == NicknameStore::kGuestSelection) {
        password_.clear();
        remember_ = false;
        return;
    }
    password_ = slots_[selection_].password;
    // Remember starts checked exactly when the slot holds a stored password.
    remember_ = !slots_[selection_].password.empty();
}

}  // namespace tavlo
