#pragma once

#include "platform/Ui.h"

#include <string>

namespace tavlo {

class CliAnswers;
class CliOutput;

// The modal services in line mode: every box and prompt is printed, and its answer is read
// from the answer lines. Without an answer a box takes its first button; a prompt is
// cancelled, so a prompt that asks again after a bad entry cannot loop.
class CliUi : public Ui {
public:
    CliUi(CliOutput& out, CliAnswers& answers) : out_(out), answers_(answers) {}

    int messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons) override;
    bool askText(const std::string& caption, const std::string& prompt, std::string& text,
                 std::size_t maxLength) override;
    bool chooseFont(FontChoice& font) override;
    bool chooseFile(const std::string& caption, const std::string& directory, const std::string& pattern,
                    std::string& path) override;
    void beep() override;
    void setClipboardText(const std::string& text) override;
    void clearClipboard() override;
    void playSound(const std::string& file, bool waitUntilDone) override;

    // A one-line answer for the `kind` ("prompt", "dialog") titled `caption`: the text, or false
    // when cancelled or unanswered. Prints which it was.
    bool askLine(const std::string& kind, const std::string& caption, std::string& text);

private:
    CliOutput& out_;
    CliAnswers& answers_;
};

}  // namespace tavlo
