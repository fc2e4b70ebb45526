// Writes the client's event sounds, each in an 8-bit and a 16-bit version, into the folder
// given on the command line.
#include "Chime.h"
#include "WavWriter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kLevel = 0.7;

// Pitches of the notes used below, in Hz.
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.50, A4 = 440.00, F4 = 349.23, D4 = 293.66;

struct Sound {
    const char* stem;
    std::vector<soundgen::Note> notes;
};

std::vector<Sound> sounds()
{
    return {
        {"welcom", {{0.00, C5, 0.45}, {0.12, E5, 0.45}, {0.24, G5, 0.45}, {0.36, C6, 0.70}}},
        {"enable", {{0.00, G5, 0.20}, {0.09, C6, 0.35}}},
        {"thanks", {{0.00, C6, 0.45}, {0.15, G5, 0.45}, {0.30, E5, 0.45}, {0.45, C5, 0.80}}},
        {"bcast", {{0.00, E5, 0.50}, {0.30, C5, 0.70}}},
        {"kick", {{0.00, A4, 0.25}, {0.12, F4, 0.25}, {0.24, D4, 0.50}}},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const Sound& sound : sounds()) {
        const std::vector<double> samples = soundgen::renderChime(sound.notes, kSampleRate, kLevel);
        for (int bits : {8, 16}) {
            const std::string path = folder + "/" + sound.stem + std::to_string(bits) + ".wav";
            if (!soundgen::writeWave(path, samples, kSampleRate, bits)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
