#pragma once

#include "CliProcess.h"
#include "support/TestEnvironment.h"

#include <poll.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::test {

constexpr const char* kHost = "127.0.0.6";
constexpr int kRetryPauseMs = 20;
constexpr int kStartAttempts = 3;

// tavlo-chatd and tavlo-cli clients, each client with its own registry holding the client's
// product record and a stored nickname, and its own runtime folder.
class CliChatTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // A chosen port may be taken by another test first; the server then fails to bind it
        // and is started again on other ports.
        for (int attempt = 0; attempt < kStartAttempts && !startServer(); ++attempt)
            server.kill();
        ASSERT_TRUE(chatdListening(readFile(path("chatd.log")), kHost, port)) << readFile(path("chatd.log"));
    }

    bool startServer()
    {
        const std::vector<int> ports = freePorts(kHost, 2);
        port = ports[0];
        if (!server.start({TAVLO_CHATD_PATH, "--listen", kHost, "--port", std::to_string(port), "--address-port",
                           std::to_string(ports[1])},
                          {}, path("chatd.log")))
            return false;
        const auto deadline = std::chrono::steady_clock::now() + CliProcess::kWait;
        while (std::chrono::steady_clock::now() < deadline) {
            if (chatdListening(readFile(path("chatd.log")), kHost, port))
                return true;
            if (!server.running())
                return false;
            ::poll(nullptr, 0, kRetryPauseMs);
        }
        return false;
    }

    void TearDown() override
    {
        clients.clear();
        server.kill();
        TestEnvironment::TearDown();
    }

    CliProcess& client(const std::string& nick, const std::string& moreKeys = {})
    {
        CliProcess& started = launch(nick, true, {"--no-wait"}, moreKeys);
        expect(started, "status: Connected.");
        return started;
    }

    // `storedNick`: the registry holds the nickname, so the client connects without offering the
    // account program. `moreKeys` are further registry sections, written after the client's.
    CliProcess& launch(const std::string& nick, bool storedNick, const std::vector<std::string>& options,
                       const std::string& moreKeys = {})
    {
        const std::string folder = path(nick);
        std::filesystem::create_directories(folder + "/run");
        const std::string registry = folder + "/registry.reg";
        writeFile(registry, "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo]\n"
                            "\"Name\"=\"Tavlo\"\n\"SKU\"=dword:000003f8\n\"Version\"=dword:0003012c\n"
                            "\"InstallPath\"=\"" + folder + "/tavlo\"\n\n" +
                            (storedNick ? "[HKEY_CLASSES_ROOT\\Tavlo\\Nick1\\Nick]\n@=\"" + nick + "\"\n\n" : "") +
                            moreKeys);
        std::vector<std::string> arguments = {TAVLO_CLI_PATH, "--registry", registry, "--server",
                                              std::string(kHost) + ":" + std::to_string(port), "--nick", nick,
                                              "--password", "secret"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        auto process = std::make_unique<CliProcess>();
        EXPECT_TRUE(process->start(arguments,
                                   {{"HOME", folder}, {"XDG_RUNTIME_DIR", folder + "/run"},
                                    {"XDG_CONFIG_HOME", folder}, {"TAVLO_REGISTRY", registry}},
                                   folder + "/stderr.log"));
        clients.push_back(std::move(process));
        return *clients.back();
    }

    // Waits for a line containing `text`, failing with what the client printed.
    std::string expect(CliProcess& process, const std::string& text)
    {
        std::optional<std::string> line = process.waitFor(text);
        EXPECT_TRUE(line) << "no line with \"" << text << "\" in:\n" << process.transcript();
        return line.value_or("");
    }

    CliProcess& inChannel(const std::string& nick, const std::string& channel, bool create = false)
    {
        CliProcess& process = client(nick);
        process.send((create ? "/create " : "/join ") + channel);
        expect(process, "title: Quorvane Chat - Current channel is " + channel);
        // The names list fills the emptied user list.
        while (!HasFailure() && expect(process, "users reset: ").ends_with(" 0 listed")) {
        }
        return process;
    }

    CliProcess server;
    int port = 0;
    std::vector<std::unique_ptr<CliProcess>> clients;
};

}  // namespace tavlo::test
