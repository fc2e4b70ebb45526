/*
 * Carries out the modal services in line mode: each box or prompt is printed through out_, and its
 * answer is read from answers_. messageBox matches the answer word against the box's buttons and
 * asks again when no button fits. The prompts go through askLine, which turns a missing answer or
 * kCancelAnswer into false. chooseFont parses FACE POINTS followed by style words, and the
 * remaining services only print a line.
 */
#include "cli/CliUi.h"

#include "cli/CliAnswers.h"
#include "cli/CliCommands.h"
#include "cli/CliOutput.h"
#include "platform/TextBounds.h"

#include <charconv>
#include <utility>
#include <vector>

namespace tavlo {
namespace {

// Weight set by "bold"; an answer without it resets the weight to 400.
constexpr int kBoldWeight = 700;

// One answer a box accepts: the full word, its one-letter short form, and the DialogAnswer value
// returned for it.
struct Button {
    std::string_view word;
    std::string_view shortWord;
    int answer;
};

// Lists the buttons in the order the box prints them, and the first one is the default when there
// is no answer. MessageButtons::Ok and any value outside the switch give a lone OK.
std::vector<Button> buttonsOf(MessageButtons buttons)
{
    constexpr Button ok{"ok", "o", DialogAnswer::Ok};
    constexpr Button cancel{"cancel", "c", DialogAnswer::Cancel};
    constexpr Button yes{"yes", "y", DialogAnswer::Yes};
    constexpr Button no{"no", "n", DialogAnswer::No};
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {ok, cancel};
    case MessageButtons::YesNo:
        return {yes, no};
    case MessageButtons::YesNoCancel:
        return {yes, no, cancel};
    case MessageButtons::Ok:
        break;
    }
    return {ok};
}

// Capitalises by ASCII arithmetic, so the word must be non-empty and lower case, as all four are:
// "cancel" gives "Cancel", and "ok" is spelt "OK".
std::string buttonName(std::string_view word)
{
    std::string name(word);
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name == "Ok" ? "OK" : name;
}

}  // namespace

int CliUi::messageBox(const std::string& text, const std::string& caption, MessageIcon, MessageButtons buttons)
{
    const std::vector<Button> choices = buttonsOf(buttons);
    out_.line("box " + caption + ": " + text);
    std::string words;
    for (const Button& button : choices)
        words += " " + std::string(button.word);
    // A lone OK box prints no button line, yet a word other than ok or o still makes it ask again.
    if (choices.size() > 1)
        out_.line("buttons:" + words);
    for (;;) {
        const std::optional<std::string> answer = answers_.next(false);
        // An unanswered or empty answer takes the first button, so an unanswered YesNo box returns
        // Yes.
        if (!answer || answer->empty()) {
            out_.line("box " + caption + ": default " + buttonName(choices.front().word));
            return choices.front().answer;
        }
        // Matching ignores case. kCancelAnswer becomes "cancel", so it only matches in a box with
        // a Cancel button; otherwise it is reported and asked again.
        const std::string word = *answer == kCancelAnswer ? "cancel" : lowerCase(*answer);
        for (const Button& button : choices)
            if (word == button.word || word == button.shortWord)
                return button.answer;
        out_.line("box " + caption + ": answer one of" + words);
    }
}

bool CliUi::askLine(const std::string& kind, const std::string& caption, std::string& text)
{
    const std::optional<std::string> answer = answers_.next();
    // A missing answer and kCancelAnswer both cancel but print differently. An empty line is an
    // answer and is returned as empty text.
    if (!answer || *answer == kCancelAnswer) {
        out_.line(kind + " " + caption + (answer ? ": cancelled" : ": default Cancel"));
        return false;
    }
    text = *answer;
    return true;
}

bool CliUi::askText(const std::string& caption, const std::string& prompt, std::string& text, std::size_t maxLength)
{
    // The current text is shown in brackets, but an empty answer replaces it with empty text
    // rather than keeping it.
    out_.line("prompt " + caption + ": " + prompt + (text.empty() ? "" : " [" + text + "]"));
    std::string answer;
    if (!askLine("prompt", caption, answer))
        return false;
    text = boundedText(answer, maxLength);
    return true;
}

bool CliUi::chooseFont(FontChoice& font)
{
    out_.line("prompt Font: FACE POINTS [bold] [italic] [" + font.faceName + " " + std::to_string(font.pointSize) +
              "]");
    std::string answer;
    if (!askLine("prompt", "Font", answer))
        return false;
    std::vector<std::string> words = splitWords(answer);
    FontChoice chosen = font;
    // The style is reset first, so only words in this answer set it.
    chosen.weight = 400;
    chosen.italic = false;
    // Peels style words off the end in any case and order: "Courier New 10 Bold italic" leaves
    // Courier New 10 with weight 700 and italic.
    for (std::string style; !words.empty() && ((style = lowerCase(words.back())) == "bold" || style == "italic");
         words.pop_back()) {
        if (style == "bold")
            chosen.weight = kBoldWeight;
        else
            chosen.italic = true;
    }
    int points = 0;
    // Needs a face word and a points word. The last word must parse whole as a positive int, so
    // "Arial 10pt" or a lone "10" cancels.
    if (words.size() >= 2) {
        const std::string& last = words.back();
        const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), points);
        if (error != std::errc() || end != last.data() + last.size() || points <= 0)
            points = 0;
    }
    if (points == 0) {
        out_.line("prompt Font: not a font, cancelled");
        return false;
    }
    // Drops the points; the remaining words, joined by single spaces, are the face.
    words.pop_back();
    chosen.faceName.clear();
    for (const std::string& word : words)
        chosen.faceName += (chosen.faceName.empty() ? "" : " ") + word;
    // The height below rounds to the nearest pixel: 10 points gives -(960 + 36) / 72 = -13.
    chosen.pointSize = points;
    // Character height in pixels at 96 dots per inch, negative as the chooser gives it.
    chosen.height = -(points * 96 + 36) / 72;
    // font changes only on success, and every cancel leaves it as passed.
    font = chosen;
    return true;
}

bool CliUi::chooseFile(const std::string& caption, const std::string& directory, const std::string& pattern,
                       std::string& path)
{
    // The path is taken as typed; the pattern and directory are only printed.
    out_.line("prompt " + caption + ": a file " + pattern + " in " + directory);
    return askLine("prompt", caption, path);
}

// These services print a line in place of their effect, and playSound ignores waitUntilDone.
void CliUi::beep() { out_.line("beep"); }

void CliUi::setClipboardText(const std::string& text) { out_.line("clipboard: " + text); }

void CliUi::clearClipboard() { out_.line("clipboard cleared"); }

void CliUi::playSound(const std::string& file, bool) { out_.line("sound: " + file); }

}  // namespace tavlo
