#pragma once

#include <string>
#include <vector>

namespace soundgen {

// Writes mono PCM samples (-1 .. 1) as a RIFF wave file of 8-bit unsigned or 16-bit signed
// samples. Returns false when the file cannot be written.
bool writeWave(const std::string& path, const std::vector<double>& samples, int sampleRate, int bitsPerSample);

}  // namespace soundgen
