#pragma once

#include "net/ServerSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavlo {

// What the command line asked for; a value that was not given stays empty.
struct ConfigurationOptions {
    std::optional<std::string> serverHost;
    std::optional<std::uint16_t> serverPort;
    std::optional<std::string> registryFile;
    // The other values, by their registry value names ("ResultsHost", ...).
    std::vector<std::pair<std::string, std::string>> values;
    // Arguments that are not configuration options, in their order, for the front end.
    std::vector<std::string> remaining;
};

// Parses the configuration options of a front end's command line (without the program name):
//   --server HOST[:PORT]  --registry FILE  --results-host HOST  --address-host HOST
//   --update-user NAME  --update-password TEXT  --support TEXT  --account-page TEXT
//   --server-password TEXT  --user-domain NAME
// each also as --option=VALUE. Other arguments are passed through in `remaining`. False with a
// message in `error` for a missing or unusable value.
bool parseConfigurationOptions(const std::vector<std::string>& arguments, ConfigurationOptions& out,
                               std::string& error);

// The values that differ between installations: where the servers are, the update account and
// the support texts. Compiled-in defaults, then the registry, then the command line.
class Configuration {
public:
    ServerSettings server;  // chat server host, port, server password and USER domain
    std::string resultsHost = "127.0.0.1";
    std::string addressHost = "127.0.0.1";
    std::string updateUser = "update";
    std::string updatePassword = "kelpy73";
    // Named where a nickname is disabled and where a game's update failed.
    std::string supportAddress = "support@quorvane.example";
    // Where a password for a registered nickname can be applied for.
    std::string accountPage = "http://www.quorvane.example/account";

    // Reads the registry overrides; values that are missing or unusable keep what is set.
    void loadFromRegistry();
    // Takes the command line's values. A value that cannot be used gives false and a message,
    // and changes nothing.
    bool apply(const ConfigurationOptions& options, std::string& error);
    // The whole sequence for a front end: points the registry at options.registryFile when
    // given, reads the registry, then applies the command line.
    bool load(const ConfigurationOptions& options, std::string& error);

private:
    bool setValue(const std::string& name, const std::string& value);
};

}  // namespace tavlo
