/*
 * Maps Help menu commands to a help file and request, and opens them through a HelpEngine. Each
 * open goes through opened, which remembers whether any open succeeded, so that closeHelp quits
 * the main help file's viewer only when help was shown during the run.
 */
#include "app/menu/HelpCommands.h"

#include "app/menu/MainMenu.h"

namespace tavlo {

namespace {

struct HelpCommand {
    int commandId;
    HelpTopic topic;
};

// The first two entries use the client's main help file; each game's command opens its own file at
// its contents.
constexpr HelpCommand kHelpCommands[] = {
    {CommandId::HelpContents, {kHelpFileName, HelpRequest::Contents}},
    {CommandId::HelpOnHelp, {kHelpFileName, HelpRequest::HelpOnHelp}},
    {CommandId::HelpIronvale, {"tavloiv.hlp", HelpRequest::Contents}},
    {CommandId::HelpDuskfall, {"tavlodf.hlp", HelpRequest::Contents}},
    {CommandId::HelpLarkspur, {"tavlolk.hlp", HelpRequest::Contents}},
};

}  // namespace

const HelpTopic* helpTopic(int commandId)
{
    for (const HelpCommand& command : kHelpCommands)
        if (command.commandId == commandId)
            return &command.topic;
    return nullptr;
}

bool HelpCommands::opened(bool success)
{
    // A later failure does not forget a viewer that an earlier command left open.
    helpOpened_ = helpOpened_ || success;
    return success;
}

bool HelpCommands::run(int commandId)
{
    const HelpTopic* topic = helpTopic(commandId);
    // An unknown command returns false without calling the engine or changing helpOpened_.
    return topic != nullptr && opened(engine_.open(topic->file, topic->request));
}

bool HelpCommands::openKey(const std::string& file, const std::string& key)
{
    return opened(engine_.open(file, HelpRequest::PartialKey, key));
}

HelpOpener HelpCommands::opener()
{
    // The opener captures this, so a HelpCommands must outlive every dialog holding it.
    return [this](const std::string& file, const std::string& key) { return openKey(file, key); };
}

void HelpCommands::closeHelp()
{
    // Only the viewer of kHelpFileName is quit, even when only a game's help file was opened.
    if (helpOpened_)
        engine_.quit(kHelpFileName);
}

}  // namespace tavlo
