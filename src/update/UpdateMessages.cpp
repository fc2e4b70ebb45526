/*
 * Wraps the Ui message box so texts and captions come from the string table by id, and formats
 * table patterns with up to two string arguments.
 */
#include "update/UpdateMessages.h"

#include "net/ErrorReporter.h"
#include "platform/StringTable.h"

#include <cstdio>
#include <vector>

namespace tavlo {

int UpdateMessages::show(int textId, int captionId, MessageIcon icon, MessageButtons buttons)
{
    return showText(stringOrStandIn(textId), captionId, icon, buttons);
}

int UpdateMessages::showText(const std::string& message, int captionId, MessageIcon icon, MessageButtons buttons)
{
    return ui_.messageBox(message, stringOrStandIn(captionId), icon, buttons);
}

bool UpdateMessages::format(int textId, std::string& out, const std::string& first, const std::string& second)
{
    std::string pattern;
    if (!loadString(textId, pattern)) {
        showText(kStringResourcesMissingText, StringId::ErrorCaption, MessageIcon::Stop);
        return false;
    }
    // A first call with no buffer measures the result; a negative length means formatting failed,
    // and false comes back without a box.
    int length = std::snprintf(nullptr, 0, pattern.c_str(), first.c_str(), second.c_str());
    if (length < 0)
        return false;
    // One extra byte for snprintf's terminator, which is then left out of `out`.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), pattern.c_str(), first.c_str(), second.c_str());
    out.assign(buffer.data(), static_cast<std::size_t>(length));
    return true;
}

}  // namespace tavlo
