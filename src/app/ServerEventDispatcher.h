#pragma once

namespace tavlo {

class MainContext;

// The handler of the lines-ready message: takes every complete line out of the receive buffer,
// has the parser make an event of it and hands the event to its group's handler.
class ServerEventDispatcher {
public:
    explicit ServerEventDispatcher(MainContext& context) : context_(context) {}
    void onLinesReady();

private:
    MainContext& context_;
    // A modal box inside a handler may pump the loop; the outer pass takes the lines.
    bool dispatching_ = false;
};

}  // namespace tavlo
