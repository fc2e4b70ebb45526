/*
 * Reads the configuration line by line, keeping the open section as state so that each key line
 * goes to the handler for that section. Headers set that state; version and channel headers also
 * record which product entry or channel row the following keys fill. Values are checked as single
 * words or bounded numbers and written straight into the shared config. A failure partway through
 * therefore leaves the earlier lines already applied.
 */
#include "ConfigReader.h"

#include "ProductVersion.h"
#include "TextUtil.h"

#include <fstream>
#include <sstream>

namespace chatd {
namespace {

// Parses value within min..max into an int. On failure the message names the range, for example
// "expected a number from 1 to 3600".
bool number(const std::string& value, long long min, long long max, int& out, std::string& error)
{
    long long parsed = 0;
    if (!parseNumber(value, min, max, parsed)) {
        error = "expected a number from " + std::to_string(min) + " to " + std::to_string(max);
        return false;
    }
    out = static_cast<int>(parsed);
    return true;
}

// Accepts only a non-empty value containing no space or tab.
bool word(const std::string& value, std::string& out, std::string& error)
{
    if (value.empty() || value.find_first_of(" \t") != std::string::npos) {
        error = "expected one word";
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool ConfigReader::readFile(const std::string& path, std::string& error)
{
    // The whole file is read into memory and handed to readText; a parse error gets the path put
    // in front of it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!readText(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool ConfigReader::readText(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    // Lines are counted for error messages. After trimming, blank lines and lines starting with
    // '#' or ';' are skipped.
    while (std::getline(lines, raw)) {
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        std::string problem;
        bool ok = false;
        // A header must have brackets at both ends after trimming, and its inside is trimmed too.
        // For example, "[ channel #lobby ]" gives the header "channel #lobby".
        if (line.front() == '[' && line.back() == ']') {
            ok = section(trim(line.substr(1, line.size() - 2)), problem);
        } else {
            std::string key, value;
            if (!splitAssignment(line, key, value))
                problem = "expected \"key = value\" or a [section]";
            else
                ok = assign(key, value, problem);
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    return true;
}

bool ConfigReader::section(const std::string& header, std::string& error)
{
    static const std::pair<const char*, Section> plain[] = {
        {"server", Section::Server}, {"motd", Section::Motd},   {"accounts", Section::Accounts},
        {"nicks", Section::Nicks},   {"bans", Section::Bans},     {"bots", Section::Bots},
    };
    // These plain names must match the whole header exactly; "server x" falls through to the kinds
    // that take an argument.
    for (const auto& [name, kind] : plain) {
        if (header == name) {
            section_ = kind;
            return true;
        }
    }
    // Other headers are a kind word and an argument after the first space. For example, "version
    // 12" gives kind "version" and argument "12", and with no space the argument is empty.
    std::size_t space = header.find(' ');
    std::string kind = header.substr(0, space);
    std::string argument = space == std::string::npos ? "" : trim(header.substr(space + 1));
    if (kind == "version") {
        if (!number(argument, 1, 99999, product_, error))
            return false;
        // Entering a version section resets that product's entry to a default VersionEntry, so
        // earlier values for the same product do not carry over. product_ tells versionKey which
        // entry to fill.
        config_.versions[product_] = VersionEntry{};
        section_ = Section::Version;
        return true;
    }
    if (kind == "channel") {
        if (!isValidChannelName(argument)) {
            error = "\"" + argument + "\" is not a channel name";
            return false;
        }
        // The first channel section clears the default channel list, and later ones append to it.
        // A repeated channel name adds a second row.
        if (!channelsGiven_)
            config_.channels.clear();
        channelsGiven_ = true;
        config_.channels.push_back({argument, ""});
        // The new row's index is kept, so channelKey fills this channel and not the last one in
        // the list.
        channelIndex_ = config_.channels.size() - 1;
        section_ = Section::Channel;
        return true;
    }
    error = "unknown section [" + header + "]";
    return false;
}

bool ConfigReader::assign(const std::string& key, const std::string& value, std::string& error)
{
    switch (section_) {
    // Key lines are refused until some header has been read.
    case Section::None:
        error = "a key before any [section]";
        return false;
    case Section::Server:
        return serverKey(key, value, error);
    case Section::Motd:
        // Only "line" keys belong here. The first one replaces the default message lines, and
        // later ones append in file order.
        if (key != "line")
            break;
        if (!motdGiven_)
            config_.motd.clear();
        motdGiven_ = true;
        config_.motd.push_back(value);
        return true;
    case Section::Accounts:
        // The key must be a valid nickname and the password non-empty. A repeated nickname
        // overwrites the earlier password.
        if (!isValidNick(key)) {
            error = "\"" + key + "\" is not a nickname";
            return false;
        }
        if (value.empty()) {
            error = "an account needs a password";
            return false;
        }
        config_.accounts[key] = value;
        return true;
    case Section::Nicks:
        if (key == "reserved")
            return word(value, config_.reservedNicks.emplace_back(), error);
        if (key == "disabled")
            return word(value, config_.disabledNicks.emplace_back(), error);
        break;
    case Section::Bans:
        if (key == "address")
            return word(value, config_.bannedAddresses.emplace_back(), error);
        if (key == "account")
            return word(value, config_.bannedAccounts.emplace_back(), error);
        break;
    case Section::Bots:
        if (key == "host_option_seconds")
            return number(value, 1, 3600, config_.hostOptionSeconds, error);
        break;
    case Section::Version:
        return versionKey(key, value, error);
    case Section::Channel:
        return channelKey(key, value, error);
    }
    // Keys that a section does not know leave the switch through break and end here.
    error = "unknown key \"" + key + "\"";
    return false;
}

bool ConfigReader::serverKey(const std::string& key, const std::string& value, std::string& error)
{
    if (key == "name")
        return word(value, config_.serverName, error);
    if (key == "password")
        return word(value, config_.password, error);
    if (key == "listen")
        return word(value, config_.listen, error);
    if (key == "port")
        return number(value, 0, 65535, config_.port, error);
    if (key == "address_port")
        return number(value, 0, 65535, config_.addressPort, error);
    if (key == "max_connections")
        return number(value, 1, 10000, config_.maxConnections, error);
    if (key == "ping_interval")
        return number(value, 1, 86400, config_.pingSeconds, error);
    if (key == "flood_lines")
        return number(value, 1, 100000, config_.floodLines, error);
    if (key == "flood_seconds")
        return number(value, 1, 3600, config_.floodSeconds, error);
    if (key == "advert_minutes")
        return number(value, 0, 1440, config_.defaultAdvertMinutes, error);
    if (key == "accounts_file")
        return word(value, config_.accountsFile, error);
    error = "unknown key \"" + key + "\"";
    return false;
}

bool ConfigReader::versionKey(const std::string& key, const std::string& value, std::string& error)
{
    // The entry for the current product was already created when its header was read.
    VersionEntry& entry = config_.versions[product_];
    if (key == "version") {
        std::uint32_t packed = 0;
        // The text must parse as a version, but the text itself, not the packed number, is what
        // gets stored.
        if (!parseVersionText(value, packed)) {
            error = "expected a version such as 3.300";
            return false;
        }
        entry.version = value;
        return true;
    }
    if (key == "host")
        return word(value, entry.host, error);
    if (key == "folder")
        return word(value, entry.folder, error);
    if (key == "file")
        return word(value, entry.file, error);
    if (key == "update") {
        // The update value must match one of these three words exactly.
        static const std::pair<const char*, UpdateKind> kinds[] = {
            {"none", UpdateKind::None}, {"optional", UpdateKind::Optional}, {"required", UpdateKind::Required}};
        for (const auto& [name, kind] : kinds) {
            if (value == name) {
                entry.update = kind;
                return true;
            }
        }
        error = "update is none, optional or required";
        return false;
    }
    error = "unknown key \"" + key + "\"";
    return false;
}

bool ConfigReader::channelKey(const std::string& key, const std::string& value, std::string& error)
{
    ChannelSetting& channel = config_.channels[channelIndex_];
    if (key == "topic") {
        channel.topic = value;
        return true;
    }
    if (key == "advert")
        return number(value, 0, 1440, config_.advertMinutes[foldCase(channel.name)], error);
    error = "unknown key \"" + key + "\"";
    return false;
}

}  // namespace chatd
