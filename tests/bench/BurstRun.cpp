/*
 * Drives one benchmark run end to end: it starts a fake server on loopback and the client against
 * it, walks the client through login, the channel list and a join, then writes the burst and
 * measures time and memory. enterChannel must succeed before the burst is sent. The burst is
 * followed by a PING, and its PONG marks that the client has caught up. Memory is read from /proc
 * before and after the burst, and after the burst the client is finished so its exit status is
 * known.
 */
#include "BurstRun.h"

#include "ClientUnderTest.h"
#include "FakeChatServer.h"
#include "ProcStatus.h"

#include <cstdio>

namespace tavlo::bench {
namespace {

// One deadline covers all setup steps together, not each step on its own.
constexpr std::chrono::seconds kSetupWait{20};
constexpr std::chrono::seconds kBurstWait{300};

double monotonicSeconds(std::chrono::steady_clock::time_point at)
{
    return std::chrono::duration<double>(at.time_since_epoch()).count();
}

Deadline after(std::chrono::seconds wait) { return std::chrono::steady_clock::now() + wait; }

std::string reply(int number, const std::string& text)
{
    // Builds a numeric reply from kServerName to kBenchNickname, e.g. reply(1, ":hi") gives
    // ":tavlo.bench 1 benchuser :hi\r\n"; the number is not padded to three digits.
    return std::string(":") + kServerName + " " + std::to_string(number) + " " + kBenchNickname + " " + text + "\r\n";
}

// Login, the channel list the client asks for after it, and the join; then a PING round trip,
// so that the burst starts on an idle client.
bool enterChannel(FakeChatServer& server, ClientUnderTest& client, std::string& failure)
{
    const Deadline deadline = after(kSetupWait);
    if (!server.accept(deadline)) {
        failure = "the client did not connect";
        return false;
    }
    if (!server.waitForLine("USER ", deadline)) {
        failure = "no USER line from the client";
        return false;
    }
    server.sendAll(reply(1, ":Welcome to the benchmark server") + reply(375, ":- tavlo.bench message of the day") +
                       reply(372, ":- nothing to read") + reply(376, ":End of /MOTD command."),
                   deadline);
    if (!server.waitForLine("LIST", deadline)) {
        failure = "the client did not ask for the channel list after the login";
        return false;
    }
    server.sendAll(reply(321, "Channel :Users  Name") + reply(323, ":End of /LIST"), deadline);
    // The join is typed into the client's standard input as a command, so the server only waits
    // for the JOIN line that the client sends in response.
    client.type("/join " + std::string(kBenchChannel));
    if (!server.waitForLine("JOIN ", deadline)) {
        failure = "the client did not join " + std::string(kBenchChannel);
        return false;
    }
    server.sendAll(std::string(":") + kBenchNickname + "!u@127.0.0.1 JOIN :" + kBenchChannel + "\r\n" +
                       "PING :ready\r\n",
                   deadline);
    if (!server.waitForLine("PONG", deadline)) {
        failure = "no PONG after the join";
        return false;
    }
    return true;
}

}  // namespace

RunResult runBurst(const RunSetup& setup, const Burst& burst)
{
    RunResult result;
    FakeChatServer server;
    server.setEcho(setup.verbose);
    if (!server.listen(setup.host)) {
        result.failure = "cannot listen on " + setup.host;
        return result;
    }
    ClientUnderTest client;
    if (!client.start({setup.program, setup.folder, setup.host + ":" + std::to_string(server.port()), kBenchNickname,
                       setup.outputPath})) {
        result.failure = "cannot start " + setup.program;
        return result;
    }
    if (!enterChannel(server, client, result.failure))
        return result;

    result.rssBeforeKiB = procStatusKiB(client.pid(), "VmRSS");
    // Taken after the VmRSS reading of the idle client; if the reset is refused, the VmHWM read
    // later covers the whole run instead of the burst alone.
    result.peakOfBurstOnly = resetPeakMemory(client.pid());
    const std::string token = ":burst-end";
    const Deadline deadline = after(kBurstWait);
    const auto start = std::chrono::steady_clock::now();
    // The PING is written only when the whole burst went out, and both writes share one deadline.
    const bool sent = server.sendAll(burst.bytes, deadline) && server.sendAll("PING " + token + "\r\n", deadline);
    const bool answered = sent && server.waitForLine("PONG " + token, deadline).has_value();
    const auto end = std::chrono::steady_clock::now();
    const std::chrono::duration<double> elapsed = end - start;
    result.peakKiB = procStatusKiB(client.pid(), "VmHWM");
    result.seconds = elapsed.count();
    // The window in monotonic seconds, for a profile recorded with that clock (perf record -k 1).
    if (setup.verbose)
        std::fprintf(stderr, "burst window: %.6f,%.6f\n", monotonicSeconds(start), monotonicSeconds(end));
    // Called whether or not the PONG came, so even a timed-out run ends its client; finish kills
    // it if it does not exit in time.
    result.exitStatus = client.finish();
    result.ok = answered;
    if (!answered)
        result.failure = sent ? "no PONG after the burst" : "the burst could not be written";
    return result;
}

}  // namespace tavlo::bench
