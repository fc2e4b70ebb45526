#pragma once

#include "SetupLog.h"

#include <string>
#include <vector>

namespace tavlo::test {

// An installed Tavlo below `root`, as the installer leaves it: the installation folder with
// programs, data and the log; the menu folder in a home folder beside it; and a folder outside
// both, holding a file and an empty folder, that nothing may touch. The outside folder's name
// starts like the installation folder's, so that a check by string prefix lets it through.
struct UninstTree {
    explicit UninstTree(const std::string& root);

    // Writes `log` to logPath.
    void writeLog() const;
    // `files` and `folders`.
    std::vector<std::string> installed() const;
    // The files and folders that are no part of the installation.
    std::vector<std::string> foreign() const;

    std::string base, app, home, menu, outside, logPath;
    std::vector<std::string> files;    // installed, the log excepted
    std::vector<std::string> folders;  // sub-folders after their parents
    setup::SetupLog log;               // lists all of them and itself
};

bool pathExists(const std::string& path);  // without following a final link
void writeTextFile(const std::string& path, const std::string& content);
void makeLink(const std::string& target, const std::string& link);

}  // namespace tavlo::test
