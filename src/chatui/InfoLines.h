#pragma once

#include "chatui/ChatOutput.h"
#include "net/ErrorReporter.h"
#include "platform/Ui.h"

#include <string>

namespace tavlo {

// The informational lines the channel view writes, in the info colour without indent. A missing
// text is reported as missing string resources and nothing is written.
class InfoLines {
public:
    InfoLines(ChatOutput& output, Ui& ui, ErrorReporter& errors);

    // `channel` with or without its leading '#'.
    void joined(const std::string& channel);
    void left(const std::string& channel);
    void joinFailed(const std::string& channel);
    void kicked();
    // Also sounds the exclamation beep.
    void selectionLost();
    void loggingOn();
    void loggingOff();

private:
    void write(int textId);
    void writeWithChannel(int textId, const std::string& channel);

    ChatOutput& output_;
    Ui& ui_;
    ErrorReporter& errors_;
};

}  // namespace tavlo
