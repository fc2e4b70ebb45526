#pragma once

#include "settings/HelpFile.h"

#include <string>

namespace tavlo {

// What a help file is opened at.
enum class HelpRequest { Contents, HelpOnHelp, PartialKey };

// The front end's help viewer, showing the project's own help pages for each help file name.
class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    // Opens `file` at `request` (`key` only for PartialKey); false when help could not be shown.
    virtual bool open(const std::string& file, HelpRequest request, const std::string& key = {}) = 0;
    // Closes the viewer of `file`.
    virtual void quit(const std::string& file) = 0;
};

// Where a help command opens help.
struct HelpTopic {
    const char* file;
    HelpRequest request;
};

// The topic of a Help menu command (the tool bar's help button is Contents); null for any
// other command.
const HelpTopic* helpTopic(int commandId);

// The Help menu commands and the dialogs' Help buttons, and closing help when the client ends.
class HelpCommands {
public:
    explicit HelpCommands(HelpEngine& engine) : engine_(engine) {}

    // A help command; false when help did not open or the id is not a help command.
    bool run(int commandId);
    // The dialogs' Help buttons: a partial-key search in `file`.
    bool openKey(const std::string& file, const std::string& key);
    // openKey as the dialogs take it.
    HelpOpener opener();

    // Whether help has been opened during the run.
    bool helpOpened() const { return helpOpened_; }
    // The main window closes: help opened during the run is closed with it.
    void closeHelp();

private:
    bool opened(bool success);

    HelpEngine& engine_;
    bool helpOpened_ = false;
};

}  // namespace tavlo
