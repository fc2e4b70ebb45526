/*
 * Runs two loop timers: each list-refresh tick requests the channel list while connected, and the
 * advert tick counts a period down, advertises the current channel when it runs out, and stops
 * itself once the user is neither connected nor in a channel.
 */
#include "app/ListTimers.h"

#include "app/AppMessages.h"
#include "app/MainContext.h"

namespace tavlo {

void ListTimers::startListRefresh() { context_.loop().setTimer(kListRefreshTimer, kListRefreshIntervalMs); }

void ListTimers::onListRefresh()
{
    if (context_.state.connected)
        context_.requestList();
}

void ListTimers::startAdvertising(int periodMinutes)
{
    stopAdvertising();
    if (periodMinutes <= 0)
        return;
    context_.state.advertCountdown = periodMinutes;
    context_.state.advertPeriod = periodMinutes;
    context_.loop().setTimer(kAdvertTimer, kAdvertIntervalMs);
}

void ListTimers::stopAdvertising()
{
    context_.loop().killTimer(kAdvertTimer);
    context_.state.advertCountdown = 0;
    context_.state.advertPeriod = 0;
}

void ListTimers::onAdvertTick()
{
    AppState& state = context_.state;
    if (!state.connected || !state.inChannel) {
        stopAdvertising();
        return;
    }
    // With a period of 3, two ticks leave 2 and then 1; the third reaches 0, advertises, and
    // refills the count to 3.
    if (--state.advertCountdown > 0)
        return;
    ServerConnection* connection = context_.connection();
    if (connection && !connection->channel().empty())
        connection->advertiseChannel(connection->channel().c_str());
    state.advertCountdown = state.advertPeriod;
}

}  // namespace tavlo
