/*
 * Tests uninst as a separate process. They cover its command line, its refusals without an X
 * display or with a bad log, and the confirmation and summary dialogs on an Xvfb display, driven
 * by synthetic key presses. UninstRun spawns the program with a chosen HOME and DISPLAY and sends
 * its stderr to a file that errors() reads back. UninstTree supplies an installed tree, its log,
 * and foreign paths that must survive. Exit codes checked are 2 for refusals, 1 for a declined
 * confirmation and 0 after removal, even when some folders stay.
 */
#include "UninstTree.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "x11/XDialogDriver.h"
#include "x11/XvfbServer.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tavlo::test {
namespace {

constexpr int kTimeoutMs = 20000;
constexpr int kCloseStepMs = 200;
constexpr const char* kConfirmTitle = "Confirm File Deletion";
constexpr const char* kRemoveTitle = "Remove Programs From Your Computer";
constexpr const char* kErrorTitle = "Uninstall";
constexpr const char* kDialogClass = "#32770";
constexpr const char* kUsage = "uninst: usage: uninst -f<installation log>\n";
constexpr const char* kNoDisplay = "uninst: no X display to show the removal dialogs on; nothing was removed\n";
// Not a key: the answer is the window manager's close.
constexpr unsigned long kWindowManagerClose = 0;
constexpr const char* kLogRefused = "uninst: cannot use the installation log ";

// Calls check, then polls every 20 ms; it returns false once kTimeoutMs has passed with check
// still false, and true as soon as it holds, including on the first call.
template <typename Check>
bool waitUntil(Check check)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (!check()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool allExist(const std::vector<std::string>& paths)
{
    return std::all_of(paths.begin(), paths.end(), pathExists);
}

bool noneExist(const std::vector<std::string>& paths)
{
    return std::none_of(paths.begin(), paths.end(), pathExists);
}

// One run of uninst; a run the test did not wait for is ended when the test ends.
class UninstRun {
public:
    // The program path becomes argv[0], and the test's own environment is copied except HOME and
    // DISPLAY, which are replaced. An empty display leaves DISPLAY out rather than inheriting the
    // test's value.
    UninstRun(const std::vector<std::string>& args, const std::string& home, const std::string& display,
              const std::string& errorsPath)
    {
        std::vector<std::string> texts{TAVLO_UNINST_PATH};
        texts.insert(texts.end(), args.begin(), args.end());
        std::vector<std::string> environment{"HOME=" + home};
        if (!display.empty())
            environment.push_back("DISPLAY=" + display);
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view variable = *entry;
            if (!variable.starts_with("HOME=") && !variable.starts_with("DISPLAY="))
                environment.emplace_back(variable);
        }
        // These pointers point into texts and environment, which must stay alive and unchanged
        // until posix_spawn has returned.
        std::vector<char*> argv;
        for (std::string& text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        // stderr is opened with O_TRUNC, so errors() sees only the latest run.
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                           0600);
        // A failed spawn leaves pid_ at -1, so wait returns -1 and the destructor reaps nothing.
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        ::posix_spawn_file_actions_destroy(&actions);
    }
    // wait sets pid_ to -1, so a run already waited for is not reaped a second time.
    ~UninstRun()
    {
        if (pid_ > 0)
            reapChild(pid_, 0);
    }
    // A copy would hold the same pid, and both objects would reap it.
    UninstRun(const UninstRun&) = delete;
    UninstRun& operator=(const UninstRun&) = delete;

    // The exit code, or -1 when it did not end in time.
    int wait()
    {
        const int code = pid_ > 0 ? reapChild(pid_, kTimeoutMs) : -1;
        pid_ = -1;
        return code;
    }

private:
    pid_t pid_ = -1;
};

class UninstProgram : public TestEnvironment {
protected:
    // With the default empty display the program gets no DISPLAY variable at all.
    int runWithoutDisplay(const std::vector<std::string>& args, const std::string& display = "")
    {
        return UninstRun(args, path("home"), display, errorsPath()).wait();
    }
    std::string errorsPath() const { return path("stderr.txt"); }
    std::string errors() const { return readFile(errorsPath()); }
};

TEST_F(UninstProgram, BadUsageIsRefusedBeforeAnythingElse)
{
    UninstTree tree(path("t"));
    // The cases are no argument, -f without a path, another option letter, a path without -f, -f
    // and the path as separate arguments, and an extra argument after a valid one. Each must give
    // exit 2 and exactly the usage text, with every installed path left in place.
    const std::vector<std::vector<std::string>> usages{
        {}, {"-f"}, {"-x" + tree.logPath}, {tree.logPath}, {"-f", tree.logPath}, {"-f" + tree.logPath, "-f"}};
    for (const std::vector<std::string>& args : usages) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(runWithoutDisplay(args), 2);
        EXPECT_EQ(errors(), kUsage);
    }
    EXPECT_TRUE(allExist(tree.installed()));
}

TEST_F(UninstProgram, WithoutADisplayNothingIsRemoved)
{
    UninstTree tree(path("t"));
    // Covers DISPLAY unset and DISPLAY set to ":65000", for which the test starts no server.
    for (const char* display : {"", ":65000"}) {
        SCOPED_TRACE(display);
        EXPECT_EQ(runWithoutDisplay({"-f" + tree.logPath}, display), 2);
        EXPECT_EQ(errors(), kNoDisplay);
    }
    EXPECT_TRUE(allExist(tree.installed()));
}

TEST_F(UninstProgram, AnUnusableLogIsReportedAndNothingIsRemoved)
{
    UninstTree tree(path("t"));
    const std::string notALog = tree.app + "/notes.isu";
    writeTextFile(notALog, "file " + tree.app + "/tavlo\n");
    const std::string fifo = tree.app + "/fifo.isu";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A valid start, padded past any real log's size.
    const std::string huge = tree.app + "/huge.isu";
    writeTextFile(huge, "TAVLO-SETUP-LOG 1\nfile " + tree.app + "/tavlo\n");
    // Pads the file with zero bytes to one byte over 16 MiB; the valid header at its start leaves
    // the size as what the program must refuse.
    ASSERT_EQ(::truncate(huge.c_str(), 16 * 1024 * 1024 + 1), 0);

    // A missing file, a directory, a file without the header, a FIFO and the oversized file must
    // each give exit 2 and a message that starts with the refused log path.
    for (const std::string& log : {tree.app + "/missing.isu", tree.app, notALog, fifo, huge}) {
        SCOPED_TRACE(log);
        EXPECT_EQ(runWithoutDisplay({"-f" + log}), 2);
        EXPECT_TRUE(errors().starts_with(kLogRefused + log + ": ")) << errors();
    }
    EXPECT_TRUE(allExist(tree.installed()));
}

class UninstOnDisplay : public UninstProgram {
protected:
    // The base SetUp runs first; GTEST_SKIP here skips the test body. The driver connects to the
    // server's display, so the server must be started before it.
    void SetUp() override
    {
        UninstProgram::SetUp();
        if (!XvfbServer::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(server.start());
        driver = std::make_unique<XDialogDriver>(server.displayName());
        ASSERT_TRUE(driver->connected());
    }

    // Uses the tree's own home as HOME, unlike runWithoutDisplay, which uses path("home").
    std::unique_ptr<UninstRun> start(const UninstTree& tree)
    {
        return std::make_unique<UninstRun>(std::vector<std::string>{"-f" + tree.logPath}, tree.home,
                                           server.displayName(), errorsPath());
    }

    // Presses Return until the window closes: it ignores the key until it is done.
    bool closeWithReturn(const std::string& title)
    {
        // Each poll presses Return once and then waits up to kCloseStepMs for the window to go.
        return waitUntil([&] {
            driver->pressKey(title, XK_Return);
            return driver->waitUntilGone(title, kCloseStepMs);
        });
    }

    XvfbServer server;
    std::unique_ptr<XDialogDriver> driver;
};

TEST_F(UninstOnDisplay, TheAnswerDecidesWhetherAnythingIsRemoved)
{
    struct Case {
        const char* answer;
        unsigned long key;
        bool yes;
    };
    // Return, keypad Enter and y confirm, while Escape, n and a window-manager close decline. Each
    // case gets a fresh tree under caseN, so an earlier removal cannot change what a later case
    // sees.
    const Case cases[] = {
        {"Return", XK_Return, true}, {"KP_Enter", XK_KP_Enter, true},    {"y", XK_y, true},
        {"Escape", XK_Escape, false}, {"n", XK_n, false}, {"close", kWindowManagerClose, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        UninstTree tree(path("case" + std::to_string(index++)));
        const std::unique_ptr<UninstRun> run = start(tree);
        ASSERT_TRUE(driver->waitForWindow(kConfirmTitle));
        EXPECT_TRUE(driver->windowExists(kConfirmTitle, kDialogClass));
        // The close case sends a window-manager close request, because it has no key to press.
        ASSERT_TRUE(c.key == kWindowManagerClose ? driver->requestClose(kConfirmTitle) : driver->pressKey(kConfirmTitle, c.key));

        if (c.yes) {
            ASSERT_TRUE(driver->waitForWindow(kRemoveTitle));
            EXPECT_TRUE(driver->windowExists(kRemoveTitle, kDialogClass));
            // The files must be gone while the summary window is still open.
            EXPECT_TRUE(waitUntil([&] { return noneExist(tree.installed()); }));
            // The window stays until the user has read it.
            EXPECT_TRUE(driver->windowExists(kRemoveTitle));
            EXPECT_TRUE(closeWithReturn(kRemoveTitle));
            EXPECT_EQ(run->wait(), 0);
            // The run must not delete its own installation log.
            EXPECT_TRUE(pathExists(tree.logPath));
        } else {
            // A declined confirmation must close the window, exit with 1 and show no summary.
            EXPECT_TRUE(driver->waitUntilGone(kConfirmTitle));
            EXPECT_EQ(run->wait(), 1);
            EXPECT_FALSE(driver->windowExists(kRemoveTitle));
            EXPECT_TRUE(allExist(tree.installed()));
        }
        // The foreign paths must survive whatever the answer.
        EXPECT_TRUE(allExist(tree.foreign()));
    }
}

TEST_F(UninstOnDisplay, WhatRemainsIsReportedAndTheRunStillSucceeds)
{
    UninstTree tree(path("t"));
    // The user's file keeps share/doc, and with it share, from being empty, so neither folder can
    // be removed.
    writeTextFile(tree.app + "/share/doc/notes.txt", "the user's\n");
    const std::unique_ptr<UninstRun> run = start(tree);
    ASSERT_TRUE(driver->waitForWindow(kConfirmTitle));
    ASSERT_TRUE(driver->pressKey(kConfirmTitle, XK_Return));
    ASSERT_TRUE(driver->waitForWindow(kRemoveTitle));
    EXPECT_TRUE(closeWithReturn(kRemoveTitle));

    EXPECT_EQ(run->wait(), 0);
    for (const std::string& folder : {tree.app + "/share/doc", tree.app + "/share"})
        EXPECT_NE(errors().find("uninst: could not remove " + folder + ": "), std::string::npos) << errors();
    EXPECT_TRUE(pathExists(tree.app + "/share/doc/notes.txt"));
    EXPECT_FALSE(pathExists(tree.menu));
}

TEST_F(UninstOnDisplay, AnUnusableLogIsShownUntilTheUserClosesIt)
{
    UninstTree tree(path("t"));
    // The log lacks its header line.
    writeTextFile(tree.logPath, "file " + tree.app + "/tavlo\n");
    const std::unique_ptr<UninstRun> run = start(tree);
    ASSERT_TRUE(driver->waitForWindow(kErrorTitle));
    // The error window's class is "uninst" rather than the #32770 class of the other two dialogs,
    // and no confirmation may appear.
    EXPECT_TRUE(driver->windowExists(kErrorTitle, "uninst"));
    EXPECT_FALSE(driver->windowExists(kConfirmTitle));
    ASSERT_TRUE(driver->pressKey(kErrorTitle, XK_Return));
    EXPECT_TRUE(driver->waitUntilGone(kErrorTitle));

    // Exit 2 comes only after Return closes the error window, and stderr carries the same refusal
    // text as without a display.
    EXPECT_EQ(run->wait(), 2);
    EXPECT_TRUE(errors().starts_with(kLogRefused + tree.logPath + ": ")) << errors();
    EXPECT_TRUE(allExist(tree.installed()));
}

}  // namespace
}  // namespace tavlo::test
