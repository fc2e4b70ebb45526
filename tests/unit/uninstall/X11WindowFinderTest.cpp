/*
 * Checks X11WindowFinder against a private Xvfb server that SetUp starts, and skips the test when
 * Xvfb is missing. A finder matches a window only when both its WM_CLASS class and its title equal
 * the query, wherever the window sits below the root. The last test runs the uninstaller with
 * DISPLAY pointing at that server. It paces the uninstaller against a fake setup program through
 * marker files instead of real sleeps.
 */
#include "UninstallFixture.h"
#include "x11/XvfbServer.h"
#include "platform/Process.h"
#include "uninstall/Uninstaller.h"
#include "uninstall/X11WindowFinder.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

// Bounds each poll, not the whole wait, so unrelated events in the folder start a fresh poll.
constexpr int kEventTimeoutMs = 20000;

// Waits, bounded, until `name` appears in `folder`.
bool waitForFile(const std::string& folder, const std::string& name)
{
    // The watch exists before the first existence check, so a file created between the two still
    // raises an event and is not missed.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ::inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    pollfd ready{watch, POLLIN, 0};
    bool present = std::filesystem::exists(folder + "/" + name);
    while (!present && ::poll(&ready, 1, kEventTimeoutMs) > 0) {
        // The events are only drained so the next poll blocks again; the file is then checked by
        // name, whatever event arrived.
        char events[4096];
        if (::read(watch, events, sizeof events) <= 0)
            break;
        present = std::filesystem::exists(folder + "/" + name);
    }
    ::close(watch);
    return present;
}

class XDisplayTest : public UninstallFixture {
protected:
    void SetUp() override
    {
        UninstallFixture::SetUp();
        if (!XvfbServer::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(server.start());
    }

    // Sets the title as WM_NAME or, with netName, as a UTF-8 _NET_WM_NAME, and gives every window
    // the instance name "test".
    Window createWindow(Window parent, const char* title, const char* className, bool netName = false)
    {
        const Window window = XCreateSimpleWindow(display, parent, 0, 0, 50, 50, 0, 0, 0);
        const std::string text = title;
        if (netName)
            XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                            XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        else
            XStoreName(display, window, title);
        std::string name = "test";
        std::string classText = className;
        XClassHint hint{name.data(), classText.data()};
        XSetClassHint(display, window, &hint);
        XMapWindow(display, window);
        return window;
    }

    XvfbServer server;
    Display* display = nullptr;
};

TEST(X11WindowFinder, WithoutADisplayNothingIsFound)
{
    // No server runs at ":65000", and an unconnected finder answers false for every query.
    for (const char* name : {"", ":65000"}) {
        X11WindowFinder finder(name);
        EXPECT_FALSE(finder.connected()) << name;
        EXPECT_FALSE(finder.windowExists("#32770", kRemoveTitle)) << name;
    }
}

TEST_F(XDisplayTest, FindsAWindowByExactTitleAndClassAnywhereBelowTheRoot)
{
    display = XOpenDisplay(server.displayName().c_str());
    ASSERT_NE(display, nullptr);
    const Window root = DefaultRootWindow(display);
    const Window removeDialog = createWindow(root, kRemoveTitle, "#32770");
    createWindow(root, kConfirmTitle, "#32770", true);
    createWindow(root, "Setup Notes", "Editor");
    // The frame is never mapped, yet the dialog inside it must still be found.
    const Window frame = XCreateSimpleWindow(display, root, 0, 0, 80, 80, 0, 0, 0);
    createWindow(frame, "Framed Dialog", "#32770");
    // The finder uses its own connection, so the windows must reach the server before it looks.
    XSync(display, False);

    X11WindowFinder finder(server.displayName());
    ASSERT_TRUE(finder.connected());
    struct Case {
        const char* className;
        const char* title;
        bool found;
    };
    // The last case queries with the instance name "test", which every window has, and must fail,
    // because only the class part of WM_CLASS counts.
    const Case cases[] = {
        {"#32770", kRemoveTitle, true},
        {"#32770", kConfirmTitle, true},
        {"#32770", "Framed Dialog", true},
        {"Editor", "Setup Notes", true},
        {"#32770", "Setup Notes", false},
        {"#32770", "Remove Programs", false},
        {"#32770", "Remove Programs From Your Computer!", false},
        {"test", kRemoveTitle, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(finder.windowExists(c.className, c.title), c.found) << c.className << " " << c.title;

    // The same finder must see the removal on its next query.
    XDestroyWindow(display, removeDialog);
    XSync(display, False);
    EXPECT_FALSE(finder.windowExists("#32770", kRemoveTitle));
    XCloseDisplay(display);
}

TEST_F(XDisplayTest, CleanupRunsAfterTheSetupsRemovalDialogHasComeAndGone)
{
    installClient();
    const std::string markers = path("markers");
    std::filesystem::create_directories(markers);
    X11WindowFinder finder(server.displayName());
    ASSERT_TRUE(finder.connected());
    context.windows = &finder;
    context.startProgram = [](const std::vector<std::string>& argv) { return startProcess(argv) > 0; };
    // The waits go on until what they wait for has happened, not for a length of time.
    context.sleep = [&](int ms) {
        sleeps.push_back(ms);
        if (ms == 1000) {
            writeFile(markers + "/close", "");
            ASSERT_TRUE(waitForFile(markers, "closed"));
        } else {
            ASSERT_TRUE(waitForFile(markers, "shown"));
        }
    };
    const char* savedDisplay = std::getenv("DISPLAY");
    const std::string previousDisplay = savedDisplay ? savedDisplay : "";
    ::setenv("DISPLAY", server.displayName().c_str(), 1);

    const int exitCode = runUninstaller(context, {TAVLO_FAKE_SETUP, markers});

    if (previousDisplay.empty())
        ::unsetenv("DISPLAY");
    else
        ::setenv("DISPLAY", previousDisplay.c_str(), 1);
    EXPECT_EQ(exitCode, 0);
    // However many short looks it took until the fake's window was up, the dialog waits follow.
    std::erase(sleeps, 100);
    // With the polls gone, the 2000 ms wait for the dialog to show and then the 1000 ms wait for
    // it to close must remain, in that order.
    EXPECT_EQ(sleeps, (std::vector<int>{2000, 1000}));
    EXPECT_FALSE(clientKeysPresent());
    EXPECT_FALSE(exists(menuFolder()));
    EXPECT_FALSE(exists(installDirectory()));
}

}  // namespace
}  // namespace tavlo::test
