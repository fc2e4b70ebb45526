#pragma once

#include "ServerConfig.h"

#include <string>

namespace chatd {

// Reads the "key = value" file with [section] headers described in README.md into a config that
// already holds the defaults. A list given in the file (motd lines, channels) replaces the
// default list; a version section replaces that one product's entry.
class ConfigReader {
public:
    explicit ConfigReader(ServerConfig& config) : config_(config) {}

    // False with a message naming the line when the text is not understood.
    bool readFile(const std::string& path, std::string& error);
    bool readText(const std::string& text, std::string& error);

private:
    bool section(const std::string& header, std::string& error);
    bool assign(const std::string& key, const std::string& value, std::string& error);
    bool serverKey(const std::string& key, const std::string& value, std::string& error);
    bool versionKey(const std::string& key, const std::string& value, std::string& error);
    bool channelKey(const std::string& key, const std::string& value, std::string& error);

    enum class Section { None, Server, Motd, Accounts, Nicks, Bans, Bots, Version, Channel };

    ServerConfig& config_;
    Section section_ = Section::None;
    int product_ = 0;
    std::size_t channelIndex_ = 0;
    bool motdGiven_ = false;
    bool channelsGiven_ = false;
};

}  // namespace chatd
