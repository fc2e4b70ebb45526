/*
 * Fills the daemon's option fields from argv, leaving options that are not given unset, and stops
 * at the first bad word with a message.
 */
#include "CommandLine.h"

#include "TextUtil.h"

#include <string_view>

namespace chatd {

const char* CommandLine::usage()
{
    return "usage: tavlo-chatd [--listen ADDRESS] [--port PORT] [--address-port PORT] [--config FILE]\n"
           "                   [--demo-bots] [--help]\n";
}

bool CommandLine::parse(int argc, char** argv, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--demo-bots") {
            demoBots = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            help = true;
            continue;
        }
        // Only these four options read the next argument as their value. Any other unknown word,
        // or a value option given last with nothing after it, fails.
        bool takesValue = option == "--config" || option == "--listen" || option == "--port" ||
                          option == "--address-port";
        if (!takesValue || i + 1 >= argc) {
            error = takesValue ? std::string(option) + " needs a value" : "unknown option " + std::string(option);
            return false;
        }
        std::string value = argv[++i];
        long long number = 0;
        // The value is checked as a port number (0 to 65535) for every option, but only --port and
        // --address-port need it. For example, "--port 70000" fails as a bad option, while
        // "--config 70000" is accepted as a path.
        bool isPort = parseNumber(value, 0, 65535, number);
        if (option == "--config") {
            configPath = value;
        } else if (option == "--listen") {
            listen = value;
        } else if (option == "--port" && isPort) {
            port = static_cast<int>(number);
        } else if (option == "--address-port" && isPort) {
            addressPort = static_cast<int>(number);
        } else {
            error = "bad option " + std::string(option) + " " + value;
            return false;
        }
    }
    return true;
}

}  // namespace chatd
