#include "settings/Configuration.h"

#include "settings/RegistryKey.h"

#include <cstdlib>

namespace tavlo {
namespace {

// Overrides of the compiled-in values live below the client's own key:
//   SOFTWARE\Quorvane\Tavlo\Config (machine-wide root)
//     "ServerHost"      text   chat server host             --server HOST[:PORT]
//     "ServerPort"      DWORD  chat server port             --server HOST:PORT
//     "ResultsHost"     text   game-results server          --results-host
//     "AddressHost"     text   address-detection server     --address-host
//     "UpdateUser"      text   account on the update server --update-user
//     "UpdatePassword"  text                                --update-password
//     "SupportAddress"  text   support contact              --support
//     "AccountPage"     text   page for nickname passwords  --account-page
//     "ServerPassword"  text   chat server password, as typed --server-password
//     "UserDomain"      text   server host named in USER    --user-domain
constexpr const char* kConfigKey = "SOFTWARE\\Quorvane\\Tavlo\\Config";
constexpr const char* kServerHostValue = "ServerHost";
constexpr const char* kServerPortValue = "ServerPort";
constexpr const char* kServerPasswordValue = "ServerPassword";
constexpr const char* kServerOption = "--server";
constexpr const char* kRegistryOption = "--registry";
constexpr std::size_t kMaxValueLength = 80;

struct TextSetting {
    const char* registryName;
    const char* option;
    // Travels as one word of a protocol or command line, so it may not hold spaces.
    bool word;
    std::string& (*field)(Configuration&);
};

const TextSetting kTextSettings[] = {
    {kServerHostValue, nullptr, true, [](Configuration& c) -> std::string& { return c.server.host; }},
    {"ResultsHost", "--results-host", true, [](Configuration& c) -> std::string& { return c.resultsHost; }},
    {"AddressHost", "--address-host", true, [](Configuration& c) -> std::string& { return c.addressHost; }},
    {"UpdateUser", "--update-user", true, [](Configuration& c) -> std::string& { return c.updateUser; }},
    {"UpdatePassword", "--update-password", true, [](Configuration& c) -> std::string& { return c.updatePassword; }},
    {"SupportAddress", "--support", false, [](Configuration& c) -> std::string& { return c.supportAddress; }},
    {"AccountPage", "--account-page", false, [](Configuration& c) -> std::string& { return c.accountPage; }},
    {kServerPasswordValue, "--server-password", true,
     [](Configuration& c) -> std::string& { return c.server.storedServerPassword; }},
    {"UserDomain", "--user-domain", true, [](Configuration& c) -> std::string& { return c.server.userDomain; }},
};

const TextSetting* settingNamed(const std::string& registryName)
{
    for (const auto& setting : kTextSettings)
        if (registryName == setting.registryName)
            return &setting;
    return nullptr;
}

const TextSetting* settingForOption(const std::string& option)
{
    for (const auto& setting : kTextSettings)
        if (setting.option && option == setting.option)
            return &setting;
    return nullptr;
}

// No control characters (a line end would start a second protocol line), bounded like the
// client's identity fields.
bool usableText(const std::string& value, bool word)
{
    if (value.empty() || value.size() > kMaxValueLength)
        return false;
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7f || (word && c == ' '))
            return false;
    return true;
}

bool parsePort(const std::string& text, std::uint16_t& out)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < 1 || value > 65535)
        return false;
    out = static_cast<std::uint16_t>(value);
    return true;
}

// HOST or HOST:PORT.
bool parseServer(const std::string& text, ConfigurationOptions& out)
{
    const std::size_t colon = text.rfind(':');
    std::string host = text.substr(0, colon);
    if (colon != std::string::npos) {
        std::uint16_t port = 0;
        if (!parsePort(text.substr(colon + 1), port))
            return false;
        out.serverPort = port;
    }
    if (!usableText(host, true))
        return false;
    out.serverHost = host;
    return true;
}

}  // namespace

bool parseConfigurationOptions(const std::vector<std::string>& arguments, ConfigurationOptions& out,
                               std::string& error)
{
    ConfigurationOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const TextSetting* setting = settingForOption(name);
        if (name != kServerOption && name != kRegistryOption && !setting) {
            options.remaining.push_back(argument);
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (index + 1 < arguments.size()) {
            value = arguments[++index];
        } else {
            error = "option " + name + " needs a value";
            return false;
        }
        if (name == kServerOption) {
            if (!parseServer(value, options)) {
                error = "option --server needs HOST or HOST:PORT with a port from 1 to 65535";
                return false;
            }
        } else if (name == kRegistryOption) {
            if (value.empty()) {
                error = "option --registry needs a file name";
                return false;
            }
            options.registryFile = value;
        } else {
            options.values.emplace_back(setting->registryName, value);
        }
    }
    out = std::move(options);
    return true;
}

bool Configuration::setValue(const std::string& name, const std::string& value)
{
    const TextSetting* setting = settingNamed(name);
    if (!setting || !usableText(value, setting->word))
        return false;
    std::string& field = setting->field(*this);
    field = value;
    // The password is only ever held lowered by one; the login raises it again.
    if (name == kServerPasswordValue)
        for (char& c : field)
            c = static_cast<char>(c - 1);
    return true;
}

void Configuration::loadFromRegistry()
{
    RegistryKey key;
    if (!key.openUnderRoot(kConfigKey, true))
        return;
    for (const auto& setting : kTextSettings) {
        char buffer[kMaxValueLength + 1];
        if (key.readText(setting.registryName, buffer, sizeof buffer))
            setValue(setting.registryName, buffer);
    }
    std::uint32_t port = 0;
    if (key.readUnsigned(kServerPortValue, port) && port >= 1 && port <= 65535)
        server.port = static_cast<std::uint16_t>(port);
}

bool Configuration::apply(const ConfigurationOptions& options, std::string& error)
{
    Configuration changed = *this;
    if (options.serverHost && !changed.setValue(kServerHostValue, *options.serverHost)) {
        error = "unusable server host: " + *options.serverHost;
        return false;
    }
    if (options.serverPort)
        changed.server.port = *options.serverPort;
    for (const auto& [name, value] : options.values) {
        if (!changed.setValue(name, value)) {
            const TextSetting* setting = settingNamed(name);
            error = "unusable value for " + std::string(setting && setting->option ? setting->option : name.c_str()) +
                    ": 1 to 80 characters without control characters" +
                    (setting && setting->word ? " or spaces" : "");
            return false;
        }
    }
    *this = std::move(changed);
    return true;
}

bool Configuration::load(const ConfigurationOptions& options, std::string& error)
{
    // The registry store follows this variable, so the rest of the run uses the chosen file.
    if (options.registryFile)
        ::setenv("TAVLO_REGISTRY", options.registryFile->c_str(), 1);
    loadFromRegistry();
    return apply(options, error);
}

}  // namespace tavlo
