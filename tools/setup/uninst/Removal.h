#pragma once

#include "SetupLog.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tavlo::setup {

struct RemovalFailure {
    std::string path;    // as the log names it
    std::string reason;
};

struct RemovalResult {
    std::size_t filesRemoved = 0;    // files and links that were there and are gone
    std::size_t foldersRemoved = 0;
    std::vector<RemovalFailure> failures;
};

// Undoes an installation from its log: the listed files, then the listed folders once empty.
// Only entries strictly inside the installation folder (the folder holding the log) or inside
// the menu folder are touched, and only when no link leads them out of it; everything else is
// refused and reported. Entries already gone need nothing and are neither counted nor failures.
// The log itself stays. `home` guards the menu folder: it may be neither home nor above it.
// `afterEach` runs after every entry, so that a caller can keep its window answering.
RemovalResult removeInstallation(const SetupLog& log, const std::string& logPath, const std::string& home,
                                 const std::function<void()>& afterEach = {});

}  // namespace tavlo::setup
