#pragma once

namespace tavlo {

// The range of a number edit with its spin buttons.
struct SpinRange {
    int minimum = 0;
    int maximum = 0;
    bool operator==(const SpinRange&) const = default;
    int clamp(int value) const { return value < minimum ? minimum : value > maximum ? maximum : value; }
};

}  // namespace tavlo
