/*
 * Turns a string-table topic id into a help-file search, and warns when the string is missing.
 */
#include "settings/HelpFile.h"

#include "platform/StringTable.h"

namespace tavlo {

bool openHelpTopic(int topicId, Ui& ui, const HelpOpener& openHelp)
{
    std::string topic;
    if (!loadString(topicId, topic)) {
        ui.messageBox(kStringResourcesMissingText, kStringResourcesMissingCaption, MessageIcon::Exclamation,
                      MessageButtons::Ok);
        return false;
    }
    // An empty opener gives false without being called.
    return openHelp && openHelp(kHelpFileName, topic);
}

}  // namespace tavlo
