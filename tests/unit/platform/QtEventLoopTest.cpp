/*
 * Tests the Qt-backed event loop: message order and quit codes, timer order, idle passes,
 * descriptor watches, nested waits through pumpUntil and sleep, and carrying a LocalLink
 * conversation. The fixture creates one QCoreApplication for the whole suite and a fresh loop for
 * each test. The loop's message and timer handlers append "m<n>" or "t<id>" to log, then call the
 * test's optional onMessage or onTimer hook. A guard timer, handled apart from the log, ends run()
 * with -1 if a test never quits.
 */
#include "platform/LocalLink.h"
#include "platform/qt/QtEventLoop.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <string>
#include <unistd.h>
#include <vector>

namespace tavlo {
namespace {

using Log = std::vector<std::string>;

// Ends run() with -1 should a broken loop never get to its own quit.
constexpr int kGuardTimer = 99;
constexpr Millis kGuardMs = 10000;

class QtEventLoopTest : public test::TestEnvironment {
protected:
    // Qt requires argc and argv to stay valid for the application's whole lifetime, hence the
    // statics; the application is created at most once and never deleted.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "platform_qt_event_loop_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override
    {
        test::TestEnvironment::SetUp();
        // A new loop per test keeps one test's timers, watches and handlers from reaching the
        // next.
        loop = std::make_unique<QtEventLoop>();
        loop->setMessageHandler([this](unsigned message, std::uintptr_t, std::intptr_t) {
            log.push_back("m" + std::to_string(message));
            if (onMessage)
                onMessage(message);
        });
        loop->setTimerHandler([this](int id) {
            // The guard timer returns before logging, so it never appears in log.
            if (id == kGuardTimer) {
                loop->quit(-1);
                return;
            }
            log.push_back("t" + std::to_string(id));
            if (onTimer)
                onTimer(id);
        });
        loop->setTimer(kGuardTimer, kGuardMs);
    }

    void TearDown() override
    {
        // Members are destroyed in reverse order, so without this reset log and the hooks would be
        // gone before the loop whose handlers use them.
        loop.reset();
        test::TestEnvironment::TearDown();
    }

    std::unique_ptr<QtEventLoop> loop;
    Log log;
    std::function<void(unsigned)> onMessage;
    std::function<void(int)> onTimer;
};

// Message 4, posted while handling 2, runs after the already queued 3. A quit inside a handler
// makes run() return that code, and the request is cleared afterwards. A quit made before run()
// makes it return immediately, and the loop can run again after that.
TEST_F(QtEventLoopTest, PostedMessagesArriveInPostingOrderAndRunReturnsTheQuitCode)
{
    onMessage = [&](unsigned message) {
        if (message == 2)
            loop->post(4);
        if (message == 4)
            loop->quit(7);
    };
    loop->post(1);
    loop->post(2);
    loop->post(3);
    EXPECT_EQ(loop->run(), 7);
    EXPECT_EQ(log, (Log{"m1", "m2", "m3", "m4"}));
    EXPECT_FALSE(loop->quitRequested());

    loop->quit(5);
    EXPECT_EQ(loop->run(), 5) << "a quit before run() returns at once";
    loop->post(8);
    onMessage = [&](unsigned) { loop->quit(9); };
    EXPECT_EQ(loop->run(), 9) << "and the loop runs again afterwards";
    EXPECT_EQ(log.back(), "m8");
}

TEST_F(QtEventLoopTest, TimersFireInTimeOrderTiesInOrderOfSettingAndMayKillEachOther)
{
    loop->setTimer(3, 30);
    loop->setTimer(2, 10);
    loop->setTimer(1, 10);
    loop->setTimer(4, 10);
    onTimer = [&](int id) {
        loop->killTimer(id);
        if (id == 1)
            loop->killTimer(4);
        if (id == 3)
            loop->quit(0);
    };
    // Timers 2, 1 and 4 are due at 10 ms and timer 3 at 30 ms. Each handler kills its own timer so
    // it fires once, and timer 3, the last one, quits.
    EXPECT_EQ(loop->run(), 0);
    // 2 and 1 are due together (or 2 first); 1 kills 4, due at the same moment after it.
    EXPECT_EQ(log, (Log{"t2", "t1", "t3"}));
}

// The idle handler runs only once the queue is empty. Its first call posts 9, which is delivered
// before a second idle pass quits.
TEST_F(QtEventLoopTest, IdlePassRunsWhenTheQueueEmptiesAndMayPost)
{
    int idle = 0;
    loop->setIdleHandler([&] {
        log.push_back("idle");
        if (++idle == 1)
            loop->post(9);
        else
            loop->quit(0);
    });
    loop->post(1);
    loop->post(2);
    EXPECT_EQ(loop->run(), 0);
    EXPECT_EQ(log, (Log{"m1", "m2", "idle", "m9", "idle"}));
}

TEST_F(QtEventLoopTest, ReadinessOfAWatchedPipeIsReportedAndFollowedByTheIdlePass)
{
    // A post sets a timer, the timer writes to a pipe, the readable pipe posts, the idle pass
    // after that post quits.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    onMessage = [&](unsigned message) {
        if (message == 1)
            loop->setTimer(1, 5);
    };
    onTimer = [&](int id) {
        loop->killTimer(id);
        ASSERT_EQ(::write(fds[1], "x", 1), 1);
    };
    // The callback must see exactly IoRead. It drains the byte and unwatches so the descriptor is
    // not reported again.
    loop->watch(fds[0], IoRead, [&](int fd, unsigned events) {
        EXPECT_EQ(events, unsigned{IoRead});
        char byte;
        EXPECT_EQ(::read(fd, &byte, 1), 1);
        loop->unwatch(fd);
        log.push_back("r");
        loop->post(2);
    });
    // Quitting only after m2 makes the log show the whole chain.
    loop->setIdleHandler([&] {
        if (!log.empty() && log.back() == "m2")
            loop->quit(0);
    });
    loop->post(1);
    EXPECT_EQ(loop->run(), 0);
    EXPECT_EQ(log, (Log{"m1", "t1", "r", "m2"}));

    // The write end of an empty pipe is writable at once, so pumpUntil should see the flag set
    // well before the guard time.
    unsigned writable = 0;
    loop->watch(fds[1], IoWrite, [&](int, unsigned events) {
        writable = events;
        loop->unwatch(fds[1]);
    });
    EXPECT_TRUE(loop->pumpUntil([&] { return writable != 0; }, kGuardMs));
    EXPECT_EQ(writable, unsigned{IoWrite});
    ::close(fds[0]);
    ::close(fds[1]);
}

// pumpUntil with a predicate that never holds returns false after 5 ms, but it still delivers m1,
// and sleep delivers m2 the same way. Inside message 3 a nested pumpUntil handles m4, which
// requests quit 6 and starts timer 5. That timer writes the pipe and the watch sets seen. The log
// ending in "seen" shows run() returned only after the nested wait finished.
TEST_F(QtEventLoopTest, WaitsPumpAndAQuitDuringAWaitEndsRunOnlyAfterIt)
{
    loop->post(1);
    EXPECT_FALSE(loop->pumpUntil([] { return false; }, 5));
    EXPECT_EQ(log, (Log{"m1"}));
    loop->post(2);
    loop->sleep(5);
    EXPECT_EQ(log, (Log{"m1", "m2"}));

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    bool seen = false;
    loop->watch(fds[0], IoRead, [&](int fd, unsigned) {
        loop->unwatch(fd);
        seen = true;
    });
    onMessage = [&](unsigned message) {
        if (message == 3) {
            loop->post(4);
            log.push_back(loop->pumpUntil([&] { return seen; }, kGuardMs) ? "seen" : "missed");
        }
        if (message == 4) {
            loop->quit(6);
            loop->setTimer(5, 5);
        }
    };
    onTimer = [&](int id) {
        loop->killTimer(id);
        ASSERT_EQ(::write(fds[1], "x", 1), 1);
    };
    loop->post(3);
    EXPECT_EQ(loop->run(), 6);
    EXPECT_EQ(log, (Log{"m1", "m2", "m3", "m4", "t5", "seen"}));
    ::close(fds[0]);
    ::close(fds[1]);
}

// One loop carries both ends. The service accepts any topic, and a 300 KiB poke must be
// acknowledged and arrive unchanged.
TEST_F(QtEventLoopTest, CarriesALocalLinkConversation)
{
    LocalLink server(*loop);
    LocalLink client(*loop);
    std::string received;
    LinkServiceHandlers handlers;
    handlers.acceptTopic = [](std::string_view) { return true; };
    handlers.poke = [&](LinkConversationId, const LinkPoke& poke) {
        received.assign(poke.data);
        return LinkAnswer::Acknowledged;
    };
    ASSERT_EQ(server.registerService("TAVLO", handlers), LinkRegisterResult::Registered);
    LinkConversation conversation(*loop);
    ASSERT_EQ(client.connect(conversation, "TAVLO", "POKE TOPIC", kGuardMs), LinkConnectResult::Connected);
    const std::string data(300 * 1024, 'q');
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, data, kGuardMs), LinkPokeResult::Acknowledged);
    EXPECT_EQ(received, data);
}

}  // namespace
}  // namespace tavlo
