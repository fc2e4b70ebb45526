#pragma once

namespace tavlo {

class EventLoop;

// Holds the processing of server lines while a modal window of the client is open or a handler
// runs a dialog of its own: lines that arrive meanwhile wait in the receive buffer. Holds nest;
// only the release of the outermost one lets the lines through, by posting the lines-ready
// message, so a box opened inside a held dialog cannot release the dialog's hold early.
class LinesHold {
public:
    explicit LinesHold(EventLoop& loop) : loop_(loop) {}
    LinesHold(const LinesHold&) = delete;
    LinesHold& operator=(const LinesHold&) = delete;

    bool held() const { return depth_ > 0; }
    void hold() { ++depth_; }
    void release();

    // A hold for the life of a scope.
    class Scope {
    public:
        explicit Scope(LinesHold& hold) : hold_(hold) { hold_.hold(); }
        ~Scope() { hold_.release(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LinesHold& hold_;
    };

private:
    EventLoop& loop_;
    int depth_ = 0;
};

}  // namespace tavlo
