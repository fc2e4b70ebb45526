#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavlo {

// The preferences of the run: filled with the defaults when made, loaded at start-up, saved
// when the main window closes.
struct PreferencesRecord {
    // The longest face name the record keeps (a 32-byte buffer with its terminator).
    static constexpr std::size_t kFontNameLimit = 31;

    std::int32_t left = 0;
    std::int32_t right = 500;
    std::int32_t top = 0;
    std::int32_t bottom = 400;
    bool filter = false;
    bool sounds = true;
    std::int32_t soundDepth = 1;  // non-zero: 16-bit sounds
    std::string fontName = "MS Serif";
    std::int32_t fontHeight = -16;
    std::int32_t fontPoint = 12;
    std::int32_t fontWeight = 400;
    std::int32_t fontItalic = 0;

    bool operator==(const PreferencesRecord&) const = default;
};

}  // namespace tavlo
