/*
 * Writes a 44-byte RIFF/WAVE header followed by mono PCM data. put16 and put32 write every
 * multi-byte field little-endian.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {
namespace {

void put16(std::ofstream& out, std::uint16_t value)
{
    // Low byte first, as RIFF stores its numbers.
    const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, sizeof bytes);
}

void put32(std::ofstream& out, std::uint32_t value)
{
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

bool writeWave(const std::string& path, const std::vector<double>& samples, int sampleRate, int bitsPerSample)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    // 8 bits give 1 byte per sample, 16 give 2.
    const auto bytesPerSample = static_cast<std::uint32_t>(bitsPerSample / 8);
    const auto dataSize = static_cast<std::uint32_t>(samples.size()) * bytesPerSample;
    out.write("RIFF", 4);
    // Counts all bytes after this field: 36 bytes from "WAVE" through the data chunk's size field,
    // plus the data itself.
    put32(out, 36 + dataSize);
    out.write("WAVEfmt ", 8);
    // Length of a plain PCM format chunk.
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Byte rate: 22050 Hz at 16 bits gives 44100 bytes per second.
    put32(out, static_cast<std::uint32_t>(sampleRate) * bytesPerSample);
    put16(out, static_cast<std::uint16_t>(bytesPerSample));
    put16(out, static_cast<std::uint16_t>(bitsPerSample));
    out.write("data", 4);
    put32(out, dataSize);
    for (double sample : samples) {
        const double clamped = std::clamp(sample, -1.0, 1.0);
        if (bitsPerSample == 8)
            out.put(static_cast<char>(static_cast<std::uint8_t>(std::lround(128.0 + clamped * 127.0))));
        else
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
    }
    // A failed write anywhere above leaves the stream failed, so the flush result reports it.
    return static_cast<bool>(out.flush());
}

}  // namespace soundgen
