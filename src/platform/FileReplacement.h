#pragma once

#include <string>
#include <sys/types.h>

namespace tavlo {

// Replaces the file at `path` with `text` so that no reader, and no crash, ever sees half of it:
// the text goes to a temporary file in the same folder, is flushed, and is renamed over the old
// file. An existing file keeps its permissions; a new one gets `newFileMode`. Temporaries left by
// an earlier writer that crashed are removed first, so writers of one file must take turns.
// False when the file could not be replaced; the old one is then unchanged.
bool replaceFile(const std::string& path, const std::string& text, mode_t newFileMode);

}  // namespace tavlo
