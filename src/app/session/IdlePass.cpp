/*
 * Does the main window's idle work. On the first pass it either connects or offers registration;
 * on every later pass it sends the channel refreshes that events requested. checkStoredNickname
 * clears firstIdle_ before anything else, so a later pass never repeats it.
 */
#include "app/session/IdlePass.h"

#include "app/common/ChannelControl.h"
#include "app/common/ClientParts.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/DialogRunner.h"
#include "app/frontend/ProgressWindow.h"
#include "app/session/Session.h"
#include "update/InstalledProducts.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "settings/RegistryKey.h"

namespace tavlo {
namespace {

constexpr const char* kStoredNickKeys[] = {"Tavlo\\Nick1\\Nick", "Tavlo\\Nick2\\Nick"};
constexpr const char* kAccountProgram = "register.exe";

}  // namespace

void IdlePass::run()
{
    if (firstIdle_) {
        checkStoredNickname();
        return;
    }
    channel_.sendRequestedRefreshes();
}

void IdlePass::checkStoredNickname()
{
    firstIdle_ = false;
    // A stored nickname leads straight to connect, and so does a declined offer or a program that
    // failed to start. Only a started account program skips the connect.
    if (!storedNicknameExists() && offerRegistration())
        return;
    session_.connect(ProgressWindow::Connecting);
}

bool IdlePass::storedNicknameExists()
{
    for (const char* path : kStoredNickKeys) {
        RegistryKey key;
        std::string nick;
        // Either key is enough; a key whose default value reads as empty counts as no nickname.
        if (key.open(RegistryRoot::ClassesRoot, path, true) && key.readText("", nick) && !nick.empty())
            return true;
    }
    return false;
}

bool IdlePass::offerRegistration()
{
    if (!parts_.services.dialogs.runRegisterNowDialog())
        return false;
    const std::string directory = parts_.products.installDirectory();
    const std::string program = joinPath(directory, programFileName(kAccountProgram));
    // The client only quits once the account program runs; otherwise it goes on loading.
    if (startProcess({program}, directory) < 0)
        return false;
    session_.postQuit(0);
    return true;
}

}  // namespace tavlo
