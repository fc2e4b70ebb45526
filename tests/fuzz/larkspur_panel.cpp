// The board-game message reader and panels fed received texts from anywhere: what is read
// writes back the same, whatever a panel sends is readable and fits the outbound line, the host
// never lets two players hold one token, keeps every held token's button disabled, and no site
// outgrows a computer's seats.
#include "chatui/SquelchList.h"
#include "chatui/UserList.h"
#include "lobby/OptionString.h"
#include "lobby/larkspur/LarkspurHostPanel.h"
#include "lobby/larkspur/LarkspurJoinPanel.h"
#include "lobby/larkspur/LarkspurMessages.h"
#include "lobby/larkspur/LarkspurTokens.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborting makes the fuzzing engine record the current input as a failing case.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void requireReadable(const std::string& text)
{
    // strcspn stops at the first CR, LF or NUL, so only the text before the first line break has
    // to fit the outbound limit.
    const std::size_t line = std::strcspn(text.c_str(), "\r\n");
    require(line <= tavlo::kMaxOptionStringLength);
    // The "x " word stands in for a sender, so the text is parsed the way a received line would
    // be.
    require(tavlo::parseLarkspurMessage("x " + text).has_value());
}

// One client's window: ann hosts, bob has Al at his site, carl is alone at his.
class QuietHost : public tavlo::LarkspurHost {
public:
    // The users match the comment above: bob gets the single sub-entry "Al", and carl gets none.
    QuietHost()
    {
        for (const char* name : {"@ann", "bob", "carl"})
            list.addUser(name);
        list.addSubEntries("bob", {"Al"});
    }

    // Every string either panel sends goes through requireReadable, so an unparsable or overlong
    // send aborts the run.
    void sendOptions(const std::string& options) override { requireReadable(options); }
    void sendOptionsTo(const std::string&, const std::string& options) override { requireReadable(options); }
    void sendStartRequest() override {}
    int userCount() const override { return list.entryCount(); }
    bool isOperator(std::string_view nickname) const override { return list.isOperator(nickname); }
    void setUserBitmap(std::string_view nickname, int bitmapId) override { list.setBitmap(nickname, bitmapId); }
    void setUserColour(std::string_view, std::uint32_t) override {}
    int box(const std::string&, const std::string&, tavlo::MessageIcon, tavlo::MessageButtons) override { return 1; }
    void stringResourcesMissing() override {}
    std::string gameFolder() const override { return {}; }
    void setUserShortText(std::string_view, const std::string&) override {}
    void disableChatControls() override {}
    bool findProductKey(std::int32_t, std::string&) const override { return false; }
    tavlo::UserList& userList() override { return list; }
    // Panels read the selection from here; the driver fills `selected` before each press.
    std::vector<std::string> selectedEntryTexts() const override { return selected; }

    // squelch is declared before list on purpose: members are built in declaration order, and list
    // is built with squelch.
    tavlo::SquelchList squelch;
    tavlo::UserList list{squelch, true};
    std::vector<std::string> selected;
};

// Each top-level user must have strictly fewer sub-entries than kMaxSitePlayers.
void requireSitesWithinSeats(const tavlo::UserList& list)
{
    for (const std::string& user : list.topLevelNames())
        require(list.subEntriesOf(user).size() < tavlo::kMaxSitePlayers);
}

void requireOneHolderPerToken(const tavlo::UserList& list, const tavlo::LarkspurHostPanel& panel)
{
    // held[t] counts the rows whose icon maps to token t; isToken filters out non-token icons
    // before they are used as an index.
    int held[tavlo::kTokenCount] = {};
    for (int row = 0; row < list.rowCount(); ++row) {
        const int token = tavlo::tokenOfIcon(list.entryAt(row)->bitmapId);
        if (tavlo::isToken(token))
            ++held[token];
    }
    for (int token = 0; token < tavlo::kTokenCount; ++token) {
        // No token may be shown twice, and a token that is shown must have its button disabled on
        // the host panel.
        require(held[token] <= 1);
        require(held[token] == 0 || !panel.tokenEnabled(token));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The host and the joiner each get their own window, and both windows start with the same
    // three users.
    QuietHost annWindow, bobWindow;
    tavlo::LarkspurHostPanel host(annWindow, "ann", false);
    tavlo::LarkspurJoinPanel joiner(bobWindow, "bob", false);
    host.open();
    joiner.open();
    // The joiner refreshes its own entry here as well as after each line, so the final checks also
    // cover an input with no lines.
    joiner.refreshOwnEntry();

    // Each line is one received text, except that "press N text" presses token N on both panels
    // with `text` selected.
    std::size_t start = 0;
    // Using <= with find clamped to the size makes the final segment count, so "a\n" gives the
    // lines "a" and "".
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("press ") && line.size() >= 7) {
            // The seventh character is read as the token digit, so "press 3 foo" presses token 3.
            const int token = line[6] - '0';
            // Position 8 skips the separator after the digit; min keeps substr in range for a
            // seven-character line such as "press 3", which gives an empty selection.
            const std::string selected(line.substr(std::min<std::size_t>(8, line.size())));
            annWindow.selected = bobWindow.selected = {selected};
            host.pressToken(token);
            joiner.pressToken(token);
            // A press line is not treated as received text, so it is not applied as options.
            continue;
        }
        if (const auto received = tavlo::parseLarkspurMessage(line)) {
            const std::string text = tavlo::formatLarkspurMessage(received->message);
            require(!text.empty());
            // The round trip must be exact: the sender, a space and the re-formatted message have
            // to parse to the same result.
            require(tavlo::parseLarkspurMessage(received->sender + " " + text) == received);
        }
        host.applyReceivedOptions(line);
        joiner.applyReceivedOptions(line);
        host.refreshOwnEntry();
        joiner.refreshOwnEntry();
    }
    // Token holders are checked only in ann's list, because the host panel uses ann's window.
    requireOneHolderPerToken(annWindow.list, host);
    requireSitesWithinSeats(annWindow.list);
    requireSitesWithinSeats(bobWindow.list);
    require(host.timeout() > 0 && joiner.timeout() > 0);
    return 0;
}
