/*
 * Parses tavlo-cli's own command-line options into CliOptions. Flags set booleans, and --nick and
 * --password take a value either joined with = or as the next argument. The first unknown option
 * or missing value stops parsing with a message. A nick without a password, or the reverse, is
 * refused before any login is stored.
 */
#include "cli/CliOptions.h"

namespace tavlo {
namespace {

// "--name VALUE" or "--name=VALUE"; false when `argument` is not that option.
bool takeValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
               std::optional<std::string>& value, std::string& error)
{
    // "--nick=bob" gives "bob" and consumes one argument, and "--nick bob" advances `i` past
    // "bob"; a bare "--nick" as the last argument returns true with `error` set, so the caller
    // stops instead of calling it unknown.
    const std::string& argument = arguments[i];
    if (argument.starts_with(name + "=")) {
        value = argument.substr(name.size() + 1);
        return true;
    }
    if (argument != name)
        return false;
    if (i + 1 >= arguments.size()) {
        error = name + " needs a value";
        return true;
    }
    value = arguments[++i];
    return true;
}

}  // namespace

bool parseCliOptions(const std::vector<std::string>& arguments, CliOptions& out, std::string& error)
{
    std::optional<std::string> nick, password;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--no-wait") {
            out.noWait = true;
        } else if (argument == "--help" || argument == "-h") {
            out.help = true;
        } else if (!takeValue(arguments, i, "--nick", nick, error) &&
                   !takeValue(arguments, i, "--password", password, error)) {
            error = "unknown option " + argument;
        }
        // Each argument is checked for an error right away, including one that takeValue set while
        // returning true.
        if (!error.empty())
            return false;
    }
    if (nick.has_value() != password.has_value()) {
        error = "--nick and --password go together";
        return false;
    }
    if (nick)
        out.login = CliLogin{*nick, *password};
    return true;
}

const char* cliUsage()
{
    return "usage: tavlo-cli [--nick NAME --password TEXT] [--no-wait] [--server HOST[:PORT]] [--registry FILE]\n"
           "                 [--results-host HOST] [--address-host HOST] [--update-user NAME]\n"
           "                 [--update-password TEXT] [--support TEXT] [--account-page TEXT]\n"
           "                 [--server-password TEXT] [--user-domain NAME]\n"
           "Reads commands and typed text from standard input; /commands lists the commands.\n";
}

}  // namespace tavlo
