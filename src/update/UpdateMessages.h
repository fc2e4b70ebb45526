#pragma once

#include "platform/Ui.h"

#include <string>

namespace tavlo {

// String-table message boxes of the update steps.
class UpdateMessages {
public:
    explicit UpdateMessages(Ui& ui) : ui_(ui) {}

    // A box with a text of the table (the stand-in text when it is missing).
    int show(int textId, int captionId, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);
    int showText(const std::string& message, int captionId, MessageIcon icon,
                 MessageButtons buttons = MessageButtons::Ok);
    // Formats a table text holding up to two "%s"; false, after the "String Resources not
    // available" box, when the text is missing.
    bool format(int textId, std::string& out, const std::string& first, const std::string& second = {});

private:
    Ui& ui_;
};

}  // namespace tavlo
