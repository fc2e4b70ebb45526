#pragma once

#include <vector>

namespace soundgen {

// One struck note of a chime: when it starts, its pitch and how long it rings.
struct Note {
    double startSeconds;
    double frequency;
    double seconds;
};

// Mixes the notes into one sound: each a sine with a softer octave above it, a short attack
// so it does not click, and an exponential decay. The result peaks at `level`.
std::vector<double> renderChime(const std::vector<Note>& notes, int sampleRate, double level);

}  // namespace soundgen
