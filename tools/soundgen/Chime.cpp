/*
 * Synthesizes a chime into floating-point samples. renderChime sizes the buffer to the latest
 * note's end and adds each note's tone, shaped by envelope. It then scales the whole buffer so the
 * loudest sample equals the requested level.
 */
#include "Chime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kAttackSeconds = 0.006;
constexpr double kOvertoneLevel = 0.3;

double envelope(double t, double length)
{
    // A linear ramp over 6 ms, which is about 132 samples at 22050 Hz.
    if (t < kAttackSeconds)
        return t / kAttackSeconds;
    // Falls to about 1% by the end of the note.
    return std::exp(-4.6 * (t - kAttackSeconds) / length);
}

}  // namespace

std::vector<double> renderChime(const std::vector<Note>& notes, int sampleRate, double level)
{
    double end = 0;
    for (const Note& note : notes)
        end = std::max(end, note.startSeconds + note.seconds);
    // The extra sample covers the truncation of the end time; the loop bound stops any note from
    // writing past the buffer.
    std::vector<double> samples(static_cast<std::size_t>(end * sampleRate) + 1, 0.0);
    const double twoPi = 2 * std::numbers::pi;
    for (const Note& note : notes) {
        const auto first = static_cast<std::size_t>(note.startSeconds * sampleRate);
        const auto count = static_cast<std::size_t>(note.seconds * sampleRate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            // t counts from the note's own start, so each note begins at phase zero with a fresh
            // envelope.
            const double t = static_cast<double>(i) / sampleRate;
            const double tone = std::sin(twoPi * note.frequency * t) +
                                kOvertoneLevel * std::sin(twoPi * 2 * note.frequency * t);
            samples[first + i] += envelope(t, note.seconds) * tone;
        }
    }
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    // Silent or empty input stays all zeros instead of being divided by zero.
    if (peak > 0) {
        for (double& s : samples)
            s *= level / peak;
    }
    return samples;
}

}  // namespace soundgen
