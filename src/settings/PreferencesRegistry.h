#pragma once

#include "settings/PreferencesRecord.h"

namespace tavlo {

// SOFTWARE\Quorvane\Tavlo\Preferences below the local-machine root.
inline constexpr const char* kPreferencesKey = "SOFTWARE\\Quorvane\\Tavlo\\Preferences";

// Reads every value, each falling back to its default when it cannot be read. When the key is
// missing the record (its defaults) is written instead and the result is false.
bool loadPreferences(PreferencesRecord& record);
// Writes every value; the first failed write stops the save and makes the result false.
bool savePreferences(const PreferencesRecord& record);

}  // namespace tavlo
