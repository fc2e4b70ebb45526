#pragma once

namespace tavlo {

struct PreferencesRecord;
class Ui;

enum class SoundKind { Welcome, Enable, Thanks, Broadcast, Kick };

// The event sounds, in the sample width the preferences ask for; silent while sounds are off.
class EventSounds {
public:
    EventSounds(Ui& ui, const PreferencesRecord& preferences) : ui_(ui), preferences_(preferences) {}
    // Returns at once, except for the thanks sound, which plays to its end.
    void play(SoundKind kind);

private:
    Ui& ui_;
    const PreferencesRecord& preferences_;
};

}  // namespace tavlo
