#pragma once

#include <string>

namespace tavlo {

// Joins two path parts with exactly one separator between them; backslashes in either part
// become the platform's separator.
std::string joinPath(const std::string& base, const std::string& name);
// A path written with backslashes, in the platform's form.
std::string nativePath(const std::string& path);
// A program as the client's texts name it ("fetchup.exe") to its installed file name ("fetchup").
std::string programFileName(const std::string& name);
// The folder part of a path without a trailing separator ("" when there is none, "/" for a
// file in the root). Both separators are understood here and in fileNameOf().
std::string directoryOf(const std::string& path);
std::string fileNameOf(const std::string& path);
// Whether `name` is a plain file name that stays inside its folder (no separators, not "." or "..").
bool isPlainFileName(const std::string& name);

// $HOME when it is absolute, else the account's home folder ("/" when there is none).
std::string homeDirectory();
// The folder the variable names when its value is absolute, else `underHome` in the home folder
// (the rule of the desktop's per-user folder variables).
std::string userDirectory(const char* variable, const std::string& underHome);
// $XDG_CONFIG_HOME or ~/.config; $XDG_RUNTIME_DIR or a private folder under /tmp (made when
// missing; "" when that name is taken by a folder that is not ours alone). Relative values of
// the variables are ignored.
std::string configHome();
std::string runtimeDirectory();
// The running program's executable file and its folder ("" when they cannot be read).
std::string executablePath();
std::string executableDirectory();

// Exists and is not a folder.
bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

}  // namespace tavlo
