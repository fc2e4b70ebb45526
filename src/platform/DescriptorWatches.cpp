#include "platform/DescriptorWatches.h"

#include <climits>
#include <poll.h>
#include <vector>

namespace tavlo {
namespace {

short pollEventsOf(unsigned events)
{
    short result = 0;
    if (events & IoRead)
        result |= POLLIN;
    if (events & IoWrite)
        result |= POLLOUT;
    return result;
}

unsigned ioEventsOf(short revents)
{
    unsigned result = 0;
    if (revents & (POLLIN | POLLPRI))
        result |= IoRead;
    if (revents & POLLOUT)
        result |= IoWrite;
    if (revents & POLLHUP)
        result |= IoHangup;
    if (revents & (POLLERR | POLLNVAL))
        result |= IoError;
    return result;
}

}  // namespace

void DescriptorWatches::set(int fd, unsigned events, EventLoop::WatchCallback callback)
{
    watches_[fd] = {events, std::move(callback)};
}

void DescriptorWatches::remove(int fd)
{
    watches_.erase(fd);
}

bool DescriptorWatches::wait(Millis timeoutMs, int wakeFd)
{
    std::vector<pollfd> fds;
    fds.reserve(watches_.size() + 1);
    if (wakeFd >= 0)
        fds.push_back({wakeFd, POLLIN, 0});
    for (const auto& [fd, watch] : watches_)
        fds.push_back({fd, pollEventsOf(watch.events), 0});

    const int timeout = timeoutMs < 0 ? -1 : timeoutMs > INT_MAX ? INT_MAX : static_cast<int>(timeoutMs);
    if (::poll(fds.data(), fds.size(), timeout) <= 0)
        return false;

    bool ran = false;
    for (const pollfd& ready : fds) {
        if (ready.revents == 0 || ready.fd == wakeFd)
            continue;
        // An earlier callback of this round may have removed or replaced this watch.
        auto it = watches_.find(ready.fd);
        if (it == watches_.end())
            continue;
        // The callback may unwatch itself, which would destroy the function while it runs.
        const EventLoop::WatchCallback callback = it->second.callback;
        // A closed descriptor would be reported on every round; it is dropped after one report.
        if (ready.revents & POLLNVAL)
            watches_.erase(it);
        ran = true;
        callback(ready.fd, ioEventsOf(ready.revents));
    }
    return ran;
}

}  // namespace tavlo
