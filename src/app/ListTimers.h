#pragma once

namespace tavlo {

class MainContext;

// The ticks of the channel-list refresh timer and the advertisement countdown timer.
class ListTimers {
public:
    explicit ListTimers(MainContext& context) : context_(context) {}
    void startListRefresh();
    void onListRefresh();
    // A period of 0 only stops the countdown.
    void startAdvertising(int periodMinutes);
    void stopAdvertising();
    void onAdvertTick();

private:
    MainContext& context_;
};

}  // namespace tavlo
