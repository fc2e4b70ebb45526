#pragma once

#include <map>
#include <string>
#include <vector>

namespace chatd {

enum class UpdateKind { None, Optional, Required };

// What verchk answers for one product.
struct VersionEntry {
    std::string version = "1.0";
    std::string host = "127.0.0.1";
    std::string folder;
    std::string file;
    UpdateKind update = UpdateKind::None;
};

// A channel that exists from start-up and stays when empty.
struct ChannelSetting {
    std::string name;
    std::string topic;
};

// Everything the server can be told; the defaults make a working server without a file.
struct ServerConfig {
    std::string serverName = "tavlo.local";
    std::string password = "tavlochatpw";
    std::string listen = "127.0.0.1";
    int port = 4000;
    int addressPort = 4849;
    int maxConnections = 64;
    int pingSeconds = 90;
    int floodLines = 40;
    int floodSeconds = 10;
    int defaultAdvertMinutes = 0;
    // How often each demo game host changes a setting while someone is in its channel.
    int hostOptionSeconds = 25;
    std::string accountsFile;
    std::vector<std::string> motd = {
        "Welcome to the Tavlo development chat server.",
        "Say hello in #Lobby, or create a game channel and invite a friend.",
        "Be kind; operators may remove anyone who is not.",
    };
    // Nickname (as written) to password: plain text, or "encoded:" and the 8-character form.
    std::map<std::string, std::string> accounts;
    std::vector<std::string> reservedNicks;
    std::vector<std::string> disabledNicks;
    std::vector<std::string> bannedAddresses;
    std::vector<std::string> bannedAccounts;
    std::map<int, VersionEntry> versions = {
        {1016, {"3.300", "127.0.0.1", "TAVLO", "tavlo.rtp", UpdateKind::None}},
        {1001, {"1.0", "127.0.0.1", "LARKSPUR", "larkspur.rtp", UpdateKind::None}},
        {1008, {"1.0", "127.0.0.1", "DUSKFALL", "duskfall.rtp", UpdateKind::None}},
        {1020, {"1.0", "127.0.0.1", "Ironvale", "ironvale.rtp", UpdateKind::None}},
    };
    std::vector<ChannelSetting> channels = {
        {"#Lobby", "Meet other players and say hello"},
        {"#Ironvale", "Ironvale players: find an opponent here"},
        {"#Duskfall", "Duskfall strategy talk and match making"},
        {"#Larkspur", "Larkspur tables, rules questions and friendly games"},
    };
    // Channel name (case folded) to advertisement period in minutes.
    std::map<std::string, int> advertMinutes;
};

}  // namespace chatd
