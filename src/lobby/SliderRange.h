#pragma once

namespace tavlo {

// The values a host's slider takes and the distance between its ticks.
struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int tickStep = 1;
    bool operator==(const SliderRange&) const = default;
};

}  // namespace tavlo
