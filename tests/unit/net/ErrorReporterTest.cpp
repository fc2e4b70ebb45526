/*
 * Tests ErrorReporter against FakeReporterHost, which logs each request to the application as one
 * word, in order. Socket error codes fall into groups by the box they show and by whether the
 * connection fails or the window closes with status 1. Fatal errors stop the timers first and take
 * their text from a numbered table. A missing text is replaced by a fixed message, and
 * errorAndQuit posts a quit code instead of closing.
 */
#include "FakeReporterHost.h"
#include "net/ErrorReporter.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

using Calls = std::vector<std::string>;

// Shared box texts: one for codes where a connection could not be made, one for codes where an
// open connection was lost.
const std::string kUnableToConnect =
    "box:We are unable to connect to the Quorvane chat server. \nPlease try again later.|Error";
const std::string kDisconnected =
    "box:We have been disconnected from the Quorvane chat server. \nPlease try again later.|Error";

TEST(ErrorReporterTest, SocketErrorsChooseTheirBoxAndConsequence)
{
    struct Case {
        int code;
        Calls expected;
    };
    // Every code latches quitting first; the first two stop there without a box, and codes outside
    // the other groups put their number in a fatal-winsock box and close with status 1 instead of
    // failing the connection.
    const Case cases[] = {
        {10035, {"latch"}},
        {10036, {"latch"}},
        {10061, {"latch", "box:The quorvane chat server is down, please try again later.|Error", "disconnect"}},
        {10049, {"latch", kUnableToConnect, "disconnect"}},
        {10050, {"latch", kUnableToConnect, "disconnect"}},
        {10052, {"latch", kUnableToConnect, "disconnect"}},
        {10060, {"latch", kUnableToConnect, "disconnect"}},
        {10064, {"latch", kUnableToConnect, "disconnect"}},
        {10065, {"latch", kUnableToConnect, "disconnect"}},
        {10053, {"latch", kDisconnected, "disconnect"}},
        {10054, {"latch", kDisconnected, "disconnect"}},
        {10057, {"latch", kDisconnected, "disconnect"}},
        {10058, {"latch", kDisconnected, "disconnect"}},
        {10101, {"latch", kDisconnected, "disconnect"}},
        {10055, {"latch", "box:Fatal winsock error (10055)|Error", "close:1"}},
        {10048, {"latch", "box:Fatal winsock error (10048)|Error", "close:1"}},
        {10107, {"latch", "box:Fatal winsock error (10107)|Error", "close:1"}},
    };
    for (const Case& c : cases) {
        // A fresh host for each case keeps each code's calls separate.
        FakeReporterHost host;
        ErrorReporter(host).reportSocketError(c.code);
        EXPECT_EQ(host.calls, c.expected) << "code " << c.code;
    }
}

TEST(ErrorReporterTest, FatalErrorStopsTimersLatchesShowsAndExitsWithOne)
{
    FakeReporterHost host;
    // The number selects the box text; a fatal error also uses the Stop icon and the Fatal Error
    // caption.
    ErrorReporter(host).fatalError(326);
    EXPECT_EQ(host.calls, (Calls{"timers", "latch", "box:Channel join failed.|Fatal Error", "close:1"}));
    EXPECT_EQ(host.icons, std::vector<MessageIcon>{MessageIcon::Stop});
}

TEST(ErrorReporterTest, MissingTextsAreReplacedNotDropped)
{
    FakeReporterHost host;
    ErrorReporter reporter(host);
    // 9 selects no text, so the box shows a fixed invalid-string message instead of being dropped;
    // stringResourcesMissing then shows its own Error box without latching or closing.
    reporter.fatalError(9);
    reporter.stringResourcesMissing();
    EXPECT_EQ(host.calls, (Calls{"timers", "latch", "box:Invalid string in string table|Fatal Error", "close:1",
                                 "box:String Resources not available|Error"}));
}

TEST(ErrorReporterTest, ErrorAndQuitLatchesAndPostsTheQuitCode)
{
    FakeReporterHost host;
    // Here the text is shown under the plain Error caption, and the given code is posted to quit
    // instead of closing the window.
    ErrorReporter(host).errorAndQuit(466, -1);
    EXPECT_EQ(host.calls, (Calls{"latch",
                                 "box:Tavlo's registry settings are in error.\n  Tavlo cannot continue.|Error",
                                 "quit:-1"}));
}

}  // namespace
}  // namespace tavlo::test
