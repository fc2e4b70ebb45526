/*
 * Implements the modal calls of the scripted front end. Each call first records what it was shown
 * or seeded with. It then either pops the next queued answer or falls back to the default of a
 * cancelled or dismissed dialog. The queues are consumed front to back, one entry per call.
 */
#include "ScriptedUi.h"

namespace tavlo::test {

std::vector<std::string> ScriptedUi::boxTexts() const
{
    std::vector<std::string> texts;
    for (const Box& box : boxes)
        texts.push_back(box.caption + ": " + box.text);
    return texts;
}

std::vector<std::string> ScriptedUi::errorOrNothing(const std::string& text)
{
    if (text.empty())
        return {};
    return {"Error: " + text};
}

int ScriptedUi::messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                           MessageButtons buttons)
{
    boxes.push_back({text, caption, icon, buttons});
    // The hook runs after the box is recorded, so code it pumps already sees this box in `boxes`.
    if (whileBoxShown)
        whileBoxShown();
    // With no queued answer, a Yes/No or Yes/No/Cancel box answers No, and every other kind
    // answers Ok.
    if (boxAnswers.empty())
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? DialogAnswer::No
                                                                                          : DialogAnswer::Ok;
    int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

bool ScriptedUi::askText(const std::string&, const std::string& prompt, std::string& text, std::size_t maxLength)
{
    prompts.push_back(prompt);
    // An empty queue cancels without consuming anything, while a "\x18" entry cancels and is
    // consumed.
    if (textAnswers.empty() || textAnswers.front() == "\x18") {
        if (!textAnswers.empty())
            textAnswers.pop_front();
        return false;
    }
    // The answer is cut to maxLength, so a 20-character answer with maxLength 15 yields its first
    // 15 characters.
    text = textAnswers.front().substr(0, maxLength);
    textAnswers.pop_front();
    return true;
}

bool ScriptedUi::chooseFont(FontChoice& font)
{
    // The font passed in is recorded even when no answer is queued and the choice is cancelled.
    fontSeeds.push_back(font);
    if (fontAnswers.empty())
        return false;
    font = fontAnswers.front();
    fontAnswers.pop_front();
    return true;
}

// Unlike the other modal calls, a file choice records nothing about its request.
bool ScriptedUi::chooseFile(const std::string&, const std::string&, const std::string&, std::string& path)
{
    if (fileAnswers.empty())
        return false;
    path = fileAnswers.front();
    fileAnswers.pop_front();
    return true;
}

}  // namespace tavlo::test
