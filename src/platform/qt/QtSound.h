#pragma once

#include <memory>
#include <string>
#include <vector>

class QSoundEffect;

namespace tavlo {

// Wave playback for the event sounds. A plain file name is looked up in the given folders in
// order. A missing file, an unreadable one or a machine without an audio output plays nothing
// and reports nothing: the sounds are a courtesy. A new sound replaces the one still playing.
class QtSound {
public:
    explicit QtSound(std::vector<std::string> folders);
    ~QtSound();
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // With waitUntilDone the call returns when the sound has ended (or could not play); the
    // Qt event loop keeps running meanwhile.
    void play(const std::string& file, bool waitUntilDone);

    // The full path `file` is played from; "" when it is in none of the folders.
    std::string locate(const std::string& file) const;

    // Where an installation keeps its sounds: beside the program, then its data folder.
    static std::vector<std::string> installedFolders();

private:
    void waitForEnd(QSoundEffect& effect);

    std::vector<std::string> folders_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace tavlo
