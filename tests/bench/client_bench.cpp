// Feeds bursts of server traffic through the whole line-mode client over a loopback socket and
// prints how fast it takes them and how much memory it needs. Not a test: the figures and the
// targets beside them are for people to compare.
#include "BurstRun.h"
#include "OutputCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tavlo::bench;

// Command-line settings; once parsed, rounds is at least 1 and host stays within 127.0.0.x.
struct Options {
    std::string program = TAVLO_CLI_PATH;
    std::string host = "127.0.0.41";
    std::string only;
    bool discardOutput = false;
    bool keep = false;
    int rounds = 3;
    bool verbose = false;
};

// Goals printed beside the full run; a field left at zero is not checked.
struct Target {
    double minLinesPerSecond = 0;
    double maxSeconds = 0;
    double maxPeakMiB = 0;
};

// One kind of traffic: make builds a burst with the given number of items, fullSize is the size of
// the main run, and a tenth of it serves as the comparison run.
struct BurstKind {
    const char* name;
    const char* title;
    int fullSize;
    std::function<Burst(int)> make;
    Target target;
    // What the output must show once the client handled the burst; empty when it does.
    std::function<std::string(const std::string& output, const Burst&)> check;
};

constexpr double kMiB = 1024.0;
// The full run has 10 times the items, so a ratio up to 11 allows a tenth of slack over linear
// time; e.g. 0.40 s and 4.30 s give 10.75, which passes.
constexpr double kLinearityLimit = 11.0;

std::string checkDisplayLines(const std::string& output, const Burst& burst)
{
    // Each message should show up as exactly one "display channel" line in the client's output.
    const long shown = countLinesStarting(output, "display channel");
    return shown == burst.items ? std::string()
                                : std::to_string(shown) + " \"display channel\" lines in the output, not " +
                                      std::to_string(burst.items);
}

std::string checkChannelCount(const std::string& output, const Burst& burst)
{
    // The leading space keeps a count of 100 from matching a line that ends in 1100.
    const std::string suffix = " channels " + std::to_string(burst.items);
    return hasLine(output, "counters: ", suffix) ? std::string() : "no \"counters: ..." + suffix + "\" line";
}

std::string checkUserCount(const std::string& output, const Burst& burst)
{
    const std::string shown = "users reset: " + std::to_string(burst.items) + " listed";
    // An empty suffix matches any ending, so only the start of the line counts.
    return hasLine(output, shown, "") ? std::string() : "no \"" + shown + "\" line";
}

std::vector<BurstKind> burstKinds()
{
    // Entries give name, title, full size, generator, target and check in field order; the names
    // run is three times larger and is judged by time rather than by rate.
    return {
        {"messages", "channel messages", 100000, [](int n) { return messageBurst(n, kBenchChannel); },
         {250000, 0, 17}, checkDisplayLines},
        {"list", "channel list (321, 322 a channel, 323)", 100000,
         [](int n) { return channelListBurst(n, kBenchNickname); }, {500000, 0, 0}, checkChannelCount},
        {"names", "NAMES replies (353 lines, 366)", 300000,
         [](int n) { return namesBurst(n, kBenchNickname, kBenchChannel); }, {0, 0.5, 0}, checkUserCount},
    };
}

std::string loadAverage()
{
    // The first three fields of /proc/loadavg are the 1, 5 and 15 minute averages; they stay empty
    // if the file cannot be read.
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option that needs a value but comes last falls through to the else and fails the
        // parse, as does any unknown argument.
        const bool hasValue = i + 1 < argc;
        if (argument == "--cli" && hasValue)
            options.program = argv[++i];
        else if (argument == "--host" && hasValue)
            options.host = argv[++i];
        else if (argument == "--only" && hasValue)
            options.only = argv[++i];
        else if (argument == "--rounds" && hasValue)
            options.rounds = std::max(std::atoi(argv[++i]), 1);
        else if (argument == "--discard-output")
            options.discardOutput = true;
        else if (argument == "--keep")
            options.keep = true;
        else if (argument == "--verbose")
            options.verbose = true;
        else
            return false;
    }
    // Benchmarks stay on the loopback network.
    return options.host.starts_with("127.0.0.");
}

struct Measured {
    Burst burst;
    std::vector<double> seconds;  // one a round, sorted
    long peakKiB = -1;            // the highest of the rounds
    long rssBeforeKiB = -1;
    bool peakOfBurstOnly = true;
    std::string problem;

    // seconds is sorted and must not be empty; with an even count this takes the upper of the two
    // middle values.
    double median() const { return seconds[seconds.size() / 2]; }
};

Measured measure(const Options& options, const BurstKind& kind, int size, const std::string& workFolder)
{
    Measured measured;
    measured.burst = kind.make(size);
    // Stops after the first round that fails, whether the run broke, the exit status was nonzero
    // or the output check failed.
    for (int round = 1; round <= options.rounds && measured.problem.empty(); ++round) {
        const std::string folder =
            workFolder + "/" + kind.name + "-" + std::to_string(size) + "-" + std::to_string(round);
        std::filesystem::create_directories(folder);
        const std::string output = options.discardOutput ? "/dev/null" : folder + "/output.txt";
        const RunSetup setup{options.program, folder, options.host, output, options.verbose};
        const RunResult run = runBurst(setup, measured.burst);
        // A broken run records no timing, so seconds may stay empty.
        if (!run.ok) {
            measured.problem = run.failure + " (see " + folder + ")";
            break;
        }
        if (run.exitStatus != 0)
            measured.problem = "the client ended with status " + std::to_string(run.exitStatus) + " (see " +
                               folder + ")";
        else if (!options.discardOutput)
            measured.problem = kind.check(output, measured.burst);
        // The timing of a round with a bad exit status or bad output is still kept, and it is
        // printed alongside the failure.
        measured.seconds.push_back(run.seconds);
        measured.peakKiB = std::max(measured.peakKiB, run.peakKiB);
        // Only the last round's value is kept.
        measured.rssBeforeKiB = run.rssBeforeKiB;
        // True only if the peak reset worked in every round.
        measured.peakOfBurstOnly = measured.peakOfBurstOnly && run.peakOfBurstOnly;
    }
    std::sort(measured.seconds.begin(), measured.seconds.end());
    return measured;
}

void printRun(const char* label, const Measured& measured)
{
    const Burst& burst = measured.burst;
    const double seconds = measured.median();
    std::printf("  %-6s %7d lines %5.1f MB  %7.3f s (%.3f to %.3f)  %8.0f lines/s", label, burst.lines,
                static_cast<double>(burst.bytes.size()) / 1e6, seconds, measured.seconds.front(),
                measured.seconds.back(), burst.lines / seconds);
    // Only the names burst packs several items into one line, so only it shows an item rate.
    if (burst.items > burst.lines)
        std::printf(" %8.0f items/s", burst.items / seconds);
    std::printf("  peak %5.1f MiB %s (RSS before %.1f MiB)\n", static_cast<double>(measured.peakKiB) / kMiB,
                measured.peakOfBurstOnly ? "in the burst" : "in the run",
                static_cast<double>(measured.rssBeforeKiB) / kMiB);
}

void printTargets(const Target& target, const Measured& full)
{
    const double linesPerSecond = full.burst.lines / full.median();
    const double peakMiB = static_cast<double>(full.peakKiB) / kMiB;
    const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    if (target.minLinesPerSecond > 0)
        std::printf("  target: at least %.0f lines/s: %s\n", target.minLinesPerSecond,
                    verdict(linesPerSecond >= target.minLinesPerSecond));
    if (target.maxSeconds > 0)
        std::printf("  target: %d items in at most %.1f s: %s\n", full.burst.items, target.maxSeconds,
                    verdict(full.median() <= target.maxSeconds));
    if (target.maxPeakMiB > 0)
        std::printf("  target: peak memory at most %.0f MiB: %s\n", target.maxPeakMiB,
                    verdict(peakMiB <= target.maxPeakMiB));
}

// Returns false when a run could not be completed or its output was wrong.
bool benchmark(const Options& options, const BurstKind& kind, const std::string& workFolder)
{
    // The tenth run comes first, and the full run is measured even when the tenth failed.
    const Measured tenth = measure(options, kind, kind.fullSize / 10, workFolder);
    const Measured full = measure(options, kind, kind.fullSize, workFolder);
    std::printf("%s: %d items, median of %d rounds\n", kind.title, kind.fullSize, options.rounds);
    bool good = true;
    for (const auto& [label, measured] : {std::pair{"tenth", &tenth}, std::pair{"full", &full}}) {
        if (!measured->seconds.empty())
            printRun(label, *measured);
        if (!measured->problem.empty()) {
            std::printf("  %-6s FAILED: %s\n", label, measured->problem.c_str());
            good = false;
        }
    }
    // Both medians exist here, since a measurement without a problem ran every round.
    if (good) {
        const double ratio = full.median() / tenth.median();
        std::printf("  10x the lines took %.1fx the time (at most about %.0fx expected): %s\n", ratio,
                    kLinearityLimit, ratio <= kLinearityLimit ? "met" : "MISSED");
        printTargets(kind.target, full);
    }
    std::fflush(stdout);
    return good;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: client_bench [--cli PATH] [--host 127.0.0.N] [--only messages|list|names]\n"
                             "                    [--rounds N] [--discard-output] [--keep] [--verbose]\n");
        return 2;
    }
    // mkdtemp replaces the six X characters in place, in the string's own buffer.
    std::string workFolder = (std::filesystem::temp_directory_path() / "tavlo-bench-XXXXXX").string();
    if (!::mkdtemp(workFolder.data())) {
        std::perror("client_bench: temporary folder");
        return 1;
    }
    std::printf("tavlo-cli over loopback %s, its output %s\n", options.host.c_str(),
                options.discardOutput ? "discarded" : "written to a file");
    std::printf("load average before: %s\n", loadAverage().c_str());
    bool good = true;
    for (const BurstKind& kind : burstKinds())
        if (options.only.empty() || options.only == kind.name)
            good = benchmark(options, kind, workFolder) && good;
    std::printf("load average after: %s\n", loadAverage().c_str());
    // Failed runs keep their folders so the paths in the failure messages stay valid.
    if (options.keep || !good)
        std::printf("runs kept in %s\n", workFolder.c_str());
    else
        std::filesystem::remove_all(workFolder);
    // Exit 0 when every selected kind passed, 1 otherwise, and 2 for bad usage.
    return good ? 0 : 1;
}
