/*
 * Drives the whole run: the command line is parsed and the configuration loaded, then the answers
 * come either from the account window or from the command line and standard input. createAccount
 * then does the registration. Each step that fails prints its message and returns its exit status
 * at once. report sends text to standard output on success and to standard error otherwise; fail
 * always uses standard error.
 */
#include "Registration.h"

#include "AccountSteps.h"
#include "AccountWindow.h"
#include "AnswerInput.h"
#include "CommandLine.h"
#include "ExitCode.h"
#include "Messages.h"
#include "settings/Configuration.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace tavlo::account {
namespace {

int fail(int exitCode, const std::string& message)
{
    std::cerr << message << '\n';
    return exitCode;
}

int report(const Outcome& outcome)
{
    (outcome.passed() ? std::cout : std::cerr) << outcome.message << '\n';
    return outcome.exitCode;
}

// Either variable set to a non-empty value counts as a display.
bool displayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

// Started by the client there is no terminal and no command line to take the answers from.
bool wantsWindow(const CommandLine& commandLine)
{
    // A nickname given on the command line always keeps the answers out of the window.
    return !commandLine.nickname && !answersFromTerminal() && displayAvailable();
}

// The nickname from the command line or standard input, checked against the client's rule.
int obtainNickname(const CommandLine& commandLine, std::string& nickname)
{
    // End of input before any line counts as no nickname.
    if (commandLine.nickname)
        nickname = *commandLine.nickname;
    else if (!askAnswer(kNicknamePrompt, false, nickname))
        return fail(kExitProblem, kNoNickname);
    const Outcome checked = checkNickname(nickname);
    return checked.passed() ? kExitSuccess : report(checked);
}

// The password from the password file or standard input; typed blind on a terminal, so it is
// asked twice there.
int obtainPassword(const CommandLine& commandLine, std::string& password)
{
    std::string again;
    bool askedTwice = false;
    // Only the file's first line is the password, and a CR LF ending is cut just like a typed one.
    if (commandLine.passwordFile) {
        std::FILE* file = std::fopen(commandLine.passwordFile->c_str(), "rb");
        const bool read = file && readAnswerLine(file, password);
        if (file)
            std::fclose(file);
        if (!read)
            return fail(kExitProblem, kUnreadablePasswordFile + *commandLine.passwordFile);
    } else {
        if (!askAnswer(kPasswordPrompt, true, password))
            return fail(kExitProblem, kNoPassword);
        // Piped answers give the password once, so a script needs just one line for it.
        if (answersFromTerminal()) {
            askedTwice = true;
            if (!askAnswer(kPasswordAgainPrompt, true, again))
                return fail(kExitRefused, kPasswordsDiffer);
        }
    }
    const Outcome checked = checkPassword(password, askedTwice ? &again : nullptr);
    return checked.passed() ? kExitSuccess : report(checked);
}

// Takes the answers by value because checkNickname trims the nickname in place.
Outcome tryWindowAnswers(const ServerSettings& server, WindowAnswers answers)
{
    if (Outcome checked = checkNickname(answers.nickname); !checked.passed())
        return checked;
    if (Outcome checked = checkPassword(answers.password, &answers.passwordAgain); !checked.passed())
        return checked;
    return createAccount(server, answers.nickname, answers.password);
}

}  // namespace

int runRegistration(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    std::string error;
    // The usage follows the error so the user sees the valid options.
    if (!parseCommandLine(arguments, commandLine, error))
        return fail(kExitProblem, "register: " + error + "\n" + kUsage);
    if (commandLine.help) {
        std::cout << kUsage;
        return kExitSuccess;
    }
    Configuration configuration;
    if (!configuration.load(commandLine.configuration, error))
        return fail(kExitProblem, "register: " + error);

    if (wantsWindow(commandLine)) {
        Outcome created;
        // The lambda keeps the last try's Outcome, so a Created end reports the message of the try
        // that succeeded.
        const WindowEnd end = registerInWindow([&](const WindowAnswers& answers) {
            created = tryWindowAnswers(configuration.server, answers);
            return created;
        });
        if (end == WindowEnd::Created)
            return report(created);
        // A NotShown end, from a build without a window, falls through to asking on standard
        // input.
        if (end == WindowEnd::Cancelled)
            return fail(kExitProblem, kWindowCancelled);
    }

    std::string nickname, password;
    if (const int status = obtainNickname(commandLine, nickname); status != kExitSuccess)
        return status;
    if (const int status = obtainPassword(commandLine, password); status != kExitSuccess)
        return status;
    return report(createAccount(configuration.server, nickname, password));
}

}  // namespace tavlo::account
