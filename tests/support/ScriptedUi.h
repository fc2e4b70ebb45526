#pragma once

#include "platform/Ui.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tavlo::test {

// A front end whose answers are queued by the test and which records everything shown.
// A modal call with no queued answer takes the default (OK / cancel / no choice).
class ScriptedUi : public Ui {
public:
    struct Box {
        std::string text;
        std::string caption;
        MessageIcon icon;
        MessageButtons buttons;
    };

    int messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                   MessageButtons buttons) override;
    bool askText(const std::string& caption, const std::string& prompt, std::string& text,
                 std::size_t maxLength) override;
    bool chooseFont(FontChoice& font) override;
    bool chooseFile(const std::string& caption, const std::string& directory, const std::string& pattern,
                    std::string& path) override;
    void beep() override { ++beeps; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void clearClipboard() override { clipboard.clear(); }
    void playSound(const std::string& file, bool) override { sounds.push_back(file); }

    // Every box shown as "caption: text", in order; a refusal shows {"Error: <text>"}.
    std::vector<std::string> boxTexts() const;
    // What boxTexts() holds when only the error `text` was shown, or nothing when it is empty.
    static std::vector<std::string> errorOrNothing(const std::string& text);

    // Runs while each box is open, as a real box's own event loop would (a test may pump here).
    std::function<void()> whileBoxShown;
    std::deque<int> boxAnswers;
    std::deque<std::string> textAnswers;   // an answer of "\x18" cancels the prompt
    std::deque<FontChoice> fontAnswers;
    std::deque<std::string> fileAnswers;

    std::vector<Box> boxes;
    std::vector<std::string> prompts;
    std::vector<FontChoice> fontSeeds;
    std::vector<std::string> sounds;
    std::string clipboard;
    int beeps = 0;
};

}  // namespace tavlo::test
