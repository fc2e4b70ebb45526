/*
 * Stores string-table texts by id, a repeated id overwriting the earlier text; text answers
 * unknown ids with a static empty string so its reference stays valid.
 */
#include "lobby/PanelCaptions.h"

#include "platform/StringTable.h"

namespace tavlo {

bool PanelCaptions::load(std::initializer_list<int> ids)
{
    for (const int id : ids) {
        std::string text;
        if (!loadString(id, text))
            return false;
        texts_[id] = std::move(text);
    }
    return true;
}

const std::string& PanelCaptions::text(int id) const
{
    static const std::string none;
    const auto found = texts_.find(id);
    return found == texts_.end() ? none : found->second;
}

}  // namespace tavlo
