/*
 * Holds every text the registration tool shows, as constants that callers join with nicknames,
 * hosts and server reasons.
 */
#pragma once

namespace tavlo::account {

// Printed for --help and after a command-line error.
inline constexpr const char* kUsage =
    "usage: register [--nick NAME] [--password-file FILE] [--server HOST[:PORT]] [--registry FILE]\n"
    "Creates a nickname on the chat server and stores it for Tavlo's next login.\n"
    "Without --nick and --password-file the answers are read from standard input, or asked in a\n"
    "window when standard input is no terminal and a display is available.\n";

inline constexpr const char* kWindowTitle = "Create a Tavlo account";
inline constexpr const char* kCreateButton = "Create account";
inline constexpr const char* kCancelButton = "Cancel";

// The trailing space separates prompt and typing on the terminal; the window trims it off to make
// the field labels.
inline constexpr const char* kNicknamePrompt = "Nickname: ";
inline constexpr const char* kPasswordPrompt = "Password: ";
inline constexpr const char* kPasswordAgainPrompt = "Password again: ";

inline constexpr const char* kNoNickname = "No nickname was given.";
inline constexpr const char* kWindowCancelled = "The registration was cancelled.";
inline constexpr const char* kNoPassword = "No password was given.";
inline constexpr const char* kPasswordsDiffer = "The two passwords differ.";
// Keep these limits in step with isUsablePassword.
inline constexpr const char* kUnusablePassword =
    "The password must be 1 to 8 characters long, without control characters.";
inline constexpr const char* kUnreadablePasswordFile = "Cannot read the password file ";

// Messages ending in a space or ": " are prefixes, followed by the host, the address or the
// server's reason.
inline constexpr const char* kHostNotFound = "Cannot find the chat server ";
inline constexpr const char* kConnectFailed = "Cannot reach the chat server ";
inline constexpr const char* kConnectionLost = "The chat server closed the connection without an answer.";
inline constexpr const char* kNoAnswer = "The chat server did not answer in time.";
inline constexpr const char* kGarbledAnswer = "The chat server sent an answer that could not be understood.";
inline constexpr const char* kServerClosed = "The chat server ended the connection: ";
inline constexpr const char* kServerError = "The chat server could not take the request: ";

// These start with a space because they follow the nickname, as in "bob" plus this text.
inline constexpr const char* kNicknameTaken = " is already registered. Please choose another nickname.";
inline constexpr const char* kNicknameRejected = " is not accepted by the chat server. Please choose another nickname.";
inline constexpr const char* kRegistrationRefused = "The chat server refused the registration: ";

inline constexpr const char* kRegistered = " is registered. Tavlo will log in with it the next time it starts.";
inline constexpr const char* kReplacedSlot = "It takes the place of the stored nickname ";
// Joined after the nickname when the server registered it but the slot could not be written.
inline constexpr const char* kNotStored =
    " is registered, but it could not be stored for Tavlo. Enter it in Tavlo's Connection Information dialog.";

}  // namespace tavlo::account
