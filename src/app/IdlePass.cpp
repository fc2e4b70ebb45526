/*
 * Runs on each idle pass of the main window. The first pass only checks for a stored nickname, may
 * offer the account program, and otherwise connects in mode 4. Later passes, while connected and
 * with the output not paused, send the NAMES and LIST requests that events flagged, clearing each
 * flag as it is sent.
 */
#include "app/IdlePass.h"

#include "app/DialogRunner.h"
#include "app/MainContext.h"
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
    AppState& state = context_.state;
    // The first pass returns here, so any flagged NAMES or LIST waits for a later pass.
    if (state.firstIdle) {
        checkStoredNickname();
        return;
    }
    if (!state.connected || context_.output().paused())
        return;
    ServerConnection* connection = context_.connection();
    if (!connection)
        return;
    // NAMES goes out only while in a channel. Otherwise the flag stays set until a pass finds the
    // client in a channel.
    if (state.inChannel && state.namesRequested) {
        state.namesRequested = false;
        connection->names();
    }
    if (state.listRequested) {
        state.listRequested = false;
        connection->list();
    }
}

void IdlePass::checkStoredNickname()
{
    // The flag is cleared first, so this check runs only once.
    context_.state.firstIdle = false;
    // The client connects when a nickname is stored, or when the offer is declined or the program
    // fails to start.
    if (!storedNicknameExists() && offerRegistration())
        return;
    context_.connect(4);
}

bool IdlePass::storedNicknameExists()
{
    // Either key counts when its default value is a non-empty text.
    for (const char* path : kStoredNickKeys) {
        RegistryKey key;
        std::string nick;
        if (key.open(RegistryRoot::ClassesRoot, path, true) && key.readText("", nick) && !nick.empty())
            return true;
    }
    return false;
}

bool IdlePass::offerRegistration()
{
    if (!context_.services().dialogs.runRegisterNowDialog())
        return false;
    const std::string& directory = context_.services().installDirectory;
    const std::string program = joinPath(directory, programFileName(kAccountProgram));
    // The client only quits once the account program runs; otherwise it goes on loading.
    if (startProcess({program}, directory) < 0)
        return false;
    // The quit is posted only after the program has started.
    context_.postQuit(0);
    return true;
}

}  // namespace tavlo
