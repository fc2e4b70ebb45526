#pragma once

#include <string>

namespace tavlo {

enum class MessageIcon { None, Exclamation, Stop, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// Answers of modal boxes, numbered as the client's dialogs number their buttons.
namespace DialogAnswer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace DialogAnswer

// A font as the font chooser returns it.
struct FontChoice {
    std::string faceName;
    int height = 0;     // logical height (negative: character height)
    int pointSize = 0;  // whole points
    int weight = 400;
    bool italic = false;
    bool operator==(const FontChoice&) const = default;
};

// The modal services every front end provides: the desktop window, the line-mode program and
// the tests' scripted answers. A modal call returns the user's answer; the event loop keeps
// running while it is open.
class Ui {
public:
    virtual ~Ui() = default;

    virtual int messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                           MessageButtons buttons) = 0;
    // A one-line text prompt; false when cancelled. `text` holds the initial text and the answer.
    virtual bool askText(const std::string& caption, const std::string& prompt, std::string& text,
                         std::size_t maxLength) = 0;
    // The font chooser, seeded from `font`; false when cancelled.
    virtual bool chooseFont(FontChoice& font) = 0;
    // The file-open dialog; false when cancelled.
    virtual bool chooseFile(const std::string& caption, const std::string& directory, const std::string& pattern,
                            std::string& path) = 0;
    virtual void beep() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual void clearClipboard() = 0;
    // Plays a sound file; quietly does nothing where no sound can be played.
    virtual void playSound(const std::string& file, bool waitUntilDone) = 0;
};

}  // namespace tavlo
