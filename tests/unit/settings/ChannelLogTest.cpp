/*
 * Tests that each start/stop period of ChannelLog lands in a file in the configured folder, framed
 * by start and end lines, and that a second period asks through the scripted UI whether to append
 * or overwrite. Text written outside a period is dropped, a repeated start or a stop while off
 * does nothing, and a folder that cannot hold the file leaves logging off. The fixture points the
 * log at the test root before any test runs, and period() builds the regex each file must match.
 */
#include "settings/ChannelLog.h"

#include "platform/Paths.h"

#include "support/ScriptedUi.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace tavlo {
namespace {

// A start or end line: the text and the 24-character date with its line end.
const std::string kDate = "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n";

// Each test starts with an empty root folder from TestEnvironment, so the first start() finds no
// file.
class ChannelLogTest : public test::TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Set before any start(), so the file goes under the test root; the tests expect the name
        // tavlo.log there.
        log.setDirectory(root());
    }

    // One logging period holding `text`.
    void logPeriod(const std::string& text)
    {
        // An ASSERT failing in this void helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(log.start(), ChannelLog::Result::Done);
        log.write(text);
        ASSERT_EQ(log.stop(), ChannelLog::Result::Done);
    }

    // The text goes into the pattern unescaped, so test texts must hold no regex special
    // characters such as a dot, '?' or '('.
    static std::string period(const std::string& text)
    {
        return "Logging started: " + kDate + text + "Logging ended: " + kDate;
    }

    test::ScriptedUi ui;
    // Declared after ui because the log keeps a reference to it; swapping the two lines would hand
    // it an unbuilt object.
    ChannelLog log{ui, "Quorvane Chat"};
};

TEST_F(ChannelLogTest, FirstLogIsCreatedWithoutAQuestion)
{
    logPeriod("anna       : hi\n");

    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(log.path(), path("tavlo.log"));
    const std::string file = readFile(log.path());
    EXPECT_TRUE(std::regex_match(file, std::regex(period("anna       : hi\n")))) << file;
}

TEST_F(ChannelLogTest, ExistingLogIsAppendedToOrOverwrittenAsAnswered)
{
    logPeriod("first\n");
    // The answer is queued before the second start, since only that start finds the file and asks;
    // Yes appends.
    ui.boxAnswers = {DialogAnswer::Yes};
    logPeriod("second\n");

    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "The logfile at " + log.path() + "\nalready exists.  Append? ('No' will overwrite)");
    EXPECT_EQ(ui.boxes[0].caption, "Quorvane Chat");
    EXPECT_EQ(ui.boxes[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(std::regex_match(readFile(log.path()), std::regex(period("first\n") + period("second\n"))));

    // No overwrites, so the file afterwards holds the third period alone.
    ui.boxAnswers = {DialogAnswer::No};
    logPeriod("third\n");

    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_TRUE(std::regex_match(readFile(log.path()), std::regex(period("third\n"))));
}

TEST_F(ChannelLogTest, StartingTwiceOrStoppingWhenOffDoesNothing)
{
    // Stopping a log that never started still reports Done and creates no file.
    EXPECT_EQ(log.stop(), ChannelLog::Result::Done);
    EXPECT_FALSE(fileExists(log.path()));

    // Dropped: no period is open yet, and the regex below allows no text outside one.
    log.write("before\n");
    ASSERT_EQ(log.start(), ChannelLog::Result::Done);
    // The second start opens no second period and asks nothing, as the single-period match and the
    // empty boxes show.
    ASSERT_EQ(log.start(), ChannelLog::Result::Done);
    log.write("during\n");
    ASSERT_EQ(log.stop(), ChannelLog::Result::Done);
    log.write("after\n");

    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(std::regex_match(readFile(log.path()), std::regex(period("during\n"))));
}

TEST_F(ChannelLogTest, FolderThatCannotHoldTheLogLeavesLoggingOff)
{
    log.setDirectory(path("no-such-folder"));

    // The folder does not exist, so opening the file fails.
    EXPECT_EQ(log.start(), ChannelLog::Result::OpenFailed);

    EXPECT_FALSE(log.logging());
    // After the failed start, stop still reports Done because logging never turned on.
    EXPECT_EQ(log.stop(), ChannelLog::Result::Done);
}

}  // namespace
}  // namespace tavlo
