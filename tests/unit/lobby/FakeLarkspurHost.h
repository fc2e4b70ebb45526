#pragma once

#include "chatui/SquelchList.h"
#include "chatui/UserList.h"
#include "lobby/larkspur/LarkspurHost.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tavlo::test {

// A board-game panel's window over a real user list, recording what the panel sends and shows.
class FakeLarkspurHost : public LarkspurHost {
public:
    // Each send as the server would carry it (up to the line end): the text for the channel,
    // "nick <- text" for one user, or "STARTG".
    std::vector<std::string> sent;
    // Each box as "caption: text".
    std::vector<std::string> boxes;
    std::vector<std::string> selected;
    int missingStrings = 0;
    // Told of every `gameopt`, with "" as the target for the channel.
    std::function<void(const std::string& target, const std::string& text)> onSend;

    // Users as a names reply lists them, "@ann" for an operator.
    void addUsers(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            list.addUser(name);
    }

    void sendOptions(const std::string& options) override { record("", options); }
    void sendOptionsTo(const std::string& nickname, const std::string& options) override { record(nickname, options); }
    void sendStartRequest() override { sent.push_back("STARTG"); }
    int userCount() const override { return list.entryCount(); }
    bool isOperator(std::string_view nickname) const override { return list.isOperator(nickname); }
    void setUserBitmap(std::string_view nickname, int bitmapId) override { list.setBitmap(nickname, bitmapId); }
    void setUserColour(std::string_view nickname, std::uint32_t colour) override { list.setTextColour(nickname, colour); }
    int box(const std::string& text, const std::string& caption, MessageIcon, MessageButtons) override
    {
        boxes.push_back(caption + ": " + text);
        return DialogAnswer::Ok;
    }
    void stringResourcesMissing() override { ++missingStrings; }
    std::string gameFolder() const override { return {}; }
    void setUserShortText(std::string_view nickname, const std::string& text) override { list.setShortText(nickname, text); }
    void disableChatControls() override {}
    bool findProductKey(std::int32_t, std::string&) const override { return false; }
    UserList& userList() override { return list; }
    std::vector<std::string> selectedEntryTexts() const override { return selected; }

    // Every player with its icon read as a token, in row order: "ann:3 ann/Cat:- bob:10?" where
    // "-" is the default icon and "icon?" any icon that shows no token.
    std::string tokens() const
    {
        std::string out;
        for (int row = 0; row < list.rowCount(); ++row) {
            const UserEntry* entry = list.entryAt(row);
            if (!out.empty())
                out += ' ';
            out += entry->isSubEntry() ? entry->parentName() + "/" + entry->name : entry->name;
            out += ':';
            const int token = entry->bitmapId - 346;
            if (entry->bitmapId == kDefaultUserBitmap)
                out += '-';
            else if (token >= 0 && token <= 9)
                out += std::to_string(token);
            else
                out += std::to_string(entry->bitmapId) + "?";
        }
        return out;
    }

    void clearRecords()
    {
        sent.clear();
        boxes.clear();
    }

    SquelchList squelch;
    UserList list{squelch, true};

private:
    void record(const std::string& target, const std::string& text)
    {
        const std::string line = text.substr(0, std::strcspn(text.c_str(), "\r\n"));
        sent.push_back(target.empty() ? line : target + " <- " + line);
        if (onSend)
            onSend(target, line);
    }
};

}  // namespace tavlo::test
