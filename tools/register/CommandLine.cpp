/*
 * Reads the program's own options from the arguments that parseConfigurationOptions leaves in
 * remaining. It fills a local CommandLine, which reaches `out` only when every argument parsed.
 */
#include "CommandLine.h"

namespace tavlo::account {
namespace {

constexpr const char* kNickOption = "--nick";
constexpr const char* kPasswordFileOption = "--password-file";
constexpr const char* kHelpOption = "--help";

}  // namespace

bool parseCommandLine(const std::vector<std::string>& arguments, CommandLine& out, std::string& error)
{
    CommandLine parsed;
    if (!parseConfigurationOptions(arguments, parsed.configuration, error))
        return false;
    const std::vector<std::string>& own = parsed.configuration.remaining;
    for (std::size_t index = 0; index < own.size(); ++index) {
        const std::string& argument = own[index];
        if (argument == kHelpOption) {
            parsed.help = true;
            continue;
        }
        // For "--nick=bob" the name is "--nick" and the value is "bob"; without '=' the next
        // argument is the value. A repeated option keeps its last value.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::optional<std::string>* target = name == kNickOption           ? &parsed.nickname
                                             : name == kPasswordFileOption ? &parsed.passwordFile
                                                                           : nullptr;
        if (!target) {
            error = "unknown argument " + argument;
            return false;
        }
        if (equals != std::string::npos) {
            *target = argument.substr(equals + 1);
        } else if (index + 1 < own.size()) {
            *target = own[++index];
        } else {
            error = "option " + name + " needs a value";
            return false;
        }
    }
    // Every remaining argument has been used by this point.
    parsed.configuration.remaining.clear();
    out = std::move(parsed);
    return true;
}

}  // namespace tavlo::account
