/*
 * Plays an event's sound file, named after its kind and the sample width from the preferences,
 * through the Ui; nothing plays while sounds are off.
 */
#include "app/frontend/EventSounds.h"

#include "platform/Ui.h"
#include "settings/PreferencesRecord.h"

#include <cstdio>

namespace tavlo {
namespace {

const char* pattern(SoundKind kind)
{
    switch (kind) {
    case SoundKind::Welcome:
        return "welcom%d.wav";
    case SoundKind::Enable:
        return "enable%d.wav";
    case SoundKind::Thanks:
        return "thanks%d.wav";
    case SoundKind::Broadcast:
        return "bcast%d.wav";
    case SoundKind::Kick:
        return "kick%d.wav";
    }
    return "";
}

}  // namespace

void EventSounds::play(SoundKind kind)
{
    if (!preferences_.sounds)
        return;
    char file[32];
    // A nonzero soundDepth picks 16, else 8: Welcome gives "welcom16.wav" or "welcom8.wav".
    std::snprintf(file, sizeof file, pattern(kind), preferences_.soundDepth != 0 ? 16 : 8);
    // The second argument is true only for Thanks, the one sound the header says plays to its end.
    ui_.playSound(file, kind == SoundKind::Thanks);
}

}  // namespace tavlo
