/*
 * Pins down the scheduling rules that ManualLoop, PollLoop and the shared EventLoop logic follow.
 * ManualLoop runs on a virtual clock that only advanceBy and sleep move, so its tests can state
 * the exact order of posted messages, periodic timers, idle passes and descriptor callbacks. They
 * also cover handlers that post, pump, sleep or change timers while they run. A small EventLoop
 * subclass with a clock set by hand shows how a late timer is rescheduled. The PollLoop tests
 * check the same delivery in real time, using a pipe.
 */
#include "platform/ManualLoop.h"
#include "platform/PollLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace tavlo {
namespace {

// Records what the loop delivers as "m<message>", "t<timer>@<time>" and "idle".
class ManualLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Logs each delivered message, then hands it to onMessage, so a test can react without
        // replacing the logging.
        loop.setMessageHandler([this](unsigned message, std::uintptr_t, std::intptr_t) {
            log.push_back("m" + std::to_string(message));
            if (onMessage)
                onMessage(message);
        });
        loop.setTimerHandler([this](int id) {
            // Each timer entry carries the loop's clock at firing, which on the virtual clock is
            // exactly the due time.
            log.push_back("t" + std::to_string(id) + "@" + std::to_string(loop.now()));
            if (onTimer)
                onTimer(id);
        });
    }

    ManualLoop loop;
    std::vector<std::string> log;
    std::function<void(unsigned)> onMessage;
    std::function<void(int)> onTimer;
};

using Log = std::vector<std::string>;

TEST_F(ManualLoopTest, PostedMessagesArriveInPostingOrderWithTheirParameters)
{
    std::vector<std::pair<std::uintptr_t, std::intptr_t>> parameters;
    loop.setMessageHandler([&](unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
        log.push_back("m" + std::to_string(message));
        parameters.emplace_back(wparam, lparam);
        // A post made inside a handler joins the back of the queue and is still delivered by this
        // same runUntilIdle.
        if (message == 2)
            loop.post(4, 40, -40);
    });
    loop.post(1, 10, 11);
    loop.post(2, 20, 21);
    loop.post(3, 30, 31);
    loop.runUntilIdle();
    EXPECT_EQ(log, (Log{"m1", "m2", "m3", "m4"}));
    EXPECT_EQ(parameters.back(), (std::pair<std::uintptr_t, std::intptr_t>(40, -40)));
    EXPECT_FALSE(loop.hasPendingMessages());
}

TEST_F(ManualLoopTest, TimersFireInTimeOrderAndTiesInOrderOfSetting)
{
    // Periods of 500, 200 and 100 ms; each timer repeats until killed.
    loop.setTimer(3, 500);
    loop.setTimer(1, 200);
    loop.setTimer(2, 100);
    // 1000 ms yield 17 firings: ten of timer 2, five of timer 1 and two of timer 3.
    loop.advanceBy(1000);
    // Set in the order 3, 1, 2: that is the order whenever they fall due together.
    EXPECT_EQ(log, (Log{"t2@100", "t1@200", "t2@200", "t2@300", "t1@400", "t2@400", "t3@500", "t2@500", "t1@600",
                        "t2@600", "t2@700", "t1@800", "t2@800", "t2@900", "t3@1000", "t1@1000", "t2@1000"}));
    EXPECT_EQ(loop.now(), 1000);
}

TEST_F(ManualLoopTest, SettingAnExistingTimerRestartsItFromNow)
{
    loop.setTimer(1, 1000);
    loop.advanceBy(700);
    // Restarting at 700 moves the next firing from 1000 to 700 + 1000 = 1700.
    loop.setTimer(1, 1000);
    loop.advanceBy(900);
    EXPECT_TRUE(log.empty());
    loop.advanceBy(100);
    EXPECT_EQ(log, (Log{"t1@1700"}));
    // A killed timer stays inactive; 5000 more ms bring no firing.
    loop.killTimer(1);
    EXPECT_FALSE(loop.timerActive(1));
    loop.advanceBy(5000);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ManualLoopTest, TimerHandlersThatKillOrRestartTimersAreObeyedAtOnce)
{
    // Timers 1, 2 and 3 fall due together at 100; 1 kills 2 and restarts 3, 4 kills itself.
    loop.setTimer(1, 100);
    loop.setTimer(2, 100);
    loop.setTimer(3, 100);
    loop.setTimer(4, 50);
    onTimer = [&](int id) {
        // Timer 1 acts only on its first firing; at 200 it just fires.
        if (id == 1 && loop.now() == 100) {
            loop.killTimer(2);
            loop.setTimer(3, 30);
        }
        if (id == 4)
            loop.killTimer(4);
    };
    loop.advanceBy(200);
    // Timer 2 never fires, though it was due at 100. Timer 3, also due at 100 but after timer 1,
    // runs on its new 30 ms period counted from 100 instead.
    EXPECT_EQ(log, (Log{"t4@50", "t1@100", "t3@130", "t3@160", "t3@190", "t1@200"}));
    EXPECT_FALSE(loop.timerActive(2));
    EXPECT_FALSE(loop.timerActive(4));
}

TEST_F(ManualLoopTest, MessagesGoBeforeTimersDueAtTheSameTime)
{
    loop.setTimer(1, 100);
    // The timer posts, so that message lands after the timer.
    onTimer = [&](int) { loop.post(7); };
    loop.post(5);
    loop.advanceBy(100);
    // The message posted first was queued before the clock reached 100, so it goes ahead of the
    // timer that fell due then.
    EXPECT_EQ(log, (Log{"m5", "t1@100", "m7"}));
}

TEST_F(ManualLoopTest, IdlePassRunsOnceAfterWorkAndMayPost)
{
    int idle = 0;
    loop.setIdleHandler([&] {
        ++idle;
        log.push_back("idle");
        if (idle == 2)
            loop.post(9);
    });
    // The first run gives an idle pass even though nothing was posted.
    loop.runUntilIdle();
    EXPECT_EQ(idle, 1);
    loop.runUntilIdle();
    EXPECT_EQ(idle, 1) << "no work, no idle pass";

    loop.post(1);
    loop.post(2);
    loop.runUntilIdle();
    // The second idle pass posts 9, which this same run handles, followed by a third idle pass.
    EXPECT_EQ(log, (Log{"idle", "m1", "m2", "idle", "m9", "idle"}));

    loop.setTimer(3, 10);
    loop.advanceBy(10);
    EXPECT_EQ(log.back(), "idle");
    // Timer work earns an idle pass too, the fourth.
    EXPECT_EQ(idle, 4);
}

TEST_F(ManualLoopTest, IdlePassThatPumpsDoesNotReenterItself)
{
    int idle = 0;
    loop.setIdleHandler([&] {
        ++idle;
        loop.post(1);
        loop.pump();
    });
    loop.post(0);
    loop.runUntilIdle();
    // The pump inside the idle pass handles the post without starting another idle pass inside
    // it; that work makes the idle pass due once more afterwards.
    EXPECT_EQ(idle, 2);
    EXPECT_EQ(log, (Log{"m0", "m1", "m1"}));
}

TEST_F(ManualLoopTest, IdlePassWaitsWhileAHandlerPumpsAndRunsAfterIt)
{
    loop.setIdleHandler([&] { log.push_back("idle"); });
    onMessage = [&](unsigned message) {
        if (message == 1) {
            loop.post(2);
            loop.pump();  // a modal box waiting inside the handler
            log.push_back("box closed");
        }
    };
    onTimer = [&](int) {
        loop.post(3);
        loop.pump();
        log.push_back("timer done");
    };
    loop.post(1);
    loop.runUntilIdle();
    // The idle pass waits until the handler that pumped has returned, rather than running inside
    // its nested pump.
    EXPECT_EQ(log, (Log{"m1", "m2", "box closed", "idle"}));

    log.clear();
    loop.setTimer(7, 10);
    loop.advanceBy(10);
    // A pump inside a timer handler follows the same rule.
    EXPECT_EQ(log, (Log{"t7@10", "m3", "timer done", "idle"}));
}

TEST_F(ManualLoopTest, NestedPumpInAHandlerDeliversEachMessageOnceInOrder)
{
    onMessage = [&](unsigned message) {
        if (message == 1) {
            loop.post(4);
            loop.pump();  // a modal box waiting
            log.push_back("end1");
        }
    };
    loop.post(1);
    loop.post(2);
    loop.post(3);
    loop.runUntilIdle();
    // The nested pump takes 2 and 3, already queued, then 4; the outer run delivers none of them
    // again.
    EXPECT_EQ(log, (Log{"m1", "m2", "m3", "m4", "end1"}));
}

TEST_F(ManualLoopTest, SleepInsideATimerHandlerKeepsTimersRunningWithoutDoubleFiring)
{
    loop.setTimer(1, 100);
    loop.setTimer(2, 40);
    onTimer = [&](int id) {
        if (id == 1 && loop.now() == 100) {
            // sleep moves the virtual clock and fires due timers meanwhile, timer 1 included, so
            // its handler is entered again at 200 while the first call still sleeps; the check on
            // now() keeps that inner call from sleeping too.
            loop.sleep(150);
            log.push_back("woke@" + std::to_string(loop.now()));
        }
    };
    loop.advanceBy(120);
    // advanceBy(120) ends at 250 because the sleep already carried the clock past its target; each
    // due time fires once.
    EXPECT_EQ(log, (Log{"t2@40", "t2@80", "t1@100", "t2@120", "t2@160", "t1@200", "t2@200", "t2@240", "woke@250"}));
    EXPECT_EQ(loop.now(), 250) << "the clock never moves back";
}

// The loop logic with a clock the test sets, to put a timer far behind as a blocked handler
// would in real time.
class SetClockLoop : public EventLoop {
public:
    // Descriptors are ignored: only messages and timers pass through this loop.
    void watch(int, unsigned, WatchCallback) override {}
    void unwatch(int) override {}
    // pump and run go straight to the shared EventLoop dispatch and run logic; sleep only moves
    // the clock.
    void pump() override { dispatchDue(); }
    void sleep(Millis ms) override { clock += ms; }
    Millis now() const override { return clock; }
    int run() override { return finishRun(); }
    // Exposes the next timer due time for the test.
    Millis deadline() const { return nextDeadline(); }

    // Set directly by the test to jump time without firing anything.
    Millis clock = 0;
};

TEST(EventLoopLogicTest, ATimerFarBehindFiresOnceAndThenCountsFromNow)
{
    SetClockLoop loop;
    std::vector<Millis> fired;
    loop.setTimerHandler([&](int) { fired.push_back(loop.now()); });
    loop.setTimer(1, 100);
    EXPECT_EQ(loop.deadline(), 100);
    loop.clock = 1050;
    loop.pump();
    // 950 ms late, the timer fires once instead of catching up, and its next due time counts from
    // that firing: 1050 + 100 = 1150.
    EXPECT_EQ(fired, (std::vector<Millis>{1050}));
    EXPECT_EQ(loop.deadline(), 1150);
    loop.clock = 1160;  // slightly late: keeps its cadence
    loop.pump();
    // Only 10 ms late, the timer stays on its schedule: 1150 + 100 = 1250 rather than 1160 + 100.
    EXPECT_EQ(loop.deadline(), 1250);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ManualLoopTest, RunStopsOnQuitAndCanRunAgain)
{
    onMessage = [&](unsigned message) {
        if (message == 2)
            loop.quit(3);
    };
    loop.post(1);
    loop.post(2);
    // run returns the code given to quit and clears the request, so the loop can run again.
    EXPECT_EQ(loop.run(), 3);
    EXPECT_FALSE(loop.quitRequested());
    loop.post(4);
    loop.quit(5);
    // A quit made before run makes it return at once with that code; message 4 stays undelivered.
    EXPECT_EQ(loop.run(), 5);
    EXPECT_EQ(log, (Log{"m1", "m2"})) << "a quit before run() returns at once";
}

TEST_F(ManualLoopTest, WatchedDescriptorIsReportedWhenReadable)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    int reads = 0;
    // Real descriptors on ManualLoop: runUntilIdle reports the pipe only once it holds a byte, and
    // the callback must read that byte.
    loop.watch(fds[0], IoRead, [&](int fd, unsigned events) {
        EXPECT_TRUE(events & IoRead);
        char byte;
        EXPECT_EQ(::read(fd, &byte, 1), 1);
        ++reads;
    });
    loop.runUntilIdle();
    EXPECT_EQ(reads, 0);
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    loop.runUntilIdle();
    EXPECT_EQ(reads, 1);
    // After unwatch, new data on the pipe goes unreported.
    loop.unwatch(fds[0]);
    EXPECT_FALSE(loop.isWatched(fds[0]));
    ASSERT_EQ(::write(fds[1], "y", 1), 1);
    loop.runUntilIdle();
    EXPECT_EQ(reads, 1);
    ::close(fds[0]);
    ::close(fds[1]);
}

class PollLoopTest : public ::testing::Test {
protected:
    PollLoop loop;
};

TEST_F(PollLoopTest, RunDeliversPostsTimersAndReadinessUntilQuit)
{
    // A post sets a timer, the timer writes to a pipe, the readable pipe posts, the idle pass
    // after that post quits.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Quits with code 1 if the chain stalls, so a broken loop fails instead of hanging.
    constexpr int kGuardTimer = 99;
    std::vector<std::string> log;
    loop.setMessageHandler([&](unsigned message, std::uintptr_t, std::intptr_t) {
        log.push_back("m" + std::to_string(message));
        // Timer 1 is set from a message handler and falls due 5 ms later in real time.
        if (message == 1)
            loop.setTimer(1, 5);
    });
    loop.setTimerHandler([&](int id) {
        if (id == kGuardTimer) {
            loop.quit(1);
            return;
        }
        log.push_back("t" + std::to_string(id));
        // Killed on its first firing, so the pipe receives exactly one byte.
        loop.killTimer(id);
        ASSERT_EQ(::write(fds[1], "x", 1), 1);
    });
    loop.watch(fds[0], IoRead, [&](int fd, unsigned) {
        char byte;
        EXPECT_EQ(::read(fd, &byte, 1), 1);
        log.push_back("r");
        loop.post(2);
    });
    loop.setIdleHandler([&] {
        // Quits only once message 2 is handled, so the run ends only if an idle pass follows the
        // post made by the readiness callback.
        if (!log.empty() && log.back() == "m2")
            loop.quit(0);
    });
    loop.setTimer(kGuardTimer, 10000);
    loop.post(1);
    // Code 0 shows the idle pass ended the run, not the guard timer.
    EXPECT_EQ(loop.run(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"m1", "t1", "r", "m2"}));
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST_F(PollLoopTest, SleepReturnsAfterItsTimeAndPumpsMeanwhile)
{
    int handled = 0;
    loop.setMessageHandler([&](unsigned, std::uintptr_t, std::intptr_t) { ++handled; });
    loop.post(1);
    const Millis start = loop.now();
    // sleep takes real time and handles the queued message while it waits.
    loop.sleep(20);
    EXPECT_GE(loop.now() - start, 20);
    EXPECT_EQ(handled, 1);
}

TEST_F(PollLoopTest, PumpUntilEndsOnTheConditionOrItsLimit)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    bool seen = false;
    loop.watch(fds[0], IoRead, [&](int fd, unsigned) {
        // Unwatching inside the callback stops further reports, even though the byte stays unread.
        loop.unwatch(fd);
        seen = true;
    });
    // Nothing is readable yet, so pumpUntil returns false once its 10 ms limit passes.
    EXPECT_FALSE(loop.pumpUntil([&] { return seen; }, 10));
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    EXPECT_TRUE(loop.pumpUntil([&] { return seen; }, 10000));
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace
}  // namespace tavlo
