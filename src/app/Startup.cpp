/*
 * Runs the checks made before the main window exists and the steps taken when it closes. startUp
 * stops with exit code 1 when a previous instance answers and with -1 when the install path cannot
 * be read; only when both checks pass does it load the preferences and set proceed. shutDown does
 * nothing once a quit has been posted. Otherwise, unless the run is quitting, it writes the
 * clamped window rectangle into the preferences and saves them before the disconnect and the help
 * close.
 */
#include "app/Startup.h"

#include "app/MainContext.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "settings/PreferencesRecord.h"
#include "settings/PreferencesRegistry.h"
#include "settings/RegistryKey.h"

namespace tavlo {
namespace {

constexpr int kRegistryInErrorId = 466;
constexpr const char* kClientKey = "SOFTWARE\\Quorvane\\Tavlo";
constexpr const char* kInstallPathValue = "InstallPath";
constexpr std::size_t kInstallPathSize = 256;

void box(Ui& ui, int textId, int captionId)
{
    ui.messageBox(stringOrStandIn(textId), stringOrStandIn(captionId), MessageIcon::Exclamation,
                  MessageButtons::Ok);
}

}  // namespace

StartupResult startUp(Ui& ui, const std::function<bool()>& previousInstance, PreferencesRecord& preferences)
{
    StartupResult result;
    // An empty previousInstance function counts as no previous instance.
    if (previousInstance && previousInstance()) {
        box(ui, kOneInstanceTextId, StringId::FatalErrorCaption);
        result.exitCode = 1;
        return result;
    }
    RegistryKey key;
    // The path is read only to show that the installation value exists; its text is not used
    // further here.
    char path[kInstallPathSize] = {};
    // A key that cannot be opened and a value that cannot be read give the same error box and exit
    // code.
    if (!key.open(RegistryRoot::LocalMachine, kClientKey, true) || !key.readText(kInstallPathValue, path, sizeof path)) {
        box(ui, kRegistryInErrorId, StringId::ErrorCaption);
        result.exitCode = -1;
        return result;
    }
    loadPreferences(preferences);
    result.proceed = true;
    return result;
}

void shutDown(MainContext& context, const WindowRect& window, int screenWidth, int screenHeight)
{
    Session& session = context.session();
    // Returning here also skips the disconnect and the help close, not only the saving.
    if (session.quitPosted())
        return;
    if (!session.quitting()) {
        // Clamped before storing, so the rectangle saved in the preferences fits the given screen
        // size.
        const WindowRect stored = clampClosingRect(window, screenWidth, screenHeight);
        PreferencesRecord& preferences = context.preferences();
        preferences.left = stored.left;
        preferences.top = stored.top;
        preferences.right = stored.right;
        preferences.bottom = stored.bottom;
        savePreferences(preferences);
        context.sounds().play(SoundKind::Thanks);
    }
    if (session.connected())
        session.disconnect();
    context.helpCommands().closeHelp();
}

}  // namespace tavlo
