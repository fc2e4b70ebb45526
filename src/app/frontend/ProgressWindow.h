#pragma once

#include <string>

namespace tavlo {

// The progress window's state: the mode with its steps, the current step's text and picture,
// the bar and the elapsed-time clock. The owner creates it, drives the clock with tick() once a
// second and destroys it.
class ProgressWindow {
public:
    enum Mode { None = 0, Connecting = 4, Playing = 5, Reconnecting = 6 };
    enum Element : unsigned { Bar = 1u, Clock = 2u, CancelButton = 4u };

    // Sets the mode's steps and shows step 0. A mode without steps becomes mode 0.
    void setMode(int mode, unsigned elements, unsigned cancelMessage);
    // Moves by n steps, kept within 0 .. steps.
    void advance(int n);
    // Goes to step n, kept within 0 .. steps - 1.
    void setStep(int n);
    // One second of the clock.
    void tick();

    int mode() const { return mode_; }
    int steps() const { return steps_; }
    int step() const { return step_; }
    unsigned cancelMessage() const { return cancelMessage_; }
    bool shows(Element element) const { return steps_ > 0 && (elements_ & element) != 0; }
    // The step's text (a missing text reads as empty) and its picture.
    const std::string& text() const { return text_; }
    int pictureId() const { return pictureId_; }
    int barPercent() const { return barPercent_; }
    // " %02d : %02d ": minutes and seconds.
    std::string clockText() const;

private:
    void refresh();

    int mode_ = None;
    int steps_ = 0;
    int step_ = 0;
    unsigned elements_ = 0;
    unsigned cancelMessage_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
    std::string text_;
    int pictureId_ = 0;
    int barPercent_ = 0;
};

}  // namespace tavlo
