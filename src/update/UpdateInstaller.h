#pragma once

#include "update/PendingUpdate.h"

#include <cstdint>
#include <string>

namespace tavlo {

// The two outside steps of an update: fetching the file with the transfer program and applying
// a game's patch with the patching library.
class UpdateInstaller {
public:
    virtual ~UpdateInstaller() = default;

    // Fetches update.remoteDir/update.fileName from update.host into update.localDir; true when
    // the file arrived. Tells the user the outcome itself.
    virtual bool download(const PendingUpdate& update) = 0;
    // Applies the patch file to the game's folder; true on success. `resultCode` receives the
    // patching library's code, nonzero when it rolled the files back.
    virtual bool applyPatch(const std::string& targetDirectory, const std::string& patchFile,
                            std::int32_t& resultCode) = 0;
};

}  // namespace tavlo
