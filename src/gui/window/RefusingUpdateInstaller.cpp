/*
 * Refuses every update request: each call shows an exclamation box with an OK button and returns
 * false.
 */
#include "gui/window/RefusingUpdateInstaller.h"

#include "platform/Ui.h"

namespace tavlo {
namespace {

constexpr const char* kCaption = "Update";

}  // namespace

bool RefusingUpdateInstaller::download(const PendingUpdate& update)
{
    ui_.messageBox("The update " + update.fileName + " cannot be downloaded by this build of Tavlo.", kCaption,
                   MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

// The target folder and the result code are ignored, so resultCode keeps whatever value the caller
// set.
bool RefusingUpdateInstaller::applyPatch(const std::string&, const std::string& patchFile, std::int32_t&)
{
    ui_.messageBox("The patch " + patchFile + " cannot be applied by this build of Tavlo.", kCaption,
                   MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

}  // namespace tavlo
