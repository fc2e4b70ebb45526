#pragma once

#include "update/UpdateInstaller.h"

namespace tavlo {

class Ui;

// This build has neither the transfer program's window nor the patching library wired in: an
// offered update is refused, and the user is told so in a box.
class RefusingUpdateInstaller : public UpdateInstaller {
public:
    explicit RefusingUpdateInstaller(Ui& ui) : ui_(ui) {}

    bool download(const PendingUpdate& update) override;
    bool applyPatch(const std::string& targetDirectory, const std::string& patchFile,
                    std::int32_t& resultCode) override;

private:
    Ui& ui_;
};

}  // namespace tavlo
