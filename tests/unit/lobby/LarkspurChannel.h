#pragma once

#include "FakeLarkspurHost.h"
#include "lobby/larkspur/LarkspurHostPanel.h"
#include "lobby/larkspur/LarkspurJoinPanel.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tavlo::test {

// One client in the channel: its window and its open panel.
struct LarkspurClient {
    explicit LarkspurClient(std::string nick) : name(std::move(nick)) {}

    void apply(const std::string& text)
    {
        if (hostPanel)
            hostPanel->applyReceivedOptions(text);
        else
            joinPanel->applyReceivedOptions(text);
    }
    void refresh()
    {
        if (hostPanel)
            hostPanel->refreshOwnEntry();
        else
            joinPanel->refreshOwnEntry();
    }
    bool tokenEnabled(int token) const
    {
        return hostPanel ? hostPanel->tokenEnabled(token) : joinPanel->tokenEnabled(token);
    }
    // The token buttons as "0123456789" with '.' for a disabled one.
    std::string buttons() const
    {
        std::string out;
        for (int token = 0; token < 10; ++token)
            out += tokenEnabled(token) ? static_cast<char>('0' + token) : '.';
        return out;
    }

    std::string name;
    FakeLarkspurHost host;
    std::unique_ptr<LarkspurHostPanel> hostPanel;
    std::unique_ptr<LarkspurJoinPanel> joinPanel;
};

// A game channel in-process: a `gameopt` to the channel reaches every other member, one to a
// nick reaches that member, each as "sender text" and in the order sent, only when deliver()
// runs, as the server would relay them. Joins and parts update every member's user list and
// refresh every panel, as the client does on the server's JOINGAME and PART.
class LarkspurChannel {
public:
    // The first client hosts; each one after joins. `furtherPlayers` sit at the client's site.
    LarkspurClient& enter(const std::string& name, std::vector<std::string> furtherPlayers = {})
    {
        auto client = std::make_unique<LarkspurClient>(name);
        const bool hosting = clients_.empty();
        for (const auto& other : clients_) {
            other->host.list.addUser(name);
            client->host.list.addUser(other->host.list.isOperator(other->name) ? "@" + other->name : other->name);
        }
        client->host.list.addUser(hosting ? "@" + name : name);
        if (hosting)
            client->hostPanel = std::make_unique<LarkspurHostPanel>(client->host, name, false);
        else
            client->joinPanel = std::make_unique<LarkspurJoinPanel>(client->host, name, false);
        if (!furtherPlayers.empty())
            client->host.list.addSubEntries(name, furtherPlayers);
        LarkspurClient* added = client.get();
        client->host.onSend = [this, added](const std::string& target, const std::string& text) {
            pending_.push_back({added->name, target, text});
        };
        clients_.push_back(std::move(client));
        if (hosting)
            added->hostPanel->open();
        else
            added->joinPanel->open();
        refreshAll();
        return *added;
    }

    void leave(const std::string& name)
    {
        std::erase_if(clients_, [&](const auto& client) { return client->name == name; });
        for (const auto& client : clients_)
            client->host.list.removeUser(name, true);
        refreshAll();
    }

    // Hands every pending message on, including those sent while handing on.
    void deliver()
    {
        while (!pending_.empty()) {
            const Pending message = pending_.front();
            pending_.pop_front();
            transcript.push_back(message.from + (message.to.empty() ? "" : " -> " + message.to) + ": " + message.text);
            for (const auto& client : clients_)
                if (client->name != message.from && (message.to.empty() || client->name == message.to))
                    client->apply(message.from + " " + message.text);
        }
    }

    LarkspurClient& operator[](const std::string& name)
    {
        for (const auto& client : clients_)
            if (client->name == name)
                return *client;
        throw std::out_of_range(name);
    }

    // Every message delivered, as "from: text" or "from -> to: text".
    std::vector<std::string> transcript;

private:
    struct Pending {
        std::string from;
        std::string to;
        std::string text;
    };

    void refreshAll()
    {
        for (const auto& client : clients_)
            client->refresh();
    }

    std::vector<std::unique_ptr<LarkspurClient>> clients_;
    std::deque<Pending> pending_;
};

}  // namespace tavlo::test
