/*
 * Starts the chat server in order: options, config file, command-line overrides, account store,
 * signal setup, then the server loop. Exit status is 2 for bad arguments or an unreadable config
 * or accounts file, 1 when the server cannot start, and otherwise whatever run returns.
 */
#include "AccountStore.h"
#include "CommandLine.h"
#include "ConfigReader.h"
#include "Server.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    chatd::CommandLine options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "tavlo-chatd: %s\n%s", error.c_str(), chatd::CommandLine::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(chatd::CommandLine::usage(), stdout);
        return 0;
    }
    chatd::ServerConfig config;
    if (!options.configPath.empty() && !chatd::ConfigReader(config).readFile(options.configPath, error)) {
        std::fprintf(stderr, "tavlo-chatd: %s\n", error.c_str());
        return 2;
    }
    // Applied after the config file, so command-line values win over it.
    if (options.listen)
        config.listen = *options.listen;
    if (options.port)
        config.port = *options.port;
    if (options.addressPort)
        config.addressPort = *options.addressPort;

    chatd::AccountStore accounts;
    // Accounts named in the config go into the store before the accounts file is loaded.
    for (const auto& [nick, password] : config.accounts)
        accounts.add(nick, password);
    if (!config.accountsFile.empty() && !accounts.load(config.accountsFile, error)) {
        std::fprintf(stderr, "tavlo-chatd: %s\n", error.c_str());
        return 2;
    }

    // SIGTERM and SIGINT arrive through a descriptor in the loop; blocked before any thread or
    // socket exists so none is delivered the old way.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    // With SIGPIPE ignored, writing to a client that has hung up fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    chatd::Server server(config, accounts, options.demoBots);
    if (!server.start(error)) {
        std::fprintf(stderr, "tavlo-chatd: %s\n", error.c_str());
        return 1;
    }
    return server.run();
}
