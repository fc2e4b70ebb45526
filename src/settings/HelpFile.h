#pragma once

#include "platform/Ui.h"

#include <functional>
#include <string>

namespace tavlo {

// The client's help file, opened by the help commands and the dialogs' Help buttons.
inline constexpr const char* kHelpFileName = "tavlo.hlp";

// Opens the help file on a partial-key search for `key`; returns whether help opened.
using HelpOpener = std::function<bool(const std::string& file, const std::string& key)>;

// A dialog's Help button: opens the help file at the string-table text `topicId`, or shows the
// String Resources box when that text is missing. Returns whether help opened.
bool openHelpTopic(int topicId, Ui& ui, const HelpOpener& openHelp);

}  // namespace tavlo
