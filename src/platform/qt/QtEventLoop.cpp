#include "platform/qt/QtEventLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <climits>

namespace tavlo {
namespace {

int qtInterval(Millis ms)
{
    return static_cast<int>(std::clamp<Millis>(ms, 0, INT_MAX));
}

}  // namespace

QtEventLoop::QtEventLoop() : timer_(&context_)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { dispatch(); });
    // The moment Qt has nothing left to do is the moment of the idle pass; descriptor work in
    // particular only makes it due, nothing else would run it.
    // Whatever woke Qt (a click, a key, a window event) may have left work for the idle pass,
    // as any handled message does.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context_, [this] { dispatch(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &context_, [this] { noteActivity(); });
    }
}

QtEventLoop::~QtEventLoop()
{
    for (auto& [fd, watch] : watches_)
        dispose(watch);
}

void QtEventLoop::watch(int fd, unsigned events, WatchCallback callback)
{
    unwatch(fd);
    const auto shared = std::make_shared<WatchCallback>(std::move(callback));
    Watch& watch = watches_[fd];
    if (events & IoRead)
        watch.read = makeNotifier(fd, false, shared);
    if (events & IoWrite)
        watch.write = makeNotifier(fd, true, shared);
}

void QtEventLoop::unwatch(int fd)
{
    const auto it = watches_.find(fd);
    if (it == watches_.end())
        return;
    dispose(it->second);
    watches_.erase(it);
}

QSocketNotifier* QtEventLoop::makeNotifier(int fd, bool forWrite, const std::shared_ptr<WatchCallback>& callback)
{
    auto* notifier = new QSocketNotifier(fd, forWrite ? QSocketNotifier::Write : QSocketNotifier::Read, &context_);
    const unsigned events = forWrite ? IoWrite : IoRead;
    QObject::connect(notifier, &QSocketNotifier::activated, &context_, [this, fd, events, callback] {
        noteActivity();
        // The callback may unwatch its own descriptor; it lives on in this copy meanwhile.
        const std::shared_ptr<WatchCallback> keep = callback;
        (*keep)(fd, events);
    });
    return notifier;
}

void QtEventLoop::dispose(Watch& watch)
{
    // The notifier may be the one whose signal is running now, so it is only switched off here.
    for (QSocketNotifier* notifier : {watch.read, watch.write}) {
        if (!notifier)
            continue;
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    watch = {};
}

void QtEventLoop::pump()
{
    QCoreApplication::processEvents();
    while (dispatchDue())
        QCoreApplication::processEvents();
    armTimer();
}

void QtEventLoop::sleep(Millis ms)
{
    pumpUntil([] { return false; }, std::max<Millis>(ms, 0));
}

bool QtEventLoop::pumpUntil(const std::function<bool()>& done, Millis timeoutMs)
{
    ++waits_;
    const bool result = wait(done, timeoutMs);
    --waits_;
    // A quit asked for during the wait is carried out by the outermost run().
    if (quitRequested())
        wake();
    return result;
}

bool QtEventLoop::wait(const std::function<bool()>& done, Millis timeoutMs)
{
    pump();
    if (done())
        return true;
    if (timeoutMs == 0)
        return false;

    QEventLoop nested;
    QObject guard;
    // Whatever made done() true (a message, a timer, a descriptor) is followed by the
    // dispatcher running dry, which is where the condition is looked at again.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &guard, [&] {
            if (done())
                nested.exit();
        });
    QTimer limit;
    if (timeoutMs > 0) {
        limit.setSingleShot(true);
        limit.setTimerType(Qt::PreciseTimer);
        QObject::connect(&limit, &QTimer::timeout, &nested, [&] { nested.exit(); });
        limit.start(qtInterval(timeoutMs));
    }
    nested.exec();
    return done();
}

Millis QtEventLoop::now() const
{
    return steadyNow();
}

int QtEventLoop::run()
{
    if (quitRequested())
        return finishRun();
    running_ = true;
    wake();
    const int code = QCoreApplication::exec();
    running_ = false;
    const bool ours = quitRequested();
    const int requested = finishRun();
    return ours ? requested : code;
}

bool QtEventLoop::atOutermostLevel() const
{
    return QThread::currentThread()->loopLevel() <= 1;
}

void QtEventLoop::wake()
{
    if (dispatchQueued_)
        return;
    dispatchQueued_ = true;
    QMetaObject::invokeMethod(&context_, [this] { dispatch(); }, Qt::QueuedConnection);
}

void QtEventLoop::dispatch()
{
    dispatchQueued_ = false;
    dispatchDue();
    if (hasPendingMessages())
        wake();
    armTimer();
    // Leaving exec() while a wait is nested inside it would cut that wait short.
    if (quitRequested() && running_ && waits_ == 0)
        QCoreApplication::exit(exitCode());
}

void QtEventLoop::armTimer()
{
    const Millis deadline = nextDeadline();
    if (deadline < 0) {
        timer_.stop();
        return;
    }
    timer_.start(qtInterval(deadline - now()));
}

}  // namespace tavlo
