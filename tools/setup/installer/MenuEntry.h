#pragma once

#include <string>
#include <vector>

namespace tavlo::setup {

// A desktop entry as installed, made fit for the menu: the program of `Exec` and the `Icon`
// become absolute paths of installed files, so the entry works wherever the installation went.
// A program or icon that is not among the installed files is left as it stands.
std::string menuEntryText(const std::string& installedText, const std::vector<std::string>& installedFiles);

}  // namespace tavlo::setup
