/*
 * Every fixed string the uninstaller shows or prints: window identities, console messages, dialog
 * sentences and button labels.
 */
#pragma once

// What the setup uninstaller says. The dialog titles and class are what the Tavlo uninstaller
// watches for, so they must stay exactly as they are.
namespace tavlo::setup::texts {

// Also prefixes each line printLine writes to stderr, and names every window's resource.
inline constexpr const char* kProgram = "uninst";
// Class of the question and removal windows; showError uses kProgram instead.
inline constexpr const char* kDialogClass = "#32770";
inline constexpr const char* kConfirmTitle = "Confirm File Deletion";
inline constexpr const char* kRemoveTitle = "Remove Programs From Your Computer";
inline constexpr const char* kErrorTitle = "Uninstall";

// These end in a newline because main writes them with fputs; printLine adds its own.
inline constexpr const char* kUsage = "uninst: usage: uninst -f<installation log>\n";
inline constexpr const char* kNoDisplay =
    "uninst: no X display to show the removal dialogs on; nothing was removed\n";
inline constexpr const char* kLostDisplay = "uninst: lost the connection to the X display\n";

// Used when the log names no product.
inline constexpr const char* kUnnamedProduct = "this program";
// Each Before/After pair wraps a value placed between them: a product name, a count or a path.
inline constexpr const char* kConfirmBefore = "Are you sure you want to completely remove '";
inline constexpr const char* kConfirmAfter = "' and all of its components?";
inline constexpr const char* kRemovingBefore = "Removing ";
inline constexpr const char* kRemovingAfter = " from your computer.";
inline constexpr const char* kRemoving = "Removing files and folders...";
inline constexpr const char* kFilesRemoved = "Files removed: ";
inline constexpr const char* kFoldersRemoved = "Folders removed: ";
inline constexpr const char* kSomeRemain = "Some items could not be removed:";
inline constexpr const char* kMoreRemainBefore = "... and ";
inline constexpr const char* kMoreRemainAfter = " more";
// Starts each failure line printed after removal, followed by the path and reason.
inline constexpr const char* kCouldNotRemove = "could not remove ";
inline constexpr const char* kCannotUseLog = "cannot use the installation log ";

inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";
inline constexpr const char* kOk = "OK";

}  // namespace tavlo::setup::texts
