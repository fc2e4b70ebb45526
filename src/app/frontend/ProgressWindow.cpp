/*
 * Keeps the progress window's state for a mode from a fixed table: each mode has a step count and
 * the text and picture ids of its first step, later steps taking the following ids. refresh()
 * derives the text, picture and bar percent from the step; the step just past the last shows the
 * done text at 100 percent.
 */
#include "app/frontend/ProgressWindow.h"

#include "platform/StringTable.h"

#include <algorithm>
#include <cstdio>

namespace tavlo {
namespace {

struct ModeSteps {
    int mode;
    int steps;
    int firstTextId;
    int firstPictureId;
};

// Ids run on by one per step: Reconnecting at step 2 shows text 808 and picture 378.
constexpr ModeSteps kModes[] = {
    {ProgressWindow::Connecting, 2, 803, 373},
    {ProgressWindow::Playing, 1, 805, 375},
    {ProgressWindow::Reconnecting, 4, 806, 376},
};
constexpr int kDefaultTextId = 801;
constexpr int kDefaultPictureId = 371;
constexpr int kDoneTextId = 802;
constexpr int kDonePictureId = 372;

const ModeSteps* findMode(int mode)
{
    for (const auto& entry : kModes) {
        if (entry.mode == mode)
            return &entry;
    }
    return nullptr;
}

std::string textOf(int id)
{
    std::string text;
    loadString(id, text);
    return text;
}

}  // namespace

void ProgressWindow::setMode(int mode, unsigned elements, unsigned cancelMessage)
{
    elements_ = elements;
    cancelMessage_ = cancelMessage;
    step_ = 0;
    const ModeSteps* entry = findMode(mode);
    mode_ = entry ? mode : None;
    steps_ = entry ? entry->steps : 0;
    // An unknown mode gets the default text and picture and no steps, and refresh() would leave
    // them as set here.
    if (!entry) {
        text_ = textOf(kDefaultTextId);
        pictureId_ = kDefaultPictureId;
        barPercent_ = 0;
        return;
    }
    refresh();
}

void ProgressWindow::advance(int n)
{
    // Only advance can reach step_ == steps_, the done state.
    step_ = std::clamp(step_ + n, 0, steps_);
    refresh();
}

void ProgressWindow::setStep(int n)
{
    // The max keeps the upper bound at 0 for a mode without steps.
    step_ = std::clamp(n, 0, std::max(steps_ - 1, 0));
    refresh();
}

void ProgressWindow::tick()
{
    // Both fields wrap at 60, so the clock runs from 00 : 00 to 59 : 59 and then starts again.
    if (++seconds_ < 60)
        return;
    seconds_ = 0;
    if (++minutes_ >= 60)
        minutes_ = 0;
}

std::string ProgressWindow::clockText() const
{
    char text[16];
    std::snprintf(text, sizeof text, " %02d : %02d ", minutes_, seconds_);
    return text;
}

void ProgressWindow::refresh()
{
    const ModeSteps* entry = findMode(mode_);
    if (!entry)
        return;
    if (step_ == steps_) {
        pictureId_ = kDonePictureId;
        text_ = textOf(kDoneTextId);
        barPercent_ = 100;
        return;
    }
    pictureId_ = entry->firstPictureId + step_;
    text_ = textOf(entry->firstTextId + step_);
    // Integer division: Reconnecting's step 3 of 4 gives 75, Connecting's step 1 of 2 gives 50.
    barPercent_ = step_ * 100 / steps_;
}

}  // namespace tavlo
